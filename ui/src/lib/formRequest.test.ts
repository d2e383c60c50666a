import { describe, expect, it } from "vitest";
import { formRequest, optionalNumber, snakeCase } from "./formRequest";

describe("formRequest", () => {
  it.each([
    ["x0", "x0"],
    ["stepSize", "step_size"],
    ["maxIterations", "max_iterations"],
    ["centerX", "center_x"],
  ])("names %s as %s", (key, expected) => {
    expect(snakeCase(key)).toBe(expected);
  });

  it("reads each field by its rule and sends the rest as text", () => {
    const form = { expression: " sin(x) ", x0: "1.5", order: "2.6", testX: "0.25", testY: "", b: "3" };
    expect(formRequest(form, { x0: "number", order: "whole", testX: "optional", testY: "optional", b: "skip" })).toEqual({
      expression: " sin(x) ",
      x0: 1.5,
      order: 3,
      test_x: 0.25,
    });
  });

  it.each(["", "  ", "abc", "1/0"])("leaves out an optional number typed as %j", (text) => {
    expect(optionalNumber(text)).toBeUndefined();
    expect("t" in formRequest<Record<string, unknown>>({ t: text }, { t: "optional" })).toBe(false);
  });

  it("keeps a number that is not one as NaN for the engine to refuse", () => {
    expect(formRequest<{ a: number }>({ a: "abc" }, { a: "number" }).a).toBeNaN();
  });
});
