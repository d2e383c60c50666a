import { useEffect, useRef, useState } from "react";
import { useAppStore } from "../store/appStore";
import { ConnectionLostError, failureText } from "./invoke";
import { FormStop } from "./formStop";
import { singleFlight } from "./singleFlight";

/** Why the last run failed: shown in the screen's result area, with the field at fault. */
export interface RunFailure {
  title: string;
  message: string;
  field?: string;
}

/** The notification of a finished run: title, message, and "info" for a result that only half succeeded. */
export type RunNote = readonly [title: string, message?: string, type?: "success" | "info"];

export interface RunnerOptions<T> {
  /** Sends the request and takes the answer in; resolves with the success notification. */
  task: (input: T) => Promise<RunNote | void>;
  /** The failure notification's title (a FormStop brings its own), fixed or by input. */
  failure: string | ((input: T) => string);
  /** Runs the task once with this input when the screen opens, without any notification. */
  runOnOpen?: T;
}

export interface Runner<T> {
  busy: boolean;
  /** The last run's failure, until a run succeeds. */
  failure: RunFailure | null;
  /** Starts the task unless one is running (then nothing is sent). */
  run: (input: T) => Promise<boolean>;
  /** Whether the last failure names this field: the field to mark invalid. */
  atFault: (field: string) => boolean;
}

export function describeFailure(error: unknown, title: string): RunFailure {
  if (error instanceof FormStop) return { title: error.title, message: error.message, field: error.field };
  return { title, message: failureText(error) };
}

/**
 * One run of a laboratory's task: the success notified unless `quiet`, a failure notified
 * unless `quiet` (or the connection is lost, which the frame reports once) and returned.
 */
export async function runOnce<T>(options: Pick<RunnerOptions<T>, "task" | "failure">, input: T, quiet: boolean): Promise<RunFailure | null> {
  const { addToast } = useAppStore.getState();
  try {
    const note = await options.task(input);
    if (note && !quiet) addToast(note[2] ?? "success", note[0], note[1]);
    return null;
  } catch (error) {
    const described = describeFailure(error, typeof options.failure === "function" ? options.failure(input) : options.failure);
    if (!quiet && !(error instanceof ConnectionLostError)) addToast("error", described.title, described.message);
    return described;
  }
}

/**
 * A laboratory's runner: one request at a time, the success or failure notified, the failure
 * kept for the result area. A run the screen starts by itself on opening stays quiet.
 */
export function useRunner<T>(options: RunnerOptions<T>): Runner<T> {
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<RunFailure | null>(null);
  const optionsRef = useRef(options);
  optionsRef.current = options;

  const [start] = useState(() =>
    singleFlight<{ input: T; quiet: boolean }>(async ({ input, quiet }) => {
      setFailure(await runOnce(optionsRef.current, input, quiet));
    }, setBusy),
  );

  const opened = useRef(false);
  useEffect(() => {
    if (opened.current) return;
    opened.current = true;
    const initial = optionsRef.current.runOnOpen;
    if (initial !== undefined) void start({ input: initial, quiet: true });
  }, [start]);

  const [run] = useState(() => (input: T) => start({ input, quiet: false }));
  return { busy, failure, run, atFault: (field) => failure?.field === field };
}
