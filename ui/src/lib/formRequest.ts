// A laboratory form holds texts under camelCase keys; the engine's request takes the same
// fields in snake_case, numbers read from those texts. One rule a field says how it is read.

/**
 * "number": the text as a number; "whole": rounded to a whole number (a count, an order);
 * "optional": a number sent only when the text is one (blank or other text leaves it out);
 * "skip": not sent. Fields without a rule are sent as the text they hold.
 */
export type FieldRule = "number" | "whole" | "optional" | "skip";

/** "maxIterations" → "max_iterations". */
export function snakeCase(key: string): string {
  return key.replace(/[A-Z]/g, (c) => `_${c.toLowerCase()}`);
}

/** A number typed in a field that may be left blank; blank or other text is undefined. */
export function optionalNumber(text: string): number | undefined {
  if (text.trim() === "") return undefined;
  const n = Number(text);
  return Number.isFinite(n) ? n : undefined;
}

function read(text: string, rule: FieldRule | undefined): unknown {
  switch (rule) {
    case undefined:
      return text;
    case "number":
      return Number(text);
    case "whole":
      return Math.round(Number(text));
    case "optional":
      return optionalNumber(text);
    case "skip":
      return undefined;
  }
}

/**
 * The request `R` for a form of texts: every field under its snake_case name, read by its rule.
 * The caller names the request type; the screen's tests pin the fields it sends.
 */
export function formRequest<R, F extends { [K in keyof F]: string } = Record<string, string>>(form: F, rules: { [K in keyof F]?: FieldRule }): R {
  const request: Record<string, unknown> = {};
  for (const key of Object.keys(form) as (keyof F & string)[]) {
    const value = read(form[key], rules[key]);
    if (value !== undefined) request[snakeCase(key)] = value;
  }
  return request as R;
}
