import { useState } from "react";
import { Button, DataTable, Field, FormGrid, LabForm, NumberInput, Panel, Screen, Select, SeriesChart, TextInput, Toolbar } from "../../components";
import { copyAndNotify } from "../../lib/copyAndNotify";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveForm } from "../../lib/fieldValues";
import { FormStop } from "../../lib/formStop";
import { invoke } from "../../lib/invoke";
import { useRunner } from "../../lib/useRunner";
import { OdeResultPanel } from "./OdeResultPanel";
import { TemplateField } from "./TemplateField";
import { SINGLE_ODE_DEFAULTS, SINGLE_TEMPLATES, odeTableText, singleOdeRequest, type OdePoint, type SingleOdeForm } from "./odeLogic";
import type { CommandResult } from "../../api/commands";
import { fieldSetter } from "../../lib/formFields";

type OdeResult = CommandResult<"solve_single_ode">;

export const ODE_METHODS = [
  { value: "euler", label: "Euler" },
  { value: "heun", label: "Heun (RK2)" },
  { value: "rk4", label: "Runge-Kutta 4" },
  { value: "rk8", label: "Runge-Kutta 8" },
];

const VIEWS = [
  { value: "summary", label: "Özet" },
  { value: "table", label: "Tablo" },
] as const;

export function OdeSingleScreen() {
  const [form, setForm] = useState<SingleOdeForm>(SINGLE_ODE_DEFAULTS);
  const [view, setView] = useState<"summary" | "table">("summary");
  const [result, setResult] = useState<OdeResult | null>(null);
  const set = fieldSetter(setForm);

  const { busy, failure, run, atFault } = useRunner<SingleOdeForm>({
    failure: "ODE Çözüm Hatası",
    runOnOpen: SINGLE_ODE_DEFAULTS,
    task: async (typed) => {
      const f = await resolveForm(typed, { t0: "x₀", y0: "y(x₀)", tEnd: "x_son" }, evaluateValues);
      const checked = singleOdeRequest(f);
      if (!checked.ok) throw new FormStop(checked.title, checked.message, "tEnd");
      const res = await invoke("solve_single_ode", { req: checked.req });
      setResult(res);
      return ["ODE Çözüldü", res.summary];
    },
  });

  return (
    <Screen title="Diferansiyel Denklem (ODE)" subtitle="y' = f(x, y) başlangıç değer problemi: Euler, Heun, RK4 ve RK8" layout="stack">
      <div className="split-row">
        <Panel title="Parametreler">
          <LabForm onSubmit={() => void run(form)} busy={busy} submitLabel="Çöz" busyLabel="Çözülüyor...">
            <FormGrid columns={2}>
              <TemplateField templates={SINGLE_TEMPLATES} onPick={(picked) => setForm((f) => ({ ...f, ...picked }))} />
              <Field label="y' = f(x, y)" hint="Örn: x + y" wide>
                {(id) => <TextInput id={id} mono value={form.expression} onChange={set("expression")} />}
              </Field>
              <Field label="x₀">{(id) => <NumberInput id={id} value={form.t0} invalid={atFault("t0")} onChange={set("t0")} />}</Field>
              <Field label="y(x₀)">{(id) => <NumberInput id={id} value={form.y0} invalid={atFault("y0")} onChange={set("y0")} />}</Field>
              <Field label="x_son">{(id) => <NumberInput id={id} value={form.tEnd} invalid={atFault("tEnd")} onChange={set("tEnd")} />}</Field>
              <Field label="Adım Sayısı" hint="2 … 50000">{(id) => <TextInput id={id} mono value={form.steps} onChange={set("steps")} />}</Field>
              <Field label="Yöntem">{(id) => <Select id={id} options={ODE_METHODS} value={form.method} onChange={set("method")} />}</Field>
            </FormGrid>
          </LabForm>
        </Panel>
        <OdeResultPanel summaryTitle="y(x)" summary={result?.summary ?? null} views={VIEWS} view={view} onView={setView} failure={failure}>
          {result && view === "summary" ? (
            <SeriesChart
              title="y(x) Çözüm Eğrisi"
              xLabel="x"
              yLabel="y"
              series={[
                { name: "y(x)", points: result.points.map((p) => ({ x: p.t, y: p.y })) },
                { name: "dy/dx", points: result.points.map((p) => ({ x: p.t, y: p.dydx })), dash: "dashed", color: 1 },
              ]}
            />
          ) : null}
          {result && view === "table" ? (
            <>
              <Toolbar label="Tablo">
                <Button icon="copy" onClick={() => void copyAndNotify(odeTableText(result.points), ["Tablo Kopyalandı", "ODE adım tablosu panoya kopyalandı."])}>
                  Tabloyu Kopyala
                </Button>
              </Toolbar>
              <DataTable
                numbered
                columns={[
                  { key: "t", header: "xᵢ", align: "end", mono: true, render: (p: OdePoint) => p.t.toFixed(6) },
                  { key: "y", header: "yᵢ", align: "end", mono: true, render: (p: OdePoint) => p.y.toFixed(8) },
                  { key: "dydx", header: "dy/dx", align: "end", mono: true, render: (p: OdePoint) => (p.dydx ?? 0).toFixed(8) },
                ]}
                rows={result.points}
                maxHeight={420}
              />
            </>
          ) : null}
        </OdeResultPanel>
      </div>
    </Screen>
  );
}
