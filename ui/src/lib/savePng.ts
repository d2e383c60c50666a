// Saving a drawn chart as a PNG file named after its title.
import { saveFile } from "./saveFile";

/** Every character outside A–Z, a–z, 0–9, _ and - becomes _; "grafik" without a title. */
export function pngFileName(title: string | undefined): string {
  const base = title && title.length > 0 ? title.replace(/[^A-Za-z0-9_-]/g, "_") : "grafik";
  return `${base}.png`;
}

/**
 * Offers the canvas's pixels (device resolution) as a PNG file; resolves with the file name,
 * or undefined when the user cancelled.
 */
export async function saveCanvasPng(canvas: HTMLCanvasElement, title: string | undefined): Promise<string | undefined> {
  const name = pngFileName(title);
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/png"));
  if (!blob) throw new Error("Grafik görüntüsü oluşturulamadı.");
  return (await saveFile(blob, name)) ? name : undefined;
}
