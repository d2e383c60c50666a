// The derivative screen's rules: the direction text, new variable names and the requests.
import type { SingleDerivativeRequest } from "../../api/commands";
import { formRequest } from "../../lib/formRequest";

export interface VariableRow {
  name: string;
  value: string;
}

const PREFERRED_NAMES = ["x", "y", "z", "w", "u", "v"];

/** The first of x, y, z, w, u, v not yet used (ignoring case), else "v" + (count + 1). */
export function nextVariableName(used: readonly string[]): string {
  const taken = new Set(used.map((n) => n.trim().toLowerCase()));
  return PREFERRED_NAMES.find((n) => !taken.has(n)) ?? `v${used.length + 1}`;
}

/** The numbers of a comma-separated text, each part trimmed; parts that are not numbers are dropped. */
export function parseNumberList(text: string): number[] {
  return text
    .split(",")
    .map((part) => part.trim())
    .filter((part) => part !== "")
    .map(Number)
    .filter((n) => Number.isFinite(n));
}

/** The direction to send: only when it has exactly one number per variable. */
export function directionFor(text: string, variableCount: number): number[] | undefined {
  const numbers = parseNumberList(text);
  return numbers.length === variableCount ? numbers : undefined;
}

export interface SingleForm {
  expression: string;
  variable: string;
  x0: string;
  order: string;
  stepSize: string;
  method: string;
  accuracyOrder: string;
}

export const SINGLE_DEFAULTS: SingleForm = {
  expression: "sin(x) + x^3",
  variable: "x",
  x0: "1",
  order: "1",
  stepSize: "1e-4",
  method: "central",
  accuracyOrder: "4",
};

export function singleRequest(form: SingleForm) {
  return formRequest<SingleDerivativeRequest, SingleForm>(form, { x0: "number", order: "whole", stepSize: "number", accuracyOrder: "number" });
}

export const PARTIAL_DEFAULTS = {
  expression: "x^2 * y + sin(y)",
  targetVar: "x",
  variables: [
    { name: "x", value: "2" },
    { name: "y", value: "1" },
  ] as VariableRow[],
  stepSize: "1e-4",
  direction: "1, 1",
};

function variablePoints(rows: readonly VariableRow[]) {
  return rows.map((r) => ({ name: r.name.trim(), value: Number(r.value) }));
}

export function partialRequest(expression: string, targetVar: string, rows: readonly VariableRow[], stepSize: string, directionText: string) {
  const direction = directionFor(directionText, rows.length);
  return {
    expression,
    target_var: targetVar,
    variables: variablePoints(rows),
    step_size: Number(stepSize),
    ...(direction ? { direction } : {}),
  };
}

export function hessianRequest(expression: string, rows: readonly VariableRow[], stepSize: string) {
  return { expression, variables: variablePoints(rows), step_size: Number(stepSize) };
}

/** The chart title of the tangent and normal at x0. */
export function tangentTitle(x0: number): string {
  return `x₀ = ${x0} Noktasında Teğet & Normal Analizi`;
}

/** A straight line y = slope·x + intercept sampled at the ends of the range. */
export function lineOver(slope: number, intercept: number, xMin: number, xMax: number) {
  return [
    { x: xMin, y: slope * xMin + intercept },
    { x: xMax, y: slope * xMax + intercept },
  ];
}
