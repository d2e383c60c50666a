import { useEffect, useState } from "react";
import {
  LabForm,
  Button,
  DataTable,
  Field,
  FormGrid,
  IconButton,
  KeyValueList,
  LatexView,
  MatrixGrid,
  NumberInput,
  Panel,
  ResultCard,
  Screen,
  SegmentedControl,
  Select,
  SeriesChart,
  TextInput,
  type ChartSeries, ResultArea
} from "../../components";
import { invoke } from "../../lib/invoke";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveForm, resolveNumbers } from "../../lib/fieldValues";
import { useRunner } from "../../lib/useRunner";
import { useAppStore } from "../../store/appStore";
import {
  PARTIAL_DEFAULTS,
  SINGLE_DEFAULTS,
  hessianRequest,
  lineOver,
  nextVariableName,
  partialRequest,
  singleRequest,
  tangentTitle,
  type SingleForm,
  type VariableRow,
} from "./derivativeLogic";
import { symbolicLatex } from "./symbolicLatex";
import type { CommandResult } from "../../api/commands";
import { graphSeries } from "../analysisCharts";
import { formatNumber as fmt, formatScientific } from "../../lib/format";
import { fieldSetter } from "../../lib/formFields";

type SingleResult = CommandResult<"calculate_single_derivative">;
type OrderRow = SingleResult["orders_table"][number];

type PartialResult = CommandResult<"calculate_partial_derivative">;

type HessianResult = CommandResult<"calculate_hessian">;

interface Plot {
  title: string;
  series: ChartSeries[];
  marker: { x: number; y: number };
  /** The curve's own range, so that steep tangent and normal lines do not flatten it. */
  yRange: { min: number; max: number };
  asymptotes: number[];
}

type Mode = "single" | "partial";

const METHODS = [
  { value: "central", label: "Merkezi Fark" },
  { value: "forward", label: "İleri Fark" },
  { value: "backward", label: "Geri Fark" },
];
const ACCURACY = [
  { value: "2", label: "O(h²)" },
  { value: "4", label: "O(h⁴)" },
  { value: "6", label: "O(h⁶)" },
];

// Errors are small; exponent notation keeps their digits readable.
const fmtError = (v: number | null | undefined) => (v === 0 ? "0" : formatScientific(v, 3));

export function DerivativeScreen() {
  const [mode, setMode] = useState<Mode>("single");
  const [single, setSingle] = useState<SingleForm>(SINGLE_DEFAULTS);
  const [singleResult, setSingleResult] = useState<SingleResult | null>(null);
  const [plot, setPlot] = useState<Plot | null>(null);

  const [expression, setExpression] = useState(PARTIAL_DEFAULTS.expression);
  const [targetVar, setTargetVar] = useState(PARTIAL_DEFAULTS.targetVar);
  const [rows, setRows] = useState<VariableRow[]>(PARTIAL_DEFAULTS.variables);
  const [stepSize, setStepSize] = useState(PARTIAL_DEFAULTS.stepSize);
  const [direction, setDirection] = useState(PARTIAL_DEFAULTS.direction);
  const [partialResult, setPartialResult] = useState<PartialResult | null>(null);
  const [hessian, setHessian] = useState<HessianResult | null>(null);

  const shared = useAppStore((s) => s.sharedDerivativeExpr);
  useEffect(() => {
    if (!shared) return;
    setSingle((f) => ({ ...f, expression: shared.expr, x0: String(shared.x0) }));
    setMode("single");
    useAppStore.getState().clearSharedNavigation();
  }, [shared]);

  const setField = fieldSetter(setSingle);

  const sendSingle = async () => {
    const req = singleRequest(await resolveForm(single, { x0: "x₀", order: "Türev Mertebesi" }, evaluateValues));
    const result = await invoke("calculate_single_derivative", { req });
    setSingleResult(result);
    const xMin = req.x0 - 4;
    const xMax = req.x0 + 4;
    try {
      const graph = await invoke("generate_2d_graph", {
        req: { expressions: [req.expression], variable: req.variable, x_min: xMin, x_max: xMax, samples: 140 },
      });
      const series: ChartSeries[] = [
        ...graphSeries(graph, [`f(${req.variable})`]),
        { name: "Teğet", points: lineOver(result.tangent_slope, result.tangent_intercept, xMin, xMax), dash: "dashed", color: 1 },
      ];
      if (result.normal_slope !== null && result.normal_intercept !== null) {
        series.push({ name: "Normal", points: lineOver(result.normal_slope, result.normal_intercept, xMin, xMax), dash: "dotted", color: 2 });
      }
      const curve = graph.curves[0]?.points.map(([, y]) => y).filter((y): y is number => y !== null && Number.isFinite(y)) ?? [];
      const lo = curve.length ? Math.min(...curve) : result.y0 - 1;
      const hi = curve.length ? Math.max(...curve) : result.y0 + 1;
      const pad = Math.max(0.15 * (hi - lo), 0.5);
      setPlot({ title: tangentTitle(req.x0), series, marker: { x: req.x0, y: result.y0 }, yRange: { min: lo - pad, max: hi + pad }, asymptotes: graph.curves[0]?.asymptotes ?? [] });
    } catch {
      setPlot(null);
    }
    return ["Türev & Normal/Teğet Hesaplandı", result.summary] as const;
  };

  /** The variable rows with their values computed. */
  const resolvedRows = async () => {
    const values: Record<string, number> = await resolveNumbers<string>(
      Object.fromEntries(rows.map((row, i) => [`value${i}`, { label: `${row.name || i + 1} değeri`, text: row.value }])),
      evaluateValues,
    );
    return rows.map((row, i) => ({ ...row, value: String(values[`value${i}`]) }));
  };

  const sendPartial = async () => {
    const req = partialRequest(expression, targetVar, await resolvedRows(), stepSize, direction);
    const result = await invoke("calculate_partial_derivative", { req });
    setPartialResult(result);
    return ["Kısmi Türev, ∇f & Yönlü Türev Hesaplandı", result.summary] as const;
  };

  const sendHessian = async () => {
    const result = await invoke("calculate_hessian", { req: hessianRequest(expression, await resolvedRows(), stepSize) });
    setHessian(result);
    return ["Hessian Matrisi Hesaplandı", result.summary] as const;
  };

  type Job = "single" | "partial" | "hessian";
  const FAILURE_TITLES: Record<Job, string> = { single: "Türev Hatası", partial: "Kısmi Türev Hatası", hessian: "Hessian Hatası" };
  const { busy, failure, run, atFault } = useRunner<Job>({
    failure: (job) => FAILURE_TITLES[job],
    task: (job) => (job === "single" ? sendSingle() : job === "partial" ? sendPartial() : sendHessian()),
  });
  const runSingle = () => run("single");
  const runPartial = () => run("partial");
  const runHessian = () => run("hessian");

  const addRow = () => setRows((r) => [...r, { name: nextVariableName(r.map((x) => x.name)), value: "1" }]);
  const removeRow = (i: number) => setRows((r) => (r.length > 1 ? r.filter((_, j) => j !== i) : r));
  const updateRow = (i: number, patch: Partial<VariableRow>) => setRows((r) => r.map((row, j) => (j === i ? { ...row, ...patch } : row)));

  return (
    <Screen title="Türev & Gradyan" subtitle="Tek değişkenli türev, teğet ve normal; kısmi türev, gradyan, yönlü türev ve Hessian" layout="stack">
      <div className="split-row">
      <Panel title="Parametreler">
        <SegmentedControl
          label="Türev modu"
          value={mode}
          onChange={setMode}
          options={[
            { value: "single", label: "Tek Değişkenli" },
            { value: "partial", label: "Kısmi & Hessian" },
          ]}
        />
        {mode === "single" ? (
          <LabForm onSubmit={() => void runSingle()} busy={busy} submitLabel="Türev Hesapla" busyLabel="Hesaplanıyor..." icon="derivative">
            <FormGrid columns={2}>
              <Field label="f(x)" hint="Örn: sin(x) + x^3" wide>
                {(id) => <TextInput id={id} mono value={single.expression} onChange={setField("expression")} />}
              </Field>
              <Field label="Değişken">{(id) => <TextInput id={id} mono value={single.variable} onChange={setField("variable")} />}</Field>
              <Field label="x₀">{(id) => <NumberInput id={id} value={single.x0} invalid={atFault("x0")} onChange={setField("x0")} />}</Field>
              <Field label="Türev Mertebesi">{(id) => <NumberInput id={id} value={single.order} invalid={atFault("order")} onChange={setField("order")} />}</Field>
              <Field label="Adım (h)">{(id) => <TextInput id={id} mono value={single.stepSize} onChange={setField("stepSize")} />}</Field>
              <Field label="Yöntem">{(id) => <Select id={id} options={METHODS} value={single.method} onChange={setField("method")} />}</Field>
              <Field label="Doğruluk">{(id) => <Select id={id} options={ACCURACY} value={single.accuracyOrder} onChange={setField("accuracyOrder")} />}</Field>
            </FormGrid>
          </LabForm>
        ) : (
          <LabForm
            onSubmit={() => void runPartial()}
            busy={busy}
            submitLabel="Kısmi Türev Hesapla"
            busyLabel="Hesaplanıyor..."
            icon="derivative"
            actions={<Button onClick={addRow}>+ Değişken Ekle</Button>}
            trailingActions={
              <Button onClick={() => void runHessian()} disabled={busy}>
                Hessian Hesapla
              </Button>
            }
          >
            <FormGrid columns={2}>
              <Field label="f(x, y, ...)" hint="Örn: x^2 * y + sin(y)" wide>
                {(id) => <TextInput id={id} mono value={expression} onChange={(e) => setExpression(e.target.value)} />}
              </Field>
              <Field label="Hedef Değişken">
                {(id) => <Select id={id} options={rows.map((r) => ({ value: r.name, label: r.name }))} value={targetVar} onChange={(e) => setTargetVar(e.target.value)} />}
              </Field>
              <Field label="Adım (h)">{(id) => <TextInput id={id} mono value={stepSize} onChange={(e) => setStepSize(e.target.value)} />}</Field>
              <Field label="Yön Vektörü" hint="Virgülle ayrılmış, değişken sayısı kadar: 1, 1" wide>
                {(id) => <TextInput id={id} mono value={direction} onChange={(e) => setDirection(e.target.value)} />}
              </Field>
            </FormGrid>
            <div className="variable-rows" role="group" aria-label="Değişkenler ve noktası">
              {rows.map((row, i) => (
                <div className="variable-rows__row" key={i}>
                  <TextInput mono aria-label={`${i + 1}. değişken adı`} value={row.name} onChange={(e) => updateRow(i, { name: e.target.value })} />
                  <NumberInput aria-label={`${i + 1}. değişken değeri`} value={row.value} invalid={atFault(`value${i}`)} onChange={(e) => updateRow(i, { value: e.target.value })} />
                  <IconButton icon="trash" tone="danger" label={`${row.name} değişkenini kaldır`} disabled={rows.length <= 1} onClick={() => removeRow(i)} />
                </div>
              ))}
            </div>
          </LabForm>
        )}
      </Panel>

      <ResultArea className="result-column" failure={failure}>
        {mode === "single" && singleResult ? (
          <Panel title="Sonuç">
            <ResultCard title={`${singleResult.order}. Türev`} summary={singleResult.summary} tone="success">
              <KeyValueList
                items={[
                  ["Türev Değeri", fmt(singleResult.value)],
                  ["Kesin Değer", fmt(singleResult.exact_value)],
                  ["Gerçek Hata", fmtError(singleResult.error)],
                  ["f(x₀)", fmt(singleResult.y0)],
                  ["Teğet Doğrusu", singleResult.tangent_equation],
                  ["Normal Doğrusu", singleResult.normal_equation],
                ]}
              />
              <LatexView label="Sembolik Türev" latex={symbolicLatex(singleResult.symbolic_derivative)} raw={singleResult.symbolic_derivative} />
              <DataTable
                columns={[
                  { key: "order", header: "Mertebe", align: "end", mono: true },
                  { key: "value", header: "Değer", align: "end", mono: true, render: (r: OrderRow) => fmt(r.value) },
                  { key: "exact", header: "Kesin Değer", align: "end", mono: true, render: (r: OrderRow) => fmt(r.exact) },
                  { key: "error", header: "Gerçek Hata", align: "end", mono: true, render: (r: OrderRow) => fmtError(r.error) },
                  { key: "symbolic", header: "Sembolik", mono: true },
                  { key: "formula_hint", header: "Formül" },
                ]}
                rows={singleResult.orders_table}
              />
            </ResultCard>
            {plot ? <SeriesChart title={plot.title} xLabel="x" yLabel="y" series={plot.series} markers={[{ ...plot.marker, label: "x₀", color: 3 }]} yRange={plot.yRange} asymptotes={plot.asymptotes} inspect /> : null}
          </Panel>
        ) : null}
        {mode === "partial" && partialResult ? (
          <Panel title="Kısmi Türev & Gradyan">
            <ResultCard title={`Kısmi Türev (${partialResult.target_var})`} summary={partialResult.summary} tone="success">
              <KeyValueList
                items={[
                  ["Değer", fmt(partialResult.value)],
                  ["Sembolik", partialResult.symbolic_partial],
                  ["∇f", `(${partialResult.gradient.map((g) => fmt(g.value)).join(", ")})`],
                  ["|∇f|", fmt(partialResult.gradient_norm)],
                  ["Yönlü Türev", fmt(partialResult.directional_derivative)],
                  ["Birim Yön", partialResult.unit_direction ? `(${partialResult.unit_direction.map(fmt).join(", ")})` : "—"],
                ]}
              />
            </ResultCard>
          </Panel>
        ) : null}
        {mode === "partial" && hessian ? (
          <Panel title="Hessian Matrisi">
            <ResultCard title="Hessian" summary={hessian.summary} tone="accent">
              <MatrixGrid data={hessian.matrix} rowNames={hessian.var_names} colNames={hessian.var_names} />
              <KeyValueList
                items={[
                  ["det(H)", fmt(hessian.determinant)],
                  ["Sınıflandırma", hessian.classification],
                ]}
              />
            </ResultCard>
          </Panel>
        ) : null}
      </ResultArea>
      </div>
    </Screen>
  );
}
