import { describe, expect, it } from "vitest";
import { SINGLE_ODE_DEFAULTS, SYSTEM_ODE_DEFAULTS, clampSteps, directionSegments, odeTableText, singleOdeRequest, systemOdeRequest } from "./odeLogic";

describe("step counts", () => {
  it.each([
    ["0", 50],
    ["abc", 50],
    ["", 50],
    ["1", 2],
    ["2.4", 2],
    ["49.6", 50],
    ["-7", 2],
    ["999999", 50000],
  ])("single ODE: %j becomes %i", (text, steps) => {
    expect(clampSteps(text, 2, 50000, 50)).toBe(steps);
  });

  it("the single ODE divides the span by the clamped count", () => {
    const r = singleOdeRequest({ ...SINGLE_ODE_DEFAULTS, steps: "0" });
    expect(r.ok && r.req.step_size).toBeCloseTo(2 / 50, 15);
    const one = singleOdeRequest({ ...SINGLE_ODE_DEFAULTS, steps: "1" });
    expect(one.ok && one.req.step_size).toBe(1);
  });

  it("the system clamps to 10..50000 with 300 as the fallback", () => {
    const step = (steps: string) => {
      const r = systemOdeRequest({ ...SYSTEM_ODE_DEFAULTS, steps });
      return r.ok ? 15 / (r.req.step_size as number) : NaN;
    };
    expect(step("0")).toBeCloseTo(300, 9);
    expect(step("x")).toBeCloseTo(300, 9);
    expect(step("3")).toBeCloseTo(10, 9);
  });
});

describe("intervals", () => {
  it.each([["2", "2"], ["1", "0"]])("single ODE with t0 %s and end %s stops", (t0, tEnd) => {
    expect(singleOdeRequest({ ...SINGLE_ODE_DEFAULTS, t0, tEnd })).toEqual({ ok: false, title: "Geçersiz Aralık", message: "x_son değeri x₀ başlangıç değerinden büyük olmalıdır." });
    expect(systemOdeRequest({ ...SYSTEM_ODE_DEFAULTS, t0, tEnd })).toEqual({ ok: false, title: "Geçersiz Zaman Aralığı", message: "t_son > t₀ olmalıdır." });
  });
});

describe("requests", () => {
  it("single ODE defaults", () => {
    expect(singleOdeRequest(SINGLE_ODE_DEFAULTS)).toEqual({
      ok: true,
      req: { expression: "x + y", var_t: "x", var_y: "y", t0: 0, y0: 1, t_end: 2, step_size: 0.04, method: "rk4" },
    });
  });

  it("system defaults carry the first `dimension` equations and the phase pair", () => {
    const r = systemOdeRequest(SYSTEM_ODE_DEFAULTS);
    expect(r).toEqual({
      ok: true,
      req: {
        expr_f: "y2",
        expr_g: "-y1",
        var_t: "t",
        var_x: "y1",
        var_y: "y2",
        t0: 0,
        x0: 1,
        y0: 0,
        t_end: 15,
        step_size: 0.05,
        equations: ["y2", "-y1"],
        var_names: ["y1", "y2"],
        initial_values: [1, 0],
        method: "rk4",
        phase_x_idx: 0,
        phase_y_idx: 1,
      },
    });
  });

  it("a one-equation system fills expr_g and y0 with 0", () => {
    const r = systemOdeRequest({ ...SYSTEM_ODE_DEFAULTS, dimension: 1, phaseY: 0 });
    expect(r.ok && [r.req.expr_g, r.req.y0, r.req.var_names]).toEqual(["0", 0, ["y1"]]);
  });
});

describe("copied table", () => {
  it("writes a header and fixed decimals, an absent slope as 0", () => {
    expect(
      odeTableText([
        { t: 0, y: 1, dydx: 1 },
        { t: 0.04, y: 1.0416213, dydx: null },
      ]),
    ).toBe("i\tx_i\ty_i\tdy/dx\n0\t0.000000\t1.00000000\t1.00000000\n1\t0.040000\t1.04162130\t0.00000000");
  });
});

describe("phase portrait direction field", () => {
  it("centres a segment on each moving arrow, scaled to the grid cell of each axis", () => {
    const arrows = [
      { x: 0, y: 0, dx: 1, dy: 0 },
      { x: 2, y: 0, dx: 0, dy: 0 }, // at rest: no segment
      { x: 0, y: 10, dx: 0.6, dy: -0.8 },
      { x: 2, y: 10, dx: 0, dy: 1 },
    ];
    // Cells are 2 wide and 10 high, so the half-lengths are 0.5 and 2.5.
    expect(directionSegments(arrows)).toEqual([
      { x: -0.5, y: 0 }, { x: 0.5, y: 0 }, { x: 0, y: null },
      { x: 0 - 0.6 * 0.5, y: 10 + 0.8 * 2.5 }, { x: 0 + 0.6 * 0.5, y: 10 - 0.8 * 2.5 }, { x: 0, y: null },
      { x: 2, y: 10 - 2.5 }, { x: 2, y: 10 + 2.5 }, { x: 2, y: null },
    ]);
  });

  it("draws nothing for an empty field", () => {
    expect(directionSegments([])).toEqual([]);
  });
});
