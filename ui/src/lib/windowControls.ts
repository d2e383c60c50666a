// Window operations of the desktop frame. In a browser there is no window to drive: every
// operation is absent and the frame hides its buttons.
import { desktopBridge } from "./desktopBridge";
import { logWarn } from "./log";

export function hasWindowControls(): boolean {
  return desktopBridge()?.window !== undefined;
}

async function run<T>(label: string, op: () => Promise<T> | T, fallback: T): Promise<T> {
  try {
    return await op();
  } catch (error) {
    logWarn(`Pencere işlemi başarısız (${label}):`, error);
    return fallback;
  }
}

export const windowControls = {
  minimize: () => run("minimize", () => desktopBridge()?.window?.minimize(), undefined),
  toggleMaximize: () => run("maximize", () => desktopBridge()?.window?.toggleMaximize(), undefined),
  isMaximized: () =>
    run("isMaximized", async () => Boolean(await desktopBridge()?.window?.isMaximized()), false),
  close: () => run("close", () => desktopBridge()?.window?.close(), undefined),
  startDragging: () => run("drag", () => desktopBridge()?.window?.startDragging(), undefined),
};
