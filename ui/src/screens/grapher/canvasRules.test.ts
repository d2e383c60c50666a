import { describe, expect, it } from "vitest";
import { axesLayout } from "./axes2d";
import { evaluationGroups, pointGroups, readGroupAnswer, visibleMarks, type Mark } from "./evaluation";
import { geometryRows, lineAnchor } from "./geometry";
import { INITIAL_PARAMS, INITIAL_VIEW, mapping, type View } from "./graphMath";
import { formulaLayer, type Graph2DResponse, type Layer } from "./layers";
import { markAt, MAX_DRAWN_MARKS, placeLabel, thinMarks, type Rect } from "./markLayout";
import { robustZRange, type Surface } from "./projection3d";
import type { GraphTheme } from "../../components/graphTheme";

const sin = formulaLayer("s", "sin(x)", 0, false);
const cos = formulaLayer("c", "cos(x)", 1, false);
const part = formulaLayer("r", "x", 2, false, { minX: 0, maxX: 1 });
const polar = formulaLayer("p", "1 - sin(t)", 3, true);

describe("evaluation groups", () => {
  it("puts every visible Cartesian formula into one request over the view; polar and restricted layers also get their own", () => {
    const hidden = { ...formulaLayer("h", "x^2", 4, false), visible: false };
    const groups = evaluationGroups([sin, polar, hidden, cos, part], INITIAL_VIEW, INITIAL_PARAMS);
    expect(groups.map((g) => [g.key, g.request.expressions, g.request.x_min, g.request.x_max])).toEqual([
      ["view", ["sin(x)", "cos(x)", "x"], -10, 10],
      ["p", ["r=1 - sin(t)"], -10, 10],
      ["r", ["x"], 0, 1],
    ]);
    expect([...groups[0]!.supplies]).toEqual(["s", "c"]);
    // A lone restricted curve has nothing to intersect.
    expect(evaluationGroups([part], INITIAL_VIEW, INITIAL_PARAMS).map((g) => g.key)).toEqual(["r"]);
  });

  it("ties each point to its layer, intersections to both, and keeps restricted layers' crossings inside their range", () => {
    const group = evaluationGroups([sin, cos, part], INITIAL_VIEW, INITIAL_PARAMS)[0]!;
    const response: Graph2DResponse = {
      curves: [
        { expression: "sin(x)", points: [[0, 0], [1, null]], is_polar: false, asymptotes: [] },
        { expression: "cos(x)", points: [[0, 1]], is_polar: false, asymptotes: [2] },
        { expression: "x", points: [[0, 0]], is_polar: false, asymptotes: [] },
      ],
      critical_points: [
        { curve_index: 0, other_index: 0, expression: "sin(x)", point_type: "Kök", x: 0, y: 0 },
        { curve_index: 2, other_index: 2, expression: "x", point_type: "Kök", x: 0, y: 0 },
        { curve_index: 1, other_index: 0, expression: "sin(x) ∩ cos(x)", point_type: "Kesişim", x: 0.785, y: 0.707 },
        { curve_index: 2, other_index: 0, expression: "sin(x) ∩ x", point_type: "Kesişim", x: 0, y: 0 },
        { curve_index: 2, other_index: 1, expression: "cos(x) ∩ x", point_type: "Kesişim", x: 0.739, y: 0.739 },
        { curve_index: 2, other_index: 1, expression: "cos(x) ∩ x", point_type: "Kesişim", x: 5, y: 5 },
      ],
      x_min: -10,
      x_max: 10,
      y_min: -2,
      y_max: 2,
    };
    const answer = readGroupAnswer(group, response);
    expect(Object.keys(answer.points)).toEqual(["s", "c"]);
    expect(answer.points.s).toEqual([[0, 0], [1, null]]);
    expect(answer.asymptotes.c).toEqual([2]);
    // The restricted layer's own root comes from its own request; its crossing at 5 lies outside [0, 1].
    expect(answer.marks.map((m) => [m.type, m.layerId, m.otherId, m.x])).toEqual([
      ["Kök", "s", null, 0],
      ["Kesişim", "c", "s", 0.785],
      ["Kesişim", "r", "s", 0],
      ["Kesişim", "r", "c", 0.739],
    ]);
  });

  it("shows marks of visible layers only, grouped by curve and then by pair", () => {
    const marks: Mark[] = [
      { x: 0.785, y: 0.707, type: "Kesişim", layerId: "c", otherId: "s" },
      { x: 1.57, y: 0, type: "Kök", layerId: "c", otherId: null },
      { x: 0, y: 0, type: "Kök", layerId: "s", otherId: null },
      { x: -2.35, y: -0.707, type: "Kesişim", layerId: "c", otherId: "s" },
    ];
    const layers = [sin, cos];
    const shown = visibleMarks({ view: { points: {}, asymptotes: {}, marks } }, layers);
    expect(pointGroups(shown, layers).map((g) => [g.title, g.colours, g.marks.map((m) => m.x)])).toEqual([
      ["y = sin(x)", [0], [0]],
      ["y = cos(x)", [1], [1.57]],
      ["sin(x) ∩ cos(x)", [0, 1], [-2.35, 0.785]],
    ]);
    const withoutSin = visibleMarks({ view: { points: {}, asymptotes: {}, marks } }, [{ ...sin, visible: false }, cos]);
    expect(withoutSin.map((m) => m.x)).toEqual([1.57]);
  });
});

describe("mark thinning", () => {
  const view: View = { xMin: -500, xMax: 500, yMin: -6, yMax: 6 };
  const m = mapping(view, 1000, 400);
  // A zoomed-out sin(x): a root every π across the whole view.
  const roots: Mark[] = Array.from({ length: 318 }, (_, i) => ({ x: -499 + i * Math.PI, y: 0, type: "Kök", layerId: "s", otherId: null }));

  it("draws at most a few dozen, spread over the whole view and never crowded", () => {
    const { placed, inView } = thinMarks(roots, m.toPx, m.toPy, 1000, 400);
    expect(inView).toBe(318);
    expect(placed.length).toBeLessThanOrEqual(MAX_DRAWN_MARKS);
    expect(placed.length).toBeGreaterThan(MAX_DRAWN_MARKS / 2);
    const xs = placed.map((p) => p.px).sort((a, b) => a - b);
    expect(xs[0]).toBeLessThan(50);
    expect(xs[xs.length - 1]).toBeGreaterThan(950);
    for (let i = 1; i < xs.length; i++) expect(xs[i]! - xs[i - 1]!).toBeGreaterThanOrEqual(14);
  });

  it("keeps every mark when there is room, prefers extrema when two collide, drops marks outside", () => {
    const near: Mark[] = [
      { x: 0, y: 0, type: "Kök", layerId: "a", otherId: null },
      { x: 0.001, y: 0, type: "Yerel Min", layerId: "a", otherId: null },
      { x: 100, y: 0, type: "Büküm Noktası", layerId: "a", otherId: null },
      { x: 900, y: 0, type: "Kök", layerId: "a", otherId: null },
    ];
    const { placed } = thinMarks(near, m.toPx, m.toPy, 1000, 400);
    expect(placed.map((p) => p.mark.type)).toEqual(["Yerel Min", "Büküm Noktası"]);
    expect(markAt(placed, 502, 199)?.mark.type).toBe("Yerel Min");
    expect(markAt(placed, 530, 199)).toBeNull();
  });
});

describe("label placement", () => {
  it("keeps a label off the axis labels and inside the canvas", () => {
    const axisLabel: Rect = { x: 505, y: 190, w: 40, h: 14 };
    const box = placeLabel(500, 200, 120, 16, [axisLabel], 800, 400);
    const overlaps = box.x < axisLabel.x + axisLabel.w && axisLabel.x < box.x + box.w && box.y < axisLabel.y + axisLabel.h && axisLabel.y < box.y + box.h;
    expect(overlaps).toBe(false);
    // In a corner it turns inward.
    const corner = placeLabel(795, 5, 120, 16, [], 800, 400);
    expect(corner.x + corner.w).toBeLessThanOrEqual(800);
    expect(corner.y).toBeGreaterThanOrEqual(0);
  });
});

describe("2D axes", () => {
  const metrics = { charWidth: 7, lineHeight: 14 };
  const within = (r: Rect, w: number, h: number) => r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h;
  const overlap = (a: Rect, b: Rect) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

  it.each([
    ["default view", INITIAL_VIEW, 800, 460],
    ["axes at the far left and bottom", { xMin: -0.01, xMax: 500, yMin: -0.01, yMax: 70 }, 800, 460],
    ["axes at the far right and top", { xMin: -377.7, xMax: 0.2, yMin: -62.7, yMax: 0.1 }, 500, 300],
    ["axes off screen", { xMin: 1000, xMax: 1001, yMin: -2000.5, yMax: -2000 }, 400, 300],
  ])("%s: round ticks, labels whole inside the canvas and apart", (_, view, w, h) => {
    const layout = axesLayout(view, w, h, metrics);
    const texts = [...layout.labels, ...layout.titles];
    expect(layout.labels.length).toBeGreaterThan(2);
    for (const t of texts) expect(within(t.box, w, h), t.text).toBe(true);
    for (let i = 0; i < texts.length; i++) for (let j = i + 1; j < texts.length; j++) expect(overlap(texts[i]!.box, texts[j]!.box), `${texts[i]!.text} / ${texts[j]!.text}`).toBe(false);
    // Every label is a round number: at most as many digits as the 1-2-5 step needs.
    for (const t of layout.labels) expect(t.text).toMatch(/^-?\d+(\.\d{1,3})?$/);
    expect(layout.titles.map((t) => t.text)).toEqual(["x", "y"]);
  });

  it("labels the negative side with its sign (no −377.7-style values)", () => {
    const layout = axesLayout({ xMin: -377.7, xMax: 62.7, yMin: -6, yMax: 6 }, 800, 460, metrics);
    expect(layout.xTicks).toEqual([-350, -300, -250, -200, -150, -100, -50, 0, 50]);
    expect(layout.labels.map((l) => l.text)).toContain("-350");
  });
});

describe("3D z range", () => {
  const grid = (f: (x: number, y: number) => number, n = 40): Surface => {
    const c = Array.from({ length: n }, (_, i) => -5 + (10 * i) / (n - 1));
    const z = c.map((x) => c.map((y) => f(x, y)));
    const flat = z.flat();
    return { x_coords: c, y_coords: c, z_matrix: z, z_min: Math.min(...flat), z_max: Math.max(...flat), grid_size: n };
  };

  it("keeps a smooth surface's own range and clips the spikes of a pole", () => {
    const smooth = grid((x, y) => Math.sin(Math.hypot(x, y)));
    expect(robustZRange(smooth)).toEqual({ lo: smooth.z_min, hi: smooth.z_max, clipped: false });
    const pole = grid((x, y) => 1 / (x * y));
    const range = robustZRange(pole);
    expect(range.clipped).toBe(true);
    expect(range.hi).toBeLessThan(pole.z_max / 5);
    expect(range.lo).toBeGreaterThan(pole.z_min / 5);
    // The bulk of the surface still spans most of the drawn range.
    const inside = pole.z_matrix.flat().filter((z) => z !== null && z >= range.lo && z <= range.hi);
    expect(inside.length / 1600).toBeGreaterThan(0.95);
  });
});

describe("geometry lines", () => {
  const tangents = {
    tool: "external_tangent" as const,
    summary: "P(0.00, -1.00) noktasından geçen 2 adet teğet doğrusu bulundu.",
    lines: [
      { label: "Dış Teğet (x₀=-1.00)", slope: -2, intercept: -1, equation: "y = -2.0000x - 1.0000 (Değme: (-1.000, 1.000))", x1: -1, y1: 1, x2: 0, y2: -1, distance: Math.SQRT2 * Math.sqrt(2.5) },
      { label: "Dış Teğet (x₀=1.00)", slope: 2, intercept: -1, equation: "y = 2.0000x - 1.0000 (Değme: (1.000, 1.000))", x1: 1, y1: 1, x2: 0, y2: -1, distance: 2.236068 },
    ],
  };

  it("lists every line with its touching point and distance", () => {
    expect(geometryRows(tangents).map((r) => [r.number, r.equation, r.points, r.distance])).toEqual([
      ["1", tangents.lines[0]!.equation, "Değme: (-1.0000, 1.0000) · Dış nokta: (0.0000, -1.0000)", "2.236068"],
      ["2", tangents.lines[1]!.equation, "Değme: (1.0000, 1.0000) · Dış nokta: (0.0000, -1.0000)", "2.236068"],
    ]);
  });

  it("numbers a line at its touching point, or on its visible part when that point is off screen", () => {
    const [line] = tangents.lines;
    expect(lineAnchor("external_tangent", line!, INITIAL_VIEW)).toEqual({ x: -1, y: 1 });
    const away = lineAnchor("external_tangent", line!, { xMin: 2, xMax: 10, yMin: -20, yMax: 0 });
    expect(away!.x).toBeGreaterThanOrEqual(2);
    expect(away!.y).toBeCloseTo(-2 * away!.x - 1, 9);
    expect(away!.y).toBeGreaterThanOrEqual(-20);
    expect(lineAnchor("external_tangent", line!, { xMin: 2, xMax: 10, yMin: 0, yMax: 5 })).toBeNull();
  });
});

describe("layer colours", () => {
  it("the derivative and integral layers never take a curve's palette colour, nor each other's", async () => {
    const { derivedLayer, DERIVATIVE_COLOUR, INTEGRAL_COLOUR, PALETTE_SIZE } = await import("./layers");
    const { slotToken, slotColour } = await import("../../components/graphTheme");
    const base: Layer = { ...formulaLayer("b", "x^2", 2, false), points: [[0, 0], [1, 1], [2, 4]] };
    const d = derivedLayer("d", base, "derivative");
    const i = derivedLayer("i", base, "integral");
    expect(d.color).toBe(DERIVATIVE_COLOUR);
    expect(i.color).toBe(INTEGRAL_COLOUR);
    const curveTokens = Array.from({ length: PALETTE_SIZE }, (_, slot) => slotToken(slot));
    expect(curveTokens).toEqual(Array.from({ length: 8 }, (_, k) => `--color-graph-${k + 1}`));
    expect([slotToken(d.color), slotToken(i.color)]).toEqual(["--color-graph-derivative", "--color-graph-integral"]);
    // The canvas reads the same table: curve slots wrap, derived slots take their own colours.
    const theme = { palette: curveTokens.map((t) => `c${t}`), ownColours: ["lime", "indigo"] } as unknown as GraphTheme;
    expect([slotColour(theme, 4), slotColour(theme, 12), slotColour(theme, d.color), slotColour(theme, i.color)]).toEqual([
      "c--color-graph-5",
      "c--color-graph-5",
      "lime",
      "indigo",
    ]);
  });
});
