import { describe, expect, it } from "vitest";
import { countingRequest, plotFields, polarMessage, specialRequest, stringsRequest } from "./combinatoricsLogic";

describe("fields sent", () => {
  it.each([
    ["combination", true],
    ["permutation", true],
    ["factorial", false],
    ["catalan", false],
    ["pascal", false],
  ] as const)("%s sends r: %s", (op, withR) => {
    const req = countingRequest(op, "8", "3");
    expect("r" in req).toBe(withR);
    expect(req.n).toBe(8);
  });

  it.each([
    ["log_b", true, false],
    ["beta", true, false],
    ["erf", false, false],
    ["gamma", false, false],
    ["legendre", false, true],
  ] as const)("%s sends y: %s, n: %s", (fn, withY, withN) => {
    const req = specialRequest(fn, 2.5, 2, 3);
    expect("y" in req).toBe(withY);
    expect("n" in req).toBe(withN);
  });

  it("strings ask for pages of 120 and never a negative page", () => {
    expect(stringsRequest("ABCD", "", "3", 0)).toEqual({ alphabet: "ABCD", prefix: "", length: 3, page: 0, page_size: 120 });
    expect(stringsRequest("AB", "A", "2", -1).page).toBe(0);
  });
});

describe("special-function plot", () => {
  it.each([
    ["legendre", -1, 1],
    ["gamma", 0.15, 4],
    ["log_b", 0.15, 4],
    ["erf", -4, 4],
    ["bessel_j0", -4, 4],
  ] as const)("%s asks for 81 points from %d to %d", (fn, lo, hi) => {
    expect(plotFields(fn)).toEqual({ plot_from: lo, plot_to: hi, plot_samples: 81 });
  });
});

it("polar message rounds r to 4 and θ to 2 decimals", () => {
  expect(polarMessage(5, 53.130102354)).toBe("r = 5.0000, θ = 53.13°");
});
