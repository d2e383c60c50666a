// A stand-in for the desktop window's bridge, injected into the page before its scripts.
// The stand-in forwards commands to `serve` and records window and update calls in
// window.__calls; the download waits for window.__finishDownload() (or fails on request).
export const bridgeScript = (options: { autoUpdate?: "false"; failDownload?: boolean }) => `
(() => {
  const token = new URLSearchParams(location.search).get("token") || sessionStorage.getItem("norva_serve_token");
  ${options.autoUpdate ? `localStorage.setItem("norva_auto_update_on_startup", "${options.autoUpdate}");` : ""}
  const calls = (window.__calls = []);
  let maximized = false;
  let finish;
  const finished = new Promise((r) => (finish = r));
  window.__finishDownload = () => finish();
  window.__NORVA__ = {
    async invoke(name, args) {
      calls.push("invoke:" + name);
      const r = await fetch("./api/invoke/" + name, {
        method: "POST",
        headers: { "Content-Type": "application/json", "X-Norva-Token": token },
        body: JSON.stringify(args || {}),
      });
      const body = await r.json();
      if (!r.ok) throw body;
      return body;
    },
    window: {
      minimize: () => calls.push("minimize"),
      toggleMaximize: () => { maximized = !maximized; calls.push("toggleMaximize"); },
      isMaximized: async () => maximized,
      close: () => calls.push("close"),
      startDragging: () => calls.push("drag"),
    },
    updater: {
      endpoint: "https://guncelleme.norva.invalid/latest.json",
      check: async () => ({ available: true, currentVersion: "4.0.0", version: "4.1.0", body: "" }),
      async downloadAndInstall(onEvent) {
        onEvent({ event: "Started", contentLength: 2 * 1048576 });
        onEvent({ event: "Progress", chunkLength: 1048576 });
        ${options.failDownload ? 'throw new Error("imza doğrulanamadı");' : ""}
        await finished;
        onEvent({ event: "Progress", chunkLength: 1048576 });
        onEvent({ event: "Finished" });
      },
    },
    // A real restart never returns to the page.
    restart: () => { calls.push("restart"); return new Promise(() => {}); },
  };
})();
`;
