// Screenshots of the graph studio into e2e-artifacts/: five curves with their marks, zoomed
// out and in, the geometry tools and the 3D surfaces, at 1600×1000 and 960×640.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { repoRoot, startHarness } from "./harness";

const out = join(repoRoot, "ui", "e2e-artifacts");
mkdirSync(out, { recursive: true });

const CURVES = ["sin(x)", "x^3/20 - x", "cos(2*x) + 0.5", "exp(-x^2/4)*3", "1 / (x^2 - 4)"];

async function addCurve(page: Page, expression: string) {
  const input = page.getByLabel("y = f(x)");
  await input.fill(expression);
  await input.press("Enter");
  await page.getByTestId("graph-status").filter({ hasText: `✓ Eğri eklendi: y = ${expression}` }).waitFor();
}

async function wheel(page: Page, steps: number, deltaY: number) {
  const box = (await page.locator("canvas.chart-canvas--graph").boundingBox())!;
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  for (let i = 0; i < steps; i++) await page.mouse.wheel(0, deltaY);
  await page.waitForTimeout(700);
}

for (const [width, height] of [
  [1600, 1000],
  [960, 640],
] as const) {
  const h = await startHarness({ viewport: { width, height } });
  const { page } = h;
  const shot = (name: string) => page.screenshot({ path: join(out, `grapher-${width}-${name}.png`) });
  try {
    await page.keyboard.press("Alt+9");
    await page.getByRole("heading", { name: "Grafik Çizici & Geometri" }).waitFor();
    await page.getByRole("button", { name: "Tümünü Temizle" }).click();
    for (const c of CURVES) await addCurve(page, c);
    await page.getByRole("tab", { name: "Noktalar" }).click();
    await page.waitForTimeout(800);
    const box = (await page.locator("canvas.chart-canvas--graph").boundingBox())!;
    await page.mouse.move(box.x + box.width * 0.62, box.y + box.height * 0.4);
    await page.waitForTimeout(300);
    await shot("five-curves");
    await wheel(page, 16, 120);
    await shot("zoomed-out");
    await page.getByRole("button", { name: "[ Sıfırla ]" }).click();
    await wheel(page, 14, -120);
    await shot("zoomed-in");
    await page.getByRole("button", { name: "[ Sıfırla ]" }).click();

    await page.getByRole("tab", { name: "Eğriler" }).click();
    await page.getByRole("button", { name: "Tümünü Temizle" }).click();
    await addCurve(page, "x^2");
    await addCurve(page, "-(x-3)^2 - 1");
    await page.getByRole("tab", { name: "Araçlar" }).click();
    await page.getByRole("button", { name: "Geometri Aracını Çalıştır" }).click();
    await page.waitForTimeout(900);
    await shot("common-tangent");
    await page.getByLabel("Araç", { exact: true }).selectOption("external_tangent");
    await page.getByLabel("y₀").fill("-1");
    await page.getByRole("button", { name: "Geometri Aracını Çalıştır" }).click();
    await page.waitForTimeout(900);
    await shot("external-tangent");

    await page.getByRole("button", { name: "3D Yüzey" }).click();
    await page.waitForTimeout(1500);
    await shot("3d");
    await page.getByLabel("z = f(x, y):").fill("1/(x*y)");
    await page.getByLabel("z = f(x, y):").press("Enter");
    await page.waitForTimeout(1200);
    await shot("3d-singular");
    await page.getByLabel("z = f(x, y):").fill("x +");
    await page.getByLabel("z = f(x, y):").press("Enter");
    await page.waitForTimeout(800);
    await shot("3d-error");
    if (h.pageErrors.length) console.log(h.pageErrors);
  } finally {
    await h.stop();
  }
}
