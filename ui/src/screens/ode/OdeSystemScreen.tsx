import { useState } from "react";
import { DataTable, Field, FormGrid, LabForm, NumberInput, Panel, Screen, Select, SeriesChart, TextInput, type ChartDash } from "../../components";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveForm, resolveNumbers } from "../../lib/fieldValues";
import { FormStop } from "../../lib/formStop";
import { invoke } from "../../lib/invoke";
import { useRunner } from "../../lib/useRunner";
import { OdeResultPanel } from "./OdeResultPanel";
import { TemplateField } from "./TemplateField";
import { ODE_METHODS } from "./OdeSingleScreen";
import { directionSegments, MAX_DIMENSION, SYSTEM_ODE_DEFAULTS, SYSTEM_TEMPLATES, systemOdeRequest, type SystemOdeForm } from "./odeLogic";
import type { CommandResult } from "../../api/commands";
import { fieldSetter } from "../../lib/formFields";

type SystemResult = CommandResult<"solve_system_ode">;

const DASH_CYCLE: ChartDash[] = ["solid", "dashed", "dotted", "dashdot", "solid", "dashed"];
const MAX_TABLE_ROWS = 2000;
const VIEWS = [
  { value: "phase", label: "Faz Portresi" },
  { value: "timeseries", label: "Zaman Serisi" },
  { value: "table", label: "Tablo" },
] as const;

/** The form with its times and the shown initial values replaced by their numbers. */
async function resolveSystemForm(typed: SystemOdeForm): Promise<SystemOdeForm> {
  const f = await resolveForm(typed, { t0: "t₀", tEnd: "t_son" }, evaluateValues);
  const shown = typed.initial.slice(0, typed.dimension);
  const entries = Object.fromEntries(shown.map((text, i) => [`initial${i}`, { label: `y${i + 1}(t₀)`, text }]));
  const values = await resolveNumbers(entries, evaluateValues);
  return { ...f, initial: typed.initial.map((text, i) => (i < typed.dimension ? String(values[`initial${i}`]) : text)) };
}

export function OdeSystemScreen() {
  const [form, setForm] = useState<SystemOdeForm>(SYSTEM_ODE_DEFAULTS);
  const [view, setView] = useState<"phase" | "timeseries" | "table">("phase");
  const [result, setResult] = useState<SystemResult | null>(null);
  const setText = fieldSetter(setForm);
  const setAt = (key: "equations" | "initial", i: number, value: string) => setForm((f) => ({ ...f, [key]: f[key].map((v, j) => (j === i ? value : v)) }));

  const { busy, failure, run, atFault } = useRunner<SystemOdeForm>({
    failure: "Sistem Çözüm Hatası",
    runOnOpen: SYSTEM_ODE_DEFAULTS,
    task: async (typed) => {
      const checked = systemOdeRequest(await resolveSystemForm(typed));
      if (!checked.ok) throw new FormStop(checked.title, checked.message, "tEnd");
      const res = await invoke("solve_system_ode", { req: checked.req });
      setResult(res);
      return ["Sistem Çözüldü", res.summary];
    },
  });

  const names = Array.from({ length: form.dimension }, (_, i) => `y${i + 1}`);
  const nameOptions = names.map((n, i) => ({ value: String(i), label: n }));
  const resultNames = result?.var_names ?? [];

  return (
    <Screen title="Diferansiyel Sistem (ODE System)" subtitle="En fazla 6 denklemli y' = F(t, y) sistemleri, faz portresi ve zaman serileri" layout="stack">
      <div className="split-row">
      <Panel title="Sistem">
        <LabForm onSubmit={() => void run(form)} busy={busy} submitLabel="Sistemi Çöz" busyLabel="Çözülüyor...">
          <FormGrid columns={2}>
            <TemplateField templates={SYSTEM_TEMPLATES} onPick={(picked) => setForm((f) => ({ ...f, ...picked }))} />
            <Field label="Boyut (n)">
              {(id) => (
                <Select
                  id={id}
                  options={Array.from({ length: MAX_DIMENSION }, (_, i) => ({ value: String(i + 1), label: `${i + 1}` }))}
                  value={String(form.dimension)}
                  onChange={(e) => {
                    const d = Number(e.target.value);
                    setForm((f) => ({ ...f, dimension: d, phaseX: Math.min(f.phaseX, d - 1), phaseY: Math.min(f.phaseY, d - 1) }));
                  }}
                />
              )}
            </Field>
            <Field label="Yöntem">{(id) => <Select id={id} options={ODE_METHODS} value={form.method} onChange={setText("method")} />}</Field>
          </FormGrid>
          <div className="equation-rows" role="group" aria-label="Denklemler ve başlangıç değerleri">
            {names.map((n, i) => (
              <div className="equation-rows__row" key={n}>
                <span className="equation-rows__index mono">{n}' =</span>
                <TextInput mono aria-label={`${n}' denklemi`} value={form.equations[i]} onChange={(e) => setAt("equations", i, e.target.value)} />
                <NumberInput aria-label={`${n}(t₀)`} value={form.initial[i] ?? ""} invalid={atFault(`initial${i}`)} onChange={(e) => setAt("initial", i, e.target.value)} />
              </div>
            ))}
          </div>
          <FormGrid columns={3}>
            <Field label="t₀">{(id) => <NumberInput id={id} value={form.t0} invalid={atFault("t0")} onChange={setText("t0")} />}</Field>
            <Field label="t_son">{(id) => <NumberInput id={id} value={form.tEnd} invalid={atFault("tEnd")} onChange={setText("tEnd")} />}</Field>
            <Field label="Adım Sayısı" hint="10 … 50000">{(id) => <TextInput id={id} mono value={form.steps} onChange={setText("steps")} />}</Field>
            <Field label="Faz x ekseni">{(id) => <Select id={id} options={nameOptions} value={String(form.phaseX)} onChange={(e) => setForm((f) => ({ ...f, phaseX: Number(e.target.value) }))} />}</Field>
            <Field label="Faz y ekseni">{(id) => <Select id={id} options={nameOptions} value={String(form.phaseY)} onChange={(e) => setForm((f) => ({ ...f, phaseY: Number(e.target.value) }))} />}</Field>
          </FormGrid>
        </LabForm>
      </Panel>
      <OdeResultPanel summaryTitle="Sistem" summary={result?.summary ?? null} views={VIEWS} view={view} onView={setView} failure={failure}>
        {result && view === "phase" ? (
          <SeriesChart
            title="Faz Portresi"
            xLabel={resultNames[form.phaseX] ?? "y1"}
            yLabel={resultNames[form.phaseY] ?? "y2"}
            series={[
              { name: "Yön Alanı", points: directionSegments(result.vector_field), color: 2 },
              { name: "Yörünge", points: result.trajectory.map((p) => ({ x: p.x, y: p.y })), color: 0 },
            ]}
            markers={result.trajectory.length ? [{ x: result.trajectory[0]!.x, y: result.trajectory[0]!.y, label: "t₀", color: 3 }] : []}
          />
        ) : null}
        {result && view === "timeseries" ? (
          <SeriesChart
            title="Zaman Serisi"
            xLabel="t"
            series={resultNames.map((n, j) => ({ name: n, points: result.multi_trajectory.map((row) => ({ x: row[0]!, y: row[j + 1] ?? null })), dash: DASH_CYCLE[j] }))}
          />
        ) : null}
        {result && view === "table" ? (
          <DataTable
            columns={[
              { key: "t", header: "t", align: "end", mono: true, render: (row: number[]) => row[0]!.toFixed(4) },
              ...resultNames.map((n, j) => ({ key: n, header: n, align: "end" as const, mono: true, render: (row: number[]) => (row[j + 1] ?? NaN).toFixed(6) })),
            ]}
            rows={result.multi_trajectory.slice(0, MAX_TABLE_ROWS)}
            maxHeight={420}
          />
        ) : null}
        {result && view === "table" && result.multi_trajectory.length > MAX_TABLE_ROWS ? (
          <p className="result-note">
            {result.multi_trajectory.length} satırın ilk {MAX_TABLE_ROWS} satırı gösteriliyor.
          </p>
        ) : null}
      </OdeResultPanel>
      </div>
    </Screen>
  );
}
