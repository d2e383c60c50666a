import { describe, expect, it } from "vitest";
import {
  animateParams,
  areaUnder,
  cursorReadout,
  derivativeSamples,
  INITIAL_PARAMS,
  integralSamples,
  isometricView,
  mapping,
  panView,
  pathRuns,
  polarText,
  scaleAxis,
  substituteParams,
  tangentNear,
  wheelFactor,
  zoomAbout,
  zoomCentre,
  type ParamName,
  type Sample,
  type View,
} from "./graphMath";

const view: View = { xMin: -10, xMax: 10, yMin: -6, yMax: 6 };
const sampled = (f: (x: number) => number, lo: number, hi: number, n: number): Sample[] =>
  Array.from({ length: n }, (_, i) => {
    const x = lo + ((hi - lo) * i) / (n - 1);
    return [x, f(x)] as const;
  });

describe("layer texts", () => {
  it("substitutes only whole-word a, b, c and k", () => {
    const params = { a: 2, b: -0.5, c: 0, k: 1.25 };
    expect(substituteParams("sin(a*x + b)", params)).toBe("sin((2)*x + (-0.5))");
    expect(substituteParams("k*abs(x) + c", params)).toBe("(1.25)*abs(x) + (0)");
    expect(substituteParams("acos(x) + tanh(back) + a2 + k_1", params)).toBe("acos(x) + tanh(back) + a2 + k_1");
  });

  it.each([
    ["1 - sin(t)", "r=1 - sin(t)"],
    ["r=2", "r=2"],
    ["r = 2*t", "r = 2*t"],
    ["sin(3*theta)", "sin(3*theta)"],
    ["1 + cos(θ)", "1 + cos(θ)"],
    ["R=2", "r=R=2"],
  ])("polar text of %s is %s", (input, sent) => {
    expect(polarText(input)).toBe(sent);
  });
});

describe("view control", () => {
  it("zooms about the centre and scales one axis", () => {
    expect(zoomCentre(view, 0.5)).toEqual({ xMin: -5, xMax: 5, yMin: -3, yMax: 3 });
    expect(scaleAxis(view, "x", 1.25)).toEqual({ ...view, xMin: -12.5, xMax: 12.5 });
    const y = scaleAxis(view, "y", 0.8);
    expect([y.xMin, y.xMax]).toEqual([-10, 10]);
    expect(y.yMin).toBeCloseTo(-4.8, 12);
    expect(y.yMax).toBeCloseTo(4.8, 12);
  });

  it("wheel zoom keeps the graph point under the cursor in place", () => {
    const m = mapping(view, 800, 480);
    const px = 600;
    const py = 120;
    const gx = m.fromPx(px);
    const gy = m.fromPy(py);
    for (const deltaY of [100, -100]) {
      const zoomed = zoomAbout(view, gx, gy, wheelFactor(deltaY));
      const m2 = mapping(zoomed, 800, 480);
      expect(m2.toPx(gx)).toBeCloseTo(px, 9);
      expect(m2.toPy(gy)).toBeCloseTo(py, 9);
      expect(zoomed.xMax - zoomed.xMin).toBeCloseTo(20 * (deltaY > 0 ? 1.15 : 0.87), 9);
    }
  });

  it("dragging moves x against the drag and y with it", () => {
    const moved = panView(view, 40, 20, 800, 480);
    expect(moved.xMin).toBeCloseTo(-11, 12);
    expect(moved.xMax).toBeCloseTo(9, 12);
    expect(moved.yMin).toBeCloseTo(-5.5, 12);
    expect(moved.yMax).toBeCloseTo(6.5, 12);
  });

  it("the 1:1 lock gives equal units per pixel on both axes about the same centre", () => {
    const locked = isometricView({ xMin: -10, xMax: 10, yMin: 0, yMax: 4 }, 900, 300);
    expect((locked.xMax - locked.xMin) / 900).toBeCloseTo((locked.yMax - locked.yMin) / 300, 12);
    expect((locked.yMin + locked.yMax) / 2).toBeCloseTo(2, 12);
  });

  it("reads the cursor with the angle in [0, 360)", () => {
    expect(cursorReadout(-1, -1)).toEqual(["X: -1.0000", "Y: -1.0000", "r: 1.414", "θ: 225.0°"]);
    expect(cursorReadout(1, -1e-9)[3]).toBe("θ: 0.0°");
  });
});

describe("drawing runs", () => {
  it("breaks at missing points and at jumps larger than 0.8 of the y span", () => {
    const samples: Sample[] = [
      [0, 1],
      [1, 2],
      [2, null],
      [3, 3],
      [4, 3.5],
      [5, 14],
      [6, Number.POSITIVE_INFINITY],
      [7, 12],
    ];
    expect(pathRuns(samples, 12)).toEqual([
      [
        [0, 1],
        [1, 2],
      ],
      [
        [3, 3],
        [4, 3.5],
      ],
      [[5, 14]],
      [[7, 12]],
    ]);
  });

  it("1/(x^2 - 4) falls into three drawn branches even without reported gaps", () => {
    // Single points left between two jumps near a pole are not drawn (nothing to join).
    const runs = pathRuns(sampled((x) => 1 / (x * x - 4), -10, 10, 500), 12).filter((r) => r.length > 1);
    expect(runs).toHaveLength(3);
    expect(runs[1]!.every(([x]) => Math.abs(x) < 2)).toBe(true);
  });
});

describe("area, derivative and integral layers", () => {
  it("area sums trapezoids between the bounds in either order, as a magnitude", () => {
    const sine = sampled(Math.sin, -10, 10, 2001);
    expect(areaUnder(sine, 0, Math.PI)).toBeCloseTo(2, 2);
    expect(areaUnder(sine, Math.PI, 0)).toBeCloseTo(2, 2);
    expect(areaUnder(sine, -Math.PI, 0)).toBeCloseTo(2, 2);
    expect(areaUnder([[0, 1], [1, null], [2, 1], [3, 1]], 0, 3)).toBe(1);
  });

  it("derivative layer: central differences at interior samples", () => {
    const d = derivativeSamples(sampled((x) => x * x, -2, 2, 401));
    expect(d).toHaveLength(399);
    expect(d[0]![0]).toBeCloseTo(-1.99, 12);
    for (const [x, y] of d) expect(y).toBeCloseTo(2 * x, 9);
    expect(derivativeSamples([[0, 1], [1, null], [2, 3], [3, 4]])).toEqual([
      [1, 1],
      [2, null],
    ]);
  });

  it("integral layer: running trapezoid sum from the first sample", () => {
    const i = integralSamples(sampled((x) => 2 * x, 0, 3, 301));
    expect(i[0]).toEqual([0, 0]);
    for (const [x, y] of i) expect(y).toBeCloseTo(x * x, 9);
    expect(integralSamples([[0, 1], [1, 1], [2, null], [3, 1]])).toEqual([
      [0, 0],
      [1, 1],
      [2, null],
      [3, 1],
    ]);
  });

  it("tangent at the interior sample nearest the cursor", () => {
    const t = tangentNear(sampled((x) => x * x, -3, 3, 61), 1.02)!;
    expect(t.x).toBeCloseTo(1, 12);
    expect(t.slope).toBeCloseTo(2, 9);
    expect(tangentNear(sampled((x) => x, 0, 1, 2), 0.5)).toBeNull();
    expect(tangentNear([[0, 0], [0, 1], [0, 2]], 0)!.slope).toBe(0);
  });
});

describe("parameter animation", () => {
  const tick = (p: typeof INITIAL_PARAMS, names: ParamName[], times: number) => {
    let out = p;
    for (let i = 0; i < times; i++) out = animateParams(out, new Set(names));
    return out;
  };

  it("steps only the animating parameters, rounded to two decimals", () => {
    const next = animateParams(INITIAL_PARAMS, new Set<ParamName>(["a", "c"]));
    expect(next).toEqual({ a: 1.1, b: 0, c: 0.12, k: 1 });
    expect(tick(INITIAL_PARAMS, ["b"], 7).b).toBe(1.05);
  });

  it.each([
    ["a", 4.9, -5],
    ["b", 6.2, -6.28],
    ["c", 6.2, -6.28],
    ["k", 4.95, 0.2],
  ] as const)("%s wraps from %d to %d", (name, from, to) => {
    expect(animateParams({ ...INITIAL_PARAMS, [name]: from }, new Set([name]))[name]).toBe(to);
  });
});
