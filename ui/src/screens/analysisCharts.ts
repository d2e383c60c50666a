// Shapes shared by the analysis screens' charts.
import type { ChartSeries, SeriesPoint } from "../components";

export interface Graph2DResult {
  curves: { expression: string; points: [number | null, number | null][]; is_polar: boolean; asymptotes: number[] }[];
  x_min: number;
  x_max: number;
  y_min: number;
  y_max: number;
}

/** The curves of a `generate_2d_graph` answer as chart series; points without x are dropped. */
export function graphSeries(graph: Graph2DResult, names: readonly string[]): ChartSeries[] {
  return graph.curves.map((curve, i) => ({
    name: names[i] ?? curve.expression,
    points: curve.points.filter(([x]) => x !== null).map(([x, y]): SeriesPoint => ({ x: x!, y })),
  }));
}

/** Evenly spaced points of a table column pair. */
export function pointsOf<T>(rows: readonly T[], x: (row: T) => number, y: (row: T) => number | null): SeriesPoint[] {
  return rows.map((r) => ({ x: x(r), y: y(r) }));
}
