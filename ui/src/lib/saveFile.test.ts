import { afterEach, describe, expect, it, vi } from "vitest";
import { adaptWindowGlobal, type NorvaWindowGlobal } from "./desktopBridge";
import { blobToBase64, plainMimeType, saveFile } from "./saveFile";

/** A desktop window whose save dialog answers `chosen` (null: the user cancelled). */
function desktopSaving(chosen: string | null) {
  const asked: Array<[string, unknown]> = [];
  const global: NorvaWindowGlobal = {
    platform: "desktop",
    async invoke(name, args) {
      asked.push([name, args]);
      return chosen;
    },
  };
  return { bridge: adaptWindowGlobal(global), asked };
}

afterEach(() => vi.unstubAllGlobals());

describe("saving a file", () => {
  it("hands the bytes, type and suggested name to the window's save dialog", async () => {
    const { bridge, asked } = desktopSaving("/home/u/İndirilenler/grafik.svg");
    const blob = new Blob(["<svg/>"], { type: "image/svg+xml;charset=utf-8" });
    expect(await saveFile(blob, "norva-calculator-grafik.svg", bridge)).toBe(true);
    expect(asked).toEqual([
      ["save_file", { suggested_name: "norva-calculator-grafik.svg", mime: "image/svg+xml", data_base64: btoa("<svg/>") }],
    ]);
  });

  it("reports a cancelled dialog", async () => {
    const { bridge } = desktopSaving(null);
    expect(await saveFile(new Blob(["x"]), "a.png", bridge)).toBe(false);
  });

  it("passes the window's refusal on", async () => {
    const bridge = adaptWindowGlobal({
      platform: "desktop",
      invoke: async () => Promise.reject(new Error("Dosya kaydedilemedi: /x")),
    });
    await expect(saveFile(new Blob(["x"]), "a.png", bridge)).rejects.toThrow("Dosya kaydedilemedi");
  });

  it("falls back to a browser download outside the window", async () => {
    const link = { href: "", download: "", click: vi.fn(), remove: vi.fn() };
    vi.stubGlobal("document", { createElement: () => link, body: { appendChild: vi.fn() } });
    expect(await saveFile(new Blob(["x"], { type: "image/png" }), "grafik.png", undefined)).toBe(true);
    expect(link.download).toBe("grafik.png");
    expect(link.href).toMatch(/^blob:/);
    expect(link.click).toHaveBeenCalledOnce();
  });

  it("encodes every byte value, also past one slice of the encoder", async () => {
    const bytes = new Uint8Array(0x8000 * 2 + 3).map((_, i) => (i * 7) % 256);
    expect(await blobToBase64(new Blob([bytes]))).toBe(Buffer.from(bytes).toString("base64"));
  });

  it.each([
    ["text/csv;charset=utf-8", "text/csv"],
    ["IMAGE/PNG", "image/png"],
    ["", "application/octet-stream"],
  ])("type %j is sent as %j", (type, mime) => {
    expect(plainMimeType(new Blob([], { type }))).toBe(mime);
  });
});
