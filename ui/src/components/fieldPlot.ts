// The rules behind the space-time views of a solved field u(x, t): colour ramp, normalisation,
// axis labels, the animation's y range and its frame interval.

export type Rgb = readonly [number, number, number];

/** Parses "#rrggbb" (the form the tokens use); anything else gives black. */
export function parseHex(text: string): Rgb {
  const m = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(text.trim());
  if (!m) return [0, 0, 0];
  return [parseInt(m[1]!, 16), parseInt(m[2]!, 16), parseInt(m[3]!, 16)];
}

/**
 * The colour of a normalised value v in [0, 1] on a ramp of equally spaced stops
 * (blue, cyan, green, yellow, red: each quarter blends two neighbours). v outside the
 * range, or not a number, takes the nearest end.
 */
export function rampColor(v: number, stops: readonly Rgb[]): Rgb {
  if (stops.length === 0) return [0, 0, 0];
  if (stops.length === 1) return stops[0]!;
  const clamped = Number.isFinite(v) ? Math.min(1, Math.max(0, v)) : 0;
  const segments = stops.length - 1;
  const pos = clamped * segments;
  const i = Math.min(segments - 1, Math.floor(pos));
  const f = pos - i;
  const a = stops[i]!;
  const b = stops[i + 1]!;
  return [
    Math.round(a[0] + (b[0] - a[0]) * f),
    Math.round(a[1] + (b[1] - a[1]) * f),
    Math.round(a[2] + (b[2] - a[2]) * f),
  ];
}

export interface ValueRange {
  min: number;
  max: number;
}

/** Smallest and largest finite value over every snapshot; {0, 0} when there is none. */
export function fieldRange(profiles: readonly (readonly number[])[]): ValueRange {
  let min = Infinity;
  let max = -Infinity;
  for (const row of profiles) {
    for (const u of row) {
      if (!Number.isFinite(u)) continue;
      if (u < min) min = u;
      if (u > max) max = u;
    }
  }
  return min <= max ? { min, max } : { min: 0, max: 0 };
}

/** (u − min) / max(1e-9, max − min): a flat field maps to 0 instead of dividing by zero. */
export function normalise(u: number, range: ValueRange): number {
  return (u - range.min) / Math.max(1e-9, range.max - range.min);
}

/** `count` evenly spaced values from lo to hi, each written with `decimals` decimals. */
export function axisLabels(lo: number, hi: number, count: number, decimals: number): string[] {
  if (count <= 1) return [lo.toFixed(decimals)];
  return Array.from({ length: count }, (_, i) => (lo + ((hi - lo) * i) / (count - 1)).toFixed(decimals));
}

/** The legend's labels from top to bottom: maximum, middle, minimum (2 decimals). */
export function legendLabels(range: ValueRange): [string, string, string] {
  return [range.max.toFixed(2), ((range.max + range.min) / 2).toFixed(2), range.min.toFixed(2)];
}

/** The animation's y range: every snapshot's extent, widened by max(0.05, 0.12 × span) each side. */
export function animationYRange(profiles: readonly (readonly number[])[]): ValueRange {
  const { min, max } = fieldRange(profiles);
  const pad = Math.max(0.05, 0.12 * (max - min));
  return { min: min - pad, max: max + pad };
}

/** Milliseconds between two frames at a playback speed (1 = normal): never below 16. */
export function frameInterval(speed: number): number {
  const s = Number.isFinite(speed) && speed > 0 ? speed : 1;
  return Math.max(16, Math.round(45 / s));
}

/** The next snapshot index while playing: one further, back to the first after the last. */
export function nextFrame(index: number, count: number): number {
  if (count <= 0) return 0;
  return (index + 1) % count;
}
