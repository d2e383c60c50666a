import { useEffect, useState } from "react";
import {
  Button,
  DataTable,
  Field,
  FormGrid,
  NumberInput,
  Panel,
  ResultCard,
  Screen,
  SegmentedControl,
  Select,
  SeriesChart,
  TextInput,
  Toolbar,
  LabForm,
} from "../../components";
import { copyText } from "../../lib/clipboard";
import { invokeAndNotify } from "../../lib/invokeAndNotify";
import { useBusy } from "../../lib/useBusy";
import { useAppStore } from "../../store/appStore";
import { TemplateField } from "./TemplateField";
import { SINGLE_ODE_DEFAULTS, SINGLE_TEMPLATES, odeTableText, singleOdeRequest, type OdePoint, type SingleOdeForm } from "./odeLogic";
import type { CommandResult } from "../../api/commands";

type OdeResult = CommandResult<"solve_single_ode">;

export const ODE_METHODS = [
  { value: "euler", label: "Euler" },
  { value: "heun", label: "Heun (RK2)" },
  { value: "rk4", label: "Runge-Kutta 4" },
  { value: "rk8", label: "Runge-Kutta 8" },
];

export function OdeSingleScreen() {
  const { addToast, notifyFailure } = useAppStore.getState();
  const { busy, run } = useBusy();
  const [form, setForm] = useState<SingleOdeForm>(SINGLE_ODE_DEFAULTS);
  const [view, setView] = useState<"summary" | "table">("summary");
  const [result, setResult] = useState<OdeResult | null>(null);
  const set = (key: keyof SingleOdeForm) => (e: { target: { value: string } }) => setForm((f) => ({ ...f, [key]: e.target.value }));

  const solve = (f: SingleOdeForm) =>
    run(async () => {
      const checked = singleOdeRequest(f);
      if (!checked.ok) {
        addToast("error", checked.title, checked.message);
        return;
      }
      await invokeAndNotify("solve_single_ode", { req: checked.req }, "ODE Çözüm Hatası", (res) => {
        setResult(res);
        return ["ODE Çözüldü", res.summary];
      });
    });

  // The default problem is solved once when the screen opens.
  useEffect(() => {
    void solve(SINGLE_ODE_DEFAULTS);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const copyTable = async () => {
    if (!result) return;
    try {
      await copyText(odeTableText(result.points));
      addToast("success", "Tablo Kopyalandı", "ODE adım tablosu panoya kopyalandı.");
    } catch (error) {
      notifyFailure("Kopyalama Hatası", error);
    }
  };

  return (
    <Screen title="Diferansiyel Denklem (ODE)" subtitle="y' = f(x, y) başlangıç değer problemi: Euler, Heun, RK4 ve RK8" layout="stack">
      <div className="split-row">
      <Panel title="Parametreler">
        <LabForm onSubmit={() => void solve(form)} busy={busy} submitLabel="Çöz" busyLabel="Çözülüyor...">
          <FormGrid columns={2}>
            <TemplateField templates={SINGLE_TEMPLATES} onPick={(picked) => setForm((f) => ({ ...f, ...picked }))} />
            <Field label="y' = f(x, y)" hint="Örn: x + y" wide>
              {(id) => <TextInput id={id} mono value={form.expression} onChange={set("expression")} />}
            </Field>
            <Field label="x₀">{(id) => <NumberInput id={id} value={form.t0} onChange={set("t0")} />}</Field>
            <Field label="y(x₀)">{(id) => <NumberInput id={id} value={form.y0} onChange={set("y0")} />}</Field>
            <Field label="x_son">{(id) => <NumberInput id={id} value={form.tEnd} onChange={set("tEnd")} />}</Field>
            <Field label="Adım Sayısı" hint="2 … 50000">{(id) => <TextInput id={id} mono value={form.steps} onChange={set("steps")} />}</Field>
            <Field label="Yöntem">{(id) => <Select id={id} options={ODE_METHODS} value={form.method} onChange={set("method")} />}</Field>
          </FormGrid>
        </LabForm>
      </Panel>
      {result ? (
        <div className="result-column">
          <Panel
            title="Çözüm"
            actions={
              <SegmentedControl
                label="Görünüm"
                value={view}
                onChange={setView}
                options={[
                  { value: "summary", label: "Özet" },
                  { value: "table", label: "Tablo" },
                ]}
              />
            }
          >
            <ResultCard title="y(x)" summary={result.summary} tone="success" />
            {view === "summary" ? (
              <SeriesChart
                title="y(x) Çözüm Eğrisi"
                series={[
                  { name: "y(x)", points: result.points.map((p) => ({ x: p.t, y: p.y })) },
                  { name: "dy/dx", points: result.points.map((p) => ({ x: p.t, y: p.dydx })), dash: "dashed", color: 1 },
                ]}
              />
            ) : (
              <>
                <Toolbar label="Tablo">
                  <Button icon="copy" onClick={() => void copyTable()}>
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
            )}
          </Panel>
        </div>
      ) : null}
      </div>
    </Screen>
  );
}
