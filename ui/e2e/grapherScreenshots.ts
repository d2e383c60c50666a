// Screenshots of the graph studio (2D with marks, tangent and tools; 3D) into e2e-artifacts/.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { repoRoot, startHarness } from "./harness";

const out = join(repoRoot, "ui", "e2e-artifacts");
mkdirSync(out, { recursive: true });
const h = await startHarness();
const { page } = h;
try {
  await page.keyboard.press("Alt+9");
  await page.getByRole("heading", { name: "Grafik Çizici & Geometri" }).waitFor();
  await page.getByRole("button", { name: "1 / (x^2 - 4)" }).click();
  await page.getByRole("button", { name: "x^3 - 3*x" }).click();
  await page.waitForTimeout(800);
  const canvas = page.locator("canvas.chart-canvas--graph");
  const box = (await canvas.boundingBox())!;

  // Frame times while dragging with three curves: the longest gap between animation frames.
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
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const busy = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    const get = (name: string) => metrics.find((m) => m.name === name)?.value ?? 0;
    return { task: get("TaskDuration"), script: get("ScriptDuration") };
  };
  const before = await busy();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  for (let i = 1; i <= 120; i++) await page.mouse.move(box.x + box.width / 2 + Math.sin(i / 10) * 200, box.y + box.height / 2 + Math.cos(i / 10) * 80);
  await page.mouse.up();
  const frames = await page.evaluate(() => {
    const w = window as unknown as { __frames: number[]; __stop: boolean };
    w.__stop = true;
    return w.__frames.slice(2);
  });
  const after = await busy();
  console.log(`main thread during the drag: tasks ${((after.task - before.task) * 1000).toFixed(0)} ms, script ${((after.script - before.script) * 1000).toFixed(0)} ms for 120 moves`);
  frames.sort((a, b) => a - b);
  console.log(`frames ${frames.length}, median ${frames[Math.floor(frames.length / 2)]!.toFixed(1)} ms, p95 ${frames[Math.floor(frames.length * 0.95)]!.toFixed(1)} ms, max ${frames[frames.length - 1]!.toFixed(1)} ms`);
  await page.getByRole("button", { name: "[ Sıfırla ]" }).click();
  await page.waitForTimeout(500);
  await page.mouse.move(box.x + box.width * 0.62, box.y + box.height * 0.4);
  await page.waitForTimeout(200);
  await page.screenshot({ path: join(out, "grapher-2d.png") });
  await page.getByRole("tab", { name: "Noktalar" }).click();
  await page.getByRole("list", { name: "Kritik noktalar" }).getByRole("button").nth(1).click();
  await page.waitForTimeout(600);
  await page.screenshot({ path: join(out, "grapher-points.png") });
  await page.getByRole("tab", { name: "Şekiller" }).click();
  await page.getByRole("button", { name: "Çember" }).click();
  await page.getByRole("button", { name: "Kelebek Eğrisi (Butterfly)" }).click();
  await page.getByRole("button", { name: "[ 1:1 ]" }).click();
  await page.getByRole("switch", { name: "Polar ızgara" }).click();
  await page.waitForTimeout(400);
  await page.screenshot({ path: join(out, "grapher-shapes.png") });
  await page.getByRole("button", { name: "[ Sıfırla ]" }).click();
  await page.getByRole("tab", { name: "Eğriler" }).click();
  await page.getByRole("button", { name: "Tümünü Temizle" }).click();
  await page.getByLabel("y = f(x)").fill("x^2");
  await page.getByLabel("y = f(x)").press("Enter");
  await page.getByRole("button", { name: "r = 1 - sin(t)" }).click();
  await page.getByRole("tab", { name: "Araçlar" }).click();
  await page.getByRole("button", { name: "Alanı Tara & Hesapla" }).click();
  await page.getByRole("button", { name: "+ Türev f'(x)" }).click();
  await page.getByLabel("Araç", { exact: true }).selectOption("external_tangent");
  await page.getByLabel("y₀").fill("-1");
  await page.getByRole("button", { name: "Geometri Aracını Çalıştır" }).click();
  await page.waitForTimeout(800);
  await page.screenshot({ path: join(out, "grapher-tools.png") });
  await page.getByRole("button", { name: "3D Yüzey" }).click();
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(out, "grapher-3d.png") });
  console.log(h.pageErrors);
} finally {
  await h.stop();
}
