import { useState } from "react";
import { Field, FormGrid, LabForm, NumberInput, Panel, Screen, Select, TextInput } from "../../components";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveForm } from "../../lib/fieldValues";
import { FormStop } from "../../lib/formStop";
import { invoke } from "../../lib/invoke";
import { useRunner } from "../../lib/useRunner";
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
import { PdeResultArea } from "./PdeResultView";
import { fieldSetter } from "../../lib/formFields";

const NUMBER_FIELDS = { du: "Difüzyon Du", dv: "Difüzyon Dv", length: "Uzunluk L", tMax: "Son zaman T", nx: "Nx", nt: "Nt" } as const;

interface Solved {
  solution: PdeSolution;
  report: ReportInput;
}

export function PdeSystemScreen() {
  const [form, setForm] = useState<SystemForm>(SYSTEM_DEFAULTS);
  const [solved, setSolved] = useState<Solved | null>(null);

  const { busy, failure, run, atFault } = useRunner<SystemForm>({
    failure: "PDE Sistem Hatası",
    runOnOpen: SYSTEM_DEFAULTS,
    task: async (typed) => {
      const built = buildSystemRequest(await resolveForm(typed, NUMBER_FIELDS, evaluateValues));
      if (!built.ok) throw new FormStop(built.stop.title, built.stop.message);
      const req = built.req;
      setForm((f) => ({ ...f, nx: String(req.nx), nt: String(req.nt) }));
      const answer = await invoke("solve_pde_reaction_diffusion", { req });
      const solution = fromSystem(answer);
      setSolved({ solution, report: systemReportInput(req) });
      return ["PDE Sistemi Çözüldü", solution.summary];
    },
  });

  const text = fieldSetter(setForm);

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
          busyStatus={{ text: "Reaksiyon-difüzyon sistemi hesaplanıyor...", progressLabel: "PDE sistem çözümü sürüyor" }}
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
              {(id) => <NumberInput id={id} value={form.du} invalid={atFault("du")} onChange={text("du")} />}
            </Field>
            <Field label="Difüzyon Dv" hint="≥ 0, varsayılan: 1e-5">
              {(id) => <NumberInput id={id} value={form.dv} invalid={atFault("dv")} onChange={text("dv")} />}
            </Field>
            <Field label="Uzunluk L" hint="> 0">
              {(id) => <NumberInput id={id} value={form.length} invalid={atFault("length")} onChange={text("length")} />}
            </Field>
            <Field label="Son zaman T" hint="Varsayılan: 60">
              {(id) => <NumberInput id={id} value={form.tMax} invalid={atFault("tMax")} onChange={text("tMax")} />}
            </Field>
            <Field label="Nx (uzamsal nokta)" hint="15 … 200">
              {(id) => <NumberInput id={id} value={form.nx} invalid={atFault("nx")} onChange={text("nx")} />}
            </Field>
            <Field label="Nt (zaman adımı)" hint="20 … 10000">
              {(id) => <NumberInput id={id} value={form.nt} invalid={atFault("nt")} onChange={text("nt")} />}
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
      <PdeResultArea failure={failure} solved={solved} titlePrefix="Turing" startAt="last" empty={{ symbol: "🌀", description: "Parametreleri girip Sistemi Çöz'e basın." }} />
    </Screen>
  );
}
