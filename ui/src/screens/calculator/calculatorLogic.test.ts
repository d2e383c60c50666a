import { describe, expect, it } from "vitest";
import {
  ANGLE_CYCLE,
  deleteLast,
  insertKey,
  makeTapeEntry,
  memoryOperand,
  pushTape,
  recallStep,
  shownValue,
  TAPE_LIMIT,
  type EvaluateResult,
  type InputState,
} from "./calculatorLogic";
import { applyMemory } from "./memory";

const result = (over: Partial<EvaluateResult> = {}): EvaluateResult => ({
  result: 5,
  formatted: "5",
  fraction: "5",
  scientific: "5.000000 × 10^0",
  engineering: "5.000000 × 10^0",
  angle_mode: "degree",
  ...over,
});

const evaluated: InputState = { input: "2+3", justEvaluated: true, lastResult: result() };

describe("key insertion", () => {
  it.each(["+", "-", "*", "/", "^", "%"])("after an evaluation %s continues from the result", (op) => {
    expect(insertKey(evaluated, op)).toMatchObject({ input: `5${op}`, justEvaluated: false });
  });

  it("after an evaluation any other key starts over", () => {
    expect(insertKey(evaluated, "7").input).toBe("7");
    expect(insertKey(evaluated, "sin(").input).toBe("sin(");
  });

  it("continues from the formatted text whatever form is shown", () => {
    const third = { ...evaluated, lastResult: result({ formatted: "0.3333333333", fraction: "1/3" }) };
    expect(insertKey(third, "*").input).toBe("0.3333333333*");
  });

  it("appends while editing", () => {
    expect(insertKey({ input: "12", justEvaluated: false, lastResult: null }, "+").input).toBe("12+");
  });

  it("DEL removes one character, or clears right after an evaluation", () => {
    expect(deleteLast({ input: "sin(", justEvaluated: false, lastResult: null }).input).toBe("sin");
    expect(deleteLast(evaluated)).toEqual({ input: "", justEvaluated: false, lastResult: null });
  });
});

describe("display forms", () => {
  const third = result({ formatted: "0.3333333333", fraction: "1/3", scientific: "3.333333 × 10^-1", engineering: "333.333333 × 10^-3" });
  it.each([
    ["decimal", "0.3333333333"],
    ["fraction", "1/3"],
    ["scientific", "3.333333 × 10^-1"],
    ["engineering", "333.333333 × 10^-3"],
  ] as const)("%s shows %s", (form, shown) => {
    expect(shownValue(third, form, "ignored")).toBe(shown);
  });

  it("a missing fraction falls back to the decimal text; no result shows the display text", () => {
    expect(shownValue(result({ formatted: "3.1415926536", fraction: null }), "fraction", "")).toBe("3.1415926536");
    expect(shownValue(null, "scientific", "0")).toBe("0");
  });
});

describe("memory", () => {
  it("operates on the last result, else the display as a number, else 0", () => {
    expect(memoryOperand(result({ result: 2.5 }), "x")).toBe(2.5);
    expect(memoryOperand(null, "12.5")).toBe(12.5);
    expect(memoryOperand(null, "abc")).toBe(0);
    expect(memoryOperand(result({ result: null, formatted: "∞" }), "∞")).toBe(0);
  });

  it("MC, MS, M+ and M- give the new register value", () => {
    expect(applyMemory("MC", 7, 3)).toBe(0);
    expect(applyMemory("MS", 7, 3)).toBe(3);
    expect(applyMemory("M+", 7, 3)).toBe(10);
    expect(applyMemory("M-", 7, 3)).toBe(4);
  });
});

describe("tape", () => {
  it("keeps the newest 50 entries, newest first", () => {
    let tape = [] as ReturnType<typeof pushTape>;
    for (let i = 0; i < TAPE_LIMIT + 7; i++) tape = pushTape(tape, makeTapeEntry(`${i}`, result(), "12:00:00"));
    expect(tape).toHaveLength(TAPE_LIMIT);
    expect(tape[0]!.expression).toBe(`${TAPE_LIMIT + 6}`);
    expect(tape[TAPE_LIMIT - 1]!.expression).toBe("7");
  });

  it("records the angle mode in upper case and a 7-character id", () => {
    const entry = makeTapeEntry("sin(30)", result({ angle_mode: "gradian" }), "09:05:01");
    expect(entry.angleMode).toBe("GRADIAN");
    expect(entry.id).toMatch(/^[0-9a-z]{7}$/);
  });

  it("Up and Down walk through earlier inputs and back to the draft", () => {
    const tape = ["3", "2", "1"].map((e) => makeTapeEntry(e, result(), "t"));
    let cursor = -1;
    cursor = recallStep(tape, cursor, "older");
    expect(cursor).toBe(0);
    cursor = recallStep(tape, recallStep(tape, recallStep(tape, cursor, "older"), "older"), "older");
    expect(cursor).toBe(2); // stops at the oldest
    cursor = recallStep(tape, recallStep(tape, recallStep(tape, cursor, "newer"), "newer"), "newer");
    expect(cursor).toBe(-1); // back to the draft
  });
});

it("the angle button cycles radian → degree → gradian → radian", () => {
  expect([ANGLE_CYCLE.radian, ANGLE_CYCLE.degree, ANGLE_CYCLE.gradian]).toEqual(["degree", "gradian", "radian"]);
});
