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
  await page.mouse.move(box.x + box.width * 0.62, box.y + box.height * 0.4);
  await page.waitForTimeout(200);
  await page.screenshot({ path: join(out, "grapher-2d.png") });
  await page.getByRole("tab", { name: "Şekiller" }).click();
  await page.getByRole("button", { name: "Çember" }).click();
  await page.getByRole("button", { name: "Kelebek Eğrisi (Butterfly)" }).click();
  await page.getByRole("button", { name: "[ 1:1 ]" }).click();
  await page.getByRole("switch", { name: "Polar ızgara" }).click();
  await page.waitForTimeout(400);
  await page.screenshot({ path: join(out, "grapher-shapes.png") });
  await page.getByRole("button", { name: "3D Yüzey" }).click();
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(out, "grapher-3d.png") });
  console.log(h.pageErrors);
} finally {
  await h.stop();
}
