import { describe, expect, it } from "vitest";
import {
  animationYRange,
  axisLabels,
  fieldRange,
  frameInterval,
  legendLabels,
  nextFrame,
  normalise,
  parseHex,
  rampColor,
  type Rgb,
} from "./fieldPlot";

const BLUE: Rgb = [0, 0, 255];
const CYAN: Rgb = [0, 255, 255];
const GREEN: Rgb = [0, 255, 0];
const YELLOW: Rgb = [255, 255, 0];
const RED: Rgb = [255, 0, 0];
const RAMP = [BLUE, CYAN, GREEN, YELLOW, RED];

describe("heat-map colour ramp", () => {
  it.each([
    [0, BLUE],
    [0.125, [0, 128, 255]],
    [0.25, CYAN],
    [0.375, [0, 255, 128]],
    [0.5, GREEN],
    [0.625, [128, 255, 0]],
    [0.75, YELLOW],
    [0.875, [255, 128, 0]],
    [1, RED],
  ] as const)("v = %f gives %j", (v, expected) => {
    expect(rampColor(v, RAMP)).toEqual(expected);
  });

  it("takes the nearest end outside [0, 1] and blue for a value that is not a number", () => {
    expect(rampColor(-3, RAMP)).toEqual(BLUE);
    expect(rampColor(7, RAMP)).toEqual(RED);
    expect(rampColor(NaN, RAMP)).toEqual(BLUE);
  });

  it("reads the token colours", () => {
    expect(parseHex(" #1f4FFF ")).toEqual([31, 79, 255]);
    expect(parseHex("rgb(1,2,3)")).toEqual([0, 0, 0]);
  });
});

describe("field normalisation", () => {
  it("spans every snapshot, skipping values that are not finite", () => {
    const range = fieldRange([
      [0, 1, NaN],
      [-2, Infinity, 3],
    ]);
    expect(range).toEqual({ min: -2, max: 3 });
    expect(normalise(-2, range)).toBe(0);
    expect(normalise(3, range)).toBe(1);
    expect(normalise(0.5, range)).toBeCloseTo(0.5);
  });

  it("maps a flat field to 0 instead of dividing by zero", () => {
    const range = fieldRange([[4, 4, 4]]);
    expect(normalise(4, range)).toBe(0);
    expect(fieldRange([])).toEqual({ min: 0, max: 0 });
  });
});

describe("axis and legend labels", () => {
  it("gives six evenly spaced labels with the asked decimals", () => {
    expect(axisLabels(0, 1, 6, 2)).toEqual(["0.00", "0.20", "0.40", "0.60", "0.80", "1.00"]);
    expect(axisLabels(0, 0.2, 6, 3)).toEqual(["0.000", "0.040", "0.080", "0.120", "0.160", "0.200"]);
  });

  it("labels the legend with maximum, middle and minimum", () => {
    expect(legendLabels({ min: -1, max: 0.5 })).toEqual(["0.50", "-0.25", "-1.00"]);
  });
});

describe("animation", () => {
  it("widens the y range by max(0.05, 0.12 × span) on both sides", () => {
    const wide = animationYRange([[0, 10], [5, 2]]);
    expect(wide.min).toBeCloseTo(-1.2);
    expect(wide.max).toBeCloseTo(11.2);
    const flat = animationYRange([[1, 1]]);
    expect(flat.min).toBeCloseTo(0.95);
    expect(flat.max).toBeCloseTo(1.05);
  });

  it.each([
    [1, 45],
    [2, 23],
    [0.5, 90],
    [0.25, 180],
    [4, 16],
    [10, 16],
    [0, 45],
    [NaN, 45],
  ])("speed %f advances a frame every %i ms", (speed, ms) => {
    expect(frameInterval(speed)).toBe(ms);
  });

  it("wraps from the last snapshot to the first", () => {
    expect(nextFrame(0, 3)).toBe(1);
    expect(nextFrame(2, 3)).toBe(0);
    expect(nextFrame(5, 0)).toBe(0);
  });
});
