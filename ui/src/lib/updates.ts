// The interface side of the update flow: asks the window's update service, which is absent
// in a browser (the check then reports "no update", as a failed check does).
import { desktopBridge, type UpdateDownloadEvent } from "./desktopBridge";
import { logError } from "./log";
import { NO_PROGRESS, nextProgress, type UpdateProgress } from "./updateProgress";

export const APP_VERSION = "4.0.0";
const DEFAULT_NOTES = "Performans iyileştirmeleri ve hata düzeltmeleri.";

export interface UpdateSummary {
  available: boolean;
  currentVersion: string;
  newVersion: string;
  notes: string;
  /** The update server could not be asked (offline or not answering). */
  failed?: boolean;
}

let pendingUpdate = false;

export function updateServerName(): string {
  return desktopBridge()?.updater?.endpoint ?? "Norva güncelleme sunucusu (HTTPS, imzalı paketler)";
}

function noUpdate(currentVersion?: string | null): UpdateSummary {
  return { available: false, currentVersion: currentVersion || APP_VERSION, newVersion: "", notes: "" };
}

export async function checkForUpdates(): Promise<UpdateSummary> {
  const updater = desktopBridge()?.updater;
  if (!updater) return noUpdate();
  try {
    const answer = await updater.check();
    if (!answer || !answer.available) {
      pendingUpdate = false;
      return noUpdate(answer?.currentVersion);
    }
    pendingUpdate = true;
    return {
      available: true,
      currentVersion: answer.currentVersion || APP_VERSION,
      newVersion: answer.version ?? "",
      notes: answer.body && answer.body.trim() !== "" ? answer.body : DEFAULT_NOTES,
    };
  } catch (error) {
    logError("Güncelleme kontrolü sırasında sunucuya ulaşılamadı (çevrimdışı veya askıda):", error);
    pendingUpdate = false;
    return { ...noUpdate(), failed: true };
  }
}

/** Downloads, installs and restarts; false when there turned out to be nothing to install. */
export async function downloadAndApplyUpdate(
  onProgress: (progress: UpdateProgress) => void,
): Promise<boolean> {
  const bridge = desktopBridge();
  if (!pendingUpdate) {
    const summary = await checkForUpdates();
    if (!summary.available) return false;
  }
  const updater = bridge?.updater;
  if (!updater) return false;
  let progress = NO_PROGRESS;
  try {
    await updater.downloadAndInstall((event: UpdateDownloadEvent) => {
      progress = nextProgress(progress, event);
      onProgress(progress);
    });
    pendingUpdate = false;
    await bridge?.restart?.();
    return true;
  } catch (error) {
    logError("Güncelleme indirme/kurma hatası:", error);
    throw error;
  }
}
