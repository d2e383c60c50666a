// The pgfplots text of the current view and the visible formula layers, each in its own
// colour. pgfplots reads trigonometric arguments in degrees unless told otherwise; the
// studio's formulas are in radians.
import { substituteParams, type Params, type View } from "./graphMath";
import type { Layer } from "./layers";

/** The xcolor expression of a "#rrggbb" colour, usable inline as `color=…`. */
export function tikzColour(hex: string): string {
  const n = Number.parseInt(hex.replace("#", ""), 16);
  return `{rgb,255:red,${(n >> 16) & 255};green,${(n >> 8) & 255};blue,${n & 255}}`;
}

/** The angle of a polar layer written as pgfplots' variable x. */
function polarBody(expression: string): string {
  const text = expression.replace(/^r\s*=/, "").trim();
  return text.replace(/θ|(?<![A-Za-z0-9_])(theta|t)(?![A-Za-z0-9_])/g, "x");
}

function plotLine(layer: Layer, view: View, params: Params, palette: readonly string[]): string {
  const f = (v: number) => v.toFixed(2);
  const colour = `color=${tikzColour(palette[layer.color % palette.length]!)}`;
  const text = substituteParams(layer.expression, params);
  if (layer.isPolar) {
    const r = polarBody(text);
    return `\\addplot[domain=0:2*pi, samples=200, ${colour}, thick] ({(${r})*cos(x)}, {(${r})*sin(x)});`;
  }
  const lo = layer.isRestricted ? Math.max(layer.minX, view.xMin) : view.xMin;
  const hi = layer.isRestricted ? Math.min(layer.maxX, view.xMax) : view.xMax;
  return `\\addplot[domain=${f(lo)}:${f(hi)}, samples=200, ${colour}, thick] {${text}};`;
}

/** `palette` holds the layer colours as "#rrggbb", in palette-slot order. */
export function tikzText(view: View, layers: readonly Layer[], params: Params, palette: readonly string[]): string {
  const f = (v: number) => v.toFixed(2);
  const formulas = layers.filter((l) => l.visible && l.source.kind === "formula");
  const lines = [
    "\\begin{tikzpicture}",
    "\\begin{axis}[",
    "  axis lines = middle,",
    `  xmin = ${f(view.xMin)}, xmax = ${f(view.xMax)},`,
    `  ymin = ${f(view.yMin)}, ymax = ${f(view.yMax)},`,
    "  grid = both,",
    "  minor tick num = 1,",
    "  trig format plots=rad,",
    "  xlabel = {$x$}, ylabel = {$y$}",
    "]",
    ...formulas.map((l) => plotLine(l, view, params, palette)),
    "\\end{axis}",
    "\\end{tikzpicture}",
  ];
  return lines.join("\n");
}
