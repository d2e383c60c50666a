// Progress arithmetic of an update download, fed with the update service's events.
import type { UpdateDownloadEvent } from "./desktopBridge";

export interface UpdateProgress {
  downloadedBytes: number;
  totalBytes: number;
  percent: number;
}

export const NO_PROGRESS: UpdateProgress = { downloadedBytes: 0, totalBytes: 0, percent: 0 };

export function nextProgress(state: UpdateProgress, event: UpdateDownloadEvent): UpdateProgress {
  switch (event.event) {
    case "Started":
      return { downloadedBytes: 0, totalBytes: Math.max(0, event.contentLength ?? 0), percent: 0 };
    case "Progress": {
      const downloadedBytes = state.downloadedBytes + event.chunkLength;
      const percent =
        state.totalBytes > 0
          ? Math.min(100, Math.round((downloadedBytes / state.totalBytes) * 100))
          : 0;
      return { ...state, downloadedBytes, percent };
    }
    case "Finished": {
      const total = state.totalBytes !== 0 ? state.totalBytes : state.downloadedBytes;
      return { downloadedBytes: total, totalBytes: total, percent: 100 };
    }
  }
}

/** A size as megabytes with one decimal ("12.3 MB"); nothing yet reads "0 MB". */
export function formatMegabytes(bytes: number): string {
  if (!(bytes > 0)) return "0 MB";
  return `${(bytes / 1048576).toFixed(1)} MB`;
}
