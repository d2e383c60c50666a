// The 2D and 3D pictures of the graph studio as scenes (drawn on the canvas and exported).
import type { GraphTheme } from "../../components/graphTheme";
import type { Scene, Shape, Stroke } from "../../lib/scene";
import { gridLabel, gridValues, mapping, niceStep, pathRuns, tangentNear, type View } from "./graphMath";
import type { CriticalPoint, Layer } from "./layers";
import { segmentStyle, wireframe, type Rotation, type Surface } from "./projection3d";

export interface Scene2DInput {
  width: number;
  height: number;
  view: View;
  /** Visible layers in list order; the first is the one measured and inspected. */
  layers: readonly Layer[];
  criticalPoints: readonly CriticalPoint[];
  asymptotes: readonly number[];
  selected: CriticalPoint | null;
  cursor: { x: number; y: number } | null;
  area: { lo: number; hi: number } | null;
  show: { criticalPoints: boolean; tangent: boolean; asymptotes: boolean; polarGrid: boolean };
}

const POLAR_RAYS = [0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330];
const MARKER_SPACING = 110;
const LIMIT = 1e5;

/** Keeps far-off coordinates finite and bounded for the canvas and SVG. */
const clampPx = (v: number) => Math.max(-LIMIT, Math.min(LIMIT, v));

function polygon(points: Array<[number, number]>, fill: string): Shape {
  return { kind: "line", points, closed: true, fill, stroke: { color: fill, width: 0 } };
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

/** Marker shape of a critical point type: circle roots, triangle maxima, flipped triangle minima, diamonds otherwise. */
function pointMark(type: string, x: number, y: number, theme: GraphTheme): Shape {
  const r = 4.5;
  if (type === "Kök") return { kind: "circle", x, y, r, fill: theme.point.root, stroke: { color: theme.background, width: 1 } };
  if (type === "Yerel Max") return polygon([[x, y - r * 1.3], [x + r * 1.2, y + r * 0.8], [x - r * 1.2, y + r * 0.8]], theme.point.max);
  if (type === "Yerel Min") return polygon([[x, y + r * 1.3], [x + r * 1.2, y - r * 0.8], [x - r * 1.2, y - r * 0.8]], theme.point.min);
  return polygon([[x, y - r * 1.3], [x + r * 1.3, y], [x, y + r * 1.3], [x - r * 1.3, y]], theme.point.other);
}

export function build2DScene(input: Scene2DInput, theme: GraphTheme): Scene {
  const { width: W, height: H, view: v } = input;
  const m = mapping(v, W, H);
  const px = (x: number) => clampPx(m.toPx(x));
  const py = (y: number) => clampPx(m.toPy(y));
  const shapes: Shape[] = [{ kind: "rect", x: 0, y: 0, w: W, h: H, fill: theme.background }];
  const gridStroke: Stroke = { color: theme.grid, width: 1 };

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

  // 2. Grid lines and labels.
  const xStep = niceStep((v.xMax - v.xMin) / 10);
  const yStep = niceStep((v.yMax - v.yMin) / 10);
  const xs = gridValues(v.xMin, v.xMax, xStep);
  const ys = gridValues(v.yMin, v.yMax, yStep);
  for (const x of xs) shapes.push({ kind: "line", points: [[px(x), 0], [px(x), H]], stroke: gridStroke });
  for (const y of ys) shapes.push({ kind: "line", points: [[0, py(y)], [W, py(y)]], stroke: gridStroke });
  const labelY = Math.max(2, Math.min(H - 16, py(0) + 4));
  const labelX = Math.max(4, Math.min(W - 4, px(0) + 4));
  const yAlign = px(0) + 4 > W - 60 ? "right" : "left";
  for (const x of xs) {
    const text = gridLabel(x, xStep);
    if (text !== null) shapes.push({ kind: "text", x: Math.max(12, Math.min(W - 12, px(x))), y: labelY, text, color: theme.label, font: theme.fontSmall, align: "center", baseline: "top" });
  }
  for (const y of ys) {
    const text = gridLabel(y, yStep);
    if (text !== null) shapes.push({ kind: "text", x: yAlign === "right" ? W - 4 : labelX, y: Math.max(8, Math.min(H - 8, py(y))), text, color: theme.label, font: theme.fontSmall, align: yAlign, baseline: "middle" });
  }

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
    for (const a of input.asymptotes) {
      if (a < v.xMin || a > v.xMax) continue;
      shapes.push({ kind: "line", points: [[px(a), 0], [px(a), H]], stroke: { color: theme.asymptote, width: 1.5, dash: [6, 5], alpha: 0.85 } });
    }
  }

  // 6. Layers.
  const ySpan = v.yMax - v.yMin;
  for (const layer of input.layers) {
    const color = theme.palette[layer.color % theme.palette.length]!;
    const stroke: Stroke = { color, width: theme.lineWidth, dash: layer.dashed ? [8, 5] : undefined };
    let travelled = MARKER_SPACING / 2 + layer.color * 9;
    for (const run of pathRuns(layer.points, ySpan)) {
      const pts: Array<[number, number]> = run.map(([x, y]) => [px(x), py(y)]);
      // A lone point between two jumps (next to a pole) has nothing to join.
      if (pts.length === 1) continue;
      shapes.push({ kind: "line", points: pts, stroke });
      if (layer.color === 0) continue;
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

  // 7. Critical points.
  const inView = (p: CriticalPoint) => p.x >= v.xMin && p.x <= v.xMax && p.y >= v.yMin && p.y <= v.yMax;
  if (input.show.criticalPoints) {
    for (const p of input.criticalPoints) if (inView(p)) shapes.push(pointMark(p.point_type, px(p.x), py(p.y), theme));
  }

  // 8. The selected point.
  const sel = input.selected;
  if (sel && inView(sel)) {
    shapes.push({ kind: "circle", x: px(sel.x), y: py(sel.y), r: 9, stroke: { color: theme.highlight, width: 2 } });
    shapes.push({
      kind: "text",
      x: Math.min(W - 4, px(sel.x) + 12),
      y: py(sel.y) - 12,
      text: `${sel.point_type.toLocaleUpperCase("tr-TR")}: (${sel.x.toFixed(3)}, ${sel.y.toFixed(3)})`,
      color: theme.highlight,
      font: theme.font,
      align: px(sel.x) + 200 > W ? "right" : "left",
    });
  }

  // 9. Tangent inspector.
  if (input.show.tangent && input.cursor && first && first.points.length > 2) {
    const t = tangentNear(first.points, input.cursor.x);
    if (t) {
      const line = (slope: number, color: string, dash?: number[]) =>
        shapes.push({ kind: "line", points: [[px(v.xMin), py(t.y + slope * (v.xMin - t.x))], [px(v.xMax), py(t.y + slope * (v.xMax - t.x))]], stroke: { color, width: 1.5, dash } });
      line(t.slope, theme.tangent);
      if (Math.abs(t.slope) > 1e-5) line(-1 / t.slope, theme.normal, [4, 4]);
      shapes.push({ kind: "circle", x: px(t.x), y: py(t.y), r: 5, fill: theme.tangent, stroke: { color: theme.background, width: 1.5 } });
      shapes.push({ kind: "text", x: 10, y: H - 10, text: `f(x) = ${t.y.toFixed(4)} | f'(x) = ${t.slope.toFixed(4)}`, color: theme.tangent, font: theme.font });
    }
  }

  return { width: W, height: H, shapes };
}

export function build3DScene(surface: Surface | null, rot: Rotation, width: number, height: number, theme: GraphTheme): Scene {
  const shapes: Shape[] = [{ kind: "rect", x: 0, y: 0, w: width, h: height, fill: theme.background3d }];
  if (surface) {
    for (const seg of wireframe(surface, rot, width, height)) {
      const { band, alpha } = segmentStyle(seg.level);
      shapes.push({ kind: "line", points: [seg.from, seg.to], stroke: { color: theme.bands3d[band], width: 1, alpha } });
    }
  }
  return { width, height, shapes };
}
