import { describe, expect, it } from "vitest";
import { directionFor, hessianRequest, nextVariableName, partialRequest, singleRequest, SINGLE_DEFAULTS, PARTIAL_DEFAULTS } from "./derivativeLogic";

describe("direction text", () => {
  it.each([
    ["1, 1", 2, [1, 1]],
    [" 3 ,-4 ", 2, [3, -4]],
    ["1, a", 2, undefined],
    ["1, 2, 3", 2, undefined],
    ["", 2, undefined],
    ["0.5,abc,2", 2, [0.5, 2]],
  ])("%j with %i variables sends %j", (text, count, expected) => {
    expect(directionFor(text, count)).toEqual(expected);
  });

  it("leaves the direction out of the request when it does not fit", () => {
    const req = partialRequest("x*y", "x", PARTIAL_DEFAULTS.variables, "1e-4", "1, a");
    expect("direction" in req).toBe(false);
    expect(partialRequest("x*y", "x", PARTIAL_DEFAULTS.variables, "1e-4", "1, 1").direction).toEqual([1, 1]);
  });
});

describe("new variable names", () => {
  it.each([
    [["x", "y"], "z"],
    [["X", "Y", "z"], "w"],
    [["y"], "x"],
    [["x", "y", "z", "w", "u", "v"], "v7"],
    [["a", "b", "c", "d", "e", "f", "g"], "x"],
  ])("after %j comes %s", (used, expected) => {
    expect(nextVariableName(used)).toBe(expected);
  });
});

describe("requests", () => {
  it("sends the documented defaults", () => {
    expect(singleRequest(SINGLE_DEFAULTS)).toEqual({
      expression: "sin(x) + x^3",
      variable: "x",
      x0: 1,
      order: 1,
      step_size: 1e-4,
      method: "central",
      accuracy_order: 4,
    });
    expect(partialRequest(PARTIAL_DEFAULTS.expression, "x", PARTIAL_DEFAULTS.variables, "1e-4", "1, 1")).toEqual({
      expression: "x^2 * y + sin(y)",
      target_var: "x",
      variables: [
        { name: "x", value: 2 },
        { name: "y", value: 1 },
      ],
      step_size: 1e-4,
      direction: [1, 1],
    });
    expect(hessianRequest("x*y", [{ name: " x ", value: "2" }], "1e-4")).toEqual({ expression: "x*y", variables: [{ name: "x", value: 2 }], step_size: 1e-4 });
  });
});
