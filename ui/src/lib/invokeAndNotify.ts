import type { CommandArgs, CommandName, CommandResult } from "../api/commands";
import { useAppStore } from "../store/appStore";
import { invoke, type InvokeArgs } from "./invoke";

/** A success notification: title and optional message. */
export type SuccessNote = readonly [title: string, message?: string];

/**
 * Sends one command and tells the user how it went. `done` takes the answer in (sets the
 * screen's result) and names the success notification; a failure of the command or of `done`
 * is shown under `failure` with the engine's text. Resolves with whether it succeeded.
 */
export async function invokeAndNotify<N extends CommandName>(
  command: N,
  args: CommandArgs<N>,
  failure: string,
  done: (answer: CommandResult<N>) => SuccessNote,
): Promise<boolean> {
  const { addToast, notifyFailure } = useAppStore.getState();
  try {
    const answer = await invoke(command, ...([args] as InvokeArgs<N>));
    const [title, message] = done(answer);
    addToast("success", title, message);
    return true;
  } catch (error) {
    notifyFailure(failure, error);
    return false;
  }
}
