// The 2D and 3D pictures of the graph studio as scenes (drawn on the canvas and exported).
import type { GeometryLine } from "../../api/commands";
import { slotColour, type GraphTheme } from "../../components/graphTheme";
import type { Scene, Shape, Stroke } from "../../lib/scene";
import { axesLayout, type AxisText } from "./axes2d";
import { INTERSECTION, sameMark, type Mark } from "./evaluation";
import { lineAnchor, type GeometryTool } from "./geometry";
import { mapping, pathRuns, tangentNear, type View } from "./graphMath";
import { layerTitle, type Layer } from "./layers";
import { placeLabel, pointText, type PlacedMark, type Rect } from "./markLayout";
import { niceTickStep, niceTicks, tickLabel } from "../../lib/niceTicks";
import { axesBox, frameFor, robustZRange, segmentStyle, wireframe, type Rotation, type Surface, type ZRange } from "./projection3d";

export type GeometryLineData = GeometryLine;

/** The lines a geometry tool found, as drawn on the canvas. */
export interface GeometryDrawing {
  tool: GeometryTool;
  lines: readonly GeometryLineData[];
}

export interface Scene2DInput {
  width: number;
  height: number;
  view: View;
  /** Visible layers in list order; the first is the one measured and inspected. */
  layers: readonly Layer[];
  /** The marks to draw, already thinned and placed. */
  marks: readonly PlacedMark[];
  asymptotes: ReadonlyArray<{ layerId: string; x: number }>;
  /** The mark under the pointer: its label is shown. */
  hovered: PlacedMark | null;
  selected: Mark | null;
  cursor: { x: number; y: number } | null;
  area: { lo: number; hi: number } | null;
  geometry: GeometryDrawing | null;
  show: { criticalPoints: boolean; tangent: boolean; asymptotes: boolean; polarGrid: boolean };
  /** A legend of the visible curves (for exported pictures). */
  legend?: boolean;
}

const POLAR_RAYS = [0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330];
const MARKER_SPACING = 110;
const LIMIT = 1e5;

/** Keeps far-off coordinates finite and bounded for the canvas and SVG. */
const clampPx = (v: number) => Math.max(-LIMIT, Math.min(LIMIT, v));

function polygon(points: Array<[number, number]>, fill: string, stroke: Stroke = { color: fill, width: 0 }): Shape {
  return { kind: "line", points, closed: true, fill, stroke };
}

/** A marker of the given shape at (x, y): the shapes tell layers and point types apart without colour. */
export function marker(shape: number, x: number, y: number, r: number, color: string, background: string): Shape[] {
  switch (shape) {
    case 1:
      return [{ kind: "circle", x, y, r, fill: color }];
    case 2:
      return [polygon([[x - r, y - r], [x + r, y - r], [x + r, y + r], [x - r, y + r]], color)];
    case 3:
      return [polygon([[x, y - r * 1.2], [x + r * 1.1, y + r * 0.8], [x - r * 1.1, y + r * 0.8]], color)];
    case 4:
      return [polygon([[x, y - r * 1.3], [x + r * 1.3, y], [x, y + r * 1.3], [x - r * 1.3, y]], color)];
    case 5: {
      const s: Stroke = { color, width: 2 };
      return [
        { kind: "line", points: [[x - r, y - r], [x + r, y + r]], stroke: s },
        { kind: "line", points: [[x - r, y + r], [x + r, y - r]], stroke: s },
      ];
    }
    case 6:
      return [{ kind: "circle", x, y, r, fill: background, stroke: { color, width: 2 } }];
    case 7: {
      const s: Stroke = { color, width: 2 };
      return [
        { kind: "line", points: [[x - r, y], [x + r, y]], stroke: s },
        { kind: "line", points: [[x, y - r], [x, y + r]], stroke: s },
      ];
    }
    default:
      return [];
  }
}

/** The colour of a layer's slot (past the curve palette: a derived layer's own colour). */
export const layerColour = slotColour;

/**
 * A mark in its curve's colour, its shape telling the type: circle root, triangle maximum,
 * flipped triangle minimum, diamond inflection; an intersection is a square in the later
 * curve's colour ringed in the earlier one's.
 */
function pointMark(mark: Mark, x: number, y: number, colourOf: (id: string) => string, theme: GraphTheme): Shape {
  const r = 4.5;
  const fill = colourOf(mark.layerId);
  const edge: Stroke = { color: theme.background, width: 1.2 };
  switch (mark.type) {
    case "Kök":
      return { kind: "circle", x, y, r, fill, stroke: edge };
    case "Yerel Max":
      return polygon([[x, y - r * 1.3], [x + r * 1.2, y + r * 0.8], [x - r * 1.2, y + r * 0.8]], fill, edge);
    case "Yerel Min":
      return polygon([[x, y + r * 1.3], [x + r * 1.2, y - r * 0.8], [x - r * 1.2, y - r * 0.8]], fill, edge);
    case INTERSECTION: {
      const ring = mark.otherId ? colourOf(mark.otherId) : theme.highlight;
      return polygon([[x - r, y - r], [x + r, y - r], [x + r, y + r], [x - r, y + r]], fill, { color: ring, width: 2 });
    }
    default:
      return polygon([[x, y - r * 1.3], [x + r * 1.3, y], [x, y + r * 1.3], [x - r * 1.3, y]], fill, edge);
  }
}

/** A text on a backing box, so it reads over curves and grid. */
function boxedText(box: Rect, text: string, color: string, theme: GraphTheme, font = theme.font): Shape[] {
  return [
    { kind: "rect", x: box.x - 3, y: box.y - 1, w: box.w + 6, h: box.h + 2, fill: theme.labelBackground },
    { kind: "text", x: box.x, y: box.y + box.h / 2, text, color, font, align: "left", baseline: "middle" },
  ];
}

export function build2DScene(input: Scene2DInput, theme: GraphTheme): Scene {
  const { width: W, height: H, view: v } = input;
  const m = mapping(v, W, H);
  const px = (x: number) => clampPx(m.toPx(x));
  const py = (y: number) => clampPx(m.toPy(y));
  const shapes: Shape[] = [{ kind: "rect", x: 0, y: 0, w: W, h: H, fill: theme.background }];
  const gridStroke: Stroke = { color: theme.grid, width: 1 };
  const colours = new Map(input.layers.map((l) => [l.id, layerColour(theme, l.color)]));
  const colourOf = (id: string) => colours.get(id) ?? theme.highlight;
  const small = { charWidth: theme.charWidthSmall, lineHeight: theme.lineHeightSmall };
  const textSize = (text: string) => ({ w: text.length * theme.charWidth, h: theme.lineHeight });

  // 1. Polar grid.
  if (input.show.polarGrid) {
    const R = Math.hypot(Math.max(Math.abs(v.xMin), Math.abs(v.xMax)), Math.max(Math.abs(v.yMin), Math.abs(v.yMax)));
    const ring = Math.max(1, Math.round(R / 8));
    const ox = px(0);
    const oy = py(0);
    const sx = W / (v.xMax - v.xMin);
    const sy = H / (v.yMax - v.yMin);
    for (let r = ring; r <= R && r / ring <= 400; r += ring) {
      const pts: Array<[number, number]> = [];
      for (let i = 0; i <= 96; i++) {
        const t = (2 * Math.PI * i) / 96;
        pts.push([ox + r * Math.cos(t) * sx, oy - r * Math.sin(t) * sy]);
      }
      shapes.push({ kind: "line", points: pts, stroke: gridStroke });
    }
    for (const deg of POLAR_RAYS) {
      const t = (deg * Math.PI) / 180;
      shapes.push({ kind: "line", points: [[ox, oy], [px(R * Math.cos(t)), py(R * Math.sin(t))]], stroke: gridStroke });
    }
  }

  // 2. Grid lines on 1-2-5 steps.
  const axes = axesLayout(v, W, H, small);
  for (const x of axes.xTicks) shapes.push({ kind: "line", points: [[px(x), 0], [px(x), H]], stroke: gridStroke });
  for (const y of axes.yTicks) shapes.push({ kind: "line", points: [[0, py(y)], [W, py(y)]], stroke: gridStroke });

  // 3. Axes.
  const axisStroke: Stroke = { color: theme.axis, width: 1.5 };
  if (v.yMin <= 0 && v.yMax >= 0) shapes.push({ kind: "line", points: [[0, py(0)], [W, py(0)]], stroke: axisStroke });
  if (v.xMin <= 0 && v.xMax >= 0) shapes.push({ kind: "line", points: [[px(0), 0], [px(0), H]], stroke: axisStroke });

  const first = input.layers[0];

  // 4. Area under the first layer.
  if (input.area && first) {
    const inside = first.points.filter(([x]) => x >= input.area!.lo && x <= input.area!.hi);
    for (const run of pathRuns(inside, Infinity)) {
      if (run.length < 2) continue;
      const pts: Array<[number, number]> = run.map(([x, y]) => [px(x), py(y)]);
      pts.push([px(run[run.length - 1]![0]), py(0)], [px(run[0]![0]), py(0)]);
      shapes.push(polygon(pts, theme.area));
    }
  }

  // 5. Asymptotes.
  if (input.show.asymptotes) {
    for (const { x: a } of input.asymptotes) {
      if (a < v.xMin || a > v.xMax) continue;
      shapes.push({ kind: "line", points: [[px(a), 0], [px(a), H]], stroke: { color: theme.asymptote, width: 1.5, dash: [6, 5], alpha: 0.85 } });
    }
  }

  // 6. Layers.
  const ySpan = v.yMax - v.yMin;
  for (const layer of input.layers) {
    const color = layerColour(theme, layer.color);
    const stroke: Stroke = { color, width: theme.lineWidth, dash: layer.dashed ? [8, 5] : undefined };
    let travelled = MARKER_SPACING / 2 + layer.color * 9;
    for (const run of pathRuns(layer.points, ySpan)) {
      const pts: Array<[number, number]> = run.map(([x, y]) => [px(x), py(y)]);
      // A lone point between two jumps (next to a pole) has nothing to join.
      if (pts.length === 1) continue;
      shapes.push({ kind: "line", points: pts, stroke });
      if (layer.color === 0 || layer.dashed) continue;
      for (let i = 1; i < pts.length; i++) {
        const [x, y] = pts[i]!;
        const [xPrev, yPrev] = pts[i - 1]!;
        travelled += Math.hypot(x - xPrev, y - yPrev);
        if (travelled < MARKER_SPACING) continue;
        travelled = 0;
        if (x >= 0 && x <= W && y >= 0 && y <= H) shapes.push(...marker(layer.color, x, y, 3.2, color, theme.background));
      }
    }
  }

  // Axis labels and titles go over the curves; later labels keep clear of them.
  const axisText = (t: AxisText, color: string) => shapes.push({ kind: "text", x: t.box.x, y: t.box.y + t.box.h / 2, text: t.text, color, font: theme.fontSmall, align: "left", baseline: "middle" });
  for (const t of axes.labels) axisText(t, theme.label);
  for (const t of axes.titles) axisText(t, theme.axisTitle);
  const taken: Rect[] = [...axes.labels, ...axes.titles].map((t) => t.box);
  const label = (ax: number, ay: number, text: string, color: string) => {
    const { w, h } = textSize(text);
    const box = placeLabel(ax, ay, w, h, taken, W, H);
    taken.push(box);
    shapes.push(...boxedText(box, text, color, theme));
  };

  // 7. Geometry tool lines with their touching points.
  if (input.geometry) {
    const g = input.geometry;
    const stroke: Stroke = { color: theme.geometry, width: 1.8 };
    const dot = (x: number, y: number, hollow = false) =>
      shapes.push({ kind: "circle", x: px(x), y: py(y), r: 5, fill: hollow ? theme.background : theme.geometry, stroke: { color: hollow ? theme.geometry : theme.background, width: hollow ? 2 : 1.5 } });
    g.lines.forEach((line, i) => {
      if (g.tool === "nearest_points") {
        shapes.push({ kind: "line", points: [[px(line.x1), py(line.y1)], [px(line.x2), py(line.y2)]], stroke: { ...stroke, dash: [5, 4] } });
      } else if (Number.isFinite(line.slope) && Number.isFinite(line.intercept)) {
        const at = (x: number) => line.slope * x + line.intercept;
        shapes.push({ kind: "line", points: [[px(v.xMin), py(at(v.xMin))], [px(v.xMax), py(at(v.xMax))]], stroke });
      }
      dot(line.x1, line.y1);
      // The external point is where the tangents meet, not a touching point.
      dot(line.x2, line.y2, g.tool === "external_tangent");
      const anchor = g.lines.length > 1 ? lineAnchor(g.tool, line, v) : null;
      if (anchor) label(px(anchor.x), py(anchor.y), String(i + 1), theme.geometry);
    });
  }

  // 8. Analysis marks.
  if (input.show.criticalPoints) {
    for (const p of input.marks) shapes.push(pointMark(p.mark, p.px, p.py, colourOf, theme));
  }

  // 9. The selected point.
  const sel = input.selected;
  if (sel && sel.x >= v.xMin && sel.x <= v.xMax && sel.y >= v.yMin && sel.y <= v.yMax) {
    shapes.push({ kind: "circle", x: px(sel.x), y: py(sel.y), r: 9, stroke: { color: theme.highlight, width: 2 } });
    label(px(sel.x), py(sel.y), `${sel.type.toLocaleUpperCase("tr-TR")}: (${sel.x.toFixed(3)}, ${sel.y.toFixed(3)})`, theme.highlight);
  }

  // 10. The mark under the pointer: its type and coordinates.
  const hov = input.hovered;
  if (hov && input.show.criticalPoints && !(sel && sameMark(hov.mark, sel))) {
    shapes.push({ kind: "circle", x: hov.px, y: hov.py, r: 8, stroke: { color: theme.highlight, width: 1.5 } });
    label(hov.px, hov.py, `${hov.mark.type} ${pointText(hov.mark.x, hov.mark.y)}`, colourOf(hov.mark.layerId));
  }

  // 11. Tangent inspector.
  if (input.show.tangent && input.cursor && !hov && first && first.points.length > 2) {
    const t = tangentNear(first.points, input.cursor.x);
    if (t) {
      const line = (slope: number, color: string, dash?: number[]) =>
        shapes.push({ kind: "line", points: [[px(v.xMin), py(t.y + slope * (v.xMin - t.x))], [px(v.xMax), py(t.y + slope * (v.xMax - t.x))]], stroke: { color, width: 1.5, dash } });
      line(t.slope, theme.tangent);
      if (Math.abs(t.slope) > 1e-5) line(-1 / t.slope, theme.normal, [4, 4]);
      shapes.push({ kind: "circle", x: px(t.x), y: py(t.y), r: 5, fill: theme.tangent, stroke: { color: theme.background, width: 1.5 } });
      const text = `f(x) = ${t.y.toFixed(4)} | f'(x) = ${t.slope.toFixed(4)}`;
      const { w, h } = textSize(text);
      // Bottom left unless axis labels sit there; then top left.
      const bottom = { x: 10, y: H - 10 - h, w, h };
      const box = taken.some((r) => r.x < bottom.x + w && bottom.x < r.x + r.w && r.y < bottom.y + h && bottom.y < r.y + r.h) ? { ...bottom, y: 10 } : bottom;
      shapes.push(...boxedText(box, text, theme.tangent, theme));
    }
  }

  // 12. Legend of the visible curves.
  if (input.legend && input.layers.length > 0) shapes.push(...legend(input.layers, theme, W));

  return { width: W, height: H, shapes };
}

const LEGEND_TEXT_MAX = 34;

/** A box in the top right corner naming each visible curve beside a stroke of its colour. */
function legend(layers: readonly Layer[], theme: GraphTheme, width: number): Shape[] {
  const rows = layers.map((l) => {
    const title = layerTitle(l);
    return { layer: l, text: title.length > LEGEND_TEXT_MAX ? `${title.slice(0, LEGEND_TEXT_MAX - 1)}…` : title };
  });
  const lh = theme.lineHeight + 4;
  const w = 36 + Math.max(...rows.map((r) => r.text.length)) * theme.charWidth + 12;
  const x = Math.max(4, width - w - 10);
  const y = 10;
  const out: Shape[] = [{ kind: "rect", x, y, w, h: rows.length * lh + 10, fill: theme.labelBackground }];
  rows.forEach(({ layer, text }, i) => {
    const cy = y + 5 + i * lh + lh / 2;
    out.push({ kind: "line", points: [[x + 8, cy], [x + 30, cy]], stroke: { color: layerColour(theme, layer.color), width: 3, dash: layer.dashed ? [6, 4] : undefined } });
    out.push({ kind: "text", x: x + 36, y: cy, text, color: theme.highlight, font: theme.font, align: "left", baseline: "middle" });
  });
  return out;
}

/** Width kept free at the right of the 3D view for the colour legend. */
const LEGEND_3D_WIDTH = 92;

function ticks3d(lo: number, hi: number) {
  const step = niceTickStep(lo, hi, 5);
  return { values: niceTicks(lo, hi, 5), label: (v: number) => tickLabel(v, step) };
}

export function build3DScene(surface: Surface | null, rot: Rotation, width: number, height: number, theme: GraphTheme): Scene {
  const shapes: Shape[] = [{ kind: "rect", x: 0, y: 0, w: width, h: height, fill: theme.background3d }];
  if (!surface || surface.x_coords.length === 0 || surface.y_coords.length === 0) return { width, height, shapes };
  const frame = frameFor(width, height, LEGEND_3D_WIDTH, rot);
  const range = robustZRange(surface);
  const xs = surface.x_coords;
  const ys = surface.y_coords;
  const box = axesBox([xs[0]!, xs[xs.length - 1]!], [ys[0]!, ys[ys.length - 1]!], range, rot, frame, ticks3d);
  const boxStroke: Stroke = { color: theme.grid, width: 1 };
  for (const [a, b] of box.edges) shapes.push({ kind: "line", points: [a, b], stroke: boxStroke });
  for (const seg of wireframe(surface, range, rot, frame)) {
    const { band, alpha } = segmentStyle(seg.level);
    shapes.push({ kind: "line", points: [seg.from, seg.to], stroke: { color: theme.bands3d[band], width: 1, alpha } });
  }
  // Ticks and labels over the wires, so the wires never hide them.
  for (const axis of ["x", "y", "z"] as const) {
    for (const t of box.ticks[axis]) {
      shapes.push({ kind: "circle", x: t.at[0], y: t.at[1], r: 1.8, fill: theme.axis });
      shapes.push({ kind: "text", x: t.label[0], y: t.label[1], text: t.text, color: theme.label, font: theme.fontSmall, align: "center", baseline: "middle" });
    }
    const [tx, ty] = box.titles[axis];
    shapes.push({ kind: "text", x: tx, y: ty, text: axis, color: theme.axisTitle, font: theme.font, align: "center", baseline: "middle" });
  }
  shapes.push(...zLegend(range, theme, width, height));
  return { width, height, shapes };
}

/** The colour scale of z at the right edge: the three bands with their bounds. */
function zLegend(range: ZRange, theme: GraphTheme, width: number, height: number): Shape[] {
  const barX = width - LEGEND_3D_WIDTH + 18;
  const top = 30;
  const bottom = Math.max(top + 60, height - 40);
  const out: Shape[] = [{ kind: "text", x: barX, y: top - 12, text: "z", color: theme.axisTitle, font: theme.font, align: "left", baseline: "middle" }];
  const cuts = [0, 0.33, 0.66, 1];
  const yAt = (level: number) => bottom - level * (bottom - top);
  for (let band = 0; band < 3; band++) {
    out.push({ kind: "rect", x: barX, y: yAt(cuts[band + 1]!), w: 12, h: yAt(cuts[band]!) - yAt(cuts[band + 1]!), fill: theme.bands3d[band as 0 | 1 | 2] });
  }
  // Band bounds are not round numbers: three significant digits, exponents for extreme sizes.
  const label = (v: number) => (v !== 0 && (Math.abs(v) >= 1e5 || Math.abs(v) < 1e-3) ? v.toExponential(2) : String(Number(v.toPrecision(3))));
  for (const level of cuts) {
    const v = range.lo + level * (range.hi - range.lo);
    out.push({ kind: "text", x: barX + 18, y: yAt(level), text: label(v), color: theme.label, font: theme.fontSmall, align: "left", baseline: "middle" });
  }
  if (range.clipped) out.push({ kind: "text", x: barX - 6, y: bottom + 18, text: "kırpıldı", color: theme.label, font: theme.fontSmall, align: "left", baseline: "middle" });
  return out;
}
