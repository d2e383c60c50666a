import { Field, Select } from "../../components";

/** The "Şablon" picker: choosing a template fills the form with its values; the picker stays on its prompt. */
export function TemplateField<F>({ templates, onPick }: { templates: { label: string; form: Partial<F> }[]; onPick: (form: Partial<F>) => void }) {
  return (
    <Field label="Şablon" wide>
      {(id) => (
        <Select
          id={id}
          options={[{ value: "", label: "Şablon seçin..." }, ...templates.map((t, i) => ({ value: String(i), label: t.label }))]}
          value=""
          onChange={(e) => {
            const t = templates[Number(e.target.value)];
            if (e.target.value !== "" && t) onPick(t.form);
          }}
        />
      )}
    </Field>
  );
}
