import { useEffect, useState } from "react";
import {
  DataTable,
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
  type ChartSeries,
} from "../../components";
import { invoke } from "../../lib/invoke";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveForm } from "../../lib/fieldValues";
import { useRunner } from "../../lib/useRunner";
import { useAppStore } from "../../store/appStore";
import { graphSeries } from "../analysisCharts";
import {
  INTEGRAL_DEFAULTS,
  INTEGRAL_METHODS,
  ROOT_DEFAULTS,
  ROOT_METHODS,
  integralRequest,
  rootPlotRange,
  rootRequest,
  usesB,
  type IntegralForm,
  type RootForm,
  type RootMethod,
} from "./numericalLogic";
import type { CommandResult } from "../../api/commands";
import { formatNumber as num, formatScientific } from "../../lib/format";
import { fieldSetter } from "../../lib/formFields";

type RootResult = CommandResult<"calculate_root_finding">;

type IntegralResult = CommandResult<"calculate_numerical_integration">;

type Tab = "roots" | "integral";
const sci = (v: number) => formatScientific(v, 3);

async function plotOf(expression: string, variable: string, lo: number, hi: number): Promise<ChartSeries[] | null> {
  try {
    const graph = await invoke("generate_2d_graph", { req: { expressions: [expression], variable, x_min: lo, x_max: hi, samples: 200 } });
    return graphSeries(graph, [`f(${variable})`]);
  } catch {
    return null;
  }
}

export function NumericalScreen() {
  const [tab, setTab] = useState<Tab>("roots");
  const [rootForm, setRootForm] = useState<RootForm>(ROOT_DEFAULTS);
  const shared = useAppStore((s) => s.sharedRootExpr);
  useEffect(() => {
    if (!shared) return;
    setRootForm((f) => ({ ...f, expression: shared }));
    setTab("roots");
    useAppStore.getState().clearSharedNavigation();
  }, [shared]);

  return (
    <Screen
      title="Denklem Kökü Bulucu & Sayısal İntegral"
      subtitle="Newton-Raphson, ikiye bölme, kiriş, regula falsi ve aralık taraması; yamuk, Simpson ve Gauss integralleri"
      layout="stack"
      actions={
        <SegmentedControl
          label="Bölüm"
          value={tab}
          onChange={setTab}
          options={[
            { value: "roots", label: "Kök Bulma" },
            { value: "integral", label: "Sayısal İntegral" },
          ]}
        />
      }
    >
      {tab === "roots" ? <Roots form={rootForm} setForm={setRootForm} /> : <Integral />}
    </Screen>
  );
}

function Roots({ form, setForm }: { form: RootForm; setForm: (f: (old: RootForm) => RootForm) => void }) {
  const [result, setResult] = useState<RootResult | null>(null);
  const [plot, setPlot] = useState<ChartSeries[] | null>(null);
  const set = fieldSetter(setForm);

  const { busy, failure, run, atFault } = useRunner<RootForm>({
    failure: "Kök Bulma Hatası",
    task: async (typed) => {
      const labels = { a: usesB(typed.method) ? "a (sol uç)" : "Başlangıç x₀", tolerance: "Tolerans", maxIterations: "Maks. İterasyon" };
      const f = await resolveForm(typed, usesB(typed.method) ? { ...labels, b: "b (sağ uç)" } : labels, evaluateValues);
      const req = rootRequest(f);
      const res = await invoke("calculate_root_finding", { req });
      setResult(res);
      const [lo, hi] = rootPlotRange(f.method, req.a, Number(f.b), res.converged ? res.root : null);
      setPlot(await plotOf(req.expression, req.variable || "x", lo, hi));
      return ["Kök Arama Tamamlandı", res.summary, res.converged ? "success" : "info"];
    },
  });
  const solve = () => run(form);

  return (
    <LabSplit title="Kök Bulma" onSubmit={() => void solve()} busy={busy} submitLabel="Kök Bul" busyLabel="Aranıyor..." icon="search" failure={failure} resultClassName="result-column"
      result={
        result ? (
          <Panel title="Sonuç">
            <ResultCard title={result.converged ? "Kök Bulundu" : "Yakınsama Sağlanamadı"} summary={result.summary} tone={result.converged ? "success" : "warning"}>
              <KeyValueList
                items={[
                  ["Kök", num(result.root)],
                  ["f(kök)", sci(result.f_at_root)],
                  ["İterasyon", result.iterations_count],
                  ["Tüm Kökler", result.all_roots.map(num).join(", ") || "—"],
                ]}
              />
            </ResultCard>
            {plot ? (
              <SeriesChart
                title={`f(${form.variable || "x"}) = ${form.expression}`}
                xLabel={form.variable || "x"}
                yLabel={`f(${form.variable || "x"})`}
                series={plot}
                markers={(result.converged ? result.all_roots : []).map((r) => ({ x: r, y: 0, label: r.toFixed(4), color: 1 }))}
                inspect
              />
            ) : null}
            <DataTable
              caption="İterasyonlar"
              columns={[
                { key: "iteration", header: "n", align: "end", mono: true },
                { key: "x", header: "xₙ", align: "end", mono: true, render: (s: RootResult["steps"][number]) => num(s.x) },
                { key: "f_x", header: "f(xₙ)", align: "end", mono: true, render: (s: RootResult["steps"][number]) => sci(s.f_x) },
                { key: "error_estimate", header: "Hata", align: "end", mono: true, render: (s: RootResult["steps"][number]) => sci(s.error_estimate) },
                { key: "rel_error_pct", header: "Bağıl Hata (%)", align: "end", mono: true, render: (s: RootResult["steps"][number]) => sci(s.rel_error_pct) },
              ]}
              rows={result.steps}
              maxHeight={280}
            />
          </Panel>
        ) : null
      }
    >
      <Field label="f(x)" hint="Örn: cos(x) - x" wide>{(id) => <TextInput id={id} mono value={form.expression} onChange={set("expression")} />}</Field>
      <Field label="Değişken">{(id) => <TextInput id={id} mono value={form.variable} onChange={set("variable")} />}</Field>
      <Field label="Yöntem">{(id) => <Select id={id} options={ROOT_METHODS} value={form.method} onChange={(e) => setForm((f) => ({ ...f, method: e.target.value as RootMethod }))} />}</Field>
      <Field label={usesB(form.method) ? "a (sol uç)" : "Başlangıç x₀"}>{(id) => <NumberInput id={id} value={form.a} invalid={atFault("a")} onChange={set("a")} />}</Field>
      {usesB(form.method) ? <Field label="b (sağ uç)">{(id) => <NumberInput id={id} value={form.b} invalid={atFault("b")} onChange={set("b")} />}</Field> : null}
      <Field label="Tolerans">{(id) => <NumberInput id={id} value={form.tolerance} invalid={atFault("tolerance")} onChange={set("tolerance")} />}</Field>
      <Field label="Maks. İterasyon">{(id) => <NumberInput id={id} value={form.maxIterations} invalid={atFault("maxIterations")} onChange={set("maxIterations")} />}</Field>
    </LabSplit>
  );
}

function Integral() {
  const [form, setForm] = useState<IntegralForm>(INTEGRAL_DEFAULTS);
  const [result, setResult] = useState<IntegralResult | null>(null);
  const [plot, setPlot] = useState<{ series: ChartSeries[]; a: number; b: number } | null>(null);
  const set = fieldSetter(setForm);

  const { busy, failure, run, atFault } = useRunner<IntegralForm>({
    failure: "İntegral Hatası",
    task: async (typed) => {
      const req = integralRequest(await resolveForm(typed, { a: "Alt Sınır a", b: "Üst Sınır b", intervals: "Aralık Sayısı (n)" }, evaluateValues));
      const res = await invoke("calculate_numerical_integration", { req });
      setResult(res);
      const lo = Math.min(req.a, req.b);
      const hi = Math.max(req.a, req.b);
      const series = hi > lo ? await plotOf(req.expression, req.variable || "x", lo, hi) : null;
      setPlot(series ? { series, a: req.a, b: req.b } : null);
      return ["İntegral Hesaplandı", res.summary];
    },
  });
  const calculate = () => run(form);

  return (
    <LabSplit title="Sayısal İntegral" onSubmit={() => void calculate()} busy={busy} submitLabel="İntegrali Hesapla" busyLabel="Hesaplanıyor..." failure={failure} resultClassName="result-column"
      result={
        result ? (
          <Panel title="Sonuç">
            <ResultCard title={result.method} summary={result.summary} tone="success">
              <KeyValueList items={[["Değer", num(result.value)], ["Kullanılan Aralık", result.intervals_used]]} />
            </ResultCard>
            {plot ? <SeriesChart title={`∫ ${form.expression} d${form.variable || "x"}`} xLabel={form.variable || "x"} yLabel={`f(${form.variable || "x"})`} series={plot.series} asymptotes={[plot.a, plot.b]} /> : null}
            <DataTable
              caption="Yöntem karşılaştırması"
              columns={[
                { key: "method_name", header: "Yöntem" },
                { key: "value", header: "Değer", align: "end", mono: true, render: (c: IntegralResult["comparison"][number]) => num(c.value) },
                { key: "intervals_used", header: "n", align: "end", mono: true },
                { key: "diff_from_gauss", header: "|Fark| (Gauss)", align: "end", mono: true, render: (c: IntegralResult["comparison"][number]) => sci(c.diff_from_gauss) },
              ]}
              rows={result.comparison}
            />
          </Panel>
        ) : null
      }
    >
      <Field label="f(x)" hint="Örn: exp(-x^2)" wide>{(id) => <TextInput id={id} mono value={form.expression} onChange={set("expression")} />}</Field>
      <Field label="Değişken">{(id) => <TextInput id={id} mono value={form.variable} onChange={set("variable")} />}</Field>
      <Field label="Yöntem">{(id) => <Select id={id} options={INTEGRAL_METHODS} value={form.method} onChange={set("method")} />}</Field>
      <Field label="Alt Sınır a">{(id) => <NumberInput id={id} value={form.a} invalid={atFault("a")} onChange={set("a")} />}</Field>
      <Field label="Üst Sınır b">{(id) => <NumberInput id={id} value={form.b} invalid={atFault("b")} onChange={set("b")} />}</Field>
      <Field label="Aralık Sayısı (n)" hint="6 … 100000">{(id) => <NumberInput id={id} value={form.intervals} invalid={atFault("intervals")} onChange={set("intervals")} />}</Field>
    </LabSplit>
  );
}
