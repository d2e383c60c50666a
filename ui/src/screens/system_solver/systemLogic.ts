// The equation-system screen's rules: rows, names and the checks before sending.
import type { CommandArgs, CommandResult } from "../../api/commands";

export interface EquationRow {
  equation: string;
  variable: string;
  guess: string;
}

export const MAX_EQUATIONS = 6;

export const SYSTEM_DEFAULTS: EquationRow[] = [
  { equation: "2*x + y = 5", variable: "x", guess: "0" },
  { equation: "x - y = 1", variable: "y", guess: "0" },
];

const PREFERRED = ["x", "y", "z", "w", "u", "v"];

/** The first unused of x, y, z, w, u, v (ignoring case), else "x" + (count + 1). */
export function nextUnknown(used: readonly string[]): string {
  const taken = new Set(used.map((n) => n.trim().toLowerCase()));
  return PREFERRED.find((n) => !taken.has(n)) ?? `x${used.length + 1}`;
}

export type Check = { ok: true; req: SystemRequest } | { ok: false; title: string; message: string };

export type SystemRequest = CommandArgs<"solve_equation_system">["req"];

/** The result card's title: solved, stopped away from a solution, or out of iterations. */
export function outcomeTitle(result: Pick<CommandResult<"solve_equation_system">, "converged" | "stalled">): string {
  if (result.converged) return "Sistem Başarıyla Çözüldü";
  return result.stalled ? "Çözüm Bulunamadı" : "Maksimum İterasyona Ulaşıldı";
}

/** Stops at the first blank equation, then the first blank variable name (rows counted from 1). */
export function checkSystem(rows: readonly EquationRow[], method: string, tolerance: string, maxIterations: string): Check {
  const blankEquation = rows.findIndex((r) => r.equation.trim() === "");
  if (blankEquation >= 0) return { ok: false, title: "Eksik Denklem", message: `${blankEquation + 1}. denklem boş bırakılamaz.` };
  const blankVariable = rows.findIndex((r) => r.variable.trim() === "");
  if (blankVariable >= 0) return { ok: false, title: "Eksik Değişken", message: `${blankVariable + 1}. değişken adı boş bırakılamaz.` };
  return {
    ok: true,
    req: {
      equations: rows.map((r) => r.equation.trim()),
      variables: rows.map((r) => r.variable.trim()),
      initial_guesses: rows.map((r) => (Number.isFinite(Number(r.guess)) && r.guess.trim() !== "" ? Number(r.guess) : 0)),
      method,
      tolerance: Number(tolerance),
      max_iterations: Math.round(Number(maxIterations)),
    },
  };
}
