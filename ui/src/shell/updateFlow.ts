// The start-up update check and the install action shared by the dialog and the auto update.
import { useEffect } from "react";
import { failureText } from "../lib/invoke";
import { logError } from "../lib/log";
import { NO_PROGRESS } from "../lib/updateProgress";
import { checkForUpdates, downloadAndApplyUpdate } from "../lib/updates";
import { useAppStore } from "../store/appStore";

export const STARTUP_CHECK_DELAY_MS = 1500;

async function install(): Promise<void> {
  const store = useAppStore.getState();
  store.setUpdateProgress(NO_PROGRESS);
  store.setUpdating(true);
  await downloadAndApplyUpdate((progress) => useAppStore.getState().setUpdateProgress(progress));
}

/** The dialog's "update now": shows a failure in the dialog and as a notification. */
export async function installFromDialog(): Promise<void> {
  const store = useAppStore.getState();
  store.setUpdateError(null);
  try {
    await install();
  } catch (error) {
    const text = failureText(error);
    store.setUpdateError(text);
    store.addToast("error", "Güncelleme Hatası", "Paket indirilirken sunucu bağlantısı kesildi veya doğrulama başarısız oldu.");
  } finally {
    useAppStore.getState().setUpdating(false);
  }
}

export async function startupUpdateCheck(): Promise<void> {
  try {
    const summary = await checkForUpdates();
    if (!summary.available) return;
    const store = useAppStore.getState();
    store.setUpdateInfo(summary);
    if (store.autoUpdateOnStartup) {
      store.setUpdateModalOpen(true);
      try {
        await install();
      } catch (error) {
        logError("Otomatik güncelleme indirilemedi:", error);
      } finally {
        useAppStore.getState().setUpdating(false);
      }
    } else {
      store.setShowUpdateBanner(true);
      store.addToast(
        "info",
        "Yeni Güncelleme Mevcut",
        `v${summary.newVersion} sürümü yayınlandı. Sürüm notlarını görmek için bildirime tıklayın.`,
        () => useAppStore.getState().setUpdateModalOpen(true),
      );
    }
  } catch (error) {
    logError("Başlangıç güncelleme denetimi yapılamadı:", error);
  }
}

/** Schedules the one start-up check; leaving the page first cancels it. */
export function useStartupUpdateCheck(): void {
  useEffect(() => {
    const timer = setTimeout(() => void startupUpdateCheck(), STARTUP_CHECK_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);
}
