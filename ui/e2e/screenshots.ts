// Takes screenshots of the main screens into e2e-artifacts/ (not committed) for a look by eye.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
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
  await page.keyboard.type("x^2");
  await page.screenshot({ path: join(out, "palette.png") });
  await page.keyboard.press("Escape");
  await page.keyboard.press("Alt+0");
  await page.getByText("sqrt(2)*pi").waitFor();
  await page.screenshot({ path: join(out, "history.png") });
  await page.keyboard.press("Alt+6");
  await page.screenshot({ path: join(out, "preparing.png") });
  await page.getByRole("button", { name: "Ayarlar & Sistem Tanılama" }).click();
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(out, "settings.png"), fullPage: true });
} finally {
  await h.stop();
}
