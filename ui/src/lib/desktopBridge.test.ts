import { describe, expect, it } from "vitest";
import { adaptWindowGlobal, toDownloadEvent, type NorvaWindowGlobal } from "./desktopBridge";

/** A window global that records what it was asked and answers from a table. */
function fakeGlobal(answers: Record<string, unknown>, events: unknown[] = []) {
  const asked: Array<[string, unknown]> = [];
  const global: NorvaWindowGlobal = {
    platform: "desktop",
    async invoke(name, args, onEvent) {
      asked.push([name, args]);
      events.forEach((event) => onEvent?.(event));
      return answers[name] ?? null;
    },
  };
  return { global, asked };
}

describe("desktop bridge adapter", () => {
  it("maps window operations and the opener to their operation names", async () => {
    const { global, asked } = fakeGlobal({ window_is_maximized: true });
    const bridge = adaptWindowGlobal(global);
    await bridge.window!.minimize();
    expect(await bridge.window!.isMaximized()).toBe(true);
    await bridge.openUrl!("https://example.org");
    expect(asked).toEqual([
      ["window_minimize", {}],
      ["window_is_maximized", {}],
      ["opener_open_url", { url: "https://example.org" }],
    ]);
  });

  it("renames the update check's fields", async () => {
    const { global } = fakeGlobal({
      updater_check: { available: true, current_version: "4.0.0", version: "4.1.0", notes: "n", pub_date: "d" },
    });
    expect(await adaptWindowGlobal(global).updater!.check()).toEqual({
      available: true, currentVersion: "4.0.0", version: "4.1.0", date: "d", body: "n",
    });
  });

  it("passes download events on in order, in the interface's shape", async () => {
    const raw = [
      { event: "Started", data: { content_length: null } },
      { event: "Progress", data: { chunk_length: 10 } },
      { event: "Unknown" },
      { event: "Finished" },
    ];
    const { global } = fakeGlobal({}, raw);
    const seen: unknown[] = [];
    await adaptWindowGlobal(global).updater!.downloadAndInstall((event) => seen.push(event));
    expect(seen).toEqual([
      { event: "Started", contentLength: null },
      { event: "Progress", chunkLength: 10 },
      { event: "Finished" },
    ]);
    expect(toDownloadEvent({ event: "Progress" })).toEqual({ event: "Progress", chunkLength: 0 });
  });
});
