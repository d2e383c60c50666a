import { useState } from "react";
import { singleFlight } from "./singleFlight";

/**
 * A per-screen busy flag: `run` starts a task only while none is running, so a second click
 * (or Enter) during a request sends nothing.
 */
export function useBusy() {
  const [busy, setBusy] = useState(false);
  const [run] = useState(() => singleFlight<() => Promise<void>>((task) => task(), setBusy));
  return { busy, run };
}
