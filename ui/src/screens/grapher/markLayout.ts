// Where the analysis marks and their labels go on the canvas: marks thinned so a zoomed-out
// view is not buried (the rest stay in the points list), the mark under the pointer, and a
// label position that keeps clear of the axis labels and inside the canvas.
import type { Mark } from "./evaluation";

export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface PlacedMark {
  mark: Mark;
  px: number;
  py: number;
}

/** At most this many marks are drawn; the points list holds every one. */
export const MAX_DRAWN_MARKS = 40;
/** Two drawn marks stay at least this far apart (CSS pixels). */
export const MARK_SPACING = 14;

/** Extrema and intersections first, then roots, then inflections. */
const PRIORITY: Record<string, number> = { "Yerel Max": 0, "Yerel Min": 0, Kesişim: 1, Kök: 2 };
const priority = (m: Mark) => PRIORITY[m.type] ?? 3;

export interface Thinned {
  placed: PlacedMark[];
  /** How many marks lie inside the canvas, drawn or not. */
  inView: number;
}

/**
 * The marks to draw: inside the canvas, at most `max`, none closer than `spacing` to one
 * already taken. Marks of one priority are taken evenly along the curve when they do not
 * all fit, so a zoomed-out sin(x) shows a sparse row across the view rather than a dense
 * clump at its left end.
 */
export function thinMarks(
  marks: readonly Mark[],
  toPx: (x: number) => number,
  toPy: (y: number) => number,
  width: number,
  height: number,
  max = MAX_DRAWN_MARKS,
  spacing = MARK_SPACING,
): Thinned {
  const inside: PlacedMark[] = [];
  for (const mark of marks) {
    const px = toPx(mark.x);
    const py = toPy(mark.y);
    if (px >= 0 && px <= width && py >= 0 && py <= height) inside.push({ mark, px, py });
  }
  const taken: PlacedMark[] = [];
  const clear = (c: PlacedMark) => taken.every((t) => Math.hypot(t.px - c.px, t.py - c.py) >= spacing);
  const levels = [...new Set(inside.map((p) => priority(p.mark)))].sort((a, b) => a - b);
  for (const level of levels) {
    const candidates = inside.filter((p) => priority(p.mark) === level).sort((a, b) => a.px - b.px);
    const room = max - taken.length;
    if (room <= 0) break;
    const stride = Math.max(1, candidates.length / room);
    for (let k = 0; k * stride < candidates.length && taken.length < max; k++) {
      const c = candidates[Math.floor(k * stride)]!;
      if (clear(c)) taken.push(c);
    }
  }
  return { placed: taken, inView: inside.length };
}

/** The drawn mark nearest to (px, py) within `radius` pixels, if any. */
export function markAt(placed: readonly PlacedMark[], px: number, py: number, radius = 10): PlacedMark | null {
  let best: PlacedMark | null = null;
  let bestDistance = radius;
  for (const p of placed) {
    const d = Math.hypot(p.px - px, p.py - py);
    if (d <= bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

/** The coordinates as copied to the clipboard and shown in labels. */
export function pointText(x: number, y: number, digits = 4): string {
  const f = (v: number) => (Math.abs(v) < 0.5 * 10 ** -digits ? 0 : v).toFixed(digits);
  return `(${f(x)}, ${f(y)})`;
}

const overlap = (a: Rect, b: Rect) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

/**
 * Top-left corner of a label of size w × h beside an anchor point: the first of eight
 * positions around it that stays inside the canvas and off every rectangle to `avoid`;
 * when none is free, the one covering the least, moved inside the canvas.
 */
export function placeLabel(ax: number, ay: number, w: number, h: number, avoid: readonly Rect[], width: number, height: number, gap = 10): Rect {
  const candidates: Array<[number, number]> = [
    [ax + gap, ay - gap - h],
    [ax + gap, ay + gap],
    [ax - gap - w, ay - gap - h],
    [ax - gap - w, ay + gap],
    [ax - w / 2, ay - gap - h - 4],
    [ax - w / 2, ay + gap + 4],
    [ax + gap, ay - h / 2],
    [ax - gap - w, ay - h / 2],
  ];
  let best: Rect | null = null;
  let bestCover = Infinity;
  for (const [x, y] of candidates) {
    const r = { x, y, w, h };
    const inside = x >= 0 && y >= 0 && x + w <= width && y + h <= height;
    const cover = avoid.reduce((sum, a) => sum + (overlap(r, a) ? 1 : 0), 0);
    if (inside && cover === 0) return r;
    const score = cover + (inside ? 0 : 0.5);
    if (score < bestCover) {
      bestCover = score;
      best = r;
    }
  }
  const r = best!;
  return { ...r, x: Math.max(0, Math.min(width - w, r.x)), y: Math.max(0, Math.min(height - h, r.y)) };
}
