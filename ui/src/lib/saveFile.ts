// The one way the interface hands a file it made (a picture, a report) to the user: the
// desktop window's save dialog inside the window, a browser download everywhere else.
import { desktopBridge, type NorvaDesktopBridge } from "./desktopBridge";

/** The blob's type without parameters ("text/csv;charset=utf-8" -> "text/csv"). */
export function plainMimeType(blob: Blob): string {
  const type = blob.type.split(";")[0]!.trim().toLowerCase();
  return type.length > 0 ? type : "application/octet-stream";
}

/** Standard base64 of the blob's bytes. */
export async function blobToBase64(blob: Blob): Promise<string> {
  const bytes = new Uint8Array(await blob.arrayBuffer());
  // In slices: one huge argument list would overflow the call stack.
  const SLICE = 0x8000;
  let binary = "";
  for (let at = 0; at < bytes.length; at += SLICE) {
    binary += String.fromCharCode(...bytes.subarray(at, at + SLICE));
  }
  return btoa(binary);
}

function downloadInBrowser(blob: Blob, name: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/**
 * Offers `blob` to the user under the suggested `name`. Resolves false when the user
 * cancelled the desktop save dialog, true otherwise (a browser download cannot tell).
 */
export async function saveFile(
  blob: Blob,
  name: string,
  bridge: NorvaDesktopBridge | undefined = desktopBridge(),
): Promise<boolean> {
  if (bridge?.saveFile) {
    const saved = await bridge.saveFile(name, plainMimeType(blob), await blobToBase64(blob));
    return saved !== null;
  }
  downloadInBrowser(blob, name);
  return true;
}
