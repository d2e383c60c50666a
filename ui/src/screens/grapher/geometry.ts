// The geometry tools' answers as the studio shows them: one row per line found, with its
// equation, touching points and distance.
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
