// The small numeric rules of the graph studio: the view, layer texts and the
// sums and differences taken over a layer's samples. Plain functions, no drawing.

export interface View {
  xMin: number;
  xMax: number;
  yMin: number;
  yMax: number;
}

export const INITIAL_VIEW: View = { xMin: -10, xMax: 10, yMin: -6, yMax: 6 };

/** One sample of a layer: x and y, where y is null when the curve has no value there. */
export type Sample = readonly [number, number | null];

export interface Params {
  a: number;
  b: number;
  c: number;
  k: number;
}
export type ParamName = keyof Params;
export const PARAM_NAMES: readonly ParamName[] = ["a", "b", "c", "k"];
export const INITIAL_PARAMS: Params = { a: 1, b: 0, c: 0, k: 1 };

/** Whole-word a, b, c and k replaced by their current values in parentheses. */
export function substituteParams(expression: string, params: Params): string {
  return expression.replace(/(?<![A-Za-z0-9_])([abck])(?![A-Za-z0-9_])/g, (_, name: ParamName) => `(${params[name]})`);
}

/** The text sent for a polar layer: "r=" in front unless the text already marks itself polar. */
export function polarText(expression: string): string {
  if (expression.startsWith("r=") || expression.startsWith("r =")) return expression;
  if (expression.includes("theta") || expression.includes("θ")) return expression;
  return `r=${expression}`;
}

// ---- view control ----

export function zoomCentre(v: View, f: number): View {
  const cx = (v.xMin + v.xMax) / 2;
  const cy = (v.yMin + v.yMax) / 2;
  const hx = ((v.xMax - v.xMin) / 2) * f;
  const hy = ((v.yMax - v.yMin) / 2) * f;
  return { xMin: cx - hx, xMax: cx + hx, yMin: cy - hy, yMax: cy + hy };
}

export function scaleAxis(v: View, axis: "x" | "y", f: number): View {
  if (axis === "x") {
    const c = (v.xMin + v.xMax) / 2;
    const h = ((v.xMax - v.xMin) / 2) * f;
    return { ...v, xMin: c - h, xMax: c + h };
  }
  const c = (v.yMin + v.yMax) / 2;
  const h = ((v.yMax - v.yMin) / 2) * f;
  return { ...v, yMin: c - h, yMax: c + h };
}

/** Zoom by f keeping the graph point (gx, gy) where it is on screen. */
export function zoomAbout(v: View, gx: number, gy: number, f: number): View {
  return {
    xMin: gx - (gx - v.xMin) * f,
    xMax: gx + (v.xMax - gx) * f,
    yMin: gy - (gy - v.yMin) * f,
    yMax: gy + (v.yMax - gy) * f,
  };
}

/** Wheel down zooms out, wheel up zooms in. */
export function wheelFactor(deltaY: number): number {
  return deltaY > 0 ? 1.15 : 0.87;
}

/** The view after dragging by (dx, dy) pixels on a canvas of the given size. */
export function panView(v: View, dx: number, dy: number, width: number, height: number): View {
  const sx = ((v.xMax - v.xMin) / width) * dx;
  const sy = ((v.yMax - v.yMin) / height) * dy;
  return { xMin: v.xMin - sx, xMax: v.xMax - sx, yMin: v.yMin + sy, yMax: v.yMax + sy };
}

/** Equal units on both axes: the y span follows the x span and the canvas shape, about the same centre. */
export function isometricView(v: View, width: number, height: number): View {
  if (!(width > 0) || !(height > 0)) return v;
  const span = (v.xMax - v.xMin) / (width / height);
  const cy = (v.yMin + v.yMax) / 2;
  return { ...v, yMin: cy - span / 2, yMax: cy + span / 2 };
}

/** The view moved so that (x, y) is its centre, spans kept. */
export function centreOn(v: View, x: number, y: number): View {
  const hx = (v.xMax - v.xMin) / 2;
  const hy = (v.yMax - v.yMin) / 2;
  return { xMin: x - hx, xMax: x + hx, yMin: y - hy, yMax: y + hy };
}

export interface Mapping {
  toPx(x: number): number;
  toPy(y: number): number;
  fromPx(px: number): number;
  fromPy(py: number): number;
}

export function mapping(v: View, width: number, height: number): Mapping {
  const sx = width / (v.xMax - v.xMin);
  const sy = height / (v.yMax - v.yMin);
  return {
    toPx: (x) => (x - v.xMin) * sx,
    toPy: (y) => height - (y - v.yMin) * sy,
    fromPx: (px) => v.xMin + px / sx,
    fromPy: (py) => v.yMin + (height - py) / sy,
  };
}

/** The cursor readout lines for a graph position. */
export function cursorReadout(x: number, y: number): string[] {
  let deg = (Math.atan2(y, x) * 180) / Math.PI;
  if (deg < 0) deg += 360;
  let degText = deg.toFixed(1);
  if (degText === "360.0") degText = "0.0";
  return [`X: ${x.toFixed(4)}`, `Y: ${y.toFixed(4)}`, `r: ${Math.hypot(x, y).toFixed(3)}`, `θ: ${degText}°`];
}

// ---- layer samples ----

function present(y: number | null): y is number {
  return y !== null && Number.isFinite(y);
}

/**
 * The runs a layer is drawn as: broken at a missing or non-finite point and wherever two
 * neighbours differ by more than 0.8 of the view's y span (a jump across an asymptote).
 */
export function pathRuns(samples: readonly Sample[], ySpan: number): Array<Array<[number, number]>> {
  const runs: Array<Array<[number, number]>> = [];
  let run: Array<[number, number]> = [];
  const limit = 0.8 * ySpan;
  for (const [x, y] of samples) {
    if (!present(y) || !Number.isFinite(x)) {
      if (run.length) runs.push(run);
      run = [];
      continue;
    }
    const last = run[run.length - 1];
    if (last && Math.abs(y - last[1]) > limit) {
      runs.push(run);
      run = [];
    }
    run.push([x, y]);
  }
  if (run.length) runs.push(run);
  return runs;
}

/** Trapezoid area between the layer and the x axis over [min(x1,x2), max(x1,x2)], as a magnitude. */
export function areaUnder(samples: readonly Sample[], x1: number, x2: number): number {
  const lo = Math.min(x1, x2);
  const hi = Math.max(x1, x2);
  let sum = 0;
  for (let i = 1; i < samples.length; i++) {
    const [xa, ya] = samples[i - 1]!;
    const [xb, yb] = samples[i]!;
    if (xa >= lo && xb <= hi && present(ya) && present(yb)) sum += 0.5 * (ya + yb) * (xb - xa);
  }
  return Math.abs(sum);
}

/** Central differences at the interior samples. */
export function derivativeSamples(samples: readonly Sample[]): Sample[] {
  const out: Sample[] = [];
  for (let i = 1; i + 1 < samples.length; i++) {
    const [xp, yp] = samples[i - 1]!;
    const [xn, yn] = samples[i + 1]!;
    const value = present(yp) && present(yn) ? (yn - yp) / Math.max(1e-12, xn - xp) : null;
    out.push([samples[i]![0], value]);
  }
  return out;
}

/**
 * The running trapezoid sum from the first sample. A stretch without values adds nothing and
 * its points stay empty, so the drawn curve breaks there rather than inventing area.
 */
export function integralSamples(samples: readonly Sample[]): Sample[] {
  if (samples.length === 0) return [];
  const [x0, y0] = samples[0]!;
  const out: Sample[] = [[x0, present(y0) ? 0 : null]];
  let sum = 0;
  for (let i = 1; i < samples.length; i++) {
    const [xa, ya] = samples[i - 1]!;
    const [xb, yb] = samples[i]!;
    if (present(ya) && present(yb)) sum += 0.5 * (ya + yb) * (xb - xa);
    out.push([xb, present(yb) ? sum : null]);
  }
  return out;
}

export interface Tangent {
  x: number;
  y: number;
  slope: number;
}

/** The tangent at the interior sample nearest to x; none for layers of two points or fewer. */
export function tangentNear(samples: readonly Sample[], x: number): Tangent | null {
  if (samples.length <= 2) return null;
  let best = -1;
  let bestDistance = Infinity;
  for (let i = 1; i + 1 < samples.length; i++) {
    const d = Math.abs(samples[i]![0] - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  const [xp, yp] = samples[best - 1]!;
  const [xi, yi] = samples[best]!;
  const [xn, yn] = samples[best + 1]!;
  if (!present(yi) || !present(yp) || !present(yn)) return null;
  const dx = xn - xp;
  return { x: xi, y: yi, slope: dx <= 1e-12 ? 0 : (yn - yp) / dx };
}

// ---- parameter animation ----

const ANIMATION: Record<ParamName, { step: number; limit: number; wrap: number }> = {
  a: { step: 0.1, limit: 5, wrap: -5 },
  b: { step: 0.15, limit: 6.28, wrap: -6.28 },
  c: { step: 0.12, limit: 6.28, wrap: -6.28 },
  k: { step: 0.1, limit: 5, wrap: 0.2 },
};

export const ANIMATION_TICK_MS = 50;

/** One animation tick for the animating parameters. */
export function animateParams(params: Params, animating: ReadonlySet<ParamName>): Params {
  const next = { ...params };
  for (const name of animating) {
    const rule = ANIMATION[name];
    const value = Math.round((params[name] + rule.step) * 100) / 100;
    next[name] = value >= rule.limit ? rule.wrap : value;
  }
  return next;
}
