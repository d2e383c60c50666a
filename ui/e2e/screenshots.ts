// Takes screenshots of the main screens into e2e-artifacts/ (not committed) for a look by eye.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { bridgeScript } from "./bridgeStandIn";
import { repoRoot, startHarness } from "./harness";

const out = join(repoRoot, "ui", "e2e-artifacts");
mkdirSync(out, { recursive: true });
const h = await startHarness();
const { page } = h;
try {
  const input = page.locator("#calc-input");
  for (const expr of ["sin(30)", "2^10 + 24", "1/3", "sqrt(2)*pi"]) {
    await input.fill(expr);
    await input.press("Enter");
    await page.waitForTimeout(150);
  }
  await page.waitForTimeout(5000);
  await page.screenshot({ path: join(out, "calculator.png") });
  await page.keyboard.press("Control+k");
  await page.waitForTimeout(100);
  await page.keyboard.type("x^2");
  await page.screenshot({ path: join(out, "palette.png") });
  await page.keyboard.press("Escape");
  await page.keyboard.press("Alt+0");
  await page.getByText("sqrt(2)*pi").waitFor();
  await page.screenshot({ path: join(out, "history.png") });
  await page.keyboard.press("Alt+6");
  await page.screenshot({ path: join(out, "ode.png") });
  await page.getByRole("button", { name: "Ayarlar & Sistem Tanılama" }).click();
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(out, "settings.png"), fullPage: true });
  await page.getByRole("button", { name: "Verileri & Ayarları Sıfırla" }).click();
  await page.screenshot({ path: join(out, "reset.png") });
  await page.keyboard.press("Escape");
  await page.setViewportSize({ width: 1024, height: 700 });
  await page.screenshot({ path: join(out, "settings-narrow.png") });
  await page.setViewportSize({ width: 1440, height: 900 });
  await page.keyboard.press("Alt+1");
  await page.locator("#calc-input").fill("1/0");
  await page.locator("#calc-input").press("Enter");
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(out, "error.png") });
} finally {
  await h.stop();
}

// The window frame and the update dialog, with the desktop bridge stood in.
const d = await startHarness({ viewport: { width: 1100, height: 720 }, initScript: { content: bridgeScript({}) } });
try {
  await d.page.getByText("İndirilen: 1.0 MB / 2.0 MB").waitFor({ timeout: 5000 });
  await d.page.screenshot({ path: join(out, "update.png") });
} finally {
  await d.stop();
}
