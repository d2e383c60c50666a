// At most one request in flight per key; while one runs, only the newest waiting request is
// kept, so fast panning or an animation never piles calls up. Answers arrive in the order the
// requests were sent, each newer than the one before.

export interface LatestQueue<K> {
  /** Runs `task` for `key` now or, if `key` is busy, after the running one (replacing any waiting task). */
  submit<R>(key: K, task: () => Promise<R>, onDone: (result: R) => void, onError: (error: unknown) => void): void;
  /** Drops the waiting task and ignores the answer of the running one. */
  cancel(key: K): void;
  busy(key: K): boolean;
}

interface Job {
  run: () => Promise<void>;
}

export function createLatestQueue<K>(): LatestQueue<K> {
  const running = new Set<K>();
  const waiting = new Map<K, Job>();
  const epochs = new Map<K, number>();

  const start = (key: K, job: Job) => {
    running.add(key);
    void job.run().finally(() => {
      running.delete(key);
      const next = waiting.get(key);
      if (next) {
        waiting.delete(key);
        start(key, next);
      }
    });
  };

  return {
    submit(key, task, onDone, onError) {
      const epoch = epochs.get(key) ?? 0;
      const job: Job = {
        run: async () => {
          try {
            const result = await task();
            if ((epochs.get(key) ?? 0) === epoch) onDone(result);
          } catch (error) {
            if ((epochs.get(key) ?? 0) === epoch) onError(error);
          }
        },
      };
      if (running.has(key)) waiting.set(key, job);
      else start(key, job);
    },
    cancel(key) {
      waiting.delete(key);
      epochs.set(key, (epochs.get(key) ?? 0) + 1);
    },
    busy: (key) => running.has(key),
  };
}
