import { useEffect, useRef, useState } from "react";
import { singleFlight } from "../../lib/singleFlight";

/**
 * The busy flag of a form that sends one request at a time: `run` refuses to start while a
 * request is out, and the task runs once with `initial` when the screen opens.
 */
export function useBusyRunner<T>(task: (input: T) => Promise<void>, initial: T) {
  const [busy, setBusy] = useState(false);
  const taskRef = useRef(task);
  taskRef.current = task;
  const [run] = useState(() => singleFlight<T>((input) => taskRef.current(input), setBusy));
  const opened = useRef(false);

  useEffect(() => {
    if (opened.current) return;
    opened.current = true;
    void run(initial);
    // Only on opening: later changes of `initial` are the user's edits.
  }, [run]);

  return { busy, run };
}
