// The interface's own small key-value store. Reads and writes never fail visibly: a store
// that refuses yields the default and forgets the write.
import { logWarn } from "./log";

export const PREF_AUTO_UPDATE = "norva_auto_update_on_startup";
export const PREF_CALC_MEMORY = "norva_calc_memory";

export function readPref(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch (error) {
    logWarn("Tercih okunamadı:", error);
    return null;
  }
}

export function writePref(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch (error) {
    logWarn("Tercih yazılamadı:", error);
  }
}

/** "true"/"false"; anything else (absent, unreadable) is the default. */
export function parseBoolPref(text: string | null, fallback: boolean): boolean {
  if (text === "true") return true;
  if (text === "false") return false;
  return fallback;
}

/** A number written by writePref; absent or not a number reads as 0. */
export function parseNumberPref(text: string | null): number {
  if (text === null || text.trim() === "") return 0;
  const value = Number(text);
  return Number.isFinite(value) ? value : 0;
}
