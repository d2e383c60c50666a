// The combinatorics screen's rules: which fields each operation sends, and the plot samples.
import type { CombinatoricsRequest } from "../../api/commands";
import { formRequest } from "../../lib/formRequest";

export type CountingOp = "combination" | "permutation" | "factorial" | "catalan" | "pascal";

export const COUNTING_OPS: { value: CountingOp; label: string }[] = [
  { value: "combination", label: "C(n, r)" },
  { value: "permutation", label: "P(n, r)" },
  { value: "factorial", label: "n!" },
  { value: "catalan", label: "Catalan C_n" },
  { value: "pascal", label: "Pascal Üçgeni" },
];

export function usesR(op: CountingOp): boolean {
  return op === "combination" || op === "permutation";
}

export function countingRequest(op: CountingOp, n: string, r: string) {
  return formRequest<CombinatoricsRequest>({ operation: op, n, r }, { n: "whole", r: usesR(op) ? "whole" : "skip" });
}

export type SpecialFn = "gamma" | "beta" | "erf" | "bessel_j0" | "bessel_j1" | "legendre" | "log_b";

export const SPECIAL_FUNCTIONS: { value: SpecialFn; label: string }[] = [
  { value: "gamma", label: "Γ(x) Gamma" },
  { value: "beta", label: "B(x, y) Beta" },
  { value: "erf", label: "erf(x) Gauss Hata" },
  { value: "bessel_j0", label: "J₀(x) Bessel" },
  { value: "bessel_j1", label: "J₁(x) Bessel" },
  { value: "legendre", label: "P_n(x) Legendre" },
  { value: "log_b", label: "log_b(x) Taban" },
];

export function usesY(fn: SpecialFn): boolean {
  return fn === "beta" || fn === "log_b";
}

export function usesN(fn: SpecialFn): boolean {
  return fn === "legendre";
}

export function specialRequest(fn: SpecialFn, x: number, y: number, n: number) {
  return { function_name: fn, x, ...(usesY(fn) ? { y } : {}), ...(usesN(fn) ? { n: Math.round(n) } : {}) };
}

export const PLOT_SAMPLES = 81;

/**
 * The plot the engine samples with the value, in the same request: 81 points over [-1, 1] for
 * legendre, [0.15, 4] for gamma and log_b, else [-4, 4].
 */
export function plotFields(fn: SpecialFn) {
  const [lo, hi] = fn === "legendre" ? [-1, 1] : fn === "gamma" || fn === "log_b" ? [0.15, 4] : [-4, 4];
  return { plot_from: lo, plot_to: hi, plot_samples: PLOT_SAMPLES };
}

export const STRING_PAGE_SIZE = 120;

export function stringsRequest(alphabet: string, prefix: string, length: string, page: number) {
  return { alphabet, prefix, length: Math.round(Number(length)), page: Math.max(0, page), page_size: STRING_PAGE_SIZE };
}

export function polarMessage(r: number, thetaDeg: number): string {
  return `r = ${r.toFixed(4)}, θ = ${thetaDeg.toFixed(2)}°`;
}
