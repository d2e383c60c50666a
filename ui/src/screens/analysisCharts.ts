// Shapes shared by the analysis screens' charts.
import type { ChartSeries, SeriesPoint } from "../components";
import type { CommandResult } from "../api/commands";

export type Graph2DResult = CommandResult<"generate_2d_graph">;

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
