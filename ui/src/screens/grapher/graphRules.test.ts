import { describe, expect, it } from "vitest";
import { sceneToSvg } from "../../lib/scene";
import { INITIAL_PARAMS, INITIAL_VIEW } from "./graphMath";
import { createLatestQueue } from "./latestQueue";
import { formulaLayer, layerRequest, readAnswer, refreshDerived, type Layer } from "./layers";
import { dragRotation, frameFor, projectPoint, robustZRange, segmentStyle, wireframe, type Surface } from "./projection3d";
import { FAMOUS_CURVES, SHAPES } from "./shapes";
import { tikzText } from "./tikz";

describe("layer requests", () => {
  it("substitutes parameters, prefixes polar texts and uses the view or the restriction", () => {
    const params = { ...INITIAL_PARAMS, a: 2 };
    const cartesian = layerRequest(formulaLayer("c", "sin(a*x)", 0, false), INITIAL_VIEW, params);
    expect(cartesian).toEqual({
      expressions: ["sin((2)*x)"],
      variable: "x",
      x_min: -10,
      x_max: 10,
      samples: 500,
      parameters: [
        ["a", 2],
        ["b", 0],
        ["c", 0],
        ["k", 1],
      ],
    });
    const polar = layerRequest(formulaLayer("p", "1 - sin(t)", 0, true, { minX: -1, maxX: 2 }), INITIAL_VIEW, params);
    expect(polar).toMatchObject({ expressions: ["r=1 - sin(t)"], variable: "theta", x_min: -1, x_max: 2 });
    expect(layerRequest(formulaLayer("p", "sin(3*theta)", 0, true), INITIAL_VIEW, params).expressions).toEqual(["sin(3*theta)"]);
  });

  it("reads a missing x as 0 and keeps the first curve's marks", () => {
    const answer = readAnswer({
      curves: [{ expression: "e", points: [[null, null], [1, 2], [1.5, null]], is_polar: false, asymptotes: [1.5] }],
      critical_points: [{ curve_index: 0, other_index: 0, expression: "e", point_type: "Kök", x: 3, y: 0 }],
      x_min: -10,
      x_max: 10,
      y_min: -10,
      y_max: 10,
    });
    expect(answer.points).toEqual([[0, null], [1, 2], [1.5, null]]);
    expect(answer.asymptotes).toEqual([1.5]);
    expect(answer.criticalPoints).toEqual([{ x: 3, y: 0, point_type: "Kök" }]);
  });

  it("derived layers follow their base layer", () => {
    const base: Layer = { ...formulaLayer("b", "x^2", 0, false), points: [[0, 0], [1, 1], [2, 4]] };
    const derivative: Layer = { ...formulaLayer("d", "d/dx [x^2]", 2, false), dashed: true, source: { kind: "derived", base: "b", op: "derivative" } };
    const other: Layer = { ...formulaLayer("o", "x", 1, false), points: [[5, 5]] };
    const out = refreshDerived([base, derivative, other], "b");
    expect(out[1]!.points).toEqual([[1, 2]]);
    expect(out[2]).toBe(other);
  });
});

describe("TikZ text", () => {
  const palette = ["#0ea5e9", "#10b981", "#f59e0b"];
  it("reads angles in radians, gives each curve its colour and substitutes the parameters", () => {
    const layers: Layer[] = [
      formulaLayer("s", "sin(a*x)", 0, false),
      formulaLayer("q", "x^2", 1, false, { minX: -2, maxX: 30 }),
      { ...formulaLayer("h", "x", 2, false), visible: false },
      { ...formulaLayer("d", "d/dx [sin(x)]", 2, false), source: { kind: "derived", base: "s", op: "derivative" } },
    ];
    expect(tikzText({ xMin: -10, xMax: 10, yMin: -6, yMax: 6.125 }, layers, { ...INITIAL_PARAMS, a: 2 }, palette)).toBe(
      [
        "\\begin{tikzpicture}",
        "\\begin{axis}[",
        "  axis lines = middle,",
        "  xmin = -10.00, xmax = 10.00,",
        "  ymin = -6.00, ymax = 6.13,",
        "  grid = both,",
        "  minor tick num = 1,",
        "  trig format plots=rad,",
        "  xlabel = {$x$}, ylabel = {$y$}",
        "]",
        "\\addplot[domain=-10.00:10.00, samples=200, color={rgb,255:red,14;green,165;blue,233}, thick] {sin((2)*x)};",
        "\\addplot[domain=-2.00:10.00, samples=200, color={rgb,255:red,16;green,185;blue,129}, thick] {x^2};",
        "\\end{axis}",
        "\\end{tikzpicture}",
      ].join("\n"),
    );
  });

  it("writes a polar curve parametrically over one turn", () => {
    const text = tikzText(INITIAL_VIEW, [formulaLayer("p", "1 - sin(t) + theta/10", 2, true)], INITIAL_PARAMS, palette);
    expect(text).toContain("\\addplot[domain=0:2*pi, samples=200, color={rgb,255:red,245;green,158;blue,11}, thick] ({(1 - sin(x) + x/10)*cos(x)}, {(1 - sin(x) + x/10)*sin(x)});");
  });
});

describe("3D projection", () => {
  it("projects the centre below the middle and follows the rotation formulas", () => {
    const frame = { cx: 200, cy: 160, s: 126 };
    expect(projectPoint(0, 0, 0, { rotX: 0.8, rotZ: 0.6 }, frame)).toEqual([200, 160]);
    const s = frame.s;
    // No rotation: x goes right, z up by 0.7·s.
    const [sx, sy] = projectPoint(1, 0, 1, { rotX: 0, rotZ: 0 }, frame);
    expect(sx).toBeCloseTo(200 + s, 9);
    expect(sy).toBeCloseTo(160 - 0.7 * s, 9);
    // A quarter turn about z carries x onto y, which rises by 0.3·s.
    const [qx, qy] = projectPoint(1, 0, 0, { rotX: 0, rotZ: Math.PI / 2 }, frame);
    expect(qx).toBeCloseTo(200, 9);
    expect(qy).toBeCloseTo(160 - 0.3 * s, 9);
    // Tilting by a quarter turn about x: z leaves the screen's vertical, y's depth counts with 0.3·s.
    const [, ty] = projectPoint(0, 0, 1, { rotX: Math.PI / 2, rotZ: 0 }, frame);
    expect(ty).toBeCloseTo(160 + 0.3 * s, 9);
  });

  it("places the turned box with its labels inside the view at every angle", () => {
    for (const rot of [{ rotX: 0.8, rotZ: 0.6 }, { rotX: 1.5, rotZ: 2 }, { rotX: 0.1, rotZ: -0.7 }]) {
      for (const [w, h] of [[400, 300], [1200, 380]] as const) {
        const frame = frameFor(w, h, 0, rot);
        for (const x of [-1, 1])
          for (const y of [-1, 1])
            for (const z of [-1, 1]) {
              const [px, py] = projectPoint(x, y, z, rot, frame);
              expect(px).toBeGreaterThanOrEqual(40);
              expect(px).toBeLessThanOrEqual(w - 40);
              expect(py).toBeGreaterThanOrEqual(40);
              expect(py).toBeLessThanOrEqual(h - 40);
            }
      }
    }
  });

  it("drag turns rotZ freely and clamps rotX to [0.1, 1.5]", () => {
    expect(dragRotation({ rotX: 0.8, rotZ: 0.6 }, 100, 0)).toEqual({ rotX: 0.8, rotZ: 1.6 });
    expect(dragRotation({ rotX: 0.8, rotZ: 0.6 }, 0, 500).rotX).toBe(1.5);
    expect(dragRotation({ rotX: 0.8, rotZ: 0.6 }, 0, -500).rotX).toBe(0.1);
  });

  it("links neighbours in both directions and breaks at missing values", () => {
    const surface: Surface = {
      grid_size: 3,
      x_coords: [0, 1, 2],
      y_coords: [0, 1, 2],
      z_matrix: [
        [0, 1, 2],
        [1, null, 3],
        [2, 3, 4],
      ],
      z_min: 0,
      z_max: 4,
    };
    // A full 3×3 grid has 12 links; the missing centre takes 4 of them.
    const rot = { rotX: 0.8, rotZ: 0.6 };
    const segments = wireframe(surface, robustZRange(surface), rot, frameFor(400, 300));
    expect(segments).toHaveLength(8);
    expect(segments[0]!.level).toBeCloseTo(0.125, 12);
    const flatSurface = { ...surface, z_matrix: surface.z_matrix.map((r) => r.map(() => 7)), z_min: 7, z_max: 7 };
    const flat = wireframe(flatSurface, robustZRange(flatSurface), rot, frameFor(400, 300));
    expect(flat.every((s) => Number.isFinite(s.from[1]) && s.level === 0)).toBe(true);
  });

  it("colours segments in three height bands with growing opacity", () => {
    expect(segmentStyle(0)).toEqual({ band: 0, alpha: 0.4 });
    expect(segmentStyle(0.5).band).toBe(1);
    expect(segmentStyle(1)).toEqual({ band: 2, alpha: 0.9 });
  });
});

describe("shapes and famous curves", () => {
  it("shapes are closed outlines of 201 points at radius 3", () => {
    for (const shape of SHAPES) {
      const pts = shape.samples();
      expect(pts, shape.name).toHaveLength(201);
      expect(pts[0]![0]).toBeCloseTo(pts[200]![0], 9);
      expect(pts[0]![1]).toBeCloseTo(pts[200]![1]!, 9);
    }
    const triangle = SHAPES.find((s) => s.id === "triangle")!.samples();
    // Every point of the triangle lies on a side: never farther out than a vertex.
    expect(Math.max(...triangle.map(([x, y]) => Math.hypot(x, y!)))).toBeCloseTo(3, 9);
    const square = SHAPES.find((s) => s.id === "square")!.samples();
    expect(Math.max(...square.map(([x]) => Math.abs(x)))).toBeCloseTo(4.2, 9);
  });

  it("famous curves have their point counts", () => {
    expect(Object.fromEntries(FAMOUS_CURVES.map((c) => [c.id, c.samples().length]))).toEqual({ lissajous: 401, cardioid: 401, butterfly: 801, spiral: 801, lemniscate: 401 });
    const spiral = FAMOUS_CURVES.find((c) => c.id === "spiral")!.samples();
    expect(spiral[800]![0]).toBeCloseTo(0.3 * 8 * Math.PI, 9);
  });
});

describe("latest-only request queue", () => {
  const deferred = () => {
    let resolve!: (v: number) => void;
    const promise = new Promise<number>((r) => (resolve = r));
    return { promise, resolve };
  };

  it("keeps one request per key in flight and runs only the newest waiting one", async () => {
    const queue = createLatestQueue<string>();
    const started: number[] = [];
    const applied: number[] = [];
    const gates = [deferred(), deferred(), deferred(), deferred()];
    const submit = (i: number, key = "layer") =>
      queue.submit(
        key,
        () => {
          started.push(i);
          return gates[i]!.promise;
        },
        (v) => applied.push(v),
        () => undefined,
      );
    submit(0);
    submit(1);
    submit(2);
    submit(3, "other");
    expect(started).toEqual([0, 3]);
    gates[0]!.resolve(10);
    await gates[0]!.promise;
    await new Promise((r) => setTimeout(r, 0));
    expect(started).toEqual([0, 3, 2]);
    gates[2]!.resolve(12);
    await new Promise((r) => setTimeout(r, 0));
    expect(applied).toEqual([10, 12]);
    expect(queue.busy("layer")).toBe(false);
  });

  it("a cancelled key ignores the running answer and drops the waiting request", async () => {
    const queue = createLatestQueue<string>();
    const gate = deferred();
    const applied: number[] = [];
    let secondStarted = false;
    queue.submit("k", () => gate.promise, (v) => applied.push(v), () => undefined);
    queue.submit("k", async () => ((secondStarted = true), 2), (v) => applied.push(v), () => undefined);
    queue.cancel("k");
    gate.resolve(1);
    await new Promise((r) => setTimeout(r, 0));
    expect(applied).toEqual([]);
    expect(secondStarted).toBe(false);
  });
});

describe("SVG export", () => {
  it("writes every shape and escapes text", () => {
    const svg = sceneToSvg({
      width: 100,
      height: 50,
      shapes: [
        { kind: "rect", x: 0, y: 0, w: 100, h: 50, fill: "#0a111e" },
        { kind: "line", points: [[0, 0], [10, 5]], stroke: { color: "#0ea5e9", width: 2.2, dash: [8, 5] } },
        { kind: "circle", x: 5, y: 5, r: 4.5, fill: "#10b981" },
        { kind: "text", x: 1, y: 2, text: "f(x) < 1 & \"y\"", color: "#fff", font: "12px mono" },
      ],
    });
    expect(svg).toContain('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"');
    expect(svg).toContain('<path d="M0 0L10 5" fill="none" stroke="#0ea5e9" stroke-width="2.2" stroke-linejoin="round" stroke-linecap="round" stroke-dasharray="8 5"/>');
    expect(svg).toContain('<circle cx="5" cy="5" r="4.5" fill="#10b981"/>');
    expect(svg).toContain(">f(x) &lt; 1 &amp; &quot;y&quot;</text>");
  });
});
