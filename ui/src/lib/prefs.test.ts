import { expect, it } from "vitest";
import { parseBoolPref, parseNumberPref, readPref } from "./prefs";

it.each([
  [null, 0],
  ["", 0],
  ["  ", 0],
  ["abc", 0],
  ["NaN", 0],
  ["Infinity", 0],
  ["42", 42],
  ["-0.125", -0.125],
  ["1e-7", 1e-7],
])("the memory preference %j reads as %d", (text, value) => {
  expect(parseNumberPref(text)).toBe(value);
});

it.each([
  [null, true],
  ["true", true],
  ["false", false],
  ["FALSE", true],
  ["0", true],
])("the auto-update preference %j reads as %s", (text, value) => {
  expect(parseBoolPref(text, true)).toBe(value);
});

it("a store that cannot be read yields nothing instead of failing", () => {
  expect(readPref("norva_calc_memory")).toBeNull(); // no window here: the access throws inside
});
