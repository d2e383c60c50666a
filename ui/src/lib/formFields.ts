// A laboratory form is one state object of texts; these bind its fields to their inputs.

/** The keys of a form whose values are texts (not lists). */
export type TextKey<F> = { [K in keyof F]: F[K] extends string ? K : never }[keyof F];

export interface TextChange {
  target: { value: string };
}

/** The change handler of each text field of a form kept in one state: `onChange={set("tolerance")}`. */
export function fieldSetter<F>(setForm: (update: (old: F) => F) => void) {
  return (key: TextKey<F>) => (e: TextChange) => setForm((f) => ({ ...f, [key]: e.target.value }));
}
