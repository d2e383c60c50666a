import { afterEach, describe, expect, it } from "vitest";
import { useAppStore } from "../store/appStore";
import { FormStop } from "./formStop";
import { CommandError, ConnectionLostError } from "./invoke";
import { runOnce } from "./useRunner";

const toasts = () => useAppStore.getState().toasts.map(({ type, title, message }) => ({ type, title, message }));

describe("runOnce", () => {
  afterEach(() => useAppStore.setState({ toasts: [] }));

  it("announces the note a task returns, as success or as info", async () => {
    expect(await runOnce({ task: async () => ["ODE Çözüldü", "y(1) = 2"], failure: "ODE Çözüm Hatası" }, 0, false)).toBeNull();
    await runOnce({ task: async () => ["Yakınsama Uyarısı", "50 iterasyon", "info"], failure: "x" }, 0, false);
    expect(toasts()).toEqual([
      { type: "success", title: "ODE Çözüldü", message: "y(1) = 2" },
      { type: "info", title: "Yakınsama Uyarısı", message: "50 iterasyon" },
    ]);
  });

  it("returns the engine's failure for the result area and notifies it under the screen's title", async () => {
    const failure = await runOnce({ task: () => Promise.reject(new CommandError("Tanım Kümesi Hatası: ln(-1)")), failure: (n: number) => `Hata ${n}` }, 7, false);
    expect(failure).toEqual({ title: "Hata 7", message: "Tanım Kümesi Hatası: ln(-1)" });
    expect(toasts()).toEqual([{ type: "error", title: "Hata 7", message: "Tanım Kümesi Hatası: ln(-1)" }]);
  });

  it("keeps a refused form's own title and the field at fault", async () => {
    const failure = await runOnce({ task: () => Promise.reject(new FormStop("Eksik Değer", "b: Bu alan boş bırakılamaz.", "b")), failure: "İntegral Hatası" }, 0, false);
    expect(failure).toEqual({ title: "Eksik Değer", message: "b: Bu alan boş bırakılamaz.", field: "b" });
  });

  it("stays silent when quiet (the run a screen starts on opening) but still reports the failure", async () => {
    expect(await runOnce({ task: async () => ["PDE Çözüldü"], failure: "x" }, 0, true)).toBeNull();
    expect(await runOnce({ task: () => Promise.reject(new CommandError("kötü")), failure: "PDE Çözüm Hatası" }, 0, true)).toEqual({ title: "PDE Çözüm Hatası", message: "kötü" });
    expect(toasts()).toEqual([]);
  });

  it("leaves a lost connection to the frame's own notice", async () => {
    const failure = await runOnce({ task: () => Promise.reject(new ConnectionLostError()), failure: "Hata" }, 0, false);
    expect(failure?.title).toBe("Hata");
    expect(toasts()).toEqual([]);
  });
});
