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

/** Screen position of a normalised point for a W × H view. */
export function projectPoint(x: number, y: number, z: number, rot: Rotation, width: number, height: number): [number, number] {
  const s = 0.42 * Math.min(width, height);
  const x1 = x * Math.cos(rot.rotZ) - y * Math.sin(rot.rotZ);
  const y1 = x * Math.sin(rot.rotZ) + y * Math.cos(rot.rotZ);
  const y2 = y1 * Math.cos(rot.rotX) - z * Math.sin(rot.rotX);
  const z2 = y1 * Math.sin(rot.rotX) + z * Math.cos(rot.rotX);
  return [width / 2 + x1 * s, height / 2 + 10 - z2 * 0.7 * s - y2 * 0.3 * s];
}

export interface WireSegment {
  from: [number, number];
  to: [number, number];
  /** Height of the segment in [0, 1] over the surface's z range. */
  level: number;
}

/** Segments along both grid directions, broken where a value is missing or not finite. */
export function wireframe(surface: Surface, rot: Rotation, width: number, height: number): WireSegment[] {
  const { x_coords: xs, y_coords: ys, z_matrix: zs, z_min, z_max } = surface;
  const nx = xs.length;
  const ny = ys.length;
  if (nx === 0 || ny === 0) return [];
  const zRange = z_max - z_min || 1;
  const at = (i: number, j: number): { p: [number, number]; level: number } | null => {
    const z = zs[i]?.[j];
    if (z === null || z === undefined || !Number.isFinite(z)) return null;
    const p = projectPoint(
      normalise(xs[i]!, xs[0]!, xs[nx - 1]!),
      normalise(ys[j]!, ys[0]!, ys[ny - 1]!),
      normalise(z, z_min, z_max),
      rot,
      width,
      height,
    );
    return { p, level: (z - z_min) / zRange };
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

/** Colour band (0 low, 1 middle, 2 high) and opacity of a segment at a height level. */
export function segmentStyle(level: number): { band: 0 | 1 | 2; alpha: number } {
  return { band: level < 0.33 ? 0 : level < 0.66 ? 1 : 2, alpha: 0.4 + 0.5 * level };
}
