import { useCallback, useEffect, useRef, useState } from "react";

/**
 * The busy flag of a form that sends one request at a time: `run` refuses to start while a
 * request is out, and the task runs once when the screen opens.
 */
export function useBusyRunner<T>(task: (input: T) => Promise<void>, initial: T) {
  const [busy, setBusy] = useState(false);
  const busyRef = useRef(false);
  const opened = useRef(false);
  const taskRef = useRef(task);
  taskRef.current = task;

  const run = useCallback(async (input: T) => {
    if (busyRef.current) return;
    busyRef.current = true;
    setBusy(true);
    try {
      await taskRef.current(input);
    } finally {
      busyRef.current = false;
      setBusy(false);
    }
  }, []);

  useEffect(() => {
    if (opened.current) return;
    opened.current = true;
    void run(initial);
    // Only on opening: later changes of `initial` are the user's edits.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [run]);

  return { busy, run };
}
