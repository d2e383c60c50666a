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
  /** Asks where to save the file; resolves with the saved path, or null when cancelled. */
  saveFile?(suggestedName: string, mime: string, dataBase64: string): Promise<string | null>;
}

/**
 * The global the desktop window installs: one invoke for commands and platform operations
 * alike; progress events of an operation arrive through onEvent.
 */
export interface NorvaWindowGlobal {
  platform: "desktop";
  invoke(name: string, args?: Record<string, unknown>, onEvent?: (event: unknown) => void): Promise<unknown>;
}

declare global {
  interface Window {
    __NORVA__?: NorvaWindowGlobal;
  }
}

interface RawDownloadEvent {
  event: string;
  data?: { content_length?: number | null; chunk_length?: number };
}

/** The window's download events in the interface's shape; unknown events are dropped. */
export function toDownloadEvent(raw: RawDownloadEvent): UpdateDownloadEvent | undefined {
  switch (raw.event) {
    case "Started":
      return { event: "Started", contentLength: raw.data?.content_length ?? null };
    case "Progress":
      return { event: "Progress", chunkLength: raw.data?.chunk_length ?? 0 };
    case "Finished":
      return { event: "Finished" };
    default:
      return undefined;
  }
}

interface RawCheckAnswer {
  available: boolean;
  current_version?: string | null;
  version?: string | null;
  notes?: string | null;
  pub_date?: string | null;
}

/** The interface's view of the window's bridge: platform operations as named methods. */
export function adaptWindowGlobal(raw: NorvaWindowGlobal): NorvaDesktopBridge {
  const call = (name: string, args: Record<string, unknown> = {}) => raw.invoke(name, args);
  return {
    invoke: (name, args) => call(name, args),
    window: {
      minimize: async () => void (await call("window_minimize")),
      toggleMaximize: async () => void (await call("window_toggle_maximize")),
      isMaximized: async () => Boolean(await call("window_is_maximized")),
      close: async () => void (await call("window_close")),
      startDragging: async () => void (await call("window_start_drag")),
    },
    openUrl: async (url) => void (await call("opener_open_url", { url })),
    updater: {
      async check() {
        const answer = (await call("updater_check")) as RawCheckAnswer | null;
        if (!answer) return null;
        return {
          available: answer.available,
          currentVersion: answer.current_version ?? null,
          version: answer.version ?? null,
          date: answer.pub_date ?? null,
          body: answer.notes ?? null,
        };
      },
      async downloadAndInstall(onEvent) {
        await raw.invoke("updater_download_and_install", {}, (event) => {
          const adapted = toDownloadEvent(event as RawDownloadEvent);
          if (adapted) onEvent(adapted);
        });
      },
    },
    restart: async () => void (await call("process_restart")),
    saveFile: async (suggestedName, mime, dataBase64) => {
      const saved = await call("save_file", { suggested_name: suggestedName, mime, data_base64: dataBase64 });
      return typeof saved === "string" ? saved : null;
    },
  };
}

let adapted: { raw: NorvaWindowGlobal; bridge: NorvaDesktopBridge } | undefined;

export function desktopBridge(): NorvaDesktopBridge | undefined {
  if (typeof window === "undefined") return undefined;
  const raw = window.__NORVA__;
  if (!raw || typeof raw.invoke !== "function") return undefined;
  if (adapted?.raw !== raw) adapted = { raw, bridge: adaptWindowGlobal(raw) };
  return adapted.bridge;
}
