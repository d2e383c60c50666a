// The memory register M, kept in the interface's preference store across runs.
import { PREF_CALC_MEMORY, parseNumberPref, readPref, writePref } from "../../lib/prefs";

export type MemoryOp = "MC" | "MS" | "M+" | "M-";

export function loadMemory(): number {
  return parseNumberPref(readPref(PREF_CALC_MEMORY));
}

export function saveMemory(value: number): void {
  writePref(PREF_CALC_MEMORY, String(value));
}

/** The new value of M after an operation on the operand Z. */
export function applyMemory(op: MemoryOp, memory: number, operand: number): number {
  switch (op) {
    case "MC":
      return 0;
    case "MS":
      return operand;
    case "M+":
      return memory + operand;
    case "M-":
      return memory - operand;
  }
}
