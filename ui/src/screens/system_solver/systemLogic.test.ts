import { describe, expect, it } from "vitest";
import { SYSTEM_DEFAULTS, checkSystem, nextUnknown, outcomeTitle } from "./systemLogic";

describe("system rows", () => {
  it.each([
    [["x", "y"], "z"],
    [["Z", "X", "y"], "w"],
    [["x", "y", "z", "w", "u", "v"], "x7"],
  ])("after %j the new row is named %s", (used, name) => {
    expect(nextUnknown(used)).toBe(name);
  });

  it("sends the defaults as documented", () => {
    expect(checkSystem(SYSTEM_DEFAULTS, "gauss_jordan", "1e-8", "80")).toEqual({
      ok: true,
      req: { equations: ["2*x + y = 5", "x - y = 1"], variables: ["x", "y"], initial_guesses: [0, 0], method: "gauss_jordan", tolerance: 1e-8, max_iterations: 80 },
    });
  });

  it("stops at the first blank equation before looking at names, counting from 1", () => {
    const rows = [
      { equation: "x = 1", variable: "", guess: "0" },
      { equation: "   ", variable: "y", guess: "0" },
    ];
    expect(checkSystem(rows, "newton", "1e-8", "80")).toEqual({ ok: false, title: "Eksik Denklem", message: "2. denklem boş bırakılamaz." });
    rows[1]!.equation = "y = 2";
    expect(checkSystem(rows, "newton", "1e-8", "80")).toEqual({ ok: false, title: "Eksik Değişken", message: "1. değişken adı boş bırakılamaz." });
  });

  it.each([
    [true, false, "Sistem Başarıyla Çözüldü"],
    [false, true, "Çözüm Bulunamadı"],
    [false, false, "Maksimum İterasyona Ulaşıldı"],
  ])("titles the outcome (converged %s, stalled %s) as %s", (converged, stalled, title) => {
    expect(outcomeTitle({ converged, stalled })).toBe(title);
  });
});
