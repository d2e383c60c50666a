// Saving a drawn chart as a PNG file named after its title.

/** Every character outside A–Z, a–z, 0–9, _ and - becomes _; "grafik" without a title. */
export function pngFileName(title: string | undefined): string {
  const base = title && title.length > 0 ? title.replace(/[^A-Za-z0-9_-]/g, "_") : "grafik";
  return `${base}.png`;
}

/** Offers the canvas's pixels (device resolution) as a download; resolves with the file name. */
export function saveCanvasPng(canvas: HTMLCanvasElement, title: string | undefined): Promise<string> {
  const name = pngFileName(title);
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => {
      if (!blob) {
        reject(new Error("Grafik görüntüsü oluşturulamadı."));
        return;
      }
      const url = URL.createObjectURL(blob);
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 0);
      resolve(name);
    }, "image/png");
  });
}
