// The rules of the series chart that do not need a canvas: ranges, grid labels, the
// inspected sample and the saved file's name.

/** A point whose y may be absent (a gap in the curve). */
export interface SeriesPoint {
  x: number;
  y: number | null;
}

export interface Range {
  min: number;
  max: number;
}

export const CHART_MARGIN = { left: 46, right: 20, top: 24, bottom: 32 } as const;
/** The most tick intervals on each axis (the ticks themselves fall on 1-2-5 steps). */
export const VERTICAL_GRID_LINES = 8;
export const HORIZONTAL_GRID_LINES = 6;

/** A range whose upper end is not above its lower end becomes one unit wide around it. */
export function atLeastOneUnit(range: Range): Range {
  if (range.max > range.min) return range;
  const centre = Number.isFinite(range.min) ? range.min : 0;
  return { min: centre - 0.5, max: centre + 0.5 };
}

function extent(values: Iterable<number>): Range {
  let min = Infinity;
  let max = -Infinity;
  for (const v of values) {
    if (!Number.isFinite(v)) continue;
    if (v < min) min = v;
    if (v > max) max = v;
  }
  return { min, max };
}

/** The x range of the data as it is; the y range widened by max(0.15 × span, 0.5) on both sides. */
export function dataRanges(series: readonly (readonly SeriesPoint[])[]): { x: Range; y: Range } {
  const xs = extent(series.flatMap((s) => s.filter((p) => p.y !== null && Number.isFinite(p.y)).map((p) => p.x)));
  const ys = extent(series.flatMap((s) => s.map((p) => (p.y === null ? NaN : p.y))));
  let y = ys;
  if (Number.isFinite(ys.min) && Number.isFinite(ys.max)) {
    const pad = Math.max(0.15 * (ys.max - ys.min), 0.5);
    y = { min: ys.min - pad, max: ys.max + pad };
  }
  return { x: atLeastOneUnit(xs), y: atLeastOneUnit(y) };
}

export interface Inspection {
  index: number;
  x: number;
  y: number;
  /** Absent when the neighbours' x values (almost) coincide. */
  slope: number | null;
}

/** The interior sample nearest to x, with the central-difference slope through its neighbours. */
export function inspectAt(points: readonly SeriesPoint[], x: number): Inspection | null {
  let best = -1;
  let bestDistance = Infinity;
  for (let i = 1; i < points.length - 1; i++) {
    const p = points[i]!;
    if (p.y === null || !Number.isFinite(p.y)) continue;
    const d = Math.abs(p.x - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  if (best < 0) return null;
  const before = points[best - 1]!;
  const after = points[best + 1]!;
  const dx = after.x - before.x;
  const usable = dx > 1e-12 && before.y !== null && after.y !== null && Number.isFinite(before.y) && Number.isFinite(after.y);
  const slope = usable ? (after.y! - before.y!) / dx : null;
  return { index: best, x: points[best]!.x, y: points[best]!.y!, slope };
}

/** The readout lines at the cursor, with the inspected sample's lines when there is one. */
export function readoutLines(x: number, y: number, inspection: Inspection | null): string[] {
  const lines = [`X: ${x.toFixed(4)} | Y: ${y.toFixed(4)}`];
  if (inspection) {
    const slope = inspection.slope;
    lines.push(`f(x) = ${inspection.y.toFixed(4)} | f'(x) = ${slope === null ? "—" : slope.toFixed(4)}`);
    if (slope !== null) lines.push(`Normal Eğim = ${Math.abs(slope) <= 1e-5 ? "∞" : (-1 / slope).toFixed(4)}`);
  }
  return lines;
}

export type ChartMargin = { left: number; right: number; top: number; bottom: number };

/**
 * The y range that shows the series at `index` whole (padded as dataRanges does); the other
 * series are clipped to it instead of flattening it (a Taylor polynomial far from its centre).
 */
export function fittedYRange(series: readonly (readonly SeriesPoint[])[], index: number): Range | null {
  const chosen = series[index];
  if (!chosen) return null;
  return dataRanges([chosen]).y;
}

/** Maps data coordinates to CSS pixels inside the plot area, and back. */
export function plotMapping(width: number, height: number, x: Range, y: Range, margin: ChartMargin = CHART_MARGIN) {
  const left = margin.left;
  const top = margin.top;
  const w = Math.max(1, width - margin.left - margin.right);
  const h = Math.max(1, height - margin.top - margin.bottom);
  return {
    left,
    top,
    w,
    h,
    px: (vx: number) => left + ((vx - x.min) / (x.max - x.min)) * w,
    py: (vy: number) => top + h - ((vy - y.min) / (y.max - y.min)) * h,
    dataX: (cx: number) => x.min + ((cx - left) / w) * (x.max - x.min),
    dataY: (cy: number) => y.min + ((top + h - cy) / h) * (y.max - y.min),
    inside: (cx: number, cy: number) => cx >= left && cx <= left + w && cy >= top && cy <= top + h,
  };
}
