// The graph studio's colours and fonts, read from the design tokens.

export interface GraphTheme {
  /** Curve colours; a curve in palette slot i takes entry i modulo the length. */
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
  /** The colours of the slots past the curve palette (OWN_COLOUR_TOKENS), in slot order. */
  ownColours: string[];
  /** Lines and touching points of the geometry tools. */
  geometry: string;
  axisTitle: string;
  /** Behind texts drawn over the picture. */
  labelBackground: string;
  point: { root: string; max: string; min: string; other: string };
  bands3d: [string, string, string];
  lineWidth: number;
  font: string;
  fontSmall: string;
  /** Character width and line height of `font` and `fontSmall` (monospace), for laying texts out. */
  charWidth: number;
  lineHeight: number;
  charWidthSmall: number;
  lineHeightSmall: number;
}

/** Advance of a monospace glyph per pixel of font size (generous, so boxes never undershoot). */
const MONO_ADVANCE = 0.62;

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
    ownColours: OWN_COLOUR_TOKENS.map(v),
    geometry: v("--color-graph-geometry"),
    axisTitle: v("--color-graph-axis-title"),
    labelBackground: v("--color-graph-label-bg"),
    point: { root: v("--color-graph-root"), max: v("--color-graph-max"), min: v("--color-graph-min"), other: v("--color-graph-other") },
    bands3d: [v("--color-graph-3d-low"), v("--color-graph-3d-mid"), v("--color-graph-3d-high")],
    lineWidth: parseFloat(v("--graph-line-width")) || 2,
    font: `${v("--text-sm")} ${v("--font-mono")}`,
    fontSmall: `${v("--text-xs")} ${v("--font-mono")}`,
    charWidth: (parseFloat(v("--text-sm")) || 12) * MONO_ADVANCE,
    lineHeight: Math.ceil((parseFloat(v("--text-sm")) || 12) * 1.3),
    charWidthSmall: (parseFloat(v("--text-xs")) || 11) * MONO_ADVANCE,
    lineHeightSmall: Math.ceil((parseFloat(v("--text-xs")) || 11) * 1.3),
  };
}

/** Curve colours --color-graph-1 … -8; a curve's slot is taken modulo this. */
export const CURVE_PALETTE_SIZE = 8;

/**
 * Colours of their own for the layers derived from a curve, so none is ever a curve's: slot
 * CURVE_PALETTE_SIZE + i takes entry i.
 */
export const OWN_COLOUR_TOKENS = ["--color-graph-derivative", "--color-graph-integral"] as const;

/** The colour token of a layer's slot. */
export function slotToken(slot: number): string {
  const own = OWN_COLOUR_TOKENS[slot - CURVE_PALETTE_SIZE];
  return own ?? `--color-graph-${(slot % CURVE_PALETTE_SIZE) + 1}`;
}

/** The colour of a slot, drawn on the canvas. */
export function slotColour(theme: GraphTheme, slot: number): string {
  return theme.ownColours[slot - CURVE_PALETTE_SIZE] ?? theme.palette[slot % theme.palette.length]!;
}

/** The CSS colour of slot i, for swatches beside a layer's name. */
export function paletteVar(i: number): string {
  return `var(${slotToken(i)})`;
}
