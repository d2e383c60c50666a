// Screenshots of the analysis laboratories into e2e-artifacts/ (not committed) for a look by eye.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { repoRoot, startHarness } from "./harness";

const out = join(repoRoot, "ui", "e2e-artifacts");
mkdirSync(out, { recursive: true });
const h = await startHarness({ viewport: { width: 1440, height: 1000 } });
const { page } = h;
const open = (label: string) => page.getByRole("navigation", { name: "Modüller" }).getByRole("button", { name: label }).click();
const press = (name: string) => page.getByRole("main").getByRole("button", { name, exact: true }).click();
const shot = async (name: string) => {
  await page.waitForTimeout(600);
  await page.evaluate(() => document.querySelectorAll("[data-testid^=toast-] button").forEach((b) => (b as HTMLButtonElement).click()));
  await page.waitForTimeout(250);
  await page.screenshot({ path: join(out, `${name}.png`) });
  // The main area scrolls by itself: a second picture of its lower part, charts included.
  const chart = page.locator(".series-chart").last();
  if ((await chart.count()) > 0) {
    await chart.scrollIntoViewIfNeeded();
    await page.waitForTimeout(200);
    await page.screenshot({ path: join(out, `${name}-chart.png`) });
  }
};
const hover = async (name: string) => {
  const box = await page.getByRole("img", { name }).boundingBox();
  if (box) await page.mouse.move(box.x + box.width * 0.45, box.y + box.height * 0.5);
};
try {
  await open("Türev & Gradyan");
  await press("Türev Hesapla");
  await page.getByRole("img", { name: "x₀ = 1 Noktasında Teğet & Normal Analizi" }).waitFor();
  await hover("x₀ = 1 Noktasında Teğet & Normal Analizi");
  await shot("derivative-single");
  await press("Kısmi & Hessian");
  await press("Kısmi Türev Hesapla");
  await page.waitForTimeout(400);
  await press("Hessian Hesapla");
  await shot("derivative-partial");

  await open("Denklem Sistemi Çözücü");
  await press("Sistemi Çöz");
  await shot("system-solver");

  await open("Taylor Serisi (1D)");
  await press("Taylor Polinomu Hesapla");
  await press("LaTeX");
  await shot("taylor-single");
  await open("Çok Değişkenli Taylor");
  await press("Açılımı Hesapla");
  await shot("taylor-multi");

  await open("Matris & Ayrışım");
  await press("İşlemi Uygula");
  await shot("matrix-props");
  await press("LU");
  await shot("matrix-lu");
  await press("Özdeğer");
  await shot("matrix-eigen");

  await open("Diferansiyel Denklem (ODE)");
  await shot("ode-single");
  await press("Tablo");
  await shot("ode-single-table");

  await open("Diferansiyel Sistem (ODE System)");
  await shot("ode-system-phase");
  await press("Zaman Serisi");
  await shot("ode-system-timeseries");

  await open("Kombinatorik & Özel");
  await press("Hesapla");
  await shot("combinatorics-counting");
  await press("Dizilimler");
  await press("Üret");
  await shot("combinatorics-strings");
  await press("Polar Vektör");
  await press("Dönüştür");
  await shot("combinatorics-polar");
  await press("Özel Fonksiyonlar");
  await press("Hesapla");
  await page.getByRole("img", { name: "Γ(x) Gamma" }).waitFor();
  await shot("combinatorics-special");

  await open("Denklem Kökü Bulucu");
  await press("Kök Bul");
  await shot("numerical-roots");
  await press("Sayısal İntegral");
  await press("İntegrali Hesapla");
  await shot("numerical-integral");

  await page.setViewportSize({ width: 1024, height: 760 });
  await open("Matris & Ayrışım");
  await shot("matrix-narrow");
} finally {
  await h.stop();
}
