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
  const platform = {
    window_minimize: () => calls.push("minimize"),
    window_toggle_maximize: () => { maximized = !maximized; calls.push("toggleMaximize"); return maximized; },
    window_is_maximized: () => maximized,
    window_close: () => calls.push("close"),
    window_start_drag: () => calls.push("drag"),
    updater_check: () => ({ available: true, current_version: "4.0.0", version: "4.1.0", notes: "", pub_date: null }),
    async updater_download_and_install(onEvent) {
      onEvent({ event: "Started", data: { content_length: 2 * 1048576 } });
      onEvent({ event: "Progress", data: { chunk_length: 1048576 } });
      ${options.failDownload ? 'throw new Error("imza doğrulanamadı");' : ""}
      await finished;
      onEvent({ event: "Progress", data: { chunk_length: 1048576 } });
      onEvent({ event: "Finished" });
      return null;
    },
    // A real restart never returns to the page.
    process_restart: () => { calls.push("restart"); return new Promise(() => {}); },
  };
  // The same shape as the window's global: platform operations and commands through one invoke.
  window.__NORVA__ = {
    platform: "desktop",
    async invoke(name, args, onEvent) {
      if (platform[name]) return platform[name](onEvent);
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
  };
})();
`;
