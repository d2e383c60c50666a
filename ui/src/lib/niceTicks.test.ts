import { describe, expect, it } from "vitest";
import { niceTickStep, niceTicks, tickLabel } from "./niceTicks";

/** True when v is 1, 2 or 5 times a power of ten. */
function isOneTwoFive(v: number): boolean {
  const power = 10 ** Math.floor(Math.log10(v) + 1e-9);
  return [1, 2, 5, 10].some((m) => Math.abs(v / power - m) < 1e-9);
}

describe("niceTicks", () => {
  it.each([
    [-10, 10, 11, [-10, -8, -6, -4, -2, 0, 2, 4, 6, 8, 10]],
    [-377.7, 62.7, 10, [-350, -300, -250, -200, -150, -100, -50, 0, 50]],
    [0.1, 0.35, 6, [0.1, 0.15, 0.2, 0.25, 0.3, 0.35]],
    [-0.3, 0.3, 7, [-0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3]],
    [999_000, 1_001_000, 3, [999_000, 1_000_000, 1_001_000]],
  ])("ticks of [%d, %d] with at most %d", (min, max, count, expected) => {
    expect(niceTicks(min, max, count)).toEqual(expected);
  });

  it("chooses the smallest 1-2-5 step that fits, for ranges of every scale", () => {
    let seed = 7;
    const random = () => ((seed = (seed * 16807) % 2147483647) / 2147483647);
    for (let n = 0; n < 500; n++) {
      const scale = 10 ** (Math.floor(random() * 16) - 8);
      const min = (random() - 0.7) * 100 * scale;
      const max = min + (0.01 + random() * 50) * scale;
      const count = 2 + Math.floor(random() * 14);
      const step = niceTickStep(min, max, count);
      const ticks = niceTicks(min, max, count);
      expect(isOneTwoFive(step)).toBe(true);
      expect(ticks.length).toBeLessThanOrEqual(count);
      expect(ticks.length).toBeGreaterThan(0);
      for (const t of ticks) {
        expect(t).toBeGreaterThanOrEqual(min - step * 1e-6);
        expect(t).toBeLessThanOrEqual(max + step * 1e-6);
        expect(Math.abs(t / step - Math.round(t / step))).toBeLessThan(1e-6);
      }
      // The next smaller 1-2-5 step would put too many ticks on the range.
      const mantissa = Math.round(step / 10 ** Math.floor(Math.log10(step) + 1e-9));
      const smaller = step * (mantissa === 5 ? 0.4 : 0.5);
      const finer = Math.floor(max / smaller + 1e-9) - Math.ceil(min / smaller - 1e-9) + 1;
      expect(finer).toBeGreaterThan(count);
    }
  });

  it("gives nothing for an empty, reversed or infinite range", () => {
    expect(niceTicks(1, 1, 10)).toEqual([]);
    expect(niceTicks(2, 1, 10)).toEqual([]);
    expect(niceTicks(0, Infinity, 10)).toEqual([]);
    expect(niceTicks(NaN, 1, 10)).toEqual([]);
  });
});

describe("tickLabel", () => {
  it.each([
    [0, 1, "0"],
    [-350, 50, "-350"],
    [0.15, 0.05, "0.15"],
    [-0.2, 0.1, "-0.2"],
    [3, 1, "3"],
    [2_000_000, 1_000_000, "2e6"],
    [-0.00003, 0.00001, "-3e-5"],
    [1.2e-5, 2e-6, "1.2e-5"],
  ])("%d on a step of %d reads %s", (value, step, text) => {
    expect(tickLabel(value, step)).toBe(text);
  });
});

describe("niceTicks for the analysis charts (at most count + 1 ticks for count intervals)", () => {
  it.each([
    [0, 10, 5, [0, 2, 4, 6, 8, 10]],
    [-3.7, 4.2, 8, [-3, -2, -1, 0, 1, 2, 3, 4]],
    [0.15, 4, 8, [0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4]],
    [-1, 1, 4, [-1, -0.5, 0, 0.5, 1]],
    [0.1, 0.3, 5, [0.1, 0.15, 0.2, 0.25, 0.3]],
    [-12345, 98765, 6, [0, 20000, 40000, 60000, 80000]],
  ])("[%d, %d] in at most %d steps", (min, max, count, expected) => {
    expect(niceTicks(min, max, count + 1)).toEqual(expected);
  });

  it("every step is 1, 2 or 5 times a power of ten", () => {
    for (const span of [0.003, 0.7, 3, 17, 420, 9e6]) {
      const step = niceTickStep(0, span, 7);
      expect(isOneTwoFive(step)).toBe(true);
      expect(span / step).toBeLessThanOrEqual(6 + 1e-9);
    }
  });
});

describe("tickLabel of the analysis charts", () => {
  it.each([
    [0.5, 0.5, "0.5"],
    [0.25, 0.05, "0.25"],
    [-2, 1, "-2"],
    [20000, 20000, "20000"],
    [-0.0000001, 0.5, "0.0"],
  ])("%d with step %d → %s", (v, step, text) => expect(tickLabel(v, step)).toBe(text));
});
