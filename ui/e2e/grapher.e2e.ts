// The graph studio against a real `serve`: curves and their marks, the points tab, the
// geometry tools, export, the hand-over from the palette and the 3D mode.
import { readFileSync } from "node:fs";
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import type { Harness } from "./harness";
import { shareHarness } from "./shareHarness";

let h: Harness;
let page: Page;

shareHarness(async (started) => {
  h = started;
  page = started.page;
  await h.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: h.origin });
  await page.keyboard.press("Alt+9");
  await page.getByRole("heading", { name: "Grafik Çizici & Geometri" }).waitFor();
});
afterAll(() => {
  expect(h?.pageErrors ?? []).toEqual([]);
});

const status = () => page.getByTestId("graph-status");
const canvas = () => page.locator("canvas.chart-canvas--graph");
const tab = (name: string) => page.getByRole("tab", { name });
const button = (name: string) => page.getByRole("button", { name, exact: true });

async function startOver() {
  await tab("Eğriler").click();
  await button("Tümünü Temizle").click();
  await expect.poll(() => status().textContent()).toBe("✓ Tüm eğriler temizlendi");
}

async function addCurve(expression: string) {
  const input = page.getByLabel("y = f(x)");
  await input.fill(expression);
  await input.press("Enter");
  await expect.poll(() => status().textContent()).toBe(`✓ Eğri eklendi: y = ${expression}`);
}

/** How many geometry-tool lines the canvas shows (they are drawn in the geometry colour). */
async function geometryLinesDrawn(): Promise<number> {
  await page.mouse.move(0, 0);
  const svg = await exportedSvg();
  return (svg.match(/<path [^>]*stroke="#f8fafc" stroke-width="1.8"/g) ?? []).length;
}

/** The current drawing, through the SVG export (the same scene the canvas paints). */
async function exportedSvg(): Promise<string> {
  const download = page.waitForEvent("download");
  await button("SVG").click();
  const file = await download;
  expect(file.suggestedFilename()).toBe("norva-calculator-grafik.svg");
  return readFileSync((await file.path())!, "utf8");
}

describe("graph studio", () => {
  it("draws 1 / (x^2 - 4) as three branches with two dashed asymptotes", async () => {
    await startOver();
    await button("1 / (x^2 - 4)").click();
    await expect.poll(() => status().textContent()).toBe("✓ Eğri eklendi: y = 1 / (x^2 - 4)");
    await page.mouse.move(0, 0);
    const svg = await exportedSvg();
    // The first layer is the first palette colour at the layer width; asymptotes are dashed.
    const branches = svg.match(/<path [^>]*stroke="#0ea5e9" stroke-width="2.2"[^>]*\/>/g) ?? [];
    expect(branches).toHaveLength(3);
    const asymptotes = svg.match(/<path [^>]*stroke="#f43f5e"[^>]*stroke-dasharray[^>]*\/>/g) ?? [];
    expect(asymptotes).toHaveLength(2);
    // The asymptotes stand near x = ±2 on the default view (800 px of canvas per 20 units).
    const width = Number(/<svg [^>]*width="([\d.]+)"/.exec(svg)![1]);
    const xs = asymptotes.map((p) => Number(/d="M([-\d.]+) /.exec(p)![1])).sort((a, b) => a - b);
    expect(xs[0]! / width).toBeCloseTo(8 / 20, 2);
    expect(xs[1]! / width).toBeCloseTo(12 / 20, 2);
  });

  it("lists the critical points of x^2 - 1 with their types and focuses one", async () => {
    await startOver();
    await addCurve("x^2 - 1");
    await tab("Noktalar").click();
    await page.getByText("Otomatik Kritik Noktalar (3)").waitFor();
    await page.getByRole("list", { name: "Kritik noktalar" }).getByText("y = x^2 - 1", { exact: true }).waitFor();
    const rows = page.getByRole("list", { name: "Kritik noktalar" }).getByRole("listitem");
    await expect.poll(() => rows.allInnerTexts()).toEqual([
      expect.stringMatching(/Kök\s+\(-1\.0000, 0\.0000\)/),
      expect.stringMatching(/Yerel Min\s+\(-?0\.0000, -1\.0000\)/),
      expect.stringMatching(/Kök\s+\(1\.0000, 0\.0000\)/),
    ]);
    await rows.nth(1).getByRole("button").click();
    await expect.poll(() => status().textContent()).toBe("✓ Noktaya odaklanıldı: Yerel Min");
    await expect.poll(() => rows.nth(1).getByRole("button").getAttribute("aria-pressed")).toBe("true");
    await button("[ Sıfırla ]").click();
    await expect.poll(() => status().textContent()).toBe("✓ Kamera orijine sıfırlandı [-10, 10]");
  });

  it("marks and lists the points of every visible curve and of every pair's intersections", async () => {
    await startOver();
    await addCurve("sin(x)");
    await addCurve("cos(x)");
    await addCurve("x/4 - 1");
    await tab("Noktalar").click();
    const list = page.getByRole("list", { name: "Kritik noktalar" });
    for (const heading of ["y = sin(x)", "y = cos(x)", "y = x/4 - 1", "sin(x) ∩ cos(x)", "sin(x) ∩ x/4 - 1", "cos(x) ∩ x/4 - 1"]) {
      await list.getByText(heading, { exact: true }).waitFor();
    }
    // sin(x) and cos(x) cross at π/4 + kπ; x/4 - 1 has its root at 4.
    const rows = await list.getByRole("listitem").allInnerTexts();
    expect(rows.some((r) => /Kesişim\s+\(0\.7854, 0\.7071\)/.test(r))).toBe(true);
    expect(rows.some((r) => /Kök\s+\(4\.0000, 0\.0000\)/.test(r))).toBe(true);
    expect(rows.some((r) => /Yerel Max\s+\(1\.5708, 1\.0000\)/.test(r))).toBe(true);
    expect(rows.some((r) => /Yerel Max\s+\(0\.0000, 1\.0000\)/.test(r))).toBe(true);
    // On the canvas: marks in each curve's colour; intersections ringed in the other curve's.
    await page.mouse.move(0, 0);
    const svg = await exportedSvg();
    for (const colour of ["#0ea5e9", "#10b981", "#f59e0b"]) expect(svg).toMatch(new RegExp(`<(circle|path)[^>]*fill="${colour}"[^>]*stroke="#0a111e"`));
    expect(svg).toMatch(/<path d="[^"]*Z" fill="#10b981" stroke="#0ea5e9" stroke-width="2"/);
    // The legend of the export names each curve.
    for (const name of ["y = sin(x)", "y = cos(x)", "y = x/4 - 1"]) expect(svg).toContain(`>${name}</text>`);
  });

  it("shows a mark's coordinates under the pointer and copies them on a click", async () => {
    await startOver();
    await addCurve("x^2 - 1");
    await button("[ Sıfırla ]").click();
    const box = (await canvas().boundingBox())!;
    // The root at x = 1 on the default view (x −10…10, y −6…6).
    const px = box.x + (11 / 20) * box.width;
    const py = box.y + (6 / 12) * box.height;
    await page.mouse.move(px, py);
    await expect.poll(() => page.getByTestId("graph-hovered").textContent()).toBe("Kök (1.0000, 0.0000) · tıklayınca kopyalanır");
    await page.mouse.down();
    await page.mouse.up();
    await expect.poll(() => status().textContent()).toBe("✓ Panoya kopyalandı: Kök (1.0000, 0.0000)");
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("(1.0000, 0.0000)");
  });

  it("runs the external-tangent tool on x^2 from (0, -1)", async () => {
    await startOver();
    await addCurve("x^2");
    await tab("Araçlar").click();
    await page.getByLabel("Araç", { exact: true }).selectOption("external_tangent");
    await page.getByLabel("x₀").fill("0");
    await page.getByLabel("y₀").fill("-1");
    await button("Geometri Aracını Çalıştır").click();
    const summary = "P(0.00, -1.00) noktasından geçen 2 adet teğet doğrusu bulundu.";
    await expect.poll(() => status().textContent()).toBe(`✓ Geometri aracı tamamlandı: ${summary}`);
    await page.getByText(summary, { exact: true }).waitFor();
    // Both tangents are listed beside the canvas and drawn on it.
    const result = page.getByTestId("geometry-result");
    await result.getByText("y = -2.0000x - 1.0000", { exact: false }).waitFor();
    await result.getByText("y = 2.0000x - 1.0000", { exact: false }).waitFor();
    expect(await result.getByRole("row").count()).toBe(3);
    expect(await geometryLinesDrawn()).toBe(2);
  });

  it("draws and lists every common tangent of two parabolas", async () => {
    await startOver();
    await addCurve("x^2");
    await addCurve("-(x-3)^2 - 1");
    await tab("Araçlar").click();
    await page.getByLabel("Araç", { exact: true }).selectOption("common_tangent");
    await button("Geometri Aracını Çalıştır").click();
    await expect.poll(() => status().textContent()).toMatch(/^✓ Geometri aracı tamamlandı: 2 adet ortak teğet/);
    const rows = page.getByTestId("geometry-result").getByRole("row");
    await expect.poll(() => rows.count()).toBe(3);
    expect(await rows.nth(2).innerText()).toMatch(/^2\s+y = .*Değme f₁: .*Değme f₂: .*\d\.\d{6}$/s);
    expect(await geometryLinesDrawn()).toBe(2);
  });

  it("measures the area and adds derivative and integral layers that follow the view", async () => {
    await startOver();
    await addCurve("sin(x)");
    await tab("Araçlar").click();
    await button("Alanı Tara & Hesapla").click();
    await expect.poll(() => page.getByTestId("graph-area").textContent()).toMatch(/^Alan ≈ 1\.99\d\d$/);
    await button("+ Türev f'(x)").click();
    await expect.poll(() => status().textContent()).toBe("✓ Türev katmanı eklendi: diff(sin(x), x)");
    await tab("Eğriler").click();
    await page.getByText("y = d/dx [sin(x)]").waitFor();
    // After zooming out the derivative still spans the new view: it follows its base layer.
    await button("x genişlet").click();
    await page.mouse.move(0, 0);
    await expect
      .poll(async () => {
        const svg = await exportedSvg();
        const dashed = svg.match(/<path d="M([-\d.]+) [^"]*"[^>]*stroke="#a3e635" stroke-width="2.2"[^>]*stroke-dasharray/);
        return dashed ? Number(dashed[1]) : null;
      })
      .toBeLessThan(5);
  });

  it("exports PNG (1× and 2×) and copies the TikZ text", async () => {
    const size = await canvas().boundingBox();
    for (const [label, name, scale] of [
      ["📷 PNG", "norva-calculator-grafik.png", 1],
      ["PNG 2×", "norva-calculator-grafik@2x.png", 2],
    ] as const) {
      const download = page.waitForEvent("download");
      await button(label).click();
      const file = await download;
      expect(file.suggestedFilename()).toBe(name);
      const bytes = readFileSync((await file.path())!);
      expect(bytes.subarray(1, 4).toString("latin1")).toBe("PNG");
      expect(bytes.readUInt32BE(16)).toBe(Math.round(size!.width * scale));
      expect(bytes.readUInt32BE(20)).toBe(Math.round(size!.height * scale));
    }
    await addCurve("cos(x)");
    await button("📄 TikZ").click();
    await page.getByText("LaTeX pgfplots kodu panoya kopyalandı.").first().waitFor();
    const text = await page.evaluate(() => navigator.clipboard.readText());
    const lines = text.split("\n");
    expect(text.startsWith("\\begin{tikzpicture}\n\\begin{axis}[\n  axis lines = middle,\n  xmin = -12.50, xmax = 12.50,")).toBe(true);
    // pgfplots reads sin's argument in degrees unless told otherwise.
    expect(lines).toContain("  trig format plots=rad,");
    const plots = lines.filter((l) => l.startsWith("\\addplot"));
    expect(plots, text).toEqual([
      "\\addplot[domain=-12.50:12.50, samples=200, color={rgb,255:red,14;green,165;blue,233}, thick] {sin(x)};",
      "\\addplot[domain=-12.50:12.50, samples=200, color={rgb,255:red,245;green,158;blue,11}, thick] {cos(x)};",
    ]);
    expect(text).not.toContain("d/dx");
  });

  it("keeps at most one request per layer in flight while dragging and zooming", async () => {
    let inFlight = 0;
    let most = 0;
    let sent = 0;
    const track = (delta: number) => (request: { url(): string }) => {
      if (!request.url().includes("/api/invoke/generate_2d_graph")) return;
      if (delta > 0) sent++;
      inFlight += delta;
      most = Math.max(most, inFlight);
    };
    const onRequest = track(1);
    const onDone = track(-1);
    page.on("request", onRequest);
    page.on("requestfinished", onDone);
    page.on("requestfailed", onDone);
    try {
      await startOver();
      await addCurve("sin(x)");
      // The curve's own request may still be finishing: count only what the drag sends.
      await expect.poll(() => inFlight).toBe(0);
      sent = 0;
      most = 0;
      const box = (await canvas().boundingBox())!;
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.down();
      for (let i = 1; i <= 40; i++) await page.mouse.move(box.x + box.width / 2 - i * 8, box.y + box.height / 2 + i * 2);
      await page.mouse.up();
      for (let i = 0; i < 10; i++) await page.mouse.wheel(0, -120);
      await expect.poll(() => inFlight).toBe(0);
      expect(most).toBe(1);
      expect(sent).toBeGreaterThan(0);
      // The last answer is for the final view: the curve reaches both edges of the canvas.
      await page.mouse.move(0, 0);
      const svg = await exportedSvg();
      const curve = /<path d="([^"]*)"[^>]*stroke="#0ea5e9" stroke-width="2.2"/.exec(svg)![1]!;
      const xs = [...curve.matchAll(/[ML]([-\d.]+) /g)].map((m) => Number(m[1]));
      expect(Math.min(...xs)).toBeLessThanOrEqual(1);
      expect(Math.max(...xs)).toBeGreaterThanOrEqual(box.width - 1);
    } finally {
      page.off("request", onRequest);
      page.off("requestfinished", onDone);
      page.off("requestfailed", onDone);
    }
  });

  it("with the 1:1 lock a circle stays round when the canvas is resized", async () => {
    await startOver();
    await button("[ Sıfırla ]").click();
    await button("[ 1:1 ]").click();
    await expect.poll(() => status().textContent()).toBe("✓ 1:1 İzometrik Oran Kilidi Aktif (Çemberler bozulmaz)");
    await tab("Şekiller").click();
    await button("Çember").click();
    await page.mouse.move(0, 0);
    const roundness = async () => {
      const svg = await exportedSvg();
      const d = /<path d="([^"]*)"[^>]*stroke="#ec4899"/.exec(svg)![1]!;
      const pts = [...d.matchAll(/[ML]([-\d.]+) ([-\d.]+)/g)].map((m) => [Number(m[1]), Number(m[2])] as const);
      const xs = pts.map(([x]) => x);
      const ys = pts.map(([, y]) => y);
      return (Math.max(...xs) - Math.min(...xs)) / (Math.max(...ys) - Math.min(...ys));
    };
    expect(await roundness()).toBeCloseTo(1, 2);
    await page.setViewportSize({ width: 1200, height: 900 });
    try {
      await expect.poll(roundness).toBeCloseTo(1, 2);
    } finally {
      await page.setViewportSize({ width: 1440, height: 900 });
      await button("[ Sıfırla ]").click();
    }
  });

  it("refuses a curve the engine cannot read, and adds polar and parametric curves", async () => {
    await startOver();
    const input = page.getByLabel("y = f(x)");
    await input.fill("sin(");
    await input.press("Enter");
    await page.getByText("Eğri Hatası").waitFor();
    expect(await page.getByText("Toplam 0 Eğri").count()).toBe(1);
    await button("r = 1 - sin(t)").click();
    await expect.poll(() => status().textContent()).toBe("✓ Eğri eklendi: r(θ) = 1 - sin(t)");
    await page.getByText("r(θ) = 1 - sin(t)").first().waitFor();
    await addCurve("sin(a*x)");
    await tab("Sürgüler").click();
    const label = page.getByText(/^Parametre a = /);
    expect(await label.textContent()).toBe("Parametre a = 1.00");
    await page.getByRole("button", { name: "Oynat" }).first().click();
    await expect.poll(() => label.textContent()).not.toBe("Parametre a = 1.00");
    await page.getByRole("button", { name: "Durdur" }).click();
    const stopped = await label.textContent();
    await page.waitForTimeout(200);
    expect(await label.textContent()).toBe(stopped);
  });

  it("takes expressions handed over from the command palette", async () => {
    await page.keyboard.press("Alt+1");
    await page.keyboard.press("Control+k");
    const search = page.getByRole("combobox", { name: "Komut veya ifade" });
    await expect.poll(() => search.evaluate((el) => el === document.activeElement)).toBe(true);
    await page.keyboard.type("x^2 - 4*x");
    await page.getByRole("option").first().click();
    await expect.poll(() => status().textContent()).toBe("✓ Aktarılan fonksiyonlar yüklendi (1 eğri)");
    expect(await page.getByLabel("y = f(x)").inputValue()).toBe("x^2 - 4*x");
    await tab("Eğriler").click();
    await expect.poll(() => page.getByRole("list", { name: "Eğriler" }).getByRole("listitem").count()).toBe(1);
  });

  it("draws the default surface in 3D mode", async () => {
    await button("3D Yüzey").click();
    await expect.poll(() => status().textContent()).toBe("✓ 3D Yüzey oluşturuldu: z = sin(sqrt(x^2 + y^2))");
    const lit = await page.locator("canvas.chart-canvas--surface").evaluate((el) => {
      const c = el as HTMLCanvasElement;
      const data = c.getContext("2d")!.getImageData(0, 0, c.width, c.height).data;
      let count = 0;
      // Background is #070a0f; wire pixels are much brighter in at least one channel.
      for (let i = 0; i < data.length; i += 4) if (Math.max(data[i]!, data[i + 1]!, data[i + 2]!) > 60) count++;
      return count / (c.width * c.height);
    });
    expect(lit).toBeGreaterThan(0.05);
    await page.getByLabel("z = f(x, y):").fill("x +");
    await button("🚀 3D Yüzeyi Çiz").click();
    await page.getByText("3D Hata").first().waitFor();
    // The failure replaces the success line with its own text.
    await expect.poll(() => status().textContent()).toMatch(/^✗ /);
    expect(await status().textContent()).not.toContain("oluşturuldu");
    await button("2D Grafik").click();
    await page.getByLabel("y = f(x)").waitFor();
  });
});
