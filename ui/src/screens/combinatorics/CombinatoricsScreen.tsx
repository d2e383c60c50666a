import { useState } from "react";
import {
  Button,
  Field,
  KeyValueList,
  LabSplit,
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
} from "../../components";
import { invoke } from "../../lib/invoke";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveNumbers, type NumberEntry } from "../../lib/fieldValues";
import { plainMath } from "../../lib/mathText";
import { useRunner } from "../../lib/useRunner";
import {
  COUNTING_OPS,
  SPECIAL_FUNCTIONS,
  countingRequest,
  plotFields,
  polarMessage,
  specialRequest,
  stringsRequest,
  usesN,
  usesR,
  usesY,
  type CountingOp,
  type SpecialFn,
} from "./combinatoricsLogic";
import type { CommandResult } from "../../api/commands";
import { formatNumber as num } from "../../lib/format";

type Tab = "counting" | "strings" | "polar" | "special";

type CountingResult = CommandResult<"calculate_combinatorics">;
type StringsResult = CommandResult<"generate_string_combinations">;
type PolarResult = CommandResult<"convert_polar_vector">;
type SpecialResult = CommandResult<"calculate_special_function">;

/** How many plot requests run at once. */

export function CombinatoricsScreen() {
  const [tab, setTab] = useState<Tab>("counting");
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
      {tab === "counting" ? <Counting /> : null}
      {tab === "strings" ? <Strings /> : null}
      {tab === "polar" ? <Polar /> : null}
      {tab === "special" ? <Special /> : null}
    </Screen>
  );
}

function Counting() {
  const [op, setOp] = useState<CountingOp>("combination");
  const [n, setN] = useState("8");
  const [r, setR] = useState("3");
  const [result, setResult] = useState<CountingResult | null>(null);
  const { busy, failure, run, atFault } = useRunner<void>({
    failure: "Kombinatorik Hatası",
    task: async () => {
      const entries: Record<string, NumberEntry> = usesR(op) ? { n: { label: "n", text: n }, r: { label: "r", text: r } } : { n: { label: "n", text: n } };
      const v = await resolveNumbers(entries, evaluateValues);
      const res = await invoke("calculate_combinatorics", { req: countingRequest(op, String(v.n), String(v.r ?? 0)) });
      setResult(res);
      return ["Kombinatorik Hesaplandı", res.formula];
    },
  });
  const calculate = () => run();
  return (
    <LabSplit title="Sayma" onSubmit={() => void calculate()} busy={busy} submitLabel="Hesapla" busyLabel="Hesaplanıyor..." columns={3} failure={failure}
      result={
        result ? (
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
        ) : null
      }
    >
      <Field label="İşlem">{(id) => <Select id={id} options={COUNTING_OPS} value={op} onChange={(e) => setOp(e.target.value as CountingOp)} />}</Field>
      <Field label="n">{(id) => <NumberInput id={id} value={n} invalid={atFault("n")} onChange={(e) => setN(e.target.value)} />}</Field>
      {usesR(op) ? <Field label="r">{(id) => <NumberInput id={id} value={r} invalid={atFault("r")} onChange={(e) => setR(e.target.value)} />}</Field> : null}
    </LabSplit>
  );
}

function Strings() {
  const [alphabet, setAlphabet] = useState("ABCD");
  const [prefix, setPrefix] = useState("");
  const [length, setLength] = useState("3");
  const [result, setResult] = useState<StringsResult | null>(null);
  const { busy, failure, run, atFault } = useRunner<number>({
    failure: "Dizilim Üretme Hatası",
    task: async (page) => {
      const v = await resolveNumbers({ length: { label: "Uzunluk", text: length } }, evaluateValues);
      const res = await invoke("generate_string_combinations", { req: stringsRequest(alphabet, prefix, String(v.length), page) });
      setResult(res);
      return ["Dizilimler Üretildi", res.summary];
    },
  });
  const generate = (page: number) => run(page);
  // Pages count from 1; the first request asks for page 0, which the engine takes as 1.
  const page = result?.current_page ?? 1;
  return (
    <LabSplit title="Dizilim Üretici" onSubmit={() => void generate(0)} busy={busy} submitLabel="Üret" busyLabel="Üretiliyor..." columns={3} failure={failure}
      result={
        result ? (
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
        ) : null
      }
    >
      <Field label="Alfabe">{(id) => <TextInput id={id} mono value={alphabet} onChange={(e) => setAlphabet(e.target.value)} />}</Field>
      <Field label="Ön Ek">{(id) => <TextInput id={id} mono value={prefix} onChange={(e) => setPrefix(e.target.value)} />}</Field>
      <Field label="Uzunluk">{(id) => <NumberInput id={id} value={length} invalid={atFault("length")} onChange={(e) => setLength(e.target.value)} />}</Field>
    </LabSplit>
  );
}

function Polar() {
  const [mode, setMode] = useState<"to_polar" | "to_cartesian">("to_polar");
  const [val1, setVal1] = useState("3");
  const [val2, setVal2] = useState("4");
  const [result, setResult] = useState<PolarResult | null>(null);
  const { busy, failure, run, atFault } = useRunner<void>({
    failure: "Dönüşüm Hatası",
    task: async () => {
      const first = mode === "to_polar" ? "x" : "r";
      const second = mode === "to_polar" ? "y" : "θ (derece)";
      const v = await resolveNumbers({ val1: { label: first, text: val1 }, val2: { label: second, text: val2 } }, evaluateValues);
      const res = await invoke("convert_polar_vector", { req: { mode, val1: v.val1, val2: v.val2 } });
      setResult(res);
      return ["Koordinat & Vektör Analizi Tamamlandı", polarMessage(res.r, res.theta_deg)];
    },
  });
  const convert = () => run();
  const toPolar = mode === "to_polar";
  return (
    <LabSplit title="Polar Vektör" onSubmit={() => void convert()} busy={busy} submitLabel="Dönüştür" busyLabel="Hesaplanıyor..." failure={failure}
      lead={
        <SegmentedControl
          label="Dönüşüm yönü"
          value={mode}
          onChange={setMode}
          options={[
            { value: "to_polar", label: "(x, y) → (r, θ)" },
            { value: "to_cartesian", label: "(r, θ°) → (x, y)" },
          ]}
        />
      }
      result={
        result ? (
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
        ) : null
      }
    >
      <Field label={toPolar ? "x" : "r"}>{(id) => <NumberInput id={id} value={val1} invalid={atFault("val1")} onChange={(e) => setVal1(e.target.value)} />}</Field>
      <Field label={toPolar ? "y" : "θ (derece)"}>{(id) => <NumberInput id={id} value={val2} invalid={atFault("val2")} onChange={(e) => setVal2(e.target.value)} />}</Field>
    </LabSplit>
  );
}

/** Equal ranges on both axes around the origin, so that angles look right. */
function square(p: PolarResult) {
  const r = Math.max(1, Math.abs(p.x), Math.abs(p.y)) * 1.25;
  return { x: { min: -r, max: r }, y: { min: -r, max: r } };
}

function Special() {
  const [fn, setFn] = useState<SpecialFn>("gamma");
  const [x, setX] = useState("2.5");
  const [y, setY] = useState("2");
  const [n, setN] = useState("3");
  const [result, setResult] = useState<SpecialResult | null>(null);
  const [plot, setPlot] = useState<{ fn: SpecialFn; points: SeriesPoint[]; marker: { x: number; y: number } } | null>(null);

  const { busy, failure, run, atFault } = useRunner<void>({
    failure: "Özel Fonksiyon Hatası",
    task: async () => {
      const entries: Record<string, NumberEntry> = { x: { label: "x", text: x } };
      if (usesY(fn)) entries.y = { label: fn === "log_b" ? "Taban b" : "y", text: y };
      if (usesN(fn)) entries.n = { label: "n (derece)", text: n };
      const v = await resolveNumbers(entries, evaluateValues);
      const req = { ...specialRequest(fn, v.x!, v.y ?? 0, v.n ?? 0), ...plotFields(fn) };
      const res = await invoke("calculate_special_function", { req });
      setResult(res);
      setPlot({ fn, points: res.plot.map((p) => ({ x: p.x, y: p.y })), marker: { x: v.x!, y: res.value } });
      return ["Özel Fonksiyon Hesaplandı", plainMath(res.description)];
    },
  });
  const calculate = () => run();

  const label = SPECIAL_FUNCTIONS.find((f) => f.value === fn)?.label ?? fn;
  return (
    <LabSplit title="Özel Fonksiyonlar" onSubmit={() => void calculate()} busy={busy} submitLabel="Hesapla" busyLabel="Hesaplanıyor..." failure={failure}
      result={
        result ? (
          <Panel title="Sonuç">
            <ResultCard title={label} summary={plainMath(result.description)} tone="success">
              <KeyValueList items={[["Değer", num(result.value)], ...result.report_lines.map(([label, text]) => [plainMath(label), text] as const)]} />
            </ResultCard>
            {plot ? (
              <SeriesChart
                title={SPECIAL_FUNCTIONS.find((f) => f.value === plot.fn)?.label}
                xLabel="x"
                series={[{ name: SPECIAL_FUNCTIONS.find((f) => f.value === plot.fn)?.label ?? plot.fn, points: plot.points }]}
                markers={[{ ...plot.marker, color: 1 }]}
                inspect
              />
            ) : null}
          </Panel>
        ) : null
      }
    >
      <Field label="Fonksiyon" wide>{(id) => <Select id={id} options={SPECIAL_FUNCTIONS} value={fn} onChange={(e) => setFn(e.target.value as SpecialFn)} />}</Field>
      <Field label="x">{(id) => <NumberInput id={id} value={x} invalid={atFault("x")} onChange={(e) => setX(e.target.value)} />}</Field>
      {usesY(fn) ? <Field label={fn === "log_b" ? "Taban b" : "y"}>{(id) => <NumberInput id={id} value={y} invalid={atFault("y")} onChange={(e) => setY(e.target.value)} />}</Field> : null}
      {usesN(fn) ? <Field label="n (derece)">{(id) => <NumberInput id={id} value={n} invalid={atFault("n")} onChange={(e) => setN(e.target.value)} />}</Field> : null}
    </LabSplit>
  );
}
