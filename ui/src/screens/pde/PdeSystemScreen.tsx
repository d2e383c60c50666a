import { useState } from "react";
import { EmptyState, Field, FormGrid, LabForm, NumberInput, Panel, ProgressBar, Screen, Select, TextInput } from "../../components";
import { invokeAndNotify } from "../../lib/invokeAndNotify";
import { useAppStore } from "../../store/appStore";
import {
  BOUNDARY_TYPES,
  buildSystemRequest,
  fromSystem,
  SYSTEM_DEFAULTS,
  systemReportInput,
  type BoundaryType,
  type PdeSolution,
  type ReportInput,
  type SystemForm,
} from "./pdeForm";
import { PdeResultView } from "./PdeResultView";
import { useBusyRunner } from "./useBusyRunner";

interface Solved {
  solution: PdeSolution;
  report: ReportInput;
}

export function PdeSystemScreen() {
  const addToast = useAppStore((s) => s.addToast);
  const [form, setForm] = useState<SystemForm>(SYSTEM_DEFAULTS);
  const [solved, setSolved] = useState<Solved | null>(null);

  const { busy, run } = useBusyRunner(async (input: SystemForm) => {
    const built = buildSystemRequest(input);
    if (!built.ok) {
      addToast("error", built.stop.title, built.stop.message);
      return;
    }
    const req = built.req;
    setForm((f) => ({ ...f, nx: String(req.nx), nt: String(req.nt) }));
    await invokeAndNotify("solve_pde_reaction_diffusion", { req }, "PDE Sistem Hatası", (answer) => {
      const solution = fromSystem(answer);
      setSolved({ solution, report: systemReportInput(req) });
      return ["PDE Sistemi Çözüldü", solution.summary];
    });
  }, SYSTEM_DEFAULTS);

  const text = (key: keyof SystemForm) => (e: { target: { value: string } }) => setForm((f) => ({ ...f, [key]: e.target.value }));

  return (
    <Screen
      title="Kısmi Diferansiyel Sistem (Reaksiyon-Difüzyon)"
      subtitle="∂u/∂t = Du·∂²u/∂x² + F(u,v,x,t),  ∂v/∂t = Dv·∂²v/∂x² + G(u,v,x,t)"
      layout="stack"
    >
      <Panel title="Parametreler">
        <LabForm
          className="lab-form"
          onSubmit={() => void run(form)}
          busy={busy}
          submitLabel="Sistemi Çöz"
          busyLabel="Çözülüyor..."
          busyStatus={
            <div className="busy-status" aria-live="polite">
              <span>Reaksiyon-difüzyon sistemi hesaplanıyor...</span>
              <ProgressBar label="PDE sistem çözümü sürüyor" />
            </div>
          }
        >
          <FormGrid columns={2}>
            <Field label="Reaksiyon F(u,v,x,t)" hint="u denkleminin kaynak terimi" wide>
              {(id) => <TextInput id={id} mono value={form.exprF} onChange={text("exprF")} />}
            </Field>
            <Field label="Reaksiyon G(u,v,x,t)" hint="v denkleminin kaynak terimi" wide>
              {(id) => <TextInput id={id} mono value={form.exprG} onChange={text("exprG")} />}
            </Field>
            <Field label="Başlangıç u(x,0)" wide>
              {(id) => <TextInput id={id} mono value={form.initU} onChange={text("initU")} />}
            </Field>
            <Field label="Başlangıç v(x,0)" wide>
              {(id) => <TextInput id={id} mono value={form.initV} onChange={text("initV")} />}
            </Field>
            <Field label="Difüzyon Du" hint="≥ 0, varsayılan: 2e-5">
              {(id) => <TextInput id={id} mono inputMode="decimal" value={form.du} onChange={text("du")} />}
            </Field>
            <Field label="Difüzyon Dv" hint="≥ 0, varsayılan: 1e-5">
              {(id) => <TextInput id={id} mono inputMode="decimal" value={form.dv} onChange={text("dv")} />}
            </Field>
            <Field label="Uzunluk L" hint="> 0">
              {(id) => <NumberInput id={id} step="any" value={form.length} onChange={text("length")} />}
            </Field>
            <Field label="Son zaman T" hint="Varsayılan: 60">
              {(id) => <NumberInput id={id} step="any" value={form.tMax} onChange={text("tMax")} />}
            </Field>
            <Field label="Nx (uzamsal nokta)" hint="15 … 200">
              {(id) => <NumberInput id={id} step={1} value={form.nx} onChange={text("nx")} />}
            </Field>
            <Field label="Nt (zaman adımı)" hint="20 … 10000">
              {(id) => <NumberInput id={id} step={1} value={form.nt} onChange={text("nt")} />}
            </Field>
            <Field label="Sınır koşulu" wide>
              {(id) => (
                <Select
                  id={id}
                  options={BOUNDARY_TYPES}
                  value={form.boundary}
                  onChange={(e) => setForm((f) => ({ ...f, boundary: e.target.value as BoundaryType }))}
                />
              )}
            </Field>
          </FormGrid>
        </LabForm>
      </Panel>
      {solved ? (
        <PdeResultView solution={solved.solution} report={solved.report} titlePrefix="Turing" startAt="last" />
      ) : (
        <Panel ariaLabel="Çözüm">
          <EmptyState symbol="🌀" title="Henüz çözüm yok" description="Parametreleri girip Sistemi Çöz'e basın." />
        </Panel>
      )}
    </Screen>
  );
}
