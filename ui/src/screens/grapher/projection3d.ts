// The wireframe projection of a sampled surface z = f(x, y).
import type { CommandResult } from "../../api/commands";

export type Surface = CommandResult<"generate_3d_graph">;

export interface Rotation {
  rotX: number;
  rotZ: number;
}

export const INITIAL_ROTATION: Rotation = { rotX: 0.8, rotZ: 0.6 };

/** Rotation after dragging by (dx, dy) pixels from `start`. */
export function dragRotation(start: Rotation, dx: number, dy: number): Rotation {
  return { rotZ: start.rotZ + dx * 0.01, rotX: Math.min(1.5, Math.max(0.1, start.rotX + dy * 0.01)) };
}

/** Maps v from [lo, hi] to [−1, 1]; a zero range counts as 1. */
function normalise(v: number, lo: number, hi: number): number {
  const range = hi - lo || 1;
  return ((v - lo) / range) * 2 - 1;
}

/** The height range drawn: the surface's own, or a robust part of it (see `robustZRange`). */
export interface ZRange {
  lo: number;
  hi: number;
  /** Heights outside [lo, hi] exist and are left out of the picture. */
  clipped: boolean;
}

/** Share of heights at each end that may lie beyond the robust range before it widens. */
const TAIL = 0.02;
/** How far past the 2nd and 98th percentiles the range reaches, in units of their span. */
const REACH = 0.5;

/**
 * The z range to draw. Normally the surface's own; when a few heights run far beyond the rest
 * (a pole, as in 1/(x·y)), the range stops at the 2nd and 98th percentiles widened by half
 * their span, so the bulk of the surface keeps its shape instead of lying flat under a spike.
 */
export function robustZRange(surface: Surface): ZRange {
  const values = surface.z_matrix.flat().filter((z): z is number => z !== null && Number.isFinite(z));
  if (values.length === 0) return { lo: surface.z_min, hi: surface.z_max, clipped: false };
  values.sort((a, b) => a - b);
  const min = values[0]!;
  const max = values[values.length - 1]!;
  const at = (q: number) => values[Math.min(values.length - 1, Math.max(0, Math.round(q * (values.length - 1))))]!;
  const low = at(TAIL);
  const high = at(1 - TAIL);
  const span = high - low;
  if (!(span > 0)) return { lo: min, hi: max, clipped: false };
  const lo = Math.max(min, low - REACH * span);
  const hi = Math.min(max, high + REACH * span);
  return { lo, hi, clipped: lo > min || hi < max };
}

/** Screen placement of the projection: centre and scale. */
export interface Frame {
  cx: number;
  cy: number;
  s: number;
}

/** Room kept at each side for the tick labels outside the box. */
const LABEL_MARGIN = 44;

/**
 * The largest placement that keeps the turned box ([−1, 1]³) and its labels inside a
 * (width − right) × height view, centred there; never larger than the usual 0.42·min(W, H).
 */
export function frameFor(width: number, height: number, right = 0, rot: Rotation = INITIAL_ROTATION): Frame {
  const w = width - right;
  const unit = { cx: 0, cy: 0, s: 1 };
  const corners: Array<[number, number]> = [];
  for (const x of [-1, 1]) for (const y of [-1, 1]) for (const z of [-1, 1]) corners.push(projectPoint(x, y, z, rot, unit));
  const xs = corners.map((p) => p[0]);
  const ys = corners.map((p) => p[1]);
  const spanX = Math.max(...xs) - Math.min(...xs);
  const spanY = Math.max(...ys) - Math.min(...ys);
  const s = Math.max(10, Math.min(0.42 * Math.min(w, height), (w - 2 * LABEL_MARGIN) / spanX, (height - 2 * LABEL_MARGIN) / spanY));
  // Centre the box's extent, not its middle point: the projection is lopsided vertically.
  return { cx: w / 2 - ((Math.max(...xs) + Math.min(...xs)) / 2) * s, cy: height / 2 - ((Math.max(...ys) + Math.min(...ys)) / 2) * s, s };
}

/** Screen position of a normalised point. */
export function projectPoint(x: number, y: number, z: number, rot: Rotation, f: Frame): [number, number] {
  const x1 = x * Math.cos(rot.rotZ) - y * Math.sin(rot.rotZ);
  const y1 = x * Math.sin(rot.rotZ) + y * Math.cos(rot.rotZ);
  const y2 = y1 * Math.cos(rot.rotX) - z * Math.sin(rot.rotX);
  const z2 = y1 * Math.sin(rot.rotX) + z * Math.cos(rot.rotX);
  return [f.cx + x1 * f.s, f.cy - z2 * 0.7 * f.s - y2 * 0.3 * f.s];
}

export interface WireSegment {
  from: [number, number];
  to: [number, number];
  /** Height of the segment in [0, 1] over the drawn z range. */
  level: number;
}

/** Segments along both grid directions, broken where a value is missing, not finite or outside the z range. */
export function wireframe(surface: Surface, range: ZRange, rot: Rotation, frame: Frame): WireSegment[] {
  const { x_coords: xs, y_coords: ys, z_matrix: zs } = surface;
  const nx = xs.length;
  const ny = ys.length;
  if (nx === 0 || ny === 0) return [];
  const zRange = range.hi - range.lo || 1;
  const at = (i: number, j: number): { p: [number, number]; level: number } | null => {
    const z = zs[i]?.[j];
    if (z === null || z === undefined || !Number.isFinite(z) || z < range.lo || z > range.hi) return null;
    const p = projectPoint(normalise(xs[i]!, xs[0]!, xs[nx - 1]!), normalise(ys[j]!, ys[0]!, ys[ny - 1]!), normalise(z, range.lo, range.hi), rot, frame);
    return { p, level: (z - range.lo) / zRange };
  };
  const grid = Array.from({ length: nx }, (_, i) => Array.from({ length: ny }, (_, j) => at(i, j)));
  const out: WireSegment[] = [];
  const link = (a: ReturnType<typeof at>, b: ReturnType<typeof at>) => {
    if (a && b) out.push({ from: a.p, to: b.p, level: (a.level + b.level) / 2 });
  };
  for (let i = 0; i < nx; i++) for (let j = 0; j + 1 < ny; j++) link(grid[i]![j]!, grid[i]![j + 1]!);
  for (let j = 0; j < ny; j++) for (let i = 0; i + 1 < nx; i++) link(grid[i]![j]!, grid[i + 1]![j]!);
  return out;
}

export interface BoxTick {
  /** Screen position of the tick on its edge, and of its label (pushed outward). */
  at: [number, number];
  label: [number, number];
  text: string;
}

export interface AxesBox {
  edges: Array<[[number, number], [number, number]]>;
  ticks: { x: BoxTick[]; y: BoxTick[]; z: BoxTick[] };
  titles: { x: [number, number]; y: [number, number]; z: [number, number] };
}

/**
 * The box around the surface ([−1, 1]³ in normalised space) with ticks on 1-2-5 steps: x
 * along the bottom edge nearest the viewer, y along the other bottom edge nearest the viewer,
 * z up the vertical edge furthest left on screen. Labels sit outside the box.
 */
export function axesBox(xRange: [number, number], yRange: [number, number], zRange: ZRange, rot: Rotation, frame: Frame, ticks: (lo: number, hi: number) => { values: number[]; label: (v: number) => string }): AxesBox {
  const P = (x: number, y: number, z: number) => projectPoint(x, y, z, rot, frame);
  const corners = [-1, 1];
  const edges: AxesBox["edges"] = [];
  for (const a of corners)
    for (const b of corners) {
      edges.push([P(-1, a, b), P(1, a, b)]);
      edges.push([P(a, -1, b), P(a, 1, b)]);
      edges.push([P(a, b, -1), P(a, b, 1)]);
    }
  // Lower on screen (larger y) is nearer the viewer for the bottom face.
  const frontY = corners.reduce((best, y) => (P(0, y, -1)[1] > P(0, best, -1)[1] ? y : best), -1);
  const frontX = corners.reduce((best, x) => (P(x, 0, -1)[1] > P(best, 0, -1)[1] ? x : best), -1);
  let left: [number, number] = [-1, -1];
  for (const x of corners) for (const y of corners) if (P(x, y, 0)[0] < P(left[0], left[1], 0)[0]) left = [x, y];
  const centre = P(0, 0, 0);
  const outward = (p: [number, number], distance: number): [number, number] => {
    const dx = p[0] - centre[0];
    const dy = p[1] - centre[1];
    const n = Math.hypot(dx, dy) || 1;
    return [p[0] + (dx / n) * distance, p[1] + (dy / n) * distance];
  };
  const along = (lo: number, hi: number, place: (t: number) => [number, number]): BoxTick[] => {
    const t = ticks(lo, hi);
    return t.values.map((v) => {
      const at = place(normalise(v, lo, hi));
      return { at, label: outward(at, 16), text: t.label(v) };
    });
  };
  return {
    edges,
    ticks: {
      x: along(xRange[0], xRange[1], (n) => P(n, frontY, -1)),
      y: along(yRange[0], yRange[1], (n) => P(frontX, n, -1)),
      z: along(zRange.lo, zRange.hi, (n) => P(left[0], left[1], n)),
    },
    titles: {
      x: outward(P(0, frontY, -1), 34),
      y: outward(P(frontX, 0, -1), 34),
      z: outward(P(left[0], left[1], 1.18), 8),
    },
  };
}

/** Colour band (0 low, 1 middle, 2 high) and opacity of a segment at a height level. */
export function segmentStyle(level: number): { band: 0 | 1 | 2; alpha: number } {
  return { band: level < 0.33 ? 0 : level < 0.66 ? 1 : 2, alpha: 0.4 + 0.5 * level };
}
