import { describe, expect, it } from "vitest";
import { formatNumber, formatScientific } from "./format";

describe("formatNumber", () => {
  it.each([
    [null, "—"],
    [undefined, "—"],
    [Number.NaN, "NaN"],
    [Infinity, "∞"],
    [-Infinity, "-∞"],
    [0.1 + 0.2, "0.3"],
    [Math.PI, "3.14159265359"],
    [-2.5e-20, "-2.5e-20"],
    [123456789012345, "123456789012000"],
  ])("%s → %s", (v, text) => expect(formatNumber(v)).toBe(text));
});

describe("formatScientific", () => {
  it("keeps the mantissa digits and names missing and infinite values", () => {
    expect(formatScientific(12345.678)).toBe("1.2346e+4");
    expect(formatScientific(null)).toBe("—");
    expect(formatScientific(-Infinity)).toBe("-∞");
  });
});
