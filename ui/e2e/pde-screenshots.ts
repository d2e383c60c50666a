// Screenshots of the PDE laboratories into e2e-artifacts/ (not committed) for a look by eye.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { repoRoot, startHarness } from "./harness";

const out = join(repoRoot, "ui", "e2e-artifacts");
mkdirSync(out, { recursive: true });
const h = await startHarness();
const { page } = h;
/** The whole window, then the solution panel scrolled into view. */
const shot = async (name: string) => {
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(out, `${name}.png`) });
  const solution = page.locator(".panel").filter({ has: page.locator(".field-view") });
  if ((await solution.count()) > 0) await solution.screenshot({ path: join(out, `${name}-solution.png`) });
};
try {
  await page.locator("nav").getByRole("button", { name: "Kısmi Diferansiyel (PDE)" }).click();
  await page.locator(".result-card__summary").waitFor({ timeout: 20_000 });
  await page.waitForTimeout(5000); // let the notifications fade
  await shot("pde-heatmap");
  await page.getByRole("button", { name: "Animasyon" }).click();
  await page.getByRole("slider", { name: "Zaman dilimi" }).fill("60");
  await shot("pde-animation");
  await page.getByRole("button", { name: "Metin Raporu" }).click();
  await shot("pde-report");
  await page.getByRole("button", { name: "Taşınım Dalgası [Advection]" }).click();
  await page.getByRole("button", { name: "Isı Haritası" }).click();
  await shot("pde-advection");
  await page.getByRole("button", { name: "Titreşen Dalga [c=2, sin(πx)]" }).click();
  await shot("pde-wave");
  await page.locator("nav").getByRole("button", { name: "Kısmi Sistem (PDE System)" }).click();
  await page.locator(".result-card__summary").waitFor({ timeout: 20_000 });
  await page.waitForTimeout(5000);
  await shot("pde-system");
  await page.getByRole("button", { name: "v(x,t)" }).click();
  await shot("pde-system-v");
  await page.getByRole("button", { name: "Animasyon" }).click();
  await shot("pde-system-animation");
  // A long run: the busy flag and the indeterminate bar while it computes.
  await page.getByLabel("Nx (uzamsal nokta)").fill("200");
  await page.getByLabel("Nt (zaman adımı)").fill("10000");
  await page.getByRole("button", { name: "Sistemi Çöz", exact: true }).click();
  await page.getByRole("progressbar").scrollIntoViewIfNeeded();
  await page.screenshot({ path: join(out, "pde-system-busy.png") });
  await page.locator(".result-card__summary").filter({ hasText: "200 nokta" }).waitFor({ timeout: 60_000 });
  await page.setViewportSize({ width: 1024, height: 700 });
  await shot("pde-system-narrow");
} finally {
  await h.stop();
}
