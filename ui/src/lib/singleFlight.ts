/**
 * Runs at most one task at a time: a call while one is out is refused (resolves false)
 * instead of queued, and `onBusy` hears each start and end.
 */
export function singleFlight<T>(task: (input: T) => Promise<void>, onBusy: (busy: boolean) => void) {
  let running = false;
  return async (input: T): Promise<boolean> => {
    if (running) return false;
    running = true;
    onBusy(true);
    try {
      await task(input);
    } finally {
      running = false;
      onBusy(false);
    }
    return true;
  };
}
