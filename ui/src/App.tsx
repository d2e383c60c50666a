import { useEffect } from "react";
import { onConnectionChange } from "./lib/invoke";
import { ALT_DIGIT_SCREENS, screenEntry } from "./screens/registry";
import { CommandPalette } from "./shell/palette/CommandPalette";
import { Sidebar } from "./shell/Sidebar";
import { TitleBar } from "./shell/TitleBar";
import { Toasts } from "./shell/Toasts";
import { UpdateBanner } from "./shell/UpdateBanner";
import { UpdateDialog } from "./shell/UpdateDialog";
import { useStartupUpdateCheck } from "./shell/updateFlow";
import { useAppStore } from "./store/appStore";

/** Window-wide keys: Ctrl+K for the palette, Alt+digit for the screens, no context menu. */
function useGlobalKeys() {
  useEffect(() => {
    const onKeyDown = (e: KeyboardEvent) => {
      const store = useAppStore.getState();
      if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "k") {
        e.preventDefault();
        store.toggleCommandPalette();
        return;
      }
      if (e.altKey && !e.ctrlKey && !e.metaKey) {
        const digit = /^Digit(\d)$/.exec(e.code)?.[1] ?? (/^\d$/.test(e.key) ? e.key : undefined);
        const target = digit !== undefined ? ALT_DIGIT_SCREENS[digit] : undefined;
        if (target) {
          e.preventDefault();
          store.setActiveTab(target);
        }
      }
    };
    const onContextMenu = (e: MouseEvent) => e.preventDefault();
    window.addEventListener("keydown", onKeyDown);
    window.addEventListener("contextmenu", onContextMenu);
    return () => {
      window.removeEventListener("keydown", onKeyDown);
      window.removeEventListener("contextmenu", onContextMenu);
    };
  }, []);
}

/** One notice when the program stops answering, one when it answers again. */
function useConnectionWatcher() {
  useEffect(() => {
    let offline = false;
    return onConnectionChange((online) => {
      if (online === !offline) return;
      offline = !online;
      const { addToast } = useAppStore.getState();
      if (offline) {
        addToast("error", "Bağlantı Kesildi", "Hesaplama sunucusuna ulaşılamıyor. Program kapanmış olabilir; yeniden başlatıp sayfayı yenileyin.");
      } else {
        addToast("success", "Bağlantı Yeniden Kuruldu", "Hesaplama sunucusu yeniden yanıt veriyor.");
      }
    });
  }, []);
}

export function App() {
  const activeTab = useAppStore((s) => s.activeTab);
  const ActiveScreen = screenEntry(activeTab).component;
  useGlobalKeys();
  useConnectionWatcher();
  useStartupUpdateCheck();

  return (
    <div className="app">
      <TitleBar />
      <UpdateBanner />
      <div className="app__body">
        <Sidebar />
        <main className="app__main" id="main">
          <ActiveScreen key={activeTab} />
        </main>
      </div>
      <CommandPalette />
      <UpdateDialog />
      <Toasts />
    </div>
  );
}
