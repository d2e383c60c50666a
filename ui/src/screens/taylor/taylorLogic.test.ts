import { describe, expect, it } from "vitest";
import { MULTI_TAYLOR_DEFAULTS, SINGLE_TAYLOR_DEFAULTS, multiTaylorRequest, polynomialText, singleTaylorRequest } from "./taylorLogic";

const texts = {
  polynomial_plain: "x - x^3/6",
  polynomial_formatted: "x - 0.166667x^3",
  polynomial_fraction: "x - (1/6)x^3",
  polynomial_factorial: "x - x^3/3!",
  polynomial_latex: "x - \\frac{1}{6}x^{3}",
};

describe("polynomial forms", () => {
  it.each([
    ["fraction", texts.polynomial_fraction],
    ["factorial", texts.polynomial_factorial],
    ["latex", texts.polynomial_latex],
    ["formatted", texts.polynomial_formatted],
  ] as const)("%s shows its own text", (form, expected) => {
    expect(polynomialText(texts, form)).toBe(expected);
  });

  it.each([
    ["fraction", texts.polynomial_formatted],
    ["factorial", texts.polynomial_formatted],
    ["latex", texts.polynomial_plain],
  ] as const)("an empty %s text falls back", (form, expected) => {
    const empty = { ...texts, polynomial_fraction: "", polynomial_factorial: "", polynomial_latex: "" };
    expect(polynomialText(empty, form)).toBe(expected);
  });
});

describe("requests", () => {
  it("sends the documented defaults", () => {
    expect(singleTaylorRequest(SINGLE_TAYLOR_DEFAULTS)).toEqual({
      expression: "sin(x)",
      variable: "x",
      center: 0,
      degree: 5,
      range_min: -5,
      range_max: 5,
      num_points: 160,
      test_x: 0.5,
    });
    expect(multiTaylorRequest(MULTI_TAYLOR_DEFAULTS)).toEqual({
      expression: "exp(x) * sin(y)",
      var_x: "x",
      var_y: "y",
      center_x: 0,
      center_y: 0,
      degree: 3,
      test_x: 0.2,
      test_y: 0.3,
    });
  });

  it.each(["", "  ", "abc"])("leaves out a test point typed as %j", (text) => {
    expect("test_x" in singleTaylorRequest({ ...SINGLE_TAYLOR_DEFAULTS, testX: text })).toBe(false);
    const multi = multiTaylorRequest({ ...MULTI_TAYLOR_DEFAULTS, testY: text });
    expect("test_y" in multi).toBe(false);
    expect(multi.test_x).toBe(0.2);
  });
});
