// The smallest window, 960×640: icon navigation with names, and every primary control on
// screen without scrolling.
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { shareHarness } from "./shareHarness";

const VIEWPORT = { width: 960, height: 640 };
let page: Page;

shareHarness(
  (started) => {
    page = started.page;
  },
  { viewport: VIEWPORT },
);

const nav = () => page.getByRole("navigation", { name: "Modüller" });

/** Whether the element lies wholly inside the window as the screen opened. */
async function onScreen(locator: Locator): Promise<boolean> {
  await locator.waitFor();
  const box = await locator.boundingBox();
  return box !== null && box.x >= 0 && box.y >= 0 && box.x + box.width <= VIEWPORT.width && box.y + box.height <= VIEWPORT.height;
}

describe("a 960×640 window", () => {
  it("collapses the navigation to icons that keep their names as tooltips and accessible names", async () => {
    const entry = nav().getByRole("button", { name: "Türev & Gradyan", exact: true });
    expect(await entry.getAttribute("title")).toBe("Türev & Gradyan");
    const width = await nav().evaluate((n) => n.getBoundingClientRect().width);
    expect(width).toBeLessThan(100);
  });

  it("shows the calculator's keypad and its = key", async () => {
    await nav().getByRole("button", { name: "Hesap Makinesi", exact: true }).click();
    expect(await onScreen(page.locator(".keypad"))).toBe(true);
    expect(await onScreen(page.locator(".keypad").getByRole("button", { name: "= Hesapla" }))).toBe(true);
  });

  it.each([
    ["Türev & Gradyan", "Türev Hesapla"],
    ["Denklem Sistemi Çözücü", "Sistemi Çöz"],
    ["Denklem Kökü Bulucu", "Kök Bul"],
    ["Matris & Ayrışım", "İşlemi Uygula"],
    ["Taylor Serisi (1D)", "Taylor Polinomu Hesapla"],
    ["Çok Değişkenli Taylor", "Açılımı Hesapla"],
    ["Diferansiyel Denklem (ODE)", "Çöz"],
    ["Diferansiyel Sistem (ODE System)", "Sistemi Çöz"],
    ["Kısmi Diferansiyel (PDE)", "PDE Çöz"],
    ["Kısmi Sistem (PDE System)", "Sistemi Çöz"],
    ["Kombinatorik & Özel", "Hesapla"],
  ])("%s shows its primary button", async (screen, primary) => {
    await nav().getByRole("button", { name: screen, exact: true }).click();
    await page.getByRole("main").getByRole("heading").first().waitFor();
    const button = page.getByRole("main").locator("button[type=submit], .btn--primary").filter({ hasText: primary }).first();
    expect(await onScreen(button)).toBe(true);
  });
});
