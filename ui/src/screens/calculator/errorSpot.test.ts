import { describe, expect, it } from "vitest";
import { errorSpot, errorSpotLabel, isParseFailure } from "./errorSpot";

describe("the spot where reading stopped", () => {
  it.each([
    ["2+*3", 2, { before: "2+", spot: "*", after: "3", position: 3 }],
    ["1+", 2, { before: "1+", spot: "", after: "", position: 3 }],
    // π and · are one UTF-16 unit each; the column counts units.
    ["π·π÷÷2", 4, { before: "π·π÷", spot: "÷", after: "2", position: 5 }],
    // 𝑥 is two units: the column after it is 3, and the position counts it as one character.
    ["a𝑥+*", 4, { before: "a𝑥+", spot: "*", after: "", position: 4 }],
  ])("%s at column %d", (text, column, expected) => {
    expect(errorSpot(text, column)).toEqual(expected);
  });

  it("keeps a surrogate pair whole when the column falls inside it", () => {
    expect(errorSpot("1+𝑥", 3)).toEqual({ before: "1+", spot: "𝑥", after: "", position: 3 });
  });

  it("clamps a column past the end to the end", () => {
    expect(errorSpot("1+", 9)).toMatchObject({ before: "1+", spot: "" });
  });

  it.each([null, undefined, -1, 1.5])("has no spot for the column %s", (column) => {
    expect(errorSpot("1+", column)).toBeNull();
  });

  it("says where in words", () => {
    expect(errorSpotLabel(errorSpot("2+*3", 2)!)).toBe("Okuma 3. karakterde durdu: *");
    expect(errorSpotLabel(errorSpot("1+", 2)!)).toBe("İfade burada eksik kaldı (sonunda)");
  });

  it("is asked for only when the text could not be read", () => {
    expect(isParseFailure("Matematiksel İfade Ayrıştırma Hatası: Beklenmeyen sembol: '*'")).toBe(true);
    expect(isParseFailure("Sıfıra Bölme veya Tanımsız Değer Hatası: Sıfıra bölme hatası tespit edildi")).toBe(false);
  });
});
