import { useState } from "react";
import {
  CopyButton,
  DataTable,
  Field,
  KeyValueList,
  LabSplit,
  LatexView,
  MatrixGrid,
  NumberInput,
  Panel,
  ResultCard,
  Screen,
  SegmentedControl,
  SeriesChart,
  TextInput,
} from "../../components";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveForm } from "../../lib/fieldValues";
import { invoke } from "../../lib/invoke";
import { useRunner } from "../../lib/useRunner";
import {
  FORM_LABELS,
  MULTI_TAYLOR_DEFAULTS,
  SINGLE_TAYLOR_DEFAULTS,
  multiTaylorRequest,
  polynomialText,
  singleTaylorRequest,
  type MultiTaylorForm,
  type PolynomialForm,
  type SingleTaylorForm,
} from "./taylorLogic";
import type { CommandResult } from "../../api/commands";
import { formatNumber as num, formatScientific as sci } from "../../lib/format";
import { fieldSetter } from "../../lib/formFields";


type TaylorResult = CommandResult<"calculate_taylor_series">;

type MultiResult = CommandResult<"calculate_multivariable_taylor">;



export function TaylorScreen() {
  return <TaylorLab mode="single" />;
}

export function MultiTaylorScreen() {
  return <TaylorLab mode="multi" />;
}

function TaylorLab({ mode }: { mode: "single" | "multi" }) {
  return mode === "single" ? <SingleTaylor /> : <MultiTaylor />;
}

function SingleTaylor() {
  const [form, setForm] = useState<SingleTaylorForm>(SINGLE_TAYLOR_DEFAULTS);
  const [result, setResult] = useState<{ res: TaylorResult; degree: number; variable: string } | null>(null);
  const [polyForm, setPolyForm] = useState<PolynomialForm>("fraction");
  const set = fieldSetter(setForm);

  const { busy, failure, run, atFault } = useRunner<SingleTaylorForm>({
    failure: "Hesaplama Hatası",
    task: async (typed) => {
      const labels = { center: "Merkez (a)", degree: "Derece (n)", rangeMin: "Grafik x min", rangeMax: "Grafik x max", numPoints: "Nokta Sayısı" };
      const req = singleTaylorRequest(await resolveForm(typed, labels, evaluateValues));
      const res = await invoke("calculate_taylor_series", { req });
      setResult({ res, degree: req.degree, variable: req.variable });
      return ["Taylor Polinomu Hesaplandı", `P_${req.degree}(${req.variable}) ve Lagrange hata analizi üretildi.`];
    },
  });
  const calculate = () => run(form);

  const poly = result ? polynomialText(result.res, polyForm) : "";
  const test = result?.res.test_evaluation ?? null;

  return (
    <Screen title="Taylor Serisi (1D)" subtitle="Tek değişkenli Taylor polinomu, terimler, Lagrange kalan terimi ve yaklaşım grafiği" layout="stack">
      <LabSplit onSubmit={() => void calculate()} busy={busy} submitLabel="Taylor Polinomu Hesapla" busyLabel="Hesaplanıyor..." failure={failure}
        result={
          result ? (
            <div className="result-column">
              <Panel title={`P${toSubscript(result.degree)}(${result.variable})`}>
                <ResultCard
                  title="Taylor Polinomu"
                  tone="success"
                  actions={<CopyButton text={poly} />}
                >
                  <SegmentedControl
                    label="Polinom biçimi"
                    value={polyForm}
                    onChange={setPolyForm}
                    options={(Object.keys(FORM_LABELS) as PolynomialForm[]).map((f) => ({ value: f, label: FORM_LABELS[f] }))}
                  />
                  {polyForm === "latex" ? <LatexView latex={poly} /> : <p className="formula-text mono">{poly}</p>}
                  <p className="result-note">{result.res.lagrange_summary}</p>
                </ResultCard>
                <SeriesChart
                  title={`f(${result.variable}) ve P${toSubscript(result.degree)}(${result.variable})`}
                  xLabel={result.variable}
                  yLabel="y"
                  fitTo={0}
                  series={[
                    { name: `f(${result.variable})`, points: result.res.plot_points.map((p) => ({ x: p.x, y: p.f_x })) },
                    { name: `P${toSubscript(result.degree)}(${result.variable})`, points: result.res.plot_points.map((p) => ({ x: p.x, y: p.p_n })), dash: "dashed", color: 1 },
                  ]}
                  inspect
                />
              </Panel>
              {test ? (
                <Panel title="Test Noktası Analizi">
                  <KeyValueList
                    items={[
                      ["x", num(test.test_x)],
                      ["Gerçek f(x)", num(test.exact_val)],
                      ["Yaklaşık Pₙ(x)", num(test.approx_val)],
                      ["Mutlak Hata", sci(test.abs_error)],
                      ["Bağıl Hata (%)", sci(test.rel_error_pct)],
                      ["Lagrange Sınırı", sci(test.lagrange_bound)],
                    ]}
                  />
                  <DataTable
                    caption="Mertebeye göre hata"
                    columns={[
                      { key: "order", header: "n", align: "end", mono: true },
                      { key: "approx_val", header: "Pₙ(x)", align: "end", mono: true, render: (r) => num(r.approx_val) },
                      { key: "abs_error", header: "Mutlak Hata", align: "end", mono: true, render: (r) => sci(r.abs_error) },
                      { key: "rel_error_pct", header: "Bağıl Hata (%)", align: "end", mono: true, render: (r) => sci(r.rel_error_pct) },
                    ]}
                    rows={test.step_errors}
                    maxHeight={240}
                  />
                </Panel>
              ) : null}
              <Panel title="Terimler">
                <DataTable
                  columns={[
                    { key: "order", header: "k", align: "end", mono: true },
                    { key: "symbolic_deriv", header: "f⁽ᵏ⁾", mono: true },
                    { key: "derivative_value", header: "f⁽ᵏ⁾(a)", align: "end", mono: true, render: (r: TaylorResult["terms"][number]) => num(r.derivative_value) },
                    { key: "coefficient_fraction", header: "Katsayı", align: "end", mono: true },
                    { key: "term_display", header: "Terim", mono: true },
                  ]}
                  rows={result.res.terms}
                  maxHeight={280}
                />
              </Panel>
            </div>
          ) : null
        }
      >
        <Field label="f(x)" hint="Örn: sin(x), exp(x), ln(1+x)" wide>
          {(id) => <TextInput id={id} mono value={form.expression} onChange={set("expression")} />}
        </Field>
        <Field label="Değişken">{(id) => <TextInput id={id} mono value={form.variable} onChange={set("variable")} />}</Field>
        <Field label="Merkez (a)">{(id) => <NumberInput id={id} value={form.center} invalid={atFault("center")} onChange={set("center")} />}</Field>
        <Field label="Derece (n)">{(id) => <NumberInput id={id} value={form.degree} invalid={atFault("degree")} onChange={set("degree")} />}</Field>
        <Field label="Test Noktası x" hint="Boş bırakılırsa gönderilmez">
          {(id) => <TextInput id={id} mono value={form.testX} onChange={set("testX")} />}
        </Field>
        <Field label="Grafik x min">{(id) => <NumberInput id={id} value={form.rangeMin} invalid={atFault("rangeMin")} onChange={set("rangeMin")} />}</Field>
        <Field label="Grafik x max">{(id) => <NumberInput id={id} value={form.rangeMax} invalid={atFault("rangeMax")} onChange={set("rangeMax")} />}</Field>
        <Field label="Nokta Sayısı">{(id) => <NumberInput id={id} value={form.numPoints} invalid={atFault("numPoints")} onChange={set("numPoints")} />}</Field>
      </LabSplit>
    </Screen>
  );
}

function MultiTaylor() {
  const [form, setForm] = useState<MultiTaylorForm>(MULTI_TAYLOR_DEFAULTS);
  const [result, setResult] = useState<{ res: MultiResult; vx: string; vy: string } | null>(null);
  const [useFraction, setUseFraction] = useState<"fraction" | "formatted">("fraction");
  const set = fieldSetter(setForm);

  const { busy, failure, run, atFault } = useRunner<MultiTaylorForm>({
    failure: "Hesaplama Hatası",
    task: async (typed) => {
      const req = multiTaylorRequest(await resolveForm(typed, { centerX: "Merkez x₀", centerY: "Merkez y₀", degree: "Derece" }, evaluateValues));
      const res = await invoke("calculate_multivariable_taylor", { req });
      setResult({ res, vx: req.var_x, vy: req.var_y });
      return ["Çok Değişkenli Açılım Hesaplandı", "Teğet düzlem, kuadratik form, Hessian ve kısmi türevler üretildi."];
    },
  });
  const calculate = () => run(form);

  const expansion = result ? (useFraction === "fraction" ? result.res.expansion_fraction || result.res.expansion_plain : result.res.expansion_plain) : "";

  return (
    <Screen title="Çok Değişkenli Taylor" subtitle="İki değişkenli Taylor açılımı, teğet düzlem, kuadratik form ve Hessian" layout="stack">
      <LabSplit onSubmit={() => void calculate()} busy={busy} submitLabel="Açılımı Hesapla" busyLabel="Hesaplanıyor..." failure={failure}
        result={
          result ? (
            <div className="result-column">
              <Panel title="Taylor Açılımı">
                <ResultCard
                  title="Açılım"
                  tone="success"
                  actions={<CopyButton text={expansion} />}
                >
                  <SegmentedControl
                    label="Açılım biçimi"
                    value={useFraction}
                    onChange={setUseFraction}
                    options={[
                      { value: "fraction", label: FORM_LABELS.fraction },
                      { value: "formatted", label: FORM_LABELS.formatted },
                    ]}
                  />
                  <p className="formula-text mono">{expansion}</p>
                  <KeyValueList
                    items={[
                      ["Teğet Düzlem", result.res.linear_tangent_plane],
                      ["Kuadratik Form", result.res.quadratic_form],
                      ["f(x₀, y₀)", num(result.res.value_at_center)],
                      ["∇f(x₀, y₀)", `(${num(result.res.gradient[0])}, ${num(result.res.gradient[1])})`],
                    ]}
                  />
                </ResultCard>
              </Panel>
              <Panel title="Hessian & Ekstremum">
                <ResultCard title="Hessian (x₀, y₀)" summary={result.res.extrema_classification} tone="accent">
                  <MatrixGrid data={result.res.hessian} rowNames={[result.vx, result.vy]} colNames={[result.vx, result.vy]} />
                  <KeyValueList
                    items={[
                      ["det(H)", num(result.res.hessian_det)],
                      ["Test: gerçek", num(result.res.test_exact)],
                      ["Test: yaklaşık", num(result.res.test_approx)],
                      ["Test: hata", sci(result.res.test_error)],
                    ]}
                  />
                </ResultCard>
              </Panel>
              <Panel title="Kısmi Türevler">
                <DataTable
                  columns={[
                    { key: "symbol", header: "Türev", mono: true },
                    { key: "value", header: "Değer", align: "end", mono: true, render: (r: MultiResult["partial_derivatives"][number]) => num(r.value) },
                    { key: "fraction", header: "Katsayı", align: "end", mono: true },
                  ]}
                  rows={result.res.partial_derivatives}
                  maxHeight={280}
                />
              </Panel>
            </div>
          ) : null
        }
      >
        <Field label="f(x, y)" hint="Örn: exp(x) * sin(y)" wide>
          {(id) => <TextInput id={id} mono value={form.expression} onChange={set("expression")} />}
        </Field>
        <Field label="1. Değişken">{(id) => <TextInput id={id} mono value={form.varX} onChange={set("varX")} />}</Field>
        <Field label="2. Değişken">{(id) => <TextInput id={id} mono value={form.varY} onChange={set("varY")} />}</Field>
        <Field label="Merkez x₀">{(id) => <NumberInput id={id} value={form.centerX} invalid={atFault("centerX")} onChange={set("centerX")} />}</Field>
        <Field label="Merkez y₀">{(id) => <NumberInput id={id} value={form.centerY} invalid={atFault("centerY")} onChange={set("centerY")} />}</Field>
        <Field label="Derece">{(id) => <NumberInput id={id} value={form.degree} invalid={atFault("degree")} onChange={set("degree")} />}</Field>
        <Field label="Test x" hint="Boş bırakılırsa gönderilmez">{(id) => <TextInput id={id} mono value={form.testX} onChange={set("testX")} />}</Field>
        <Field label="Test y" hint="Boş bırakılırsa gönderilmez">{(id) => <TextInput id={id} mono value={form.testY} onChange={set("testY")} />}</Field>
      </LabSplit>
    </Screen>
  );
}

function toSubscript(n: number): string {
  return String(n).replace(/\d/g, (d) => "₀₁₂₃₄₅₆₇₈₉"[Number(d)]!);
}
