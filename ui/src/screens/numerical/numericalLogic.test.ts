import { describe, expect, it } from "vitest";
import { INTEGRAL_DEFAULTS, ROOT_DEFAULTS, integralRequest, rootPlotRange, rootRequest } from "./numericalLogic";

describe("root requests", () => {
  it("Newton sends no b", () => {
    expect(rootRequest(ROOT_DEFAULTS)).toEqual({ expression: "cos(x) - x", variable: "x", method: "newton", a: -3, tolerance: 1e-8, max_iterations: 100 });
  });

  it.each(["bisection", "secant", "regula_falsi", "scan_all"] as const)("%s sends b", (method) => {
    expect(rootRequest({ ...ROOT_DEFAULTS, method }).b).toBe(3);
  });

  it("plots the interval, or around the start and a converged Newton root", () => {
    expect(rootPlotRange("bisection", -3, 3, 0.7)).toEqual([-3, 3]);
    expect(rootPlotRange("newton", -3, 3, 0.7)).toEqual([-5, 2.7]);
    expect(rootPlotRange("newton", 1, 3, null)).toEqual([-3, 5]);
  });
});

it("the integral defaults are sent as documented", () => {
  expect(integralRequest(INTEGRAL_DEFAULTS)).toEqual({ expression: "exp(-x^2)", variable: "x", a: 0, b: 1, intervals: 120, method: "gauss" });
});
