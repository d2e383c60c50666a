// Number fields take expressions ("pi/2", "sqrt(2)", "-3"): the engine computes them. A plain
// number is read here; a blank field is refused, never read as 0.
import { FormStop } from "./formStop";

export type FieldText = { kind: "blank" } | { kind: "literal"; value: number } | { kind: "expression"; text: string };

const LITERAL = /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/;

export const BLANK_FIELD_MESSAGE = "Bu alan boş bırakılamaz.";

export function classifyField(text: string): FieldText {
  const trimmed = text.trim();
  if (trimmed === "") return { kind: "blank" };
  if (LITERAL.test(trimmed)) {
    const value = Number(trimmed);
    if (Number.isFinite(value)) return { kind: "literal", value };
  }
  return { kind: "expression", text: trimmed };
}

/** One evaluated field: the number, or the engine's message. */
export type FieldValue = { ok: true; value: number } | { ok: false; message: string };

/** Evaluates expressions in one engine round trip, answering one value per text. */
export type EvaluateMany = (texts: string[]) => Promise<FieldValue[]>;

export interface NumberEntry {
  label: string;
  text: string;
}

/**
 * The numbers of a form's fields, by key. The first blank or failing field stops the form
 * with its label and message, marked as the field at fault.
 */
export async function resolveNumbers<K extends string>(entries: Record<K, NumberEntry>, evaluate: EvaluateMany): Promise<Record<K, number>> {
  const keys = Object.keys(entries) as K[];
  const out = {} as Record<K, number>;
  const pending: K[] = [];
  for (const key of keys) {
    const field = classifyField(entries[key].text);
    if (field.kind === "blank") throw new FormStop("Eksik Değer", `${entries[key].label}: ${BLANK_FIELD_MESSAGE}`, key);
    if (field.kind === "literal") out[key] = field.value;
    else pending.push(key);
  }
  if (pending.length > 0) {
    const values = await evaluate(pending.map((key) => entries[key].text.trim()));
    pending.forEach((key, i) => {
      const value = values[i];
      if (!value || !value.ok) throw new FormStop("Geçersiz Değer", `${entries[key].label}: ${value ? value.message : "hesaplanamadı"}`, key);
      out[key] = value.value;
    });
  }
  return out;
}

/**
 * The form with the named text fields replaced by the decimal text of their values, so the
 * screen's own rules read exact numbers. Number(String(v)) gives v back exactly.
 */
export async function resolveForm<F extends object, K extends keyof F & string>(
  form: F,
  labels: { [P in K]?: string },
  evaluate: EvaluateMany,
): Promise<F> {
  const entries = {} as Record<K, NumberEntry>;
  for (const key of Object.keys(labels) as K[]) entries[key] = { label: labels[key] ?? key, text: String((form[key] as unknown) ?? "") };
  const values = await resolveNumbers(entries, evaluate);
  const next: Record<string, unknown> = { ...(form as Record<string, unknown>) };
  for (const key of Object.keys(values) as K[]) next[key] = String(values[key]);
  return next as F;
}
