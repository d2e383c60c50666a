// The graph studio's colours and fonts, read from the design tokens.

export interface GraphTheme {
  /** Layer colours; layer i takes entry i modulo the length. */
  palette: string[];
  background: string;
  background3d: string;
  grid: string;
  axis: string;
  label: string;
  highlight: string;
  area: string;
  asymptote: string;
  tangent: string;
  normal: string;
  point: { root: string; max: string; min: string; other: string };
  bands3d: [string, string, string];
  lineWidth: number;
  font: string;
  fontSmall: string;
}

export function graphTheme(): GraphTheme {
  const css = getComputedStyle(document.documentElement);
  const v = (name: string) => css.getPropertyValue(name).trim();
  return {
    palette: [1, 2, 3, 4, 5, 6, 7, 8].map((i) => v(`--color-graph-${i}`)),
    background: v("--color-graph-bg"),
    background3d: v("--color-graph-3d-bg"),
    grid: v("--color-graph-grid"),
    axis: v("--color-graph-axis"),
    label: v("--color-graph-label"),
    highlight: v("--color-graph-highlight"),
    area: v("--color-graph-area"),
    asymptote: v("--color-graph-asymptote"),
    tangent: v("--color-graph-tangent"),
    normal: v("--color-graph-normal"),
    point: { root: v("--color-graph-root"), max: v("--color-graph-max"), min: v("--color-graph-min"), other: v("--color-graph-other") },
    bands3d: [v("--color-graph-3d-low"), v("--color-graph-3d-mid"), v("--color-graph-3d-high")],
    lineWidth: parseFloat(v("--graph-line-width")) || 2,
    font: `${v("--text-sm")} ${v("--font-mono")}`,
    fontSmall: `${v("--text-xs")} ${v("--font-mono")}`,
  };
}

/** The CSS colour of palette slot i, for swatches beside a layer's name. */
export function paletteVar(i: number): string {
  return `var(--color-graph-${(i % 8) + 1})`;
}
