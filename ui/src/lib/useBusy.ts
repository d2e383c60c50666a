import { useCallback, useRef, useState } from "react";

/**
 * A per-screen busy flag: `run` starts a task only while none is running, so a second click
 * (or Enter) during a request sends nothing.
 */
export function useBusy() {
  const [busy, setBusy] = useState(false);
  const running = useRef(false);
  const run = useCallback(async (task: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      await task();
    } finally {
      running.current = false;
      setBusy(false);
    }
  }, []);
  return { busy, run };
}

/** A number typed in a form field; NaN for blank or malformed text. */
export function numberOf(text: string): number {
  return text.trim() === "" ? NaN : Number(text.replace(",", "."));
}
