import { describe, expect, it } from "vitest";
import { looksLikeFormula, paletteResults, PALETTE_ITEMS, QUICK_CATEGORY } from "./paletteItems";

const ids = (query: string) => paletteResults(query).map((i) => i.id);

describe("command palette filtering", () => {
  it("puts the three quick actions before the module entries for a formula", () => {
    const results = paletteResults("  x^2 ");
    expect(results.slice(0, 3).map((i) => i.category)).toEqual([QUICK_CATEGORY, QUICK_CATEGORY, QUICK_CATEGORY]);
    expect(results[0]!.title).toBe('"x^2" fonksiyonunu 2D Grafikte Çiz');
    expect(results[1]!.title).toBe('"x^2" fonksiyonunun Türevini & Teğetini Al');
    expect(results[2]!.title).toBe('"x^2 = 0" denkleminin Köklerini & İntegralini Bul');
    expect(results.slice(3).every((i) => i.category !== QUICK_CATEGORY)).toBe(true);
    expect(results.map((i) => i.action)).toContainEqual({ kind: "root", expression: "x^2" });
  });

  it.each([
    ["ab", false],
    ["x", false], // one character is not enough
    ["X+", true],
    ["3*4", true],
    ["(1", true],
    ["SIN", true],
    ["cosh", true],
    ["sinus", false], // a word that only starts with a function name
    ["ln 2", true],
  ])("quick actions for %j: %s", (query, expected) => {
    expect(looksLikeFormula(query.trim())).toBe(expected);
    expect(paletteResults(query).some((i) => i.category === QUICK_CATEGORY)).toBe(expected);
  });

  it("keeps items whose title, subtitle or category contains the query, case-insensitively", () => {
    expect(ids("sistem")).toEqual(["nav-sys", "nav-ode", "nav-hist", "nav-settings"]); // "Sistem ODE" in a subtitle
    expect(ids("SVD")).toEqual(["nav-matrix"]);
    expect(ids("turing")).toEqual(["nav-ode"]);
    expect(ids("")).toEqual(PALETTE_ITEMS.map((i) => i.id));
    expect(ids("zzz")).toEqual([]);
  });

  it("lists the Alt shortcuts that the keyboard handler implements", () => {
    const shortcut = Object.fromEntries(PALETTE_ITEMS.map((i) => [i.id, i.shortcut]));
    expect(shortcut["nav-ode"]).toBe("Alt+6");
    expect(shortcut["nav-settings"]).toBeUndefined();
  });
});
