// The calculator's rules that do not need the engine: key insertion, display forms, memory
// and the tape.
import { randomId } from "../../lib/ids";
import type { CommandResult } from "../../api/commands";

export type AngleMode = "radian" | "degree" | "gradian";
export type DisplayForm = "decimal" | "fraction" | "scientific" | "engineering";

/** The calculator's answer; `result` is null when the value is not finite (the texts say "inf"). */
export type EvaluateResult = Omit<CommandResult<"evaluate_expression">, "result"> & { result: number | null };

export interface TapeEntry {
  id: string;
  expression: string;
  formatted: string;
  fraction: string | null;
  scientific: string;
  engineering: string;
  result: number | null;
  angleMode: string;
  time: string;
}

export const TAPE_LIMIT = 50;
export const OPERATOR_KEYS = ["+", "-", "*", "/", "^", "%"] as const;

export interface InputState {
  input: string;
  justEvaluated: boolean;
  lastResult: EvaluateResult | null;
}

/**
 * Inserts a key's text. Right after an evaluation an operator continues from the result's
 * formatted text, and any other key starts over.
 */
/** A key typed right after a result that continues from it (as the operator keys do). */
export function continuesFromResult(key: string): boolean {
  return (OPERATOR_KEYS as readonly string[]).includes(key);
}

export function insertKey(state: InputState, text: string): InputState {
  if (state.justEvaluated) {
    const isOperator = (OPERATOR_KEYS as readonly string[]).includes(text);
    const input = isOperator && state.lastResult ? state.lastResult.formatted + text : text;
    return { ...state, input, justEvaluated: false };
  }
  return { ...state, input: state.input + text };
}

/** DEL: removes the last character, or clears everything right after an evaluation. */
export function deleteLast(state: InputState): InputState {
  if (state.justEvaluated) return { input: "", justEvaluated: false, lastResult: null };
  return { ...state, input: state.input.slice(0, -1) };
}

export function shownValue(result: EvaluateResult | null, form: DisplayForm, displayText: string): string {
  if (!result) return displayText;
  switch (form) {
    case "fraction":
      return result.fraction && result.fraction !== "" ? result.fraction : result.formatted;
    case "scientific":
      return result.scientific;
    case "engineering":
      return result.engineering;
    case "decimal":
      return result.formatted;
  }
}

export const ANGLE_CYCLE: Record<AngleMode, AngleMode> = { radian: "degree", degree: "gradian", gradian: "radian" };
export const ANGLE_SHORT: Record<AngleMode, string> = { radian: "RAD", degree: "DEG", gradian: "GRAD" };
export const ANGLE_NOTICE: Record<AngleMode, string> = {
  degree: "DEG (Derece) aktif - sin(30) = 0.5",
  gradian: "GRAD (Gradian) aktif - sin(50) = √2/2",
  radian: "RAD (Radyan) aktif - sin(π/6) = 0.5",
};

/** The number memory operations act on: the last result, else the display read as a number, else 0. */
export function memoryOperand(result: EvaluateResult | null, displayText: string): number {
  if (result && result.result !== null && Number.isFinite(result.result)) return result.result;
  const fromDisplay = Number(displayText);
  return displayText.trim() !== "" && Number.isFinite(fromDisplay) ? fromDisplay : 0;
}

/** A number as the memory line and MR show it: plain decimal, no exponent for usual sizes. */
export function memoryText(value: number): string {
  return String(value);
}

export function pushTape(tape: readonly TapeEntry[], entry: TapeEntry): TapeEntry[] {
  return [entry, ...tape].slice(0, TAPE_LIMIT);
}

export function makeTapeEntry(expression: string, result: EvaluateResult, time: string): TapeEntry {
  return {
    id: randomId(),
    expression,
    formatted: result.formatted,
    fraction: result.fraction,
    scientific: result.scientific,
    engineering: result.engineering,
    result: result.result,
    angleMode: result.angle_mode.toLocaleUpperCase("en-US"),
    time,
  };
}

/**
 * Up/Down in the input walks through earlier inputs of the tape (newest first). `cursor` is
 * -1 while editing fresh text; the draft is restored when walking back past the newest.
 */
export function recallStep(
  tape: readonly TapeEntry[],
  cursor: number,
  direction: "older" | "newer",
): number {
  if (direction === "older") return Math.min(cursor + 1, tape.length - 1);
  return Math.max(cursor - 1, -1);
}
