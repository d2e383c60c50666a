// The Taylor screens' rules: the polynomial forms and the requests.
import type { CommandResult, MultivariableTaylorRequest, TaylorRequest } from "../../api/commands";
import { formRequest } from "../../lib/formRequest";

export type PolynomialForm = "fraction" | "factorial" | "formatted" | "latex";

export const FORM_LABELS: Record<PolynomialForm, string> = {
  fraction: "Kesirli (a/b)",
  factorial: "Faktöriyel (k!)",
  formatted: "Ondalık",
  latex: "LaTeX",
};

export type PolynomialTexts = Pick<
  CommandResult<"calculate_taylor_series">,
  "polynomial_plain" | "polynomial_formatted" | "polynomial_fraction" | "polynomial_factorial" | "polynomial_latex"
>;

/** The polynomial in the chosen form, falling back where a form's text is empty. */
export function polynomialText(r: PolynomialTexts, form: PolynomialForm): string {
  switch (form) {
    case "fraction":
      return r.polynomial_fraction || r.polynomial_formatted;
    case "factorial":
      return r.polynomial_factorial || r.polynomial_formatted;
    case "latex":
      return r.polynomial_latex || r.polynomial_plain;
    case "formatted":
      return r.polynomial_formatted;
  }
}

export interface SingleTaylorForm {
  expression: string;
  variable: string;
  center: string;
  degree: string;
  rangeMin: string;
  rangeMax: string;
  numPoints: string;
  testX: string;
}

export const SINGLE_TAYLOR_DEFAULTS: SingleTaylorForm = {
  expression: "sin(x)",
  variable: "x",
  center: "0",
  degree: "5",
  rangeMin: "-5",
  rangeMax: "5",
  numPoints: "160",
  testX: "0.5",
};

/** A test point is sent only when it is a number; blank or other text leaves it out. */
export function singleTaylorRequest(f: SingleTaylorForm) {
  return formRequest<TaylorRequest, SingleTaylorForm>(f, { center: "number", degree: "whole", rangeMin: "number", rangeMax: "number", numPoints: "whole", testX: "optional" });
}

export interface MultiTaylorForm {
  expression: string;
  varX: string;
  varY: string;
  centerX: string;
  centerY: string;
  degree: string;
  testX: string;
  testY: string;
}

export const MULTI_TAYLOR_DEFAULTS: MultiTaylorForm = {
  expression: "exp(x) * sin(y)",
  varX: "x",
  varY: "y",
  centerX: "0",
  centerY: "0",
  degree: "3",
  testX: "0.2",
  testY: "0.3",
};

export function multiTaylorRequest(f: MultiTaylorForm) {
  return formRequest<MultivariableTaylorRequest, MultiTaylorForm>(f, { centerX: "number", centerY: "number", degree: "whole", testX: "optional", testY: "optional" });
}
