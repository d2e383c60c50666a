// The ODE screens' rules: step counts, interval checks, requests and the copied table.
import type { CommandArgs, CommandResult, PhaseArrow } from "../../api/commands";

export type { PhaseArrow };

/** One solution row; a slope that is not finite arrives as null. */
export type OdePoint = Omit<CommandResult<"solve_single_ode">["points"][number], "dydx"> & { dydx: number | null };

/** Rounded and kept within [min, max]; 0 or a non-number gives the fallback. */
export function clampSteps(text: string, min: number, max: number, fallback: number): number {
  const n = Math.round(Number(text.trim() === "" ? NaN : text));
  if (!Number.isFinite(n) || n === 0) return fallback;
  return Math.min(max, Math.max(min, n));
}

export interface SingleOdeForm {
  expression: string;
  t0: string;
  y0: string;
  tEnd: string;
  steps: string;
  method: string;
}

export const SINGLE_ODE_DEFAULTS: SingleOdeForm = { expression: "x + y", t0: "0", y0: "1", tEnd: "2", steps: "50", method: "rk4" };

export const SINGLE_TEMPLATES: { label: string; form: Partial<SingleOdeForm> }[] = [
  { label: "y' = x + y [y(0)=1]", form: { expression: "x + y", t0: "0", y0: "1", tEnd: "2", steps: "50" } },
  { label: "y' = -2*x*y [y(0)=1]", form: { expression: "-2*x*y", t0: "0", y0: "1", tEnd: "2", steps: "50" } },
  { label: "y' = cos(x) - y [y(0)=0]", form: { expression: "cos(x) - y", t0: "0", y0: "0", tEnd: "5", steps: "100" } },
  { label: "y' = y*(1 - y/10) [Lojistik]", form: { expression: "y*(1 - y/10)", t0: "0", y0: "1", tEnd: "10", steps: "100" } },
];

export type Checked<T> = { ok: true; req: T } | { ok: false; title: string; message: string };

export function singleOdeRequest(f: SingleOdeForm): Checked<CommandArgs<"solve_single_ode">["req"]> {
  const t0 = Number(f.t0);
  const tEnd = Number(f.tEnd);
  if (!(tEnd > t0)) return { ok: false, title: "Geçersiz Aralık", message: "x_son değeri x₀ başlangıç değerinden büyük olmalıdır." };
  const steps = clampSteps(f.steps, 2, 50000, 50);
  return {
    ok: true,
    req: { expression: f.expression, var_t: "x", var_y: "y", t0, y0: Number(f.y0), t_end: tEnd, step_size: (tEnd - t0) / steps, method: f.method },
  };
}


/** The step table as tab-separated lines, a missing slope written as 0. */
export function odeTableText(points: readonly OdePoint[]): string {
  const lines = ["i\tx_i\ty_i\tdy/dx"];
  points.forEach((p, i) => lines.push(`${i}\t${p.t.toFixed(6)}\t${p.y.toFixed(8)}\t${(p.dydx ?? 0).toFixed(8)}`));
  return lines.join("\n");
}

export interface SystemOdeForm {
  dimension: number;
  equations: string[];
  initial: string[];
  method: string;
  t0: string;
  tEnd: string;
  steps: string;
  phaseX: number;
  phaseY: number;
}

export const MAX_DIMENSION = 6;

export const SYSTEM_ODE_DEFAULTS: SystemOdeForm = {
  dimension: 2,
  equations: ["y2", "-y1", "-y2", "-y3", "-y4", "-y5"],
  initial: ["1", "0", "1", "0", "0", "0"],
  method: "rk4",
  t0: "0",
  tEnd: "15",
  steps: "300",
  phaseX: 0,
  phaseY: 1,
};

export const SYSTEM_TEMPLATES: { label: string; form: Partial<SystemOdeForm> }[] = [
  { label: "Harmonik Osilatör [y₁'=y₂, y₂'=-y₁]", form: { dimension: 2, equations: ["y2", "-y1", "-y2", "-y3", "-y4", "-y5"], initial: ["1", "0", "1", "0", "0", "0"], tEnd: "15", steps: "300", phaseX: 0, phaseY: 1 } },
  { label: "Av-Avcı [Lotka-Volterra]", form: { dimension: 2, equations: ["1.1*y1 - 0.4*y1*y2", "0.1*y1*y2 - 0.4*y2", "0", "0", "0", "0"], initial: ["10", "10", "0", "0", "0", "0"], tEnd: "50", steps: "1000", phaseX: 0, phaseY: 1 } },
  { label: "Lorenz Kaotik Çekicisi [3D]", form: { dimension: 3, equations: ["10*(y2 - y1)", "y1*(28 - y3) - y2", "y1*y2 - 8/3*y3", "0", "0", "0"], initial: ["1", "1", "1", "0", "0", "0"], tEnd: "30", steps: "3000", phaseX: 0, phaseY: 2 } },
];

export function systemOdeRequest(f: SystemOdeForm): Checked<CommandArgs<"solve_system_ode">["req"]> {
  const t0 = Number(f.t0);
  const tEnd = Number(f.tEnd);
  if (!(tEnd > t0)) return { ok: false, title: "Geçersiz Zaman Aralığı", message: "t_son > t₀ olmalıdır." };
  const steps = clampSteps(f.steps, 10, 50000, 300);
  const d = Math.min(MAX_DIMENSION, Math.max(1, f.dimension));
  const equations = f.equations.slice(0, d);
  const initial = f.initial.slice(0, d).map((v) => Number(v) || 0);
  return {
    ok: true,
    req: {
      expr_f: equations[0] ?? "0",
      expr_g: equations[1] ?? "0",
      var_t: "t",
      var_x: "y1",
      var_y: "y2",
      t0,
      x0: initial[0] ?? 0,
      y0: initial[1] ?? 0,
      t_end: tEnd,
      step_size: (tEnd - t0) / steps,
      equations,
      var_names: Array.from({ length: d }, (_, i) => `y${i + 1}`),
      initial_values: initial,
      method: f.method,
      phase_x_idx: f.phaseX,
      phase_y_idx: f.phaseY,
    },
  };
}

/** One arrow of the phase portrait: a grid position and a unit direction (0, 0 at rest). */

/** Spacing of the arrow grid along one axis: the smallest gap between distinct positions. */
function gridSpacing(values: readonly number[]): number {
  const sorted = [...new Set(values)].sort((a, b) => a - b);
  let spacing = Infinity;
  for (let i = 1; i < sorted.length; i++) spacing = Math.min(spacing, sorted[i]! - sorted[i - 1]!);
  return Number.isFinite(spacing) ? spacing : 0;
}

/**
 * The direction field as one broken series: a short segment centred on each moving arrow,
 * half a grid cell long along each axis, with a gap point between segments.
 */
export function directionSegments(arrows: readonly PhaseArrow[]): { x: number; y: number | null }[] {
  const halfX = 0.25 * gridSpacing(arrows.map((a) => a.x));
  const halfY = 0.25 * gridSpacing(arrows.map((a) => a.y));
  const points: { x: number; y: number | null }[] = [];
  for (const a of arrows) {
    if (a.dx === 0 && a.dy === 0) continue;
    points.push({ x: a.x - a.dx * halfX, y: a.y - a.dy * halfY });
    points.push({ x: a.x + a.dx * halfX, y: a.y + a.dy * halfY });
    points.push({ x: a.x, y: null });
  }
  return points;
}
