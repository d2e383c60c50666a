// The desktop window's bridge, when the page runs inside it. This file is the only place
// that knows its shape; everything else goes through invoke.ts and platform.ts.

/** Events of an update download, as the window's update service reports them. */
export type UpdateDownloadEvent =
  | { event: "Started"; contentLength?: number | null }
  | { event: "Progress"; chunkLength: number }
  | { event: "Finished" };

/** What the update service answers to a check. */
export interface UpdateCheckAnswer {
  available: boolean;
  currentVersion?: string | null;
  version?: string | null;
  date?: string | null;
  body?: string | null;
}

export interface NorvaDesktopBridge {
  invoke(name: string, args?: Record<string, unknown>): Promise<unknown>;
  window?: {
    minimize(): Promise<void> | void;
    toggleMaximize(): Promise<void> | void;
    isMaximized(): Promise<boolean> | boolean;
    close(): Promise<void> | void;
    startDragging(): Promise<void> | void;
  };
  openUrl?(target: string): Promise<void> | void;
  updater?: {
    endpoint?: string;
    check(): Promise<UpdateCheckAnswer | null>;
    downloadAndInstall(onEvent: (event: UpdateDownloadEvent) => void): Promise<void>;
  };
  restart?(): Promise<void> | void;
}

declare global {
  interface Window {
    __NORVA__?: NorvaDesktopBridge;
  }
}

export function desktopBridge(): NorvaDesktopBridge | undefined {
  return typeof window === "undefined" ? undefined : window.__NORVA__;
}
