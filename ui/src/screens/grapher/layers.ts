// Layers of the graph studio and the requests and answers of the graph commands.
import { derivativeSamples, integralSamples, polarText, substituteParams, type Params, type Sample, type View } from "./graphMath";
import type { CommandArgs, CommandResult } from "../../api/commands";
import { CURVE_PALETTE_SIZE, OWN_COLOUR_TOKENS } from "../../components/graphTheme";

export type LayerSource =
  | { kind: "formula" }
  /** Computed from another layer's samples; follows that layer whenever it is re-evaluated. */
  | { kind: "derived"; base: string; op: "derivative" | "integral" }
  /** Ready-made samples (shapes, famous curves). */
  | { kind: "fixed" };

export interface Layer {
  id: string;
  expression: string;
  /** Palette slot; the slot also picks the layer's marker shape. */
  color: number;
  visible: boolean;
  isPolar: boolean;
  isRestricted: boolean;
  minX: number;
  maxX: number;
  points: Sample[];
  dashed: boolean;
  source: LayerSource;
}

export const PALETTE_SIZE = CURVE_PALETTE_SIZE;
/** The derived layers' own colours, outside the curve palette so they are never a curve's. */
export const DERIVATIVE_COLOUR = PALETTE_SIZE + OWN_COLOUR_TOKENS.indexOf("--color-graph-derivative");
export const INTEGRAL_COLOUR = PALETTE_SIZE + OWN_COLOUR_TOKENS.indexOf("--color-graph-integral");
/** Palette slot of the shapes' colour (pink). */
export const SHAPE_SLOT = 5;

/** Marker glyphs per palette slot, so layers differ by more than colour. */
export const MARKER_GLYPHS = ["—", "●", "■", "▲", "◆", "✕", "○", "+"] as const;

export const POINT_TYPES = { root: "Kök", max: "Yerel Max", min: "Yerel Min" } as const;

export interface CriticalPoint {
  x: number;
  y: number;
  point_type: string;
}

export type { GraphCurve } from "../../api/commands";

export type Graph2DResponse = CommandResult<"generate_2d_graph">;

export type Graph2DRequest = CommandArgs<"generate_2d_graph">["req"];

export function formulaLayer(id: string, expression: string, color: number, isPolar: boolean, restrict?: { minX: number; maxX: number }): Layer {
  return {
    id,
    expression,
    color: color % PALETTE_SIZE,
    visible: true,
    isPolar,
    isRestricted: restrict !== undefined,
    minX: restrict?.minX ?? -10,
    maxX: restrict?.maxX ?? 10,
    points: [],
    dashed: false,
    source: { kind: "formula" },
  };
}

/** A dashed derivative or integral layer computed from `base`'s samples. */
export function derivedLayer(id: string, base: Layer, op: "derivative" | "integral"): Layer {
  const derivative = op === "derivative";
  return {
    ...formulaLayer(id, derivative ? `d/dx [${base.expression}]` : `∫ ${base.expression} dx`, 0, false),
    color: derivative ? DERIVATIVE_COLOUR : INTEGRAL_COLOUR,
    points: derivedPoints(op, base.points),
    dashed: true,
    source: { kind: "derived", base: base.id, op },
  };
}

/** A layer of ready-made samples (a shape or a famous curve). */
export function fixedLayer(id: string, text: string, color: number, points: Sample[]): Layer {
  return { ...formulaLayer(id, text, color, false), points, source: { kind: "fixed" } };
}

/** The request that evaluates a formula layer for a view and parameter values. */
export function layerRequest(layer: Layer, view: View, params: Params): Graph2DRequest {
  const text = substituteParams(layer.expression, params);
  return {
    expressions: [layer.isPolar ? polarText(text) : text],
    variable: layer.isPolar ? "theta" : "x",
    x_min: layer.isRestricted ? layer.minX : view.xMin,
    x_max: layer.isRestricted ? layer.maxX : view.xMax,
    samples: 500,
    parameters: [
      ["a", params.a],
      ["b", params.b],
      ["c", params.c],
      ["k", params.k],
    ],
  };
}

export interface LayerAnswer {
  points: Sample[];
  criticalPoints: CriticalPoint[];
  asymptotes: number[];
}

export function readAnswer(response: Graph2DResponse): LayerAnswer {
  const curve = response.curves[0];
  return {
    points: (curve?.points ?? []).map(([x, y]) => [x ?? 0, y] as const),
    criticalPoints: response.critical_points.map(({ x, y, point_type }) => ({ x, y, point_type })),
    asymptotes: curve?.asymptotes ?? [],
  };
}

export function derivedPoints(op: "derivative" | "integral", base: readonly Sample[]): Sample[] {
  return op === "derivative" ? derivativeSamples(base) : integralSamples(base);
}

/** The layers with every derived layer of `baseId` recomputed from the base's current samples. */
export function refreshDerived(layers: readonly Layer[], baseId: string): Layer[] {
  const base = layers.find((l) => l.id === baseId);
  if (!base) return [...layers];
  return layers.map((l) => (l.source.kind === "derived" && l.source.base === baseId ? { ...l, points: derivedPoints(l.source.op, base.points) } : l));
}

export function layerTitle(layer: Layer): string {
  return `${layer.isPolar ? "r(θ) = " : "y = "}${layer.expression}`;
}

export function layerDetail(layer: Layer): string {
  return layer.isRestricted ? `[${layer.minX}, ${layer.maxX}] • ${layer.dashed ? "Kesikli" : "Düz"}` : "Tüm Aralık • Düz • 2px";
}
