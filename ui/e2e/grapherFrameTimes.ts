// Frame times of the graph studio while panning and zooming five curves: the gaps between
// animation frames in Chromium while the pointer drags and the wheel turns, with every
// re-evaluation answered by a real `serve`. Prints the median, p95 and longest frame.
import type { Page } from "playwright-core";
import { startHarness } from "./harness";

const CURVES = ["sin(x)", "x^3/20 - x", "cos(2*x) + 0.5", "exp(-x^2/4)*3", "1 / (x^2 - 4)"];

async function frames(page: Page, act: () => Promise<void>): Promise<number[]> {
  await page.evaluate(() => {
    const w = window as unknown as { __frames: number[]; __stop: boolean };
    w.__frames = [];
    w.__stop = false;
    let last = performance.now();
    const loop = (t: number) => {
      w.__frames.push(t - last);
      last = t;
      if (!w.__stop) requestAnimationFrame(loop);
    };
    requestAnimationFrame(loop);
  });
  await act();
  return page.evaluate(() => {
    const w = window as unknown as { __frames: number[]; __stop: boolean };
    w.__stop = true;
    return w.__frames.slice(2);
  });
}

function summary(name: string, times: number[]): string {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * q))]!.toFixed(1);
  return `${name}: ${sorted.length} frames, median ${at(0.5)} ms, p95 ${at(0.95)} ms, max ${sorted[sorted.length - 1]!.toFixed(1)} ms`;
}

const h = await startHarness({ viewport: { width: 1600, height: 1000 } });
const { page } = h;
try {
  await page.keyboard.press("Alt+9");
  await page.getByRole("heading", { name: "Grafik Çizici & Geometri" }).waitFor();
  await page.getByRole("button", { name: "Tümünü Temizle" }).click();
  for (const c of CURVES) {
    const input = page.getByLabel("y = f(x)");
    await input.fill(c);
    await input.press("Enter");
    await page.getByTestId("graph-status").filter({ hasText: `✓ Eğri eklendi: y = ${c}` }).waitFor();
  }
  await page.getByRole("tab", { name: "Noktalar" }).click();
  await page.waitForTimeout(800);
  const box = (await page.locator("canvas.chart-canvas--graph").boundingBox())!;
  const cx = box.x + box.width / 2;
  const cy = box.y + box.height / 2;

  const pan = await frames(page, async () => {
    await page.mouse.move(cx, cy);
    await page.mouse.down();
    for (let i = 1; i <= 150; i++) await page.mouse.move(cx + Math.sin(i / 12) * 250, cy + Math.cos(i / 12) * 100);
    await page.mouse.up();
  });
  const zoom = await frames(page, async () => {
    await page.mouse.move(cx, cy);
    for (let i = 0; i < 30; i++) await page.mouse.wheel(0, 120);
    for (let i = 0; i < 30; i++) await page.mouse.wheel(0, -120);
    await page.waitForTimeout(300);
  });
  console.log(summary("pan", pan));
  console.log(summary("zoom", zoom));
  console.log(summary("pan and zoom", [...pan, ...zoom]));
  if (h.pageErrors.length) console.log(h.pageErrors);
} finally {
  await h.stop();
}
