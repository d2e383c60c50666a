// The numerical screen's rules: the root-finding and integral requests.
import type { IntegrationRequest, RootFinderRequest } from "../../api/commands";
import { formRequest } from "../../lib/formRequest";

export type RootMethod = "newton" | "bisection" | "secant" | "regula_falsi" | "scan_all";

export const ROOT_METHODS: { value: RootMethod; label: string }[] = [
  { value: "newton", label: "Newton-Raphson" },
  { value: "bisection", label: "İkiye Bölme (Bisection)" },
  { value: "secant", label: "Kiriş (Secant)" },
  { value: "regula_falsi", label: "Regula Falsi" },
  { value: "scan_all", label: "Aralıktaki Tüm Kökler" },
];

/** Methods that work on the interval [a, b] and so send b. */
export function usesB(method: RootMethod): boolean {
  return method !== "newton";
}

export interface RootForm {
  expression: string;
  variable: string;
  method: RootMethod;
  a: string;
  b: string;
  tolerance: string;
  maxIterations: string;
}

export const ROOT_DEFAULTS: RootForm = { expression: "cos(x) - x", variable: "x", method: "newton", a: "-3", b: "3", tolerance: "1e-8", maxIterations: "100" };

export function rootRequest(f: RootForm) {
  return formRequest<RootFinderRequest, RootForm>(f, { a: "number", b: usesB(f.method) ? "number" : "skip", tolerance: "number", maxIterations: "whole" });
}

export const INTEGRAL_METHODS = [
  { value: "trapezoid", label: "Yamuk (Trapezoid)" },
  { value: "simpson13", label: "Simpson 1/3" },
  { value: "simpson38", label: "Simpson 3/8" },
  { value: "gauss", label: "Gauss-Legendre" },
];

export interface IntegralForm {
  expression: string;
  variable: string;
  a: string;
  b: string;
  intervals: string;
  method: string;
}

export const INTEGRAL_DEFAULTS: IntegralForm = { expression: "exp(-x^2)", variable: "x", a: "0", b: "1", intervals: "120", method: "gauss" };

export function integralRequest(f: IntegralForm) {
  return formRequest<IntegrationRequest, IntegralForm>(f, { a: "number", b: "number", intervals: "whole" });
}

/** The x range to plot for a root search: the interval, else around the start (and a root that was found). */
export function rootPlotRange(method: RootMethod, a: number, b: number, root: number | null): [number, number] {
  if (usesB(method) && b > a) return [a, b];
  if (root === null || !Number.isFinite(root)) return [a - 4, a + 4];
  return [Math.min(a, root) - 2, Math.max(a, root) + 2];
}
