// The geometry tools' answers as the studio shows them: one row per line found, with its
// equation, touching points and distance.
import type { View } from "./graphMath";
import type { GeometryLineData } from "./graphScene";
import { pointText } from "./markLayout";

export type GeometryTool = "common_tangent" | "nearest_points" | "external_tangent";

export interface GeometryAnswer {
  tool: GeometryTool;
  summary: string;
  lines: GeometryLineData[];
}

export interface GeometryRow {
  key: string;
  /** "1", "2", … as numbered on the canvas. */
  number: string;
  label: string;
  equation: string;
  points: string;
  distance: string | null;
}

/** What the two points of a line are, per tool. */
function pointsText(tool: GeometryTool, line: GeometryLineData): string {
  const p1 = pointText(line.x1, line.y1);
  const p2 = pointText(line.x2, line.y2);
  switch (tool) {
    case "external_tangent":
      return `Değme: ${p1} · Dış nokta: ${p2}`;
    case "common_tangent":
      return `Değme f₁: ${p1} · Değme f₂: ${p2}`;
    case "nearest_points":
      return `P₁: ${p1} · P₂: ${p2}`;
  }
}

export function geometryRows(answer: GeometryAnswer): GeometryRow[] {
  return answer.lines.map((line, i) => ({
    key: `${i}`,
    number: String(i + 1),
    label: line.label,
    equation: line.equation,
    points: pointsText(answer.tool, line),
    distance: line.distance === null || !Number.isFinite(line.distance) ? null : line.distance.toFixed(6),
  }));
}

const inside = (v: View, x: number, y: number) => x >= v.xMin && x <= v.xMax && y >= v.yMin && y <= v.yMax;

/**
 * Where a line's number goes: its first touching point in view, else the middle of the part
 * of the line inside the view; null when the line misses the view.
 */
export function lineAnchor(tool: GeometryTool, line: GeometryLineData, view: View): { x: number; y: number } | null {
  if (inside(view, line.x1, line.y1)) return { x: line.x1, y: line.y1 };
  if (tool !== "external_tangent" && inside(view, line.x2, line.y2)) return { x: line.x2, y: line.y2 };
  // The visible stretch: a segment for nearest points, the whole line otherwise.
  const [a, b] = tool === "nearest_points" ? [Math.min(line.x1, line.x2), Math.max(line.x1, line.x2)] : [view.xMin, view.xMax];
  const slope = tool === "nearest_points" ? (line.x2 === line.x1 ? NaN : (line.y2 - line.y1) / (line.x2 - line.x1)) : line.slope;
  const at = (x: number) => (tool === "nearest_points" ? line.y1 + slope * (x - line.x1) : line.slope * x + line.intercept);
  if (!Number.isFinite(slope)) return null;
  let lo = Math.max(a, view.xMin);
  let hi = Math.min(b, view.xMax);
  if (slope !== 0) {
    const x1 = (view.yMin - at(0)) / slope;
    const x2 = (view.yMax - at(0)) / slope;
    lo = Math.max(lo, Math.min(x1, x2));
    hi = Math.min(hi, Math.max(x1, x2));
  } else if (!(at(0) >= view.yMin && at(0) <= view.yMax)) return null;
  if (!(lo <= hi)) return null;
  const x = (lo + hi) / 2;
  return { x, y: at(x) };
}
