import { describe, expect, it } from "vitest";
import { atLeastOneUnit, dataRanges, fittedYRange, inspectAt, readoutLines } from "./seriesChartLogic";

describe("ranges", () => {
  it("takes x as the data's extent and widens y by max(0.15 × span, 0.5)", () => {
    const wide = dataRanges([[{ x: -2, y: 0 }, { x: 3, y: 10 }]]);
    expect(wide.x).toEqual({ min: -2, max: 3 });
    expect(wide.y).toEqual({ min: -1.5, max: 11.5 });
    const narrow = dataRanges([[{ x: 0, y: 1 }, { x: 1, y: 2 }]]);
    expect(narrow.y).toEqual({ min: 0.5, max: 2.5 });
  });

  it("skips absent and non-finite values, across every series", () => {
    const r = dataRanges([
      [{ x: 0, y: null }, { x: 1, y: 4 }, { x: 2, y: Infinity }],
      [{ x: 5, y: 2 }, { x: 9, y: NaN }],
    ]);
    expect(r.x).toEqual({ min: 1, max: 5 });
    expect(r.y).toEqual({ min: 1.5, max: 4.5 });
  });

  it("widens a range that is not increasing to one unit", () => {
    expect(dataRanges([[{ x: 2, y: 3 }]]).x).toEqual({ min: 1.5, max: 2.5 });
    expect(atLeastOneUnit({ min: 4, max: 1 })).toEqual({ min: 3.5, max: 4.5 });
    expect(dataRanges([[]])).toEqual({ x: { min: -0.5, max: 0.5 }, y: { min: -0.5, max: 0.5 } });
  });
});

describe("fitted y range", () => {
  it("follows the chosen series so another one far off does not flatten it", () => {
    const f = [-2, -1, 0, 1, 2].map((x) => ({ x, y: Math.sin(x) }));
    const runaway = [-2, -1, 0, 1, 2].map((x) => ({ x, y: x ** 9 }));
    const y = fittedYRange([f, runaway], 0)!;
    expect(y.max).toBeCloseTo(Math.sin(2) + 0.5, 12);
    expect(y.min).toBeCloseTo(-Math.sin(2) - 0.5, 12);
    expect(fittedYRange([f], 3)).toBeNull();
  });
});

describe("inspect mode", () => {
  const parabola = [-2, -1, 0, 1, 2, 3].map((x) => ({ x, y: x * x }));

  it("uses the nearest interior sample and the slope through its neighbours", () => {
    expect(inspectAt(parabola, 0.9)).toEqual({ index: 3, x: 1, y: 1, slope: 2 });
    // The end samples are never chosen.
    expect(inspectAt(parabola, -5)?.index).toBe(1);
    expect(inspectAt(parabola, 10)?.index).toBe(4);
  });

  it("has no slope when the neighbours share their x", () => {
    const pts = [{ x: 1, y: 0 }, { x: 1, y: 1 }, { x: 1, y: 2 }];
    expect(inspectAt(pts, 1)?.slope).toBeNull();
  });

  it("reads out f, the slope and the normal slope, ∞ for a flat tangent", () => {
    expect(readoutLines(1, 2, { index: 3, x: 1, y: 1, slope: 2 })).toEqual(["X: 1.0000 | Y: 2.0000", "f(x) = 1.0000 | f'(x) = 2.0000", "Normal Eğim = -0.5000"]);
    expect(readoutLines(0, 0, { index: 2, x: 0, y: 0, slope: 1e-6 })[2]).toBe("Normal Eğim = ∞");
    expect(readoutLines(0.5, -1, null)).toEqual(["X: 0.5000 | Y: -1.0000"]);
  });
});
