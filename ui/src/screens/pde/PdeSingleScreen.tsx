import { useState } from "react";
import { Button, Field, FormGrid, LabForm, NumberInput, Panel, Screen, Select, TextInput, Toolbar } from "../../components";
import { evaluateValues } from "../../lib/evaluateValues";
import { resolveForm } from "../../lib/fieldValues";
import { FormStop } from "../../lib/formStop";
import type { CommandArgs } from "../../api/commands";
import { invoke } from "../../lib/invoke";
import { useRunner } from "../../lib/useRunner";
import {
  BOUNDARY_TYPES,
  buildSingleRequest,
  coefficientLabel,
  fromSingle,
  SINGLE_DEFAULTS,
  SINGLE_METHODS,
  SINGLE_TEMPLATES,
  singleReportInput,
  type BoundaryType,
  type PdeSolution,
  type ReportInput,
  type SingleForm,
  type SingleMethod,
} from "./pdeForm";
import { PdeResultArea } from "./PdeResultView";
import { fieldSetter } from "../../lib/formFields";

const NUMBER_FIELDS = {
  coefficient: "Katsayı",
  length: "Uzunluk L",
  tMax: "Son zaman T",
  nx: "Nx",
  nt: "Nt",
  bcLeft: "Sol sınır u(0,t)",
  bcRight: "Sağ sınır u(L,t)",
} as const;

interface Solved {
  solution: PdeSolution;
  report: ReportInput;
}

export function PdeSingleScreen() {
  const [form, setForm] = useState<SingleForm>(SINGLE_DEFAULTS);
  const [solved, setSolved] = useState<Solved | null>(null);

  const { busy, failure, run, atFault } = useRunner<SingleForm>({
    failure: "PDE Çözüm Hatası",
    runOnOpen: SINGLE_DEFAULTS,
    task: async (typed) => {
      const input = await resolveForm(typed, NUMBER_FIELDS, evaluateValues);
      const built = buildSingleRequest(input);
      if (!built.ok) throw new FormStop(built.stop.title, built.stop.message);
      const request = built.req;
      // Show the grid sizes that were actually sent.
      setForm((f) => ({ ...f, nx: String(request.req.nx), nt: String(request.req.nt) }));
      const answer = await invoke(request.command, { req: request.req } as CommandArgs<typeof request.command>);
      const solution = fromSingle(answer);
      setSolved({ solution, report: singleReportInput(request) });
      return ["PDE Çözüldü", solution.summary];
    },
  });

  const set = <K extends keyof SingleForm>(key: K) => (value: SingleForm[K]) => setForm((f) => ({ ...f, [key]: value }));
  const text = fieldSetter(setForm);
  const isWave = form.method === "wave";

  return (
    <Screen
      title="Kısmi Diferansiyel Denklem (PDE)"
      subtitle="1B ısı (∂u/∂t = α·∂²u/∂x²), taşınım (∂u/∂t + a·∂u/∂x = 0) ve dalga (∂²u/∂t² = c²·∂²u/∂x²) denklemleri"
      layout="stack"
    >
      <Panel title="Parametreler">
        <Toolbar label="Şablonlar">
          <span className="toolbar__caption">Şablonlar:</span>
          {SINGLE_TEMPLATES.map((t) => (
            <Button
              key={t.label}
              variant="ghost"
              disabled={busy}
              onClick={() => {
                setForm(t.form);
                void run(t.form);
              }}
            >
              {t.label}
            </Button>
          ))}
        </Toolbar>
        <LabForm
          className="lab-form"
          onSubmit={() => void run(form)}
          busy={busy}
          submitLabel="PDE Çöz"
          busyLabel="Çözülüyor..."
          busyStatus={{ text: "Sayısal çözüm hesaplanıyor...", progressLabel: "PDE çözümü sürüyor" }}
        >
          <FormGrid columns={2}>
            <Field label="Yöntem" wide>
              {(id) => <Select id={id} options={SINGLE_METHODS} value={form.method} onChange={(e) => set("method")(e.target.value as SingleMethod)} />}
            </Field>
            <Field label="Başlangıç profili u(x,0)" hint="Örn: sin(pi*x)" wide>
              {(id) => <TextInput id={id} mono value={form.profile} onChange={text("profile")} />}
            </Field>
            {isWave ? (
              <Field label="Başlangıç hızı u_t(x,0)" hint="Örn: 0" wide>
                {(id) => <TextInput id={id} mono value={form.velocity} onChange={text("velocity")} />}
              </Field>
            ) : null}
            <Field label={coefficientLabel(form.method)} hint="Varsayılan: 1">
              {(id) => <NumberInput id={id} value={form.coefficient} invalid={atFault("coefficient")} onChange={text("coefficient")} />}
            </Field>
            <Field label="Uzunluk L" hint="Çubuk [0, L]">
              {(id) => <NumberInput id={id} value={form.length} invalid={atFault("length")} onChange={text("length")} />}
            </Field>
            <Field label="Son zaman T" hint="Varsayılan: 0.2">
              {(id) => <NumberInput id={id} value={form.tMax} invalid={atFault("tMax")} onChange={text("tMax")} />}
            </Field>
            <Field label="Sınır koşulu">
              {(id) => <Select id={id} options={BOUNDARY_TYPES} value={form.boundary} onChange={(e) => set("boundary")(e.target.value as BoundaryType)} />}
            </Field>
            <Field label="Nx (uzamsal nokta)" hint="10 … 250">
              {(id) => <NumberInput id={id} value={form.nx} invalid={atFault("nx")} onChange={text("nx")} />}
            </Field>
            <Field label="Nt (zaman adımı)" hint="20 … 20000">
              {(id) => <NumberInput id={id} value={form.nt} invalid={atFault("nt")} onChange={text("nt")} />}
            </Field>
            <Field label="Sol sınır u(0,t)" hint="Dirichlet için">
              {(id) => <NumberInput id={id} value={form.bcLeft} invalid={atFault("bcLeft")} onChange={text("bcLeft")} />}
            </Field>
            <Field label="Sağ sınır u(L,t)" hint="Dirichlet için">
              {(id) => <NumberInput id={id} value={form.bcRight} invalid={atFault("bcRight")} onChange={text("bcRight")} />}
            </Field>
          </FormGrid>
        </LabForm>
      </Panel>
      <PdeResultArea failure={failure} solved={solved} titlePrefix="PDE" startAt="first" empty={{ symbol: "🌊", description: "Parametreleri girip PDE Çöz'e basın." }} />
    </Screen>
  );
}
