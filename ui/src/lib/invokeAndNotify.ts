import { useAppStore } from "../store/appStore";
import { invoke } from "./invoke";

/** A success notification: title and optional message. */
export type SuccessNote = readonly [title: string, message?: string];

/**
 * Sends one command and tells the user how it went. `done` takes the answer in (sets the
 * screen's result) and names the success notification; a failure of the command or of `done`
 * is shown under `failure` with the engine's text.
 */
export async function invokeAndNotify<T>(
  command: string,
  args: Record<string, unknown>,
  failure: string,
  done: (answer: T) => SuccessNote,
): Promise<void> {
  const { addToast, notifyFailure } = useAppStore.getState();
  try {
    const answer = await invoke<T>(command, args);
    const [title, message] = done(answer);
    addToast("success", title, message);
  } catch (error) {
    notifyFailure(failure, error);
  }
}
