import { describe, expect, it } from "vitest";
import { singleFlight } from "./singleFlight";

describe("one request at a time", () => {
  it("refuses a second run while the first is out, and runs again afterwards", async () => {
    const started: number[] = [];
    const busy: boolean[] = [];
    let finish = () => {};
    const run = singleFlight<number>(
      (n) => {
        started.push(n);
        return new Promise<void>((resolve) => (finish = resolve));
      },
      (b) => busy.push(b),
    );
    const first = run(1);
    expect(await run(2)).toBe(false);
    finish();
    expect(await first).toBe(true);
    const third = run(3);
    finish();
    expect(await third).toBe(true);
    expect(started).toEqual([1, 3]);
    expect(busy).toEqual([true, false, true, false]);
  });

  it("a failing task clears the flag", async () => {
    const busy: boolean[] = [];
    const run = singleFlight<void>(() => Promise.reject(new Error("x")), (b) => busy.push(b));
    await expect(run()).rejects.toThrow("x");
    expect(busy).toEqual([true, false]);
  });
});
