// Screenshots of every screen at the large and the smallest window into e2e-artifacts/
// (not committed), to look at by eye: npx vite-node e2e/everyScreenScreenshots.ts
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { repoRoot, startHarness } from "./harness";

const SCREENS = [
  ["calculator", "Hesap Makinesi"],
  ["grapher", "Grafik Çizici & Geometri"],
  ["combinatorics", "Kombinatorik & Özel"],
  ["numerical", "Denklem Kökü Bulucu"],
  ["system", "Denklem Sistemi Çözücü"],
  ["derivative", "Türev & Gradyan"],
  ["matrix", "Matris & Ayrışım"],
  ["taylor", "Taylor Serisi (1D)"],
  ["taylor2d", "Çok Değişkenli Taylor"],
  ["ode", "Diferansiyel Denklem (ODE)"],
  ["odesystem", "Diferansiyel Sistem (ODE System)"],
  ["pde", "Kısmi Diferansiyel (PDE)"],
  ["pdesystem", "Kısmi Sistem (PDE System)"],
  ["history", "Hesaplama Geçmişi"],
  ["settings", "Ayarlar & Sistem Tanılama"],
] as const;

const out = join(repoRoot, "ui", "e2e-artifacts", "screens");
mkdirSync(out, { recursive: true });
const only = process.argv.slice(2);
for (const viewport of [{ width: 1600, height: 1000 }, { width: 960, height: 640 }]) {
  const h = await startHarness({ viewport });
  try {
    for (const [file, label] of SCREENS) {
      if (only.length > 0 && !only.includes(file)) continue;
      await h.page.getByRole("navigation", { name: "Modüller" }).getByRole("button", { name: label, exact: true }).click();
      await h.page.waitForTimeout(1500);
      await h.page.screenshot({ path: join(out, `${file}-${viewport.width}.png`) });
    }
  } finally {
    await h.stop();
  }
}
