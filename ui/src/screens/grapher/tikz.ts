// The pgfplots text of the current view and the visible formula layers.
import type { View } from "./graphMath";

export function tikzText(view: View, expressions: readonly string[]): string {
  const f = (v: number) => v.toFixed(2);
  const lines = [
    "\\begin{tikzpicture}",
    "\\begin{axis}[",
    "  axis lines = middle,",
    `  xmin = ${f(view.xMin)}, xmax = ${f(view.xMax)},`,
    `  ymin = ${f(view.yMin)}, ymax = ${f(view.yMax)},`,
    "  grid = both,",
    "  minor tick num = 1,",
    "  xlabel = {$x$}, ylabel = {$y$}",
    "]",
    ...expressions.map((e) => `\\addplot[domain=${f(view.xMin)}:${f(view.xMax)}, samples=200, color=blue, thick] {${e}};`),
    "\\end{axis}",
    "\\end{tikzpicture}",
  ];
  return lines.join("\n");
}
