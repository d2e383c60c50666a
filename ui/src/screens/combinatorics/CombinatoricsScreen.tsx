import { useState } from "react";
import {
  Button,
  Field,
  FormGrid,
  KeyValueList,
  NumberInput,
  Panel,
  ResultCard,
  Screen,
  SegmentedControl,
  Select,
  SeriesChart,
  TextInput,
  Toolbar,
  type SeriesPoint,
  LabForm,
} from "../../components";
import { invoke } from "../../lib/invoke";
import { invokeAndNotify } from "../../lib/invokeAndNotify";
import { useBusy } from "../../lib/useBusy";
import { useAppStore } from "../../store/appStore";
import {
  COUNTING_OPS,
  SPECIAL_FUNCTIONS,
  countingRequest,
  plotXs,
  polarMessage,
  specialRequest,
  stringsRequest,
  usesN,
  usesR,
  usesY,
  type CountingOp,
  type SpecialFn,
} from "./combinatoricsLogic";
import { formatNumber as num } from "../../lib/format";

type Tab = "counting" | "strings" | "polar" | "special";

interface CountingResult {
  result: number;
  result_string: string;
  formula: string;
  binomial_explanation: string;
  pascal_triangle: number[][];
}
interface StringsResult {
  total_combinations: number;
  total_pages: number;
  current_page: number;
  items: string[];
  summary: string;
}
interface PolarResult {
  x: number;
  y: number;
  r: number;
  theta_deg: number;
  theta_rad: number;
  unit_x: number;
  unit_y: number;
  quadrant: string;
  complex_rect: string;
  complex_polar: string;
  euler_form: string;
}
interface SpecialResult {
  function_name: string;
  value: number;
  description: string;
  report_lines: [string, string][];
}

/** How many plot requests run at once. */
const PLOT_BATCH = 9;

export function CombinatoricsScreen() {
  const [tab, setTab] = useState<Tab>("counting");
  const { busy, run } = useBusy();
  return (
    <Screen
      title="Kombinatorik & Özel Fonksiyonlar"
      subtitle="Sayma, dizilim üretme, polar vektörler ve özel fonksiyonlar"
      layout="stack"
      actions={
        <SegmentedControl
          label="Bölüm"
          value={tab}
          onChange={setTab}
          options={[
            { value: "counting", label: "Sayma" },
            { value: "strings", label: "Dizilimler" },
            { value: "polar", label: "Polar Vektör" },
            { value: "special", label: "Özel Fonksiyonlar" },
          ]}
        />
      }
    >
      {tab === "counting" ? <Counting busy={busy} run={run} /> : null}
      {tab === "strings" ? <Strings busy={busy} run={run} /> : null}
      {tab === "polar" ? <Polar busy={busy} run={run} /> : null}
      {tab === "special" ? <Special busy={busy} run={run} /> : null}
    </Screen>
  );
}

interface TabProps {
  busy: boolean;
  run: (task: () => Promise<void>) => Promise<boolean>;
}

function Counting({ busy, run }: TabProps) {
  const [op, setOp] = useState<CountingOp>("combination");
  const [n, setN] = useState("8");
  const [r, setR] = useState("3");
  const [result, setResult] = useState<CountingResult | null>(null);
  const calculate = () =>
    run(async () => {
      await invokeAndNotify<CountingResult>("calculate_combinatorics", { req: countingRequest(op, n, r) }, "Kombinatorik Hatası", (res) => {
        setResult(res);
        return ["Kombinatorik Hesaplandı", res.formula];
      });
    });
  return (
    <div className="split-row">
      <Panel title="Sayma">
        <LabForm onSubmit={() => void calculate()} busy={busy} submitLabel="Hesapla" busyLabel="Hesaplanıyor...">
          <FormGrid columns={3}>
            <Field label="İşlem">{(id) => <Select id={id} options={COUNTING_OPS} value={op} onChange={(e) => setOp(e.target.value as CountingOp)} />}</Field>
            <Field label="n">{(id) => <NumberInput id={id} min={0} value={n} onChange={(e) => setN(e.target.value)} />}</Field>
            {usesR(op) ? <Field label="r">{(id) => <NumberInput id={id} min={0} value={r} onChange={(e) => setR(e.target.value)} />}</Field> : null}
          </FormGrid>
        </LabForm>
      </Panel>
      {result ? (
        <Panel title="Sonuç">
          <ResultCard title={result.formula} summary={result.result_string} tone="success">
            {result.binomial_explanation ? <p className="result-note">{result.binomial_explanation}</p> : null}
            {result.pascal_triangle.length ? (
              <div className="pascal mono" aria-label="Pascal Üçgeni">
                {result.pascal_triangle.map((row, i) => (
                  <div className="pascal__row" key={i}>
                    {row.map((v, j) => (
                      <span className="pascal__cell" key={j}>{v}</span>
                    ))}
                  </div>
                ))}
              </div>
            ) : null}
          </ResultCard>
        </Panel>
      ) : null}
    </div>
  );
}

function Strings({ busy, run }: TabProps) {
  const [alphabet, setAlphabet] = useState("ABCD");
  const [prefix, setPrefix] = useState("");
  const [length, setLength] = useState("3");
  const [result, setResult] = useState<StringsResult | null>(null);
  const generate = (page: number) =>
    run(async () => {
      const req = stringsRequest(alphabet, prefix, length, page);
      await invokeAndNotify<StringsResult>("generate_string_combinations", { req }, "Dizilim Üretme Hatası", (res) => {
        setResult(res);
        return ["Dizilimler Üretildi", res.summary];
      });
    });
  // Pages count from 1; the first request asks for page 0, which the engine takes as 1.
  const page = result?.current_page ?? 1;
  return (
    <div className="split-row">
      <Panel title="Dizilim Üretici">
        <LabForm onSubmit={() => void generate(0)} busy={busy} submitLabel="Üret" busyLabel="Üretiliyor...">
          <FormGrid columns={3}>
            <Field label="Alfabe">{(id) => <TextInput id={id} mono value={alphabet} onChange={(e) => setAlphabet(e.target.value)} />}</Field>
            <Field label="Ön Ek">{(id) => <TextInput id={id} mono value={prefix} onChange={(e) => setPrefix(e.target.value)} />}</Field>
            <Field label="Uzunluk">{(id) => <NumberInput id={id} min={1} value={length} onChange={(e) => setLength(e.target.value)} />}</Field>
          </FormGrid>
        </LabForm>
      </Panel>
      {result ? (
        <Panel title="Dizilimler" tag={`Sayfa ${page} / ${Math.max(1, result.total_pages)}`}>
          <ResultCard title="Toplam" summary={result.summary} tone="success">
            <ul className="string-grid mono" aria-label="Dizilimler">
              {result.items.map((item, i) => (
                <li key={i}>{item}</li>
              ))}
            </ul>
          </ResultCard>
          <Toolbar label="Sayfalar" align="between">
            <Button disabled={busy || page <= 1} onClick={() => void generate(page - 1)}>← Önceki</Button>
            <span className="mono">{page} / {Math.max(1, result.total_pages)}</span>
            <Button disabled={busy || page >= result.total_pages} onClick={() => void generate(page + 1)}>Sonraki →</Button>
          </Toolbar>
        </Panel>
      ) : null}
    </div>
  );
}

function Polar({ busy, run }: TabProps) {
  const [mode, setMode] = useState<"to_polar" | "to_cartesian">("to_polar");
  const [val1, setVal1] = useState("3");
  const [val2, setVal2] = useState("4");
  const [result, setResult] = useState<PolarResult | null>(null);
  const convert = () =>
    run(async () => {
      const req = { mode, val1: Number(val1), val2: Number(val2) };
      await invokeAndNotify<PolarResult>("convert_polar_vector", { req }, "Dönüşüm Hatası", (res) => {
        setResult(res);
        return ["Koordinat & Vektör Analizi Tamamlandı", polarMessage(res.r, res.theta_deg)];
      });
    });
  const toPolar = mode === "to_polar";
  return (
    <div className="split-row">
      <Panel title="Polar Vektör">
        <LabForm onSubmit={() => void convert()} busy={busy} submitLabel="Dönüştür" busyLabel="Hesaplanıyor...">
          <SegmentedControl
            label="Dönüşüm yönü"
            value={mode}
            onChange={setMode}
            options={[
              { value: "to_polar", label: "(x, y) → (r, θ)" },
              { value: "to_cartesian", label: "(r, θ°) → (x, y)" },
            ]}
          />
          <FormGrid columns={2}>
            <Field label={toPolar ? "x" : "r"}>{(id) => <NumberInput id={id} value={val1} onChange={(e) => setVal1(e.target.value)} />}</Field>
            <Field label={toPolar ? "y" : "θ (derece)"}>{(id) => <NumberInput id={id} value={val2} onChange={(e) => setVal2(e.target.value)} />}</Field>
          </FormGrid>
        </LabForm>
      </Panel>
      {result ? (
        <Panel title="Sonuç">
          <ResultCard title="Vektör" summary={polarMessage(result.r, result.theta_deg)} tone="success">
            <KeyValueList
              items={[
                ["(x, y)", `(${num(result.x)}, ${num(result.y)})`],
                ["r", num(result.r)],
                ["θ (derece)", num(result.theta_deg)],
                ["θ (radyan)", num(result.theta_rad)],
                ["Birim Vektör", `(${num(result.unit_x)}, ${num(result.unit_y)})`],
                ["Bölge", result.quadrant],
                ["Karmaşık (kartezyen)", result.complex_rect],
                ["Karmaşık (polar)", result.complex_polar],
                ["Euler Formu", result.euler_form],
              ]}
            />
          </ResultCard>
          <SeriesChart
            title="Vektör"
            series={[{ name: "r", points: [{ x: 0, y: 0 }, { x: result.x, y: result.y }] }]}
            markers={[{ x: result.x, y: result.y, label: `(${result.x.toFixed(2)}, ${result.y.toFixed(2)})` }]}
            xRange={square(result).x}
            yRange={square(result).y}
            height={300}
          />
        </Panel>
      ) : null}
    </div>
  );
}

/** Equal ranges on both axes around the origin, so that angles look right. */
function square(p: PolarResult) {
  const r = Math.max(1, Math.abs(p.x), Math.abs(p.y)) * 1.25;
  return { x: { min: -r, max: r }, y: { min: -r, max: r } };
}

function Special({ busy, run }: TabProps) {
  const { addToast, notifyFailure } = useAppStore.getState();
  const [fn, setFn] = useState<SpecialFn>("gamma");
  const [x, setX] = useState("2.5");
  const [y, setY] = useState("2");
  const [n, setN] = useState("3");
  const [result, setResult] = useState<SpecialResult | null>(null);
  const [plot, setPlot] = useState<{ fn: SpecialFn; points: SeriesPoint[]; marker: { x: number; y: number } } | null>(null);

  const calculate = () =>
    run(async () => {
      const yy = Number(y);
      const nn = Number(n);
      let res: SpecialResult;
      try {
        res = await invoke<SpecialResult>("calculate_special_function", { req: specialRequest(fn, Number(x), yy, nn) });
      } catch (error) {
        notifyFailure("Özel Fonksiyon Hatası", error);
        return;
      }
      setResult(res);
      addToast("success", "Özel Fonksiyon Hesaplandı", res.description);
      const xs = plotXs(fn);
      const ys: (number | null)[] = [];
      for (let i = 0; i < xs.length; i += PLOT_BATCH) {
        const batch = xs.slice(i, i + PLOT_BATCH).map((px) =>
          invoke<SpecialResult>("calculate_special_function", { req: specialRequest(fn, px, yy, nn) }).then(
            (r) => (Number.isFinite(r.value) ? r.value : null),
            () => null,
          ),
        );
        ys.push(...(await Promise.all(batch)));
      }
      setPlot({ fn, points: xs.map((px, i) => ({ x: px, y: ys[i] ?? null })), marker: { x: Number(x), y: res.value } });
    });

  const label = SPECIAL_FUNCTIONS.find((f) => f.value === fn)?.label ?? fn;
  return (
    <div className="split-row">
      <Panel title="Özel Fonksiyonlar">
        <LabForm onSubmit={() => void calculate()} busy={busy} submitLabel="Hesapla" busyLabel="Hesaplanıyor...">
          <FormGrid columns={2}>
            <Field label="Fonksiyon" wide>{(id) => <Select id={id} options={SPECIAL_FUNCTIONS} value={fn} onChange={(e) => setFn(e.target.value as SpecialFn)} />}</Field>
            <Field label="x">{(id) => <NumberInput id={id} value={x} onChange={(e) => setX(e.target.value)} />}</Field>
            {usesY(fn) ? <Field label={fn === "log_b" ? "Taban b" : "y"}>{(id) => <NumberInput id={id} value={y} onChange={(e) => setY(e.target.value)} />}</Field> : null}
            {usesN(fn) ? <Field label="n (derece)">{(id) => <NumberInput id={id} min={0} value={n} onChange={(e) => setN(e.target.value)} />}</Field> : null}
          </FormGrid>
        </LabForm>
      </Panel>
      {result ? (
        <Panel title="Sonuç">
          <ResultCard title={label} summary={`${result.description}`} tone="success">
            <KeyValueList items={[["Değer", num(result.value)], ...result.report_lines]} />
          </ResultCard>
          {plot ? (
            <SeriesChart
              title={SPECIAL_FUNCTIONS.find((f) => f.value === plot.fn)?.label}
              series={[{ name: SPECIAL_FUNCTIONS.find((f) => f.value === plot.fn)?.label ?? plot.fn, points: plot.points }]}
              markers={[{ ...plot.marker, color: 1 }]}
              inspect
            />
          ) : null}
        </Panel>
      ) : null}
    </div>
  );
}
