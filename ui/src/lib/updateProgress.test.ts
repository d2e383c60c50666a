import { describe, expect, it } from "vitest";
import type { UpdateDownloadEvent } from "./desktopBridge";
import { formatMegabytes, NO_PROGRESS, nextProgress } from "./updateProgress";

const run = (events: UpdateDownloadEvent[]) => {
  const seen = [] as ReturnType<typeof nextProgress>[];
  let state = NO_PROGRESS;
  for (const e of events) seen.push((state = nextProgress(state, e)));
  return seen;
};

describe("update download progress", () => {
  it("counts chunks against the announced length, rounding and capping at 100", () => {
    const seen = run([
      { event: "Started", contentLength: 1000 },
      { event: "Progress", chunkLength: 333 },
      { event: "Progress", chunkLength: 672 },
      { event: "Finished" },
    ]);
    expect(seen.map((s) => s.percent)).toEqual([0, 33, 100, 100]);
    expect(seen[2]).toEqual({ downloadedBytes: 1005, totalBytes: 1000, percent: 100 });
    expect(seen[3]).toEqual({ downloadedBytes: 1000, totalBytes: 1000, percent: 100 });
  });

  it("without a length stays at 0 % until finished, then reports what arrived", () => {
    const seen = run([
      { event: "Started", contentLength: null },
      { event: "Progress", chunkLength: 4096 },
      { event: "Progress", chunkLength: 4096 },
      { event: "Finished" },
    ]);
    expect(seen.map((s) => s.percent)).toEqual([0, 0, 0, 100]);
    expect(seen[3]).toEqual({ downloadedBytes: 8192, totalBytes: 8192, percent: 100 });
  });

  it("shows sizes in megabytes with one decimal", () => {
    expect(formatMegabytes(0)).toBe("0 MB");
    expect(formatMegabytes(-5)).toBe("0 MB");
    expect(formatMegabytes(1048576 * 12.34)).toBe("12.3 MB");
    expect(formatMegabytes(52429)).toBe("0.1 MB");
  });
});
