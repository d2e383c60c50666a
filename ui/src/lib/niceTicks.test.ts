import { describe, expect, it } from "vitest";
import { niceStep, niceTicks, tickLabel } from "./niceTicks";

describe("niceTicks", () => {
  it.each([
    [0, 10, 5, [0, 2, 4, 6, 8, 10]],
    [-3.7, 4.2, 8, [-3, -2, -1, 0, 1, 2, 3, 4]],
    [0.15, 4, 8, [0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4]],
    [-1, 1, 4, [-1, -0.5, 0, 0.5, 1]],
    [0.1, 0.3, 5, [0.1, 0.15, 0.2, 0.25, 0.3]],
    [-12345, 98765, 6, [0, 20000, 40000, 60000, 80000]],
  ])("[%d, %d] in at most %d steps", (min, max, count, expected) => {
    expect(niceTicks(min, max, count)).toEqual(expected);
  });

  it("every step is 1, 2 or 5 times a power of ten", () => {
    for (const span of [0.003, 0.7, 3, 17, 420, 9e6]) {
      const step = niceStep(span, 6);
      const mantissa = step / 10 ** Math.floor(Math.log10(step) + 1e-12);
      expect([1, 2, 5, 10].some((m) => Math.abs(mantissa - m) < 1e-9)).toBe(true);
      expect(span / step).toBeLessThanOrEqual(6 + 1e-9);
    }
  });

  it("has no ticks for an empty or broken range", () => {
    expect(niceTicks(1, 1, 5)).toEqual([]);
    expect(niceTicks(0, Number.NaN, 5)).toEqual([]);
  });
});

describe("tickLabel", () => {
  it.each([
    [0.5, 0.5, "0.5"],
    [0.25, 0.05, "0.25"],
    [-2, 1, "-2"],
    [20000, 20000, "20000"],
    [-0.0000001, 0.5, "0.0"],
  ])("%d with step %d → %s", (v, step, text) => expect(tickLabel(v, step)).toBe(text));
});
