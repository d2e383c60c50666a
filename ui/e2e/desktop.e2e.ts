// The interface inside the desktop window, with a stand-in for the window's bridge: commands
// go through the bridge, the frame buttons drive the window, and the start-up update check
// runs the update flow with live progress.
import { afterEach, describe, expect, it } from "vitest";
import { bridgeScript } from "./bridgeStandIn";
import { startHarness, type Harness } from "./harness";

let h: Harness | undefined;
afterEach(async () => {
  await h?.stop();
  h = undefined;
});

const calls = (harness: Harness) => harness.page.evaluate(() => (window as unknown as { __calls: string[] }).__calls);

describe("in the desktop window", () => {
  it("drives the window from the frame and sends commands through the bridge", async () => {
    h = await startHarness({ initScript: { content: bridgeScript({ autoUpdate: "false" }) } });
    const { page } = h;
    await page.getByRole("button", { name: "Küçült" }).click();
    await page.getByRole("button", { name: "Büyüt" }).click();
    await page.getByRole("button", { name: "Geri Yükle" }).waitFor();
    await page.getByRole("button", { name: "Kapat", exact: true }).click();
    await page.locator("#calc-input").fill("2+2");
    await page.locator("#calc-input").press("Enter");
    await expect.poll(() => page.getByTestId("calc-display").textContent()).toBe("4");
    expect(await calls(h)).toEqual(expect.arrayContaining(["minimize", "toggleMaximize", "close", "invoke:evaluate_expression"]));
  });

  it("with the preference off, announces an update and installs it from the dialog; a failure is shown", async () => {
    h = await startHarness({ initScript: { content: bridgeScript({ autoUpdate: "false", failDownload: true }) } });
    const { page } = h;
    await page.getByText("Yeni Güncelleme!").waitFor({ timeout: 5000 });
    await page.getByText("v4.1.0 sürümü yayınlandı. Sürüm notlarını görmek için bildirime tıklayın.").waitFor();
    await page.getByRole("button", { name: "Sürüm notlarını gör & Güncelle" }).click();
    const dialog = page.getByRole("dialog", { name: "Yeni Sürüm Hazır!" });
    await dialog.getByText("Performans iyileştirmeleri ve hata düzeltmeleri.").waitFor();
    expect(await dialog.textContent()).toContain("v4.0.0 → v4.1.0");
    await dialog.getByRole("button", { name: "Şimdi Güncelle ve Yeniden Başlat" }).click();
    await dialog.getByText("İndirme Başarısız").waitFor();
    expect(await dialog.textContent()).toContain("imza doğrulanamadı");
    await page.getByText("Paket indirilirken sunucu bağlantısı kesildi veya doğrulama başarısız oldu.").waitFor();
    await dialog.getByRole("button", { name: "Daha Sonra" }).click(); // usable again
    expect(await calls(h)).not.toContain("restart");
  });

  it("with the preference store empty, downloads at start-up with live progress and restarts", async () => {
    h = await startHarness({ initScript: { content: bridgeScript({}) } });
    const { page } = h;
    const dialog = page.getByRole("dialog", { name: "Yeni Sürüm Hazır!" });
    await dialog.getByText("Yeni paket indiriliyor ve doğrulanıyor...").waitFor({ timeout: 5000 });
    await dialog.getByText("%50").waitFor();
    await dialog.getByText("İndirilen: 1.0 MB / 2.0 MB").waitFor();
    expect(await dialog.getByRole("button", { name: "Daha Sonra" }).count()).toBe(0);
    expect(await dialog.getByRole("button", { name: "Kapat" }).count()).toBe(0);
    expect(await dialog.getByRole("button", { name: /Yükleniyor/ }).isDisabled()).toBe(true);
    await page.evaluate(() => (window as unknown as { __finishDownload: () => void }).__finishDownload());
    await expect.poll(() => calls(h!)).toContain("restart");
    await dialog.getByText("Güncelleme tamamlandı, yeniden başlatılıyor...").waitFor();
    expect(await dialog.textContent()).toContain("%100");
    expect(await dialog.textContent()).toContain("İndirilen: 2.0 MB / 2.0 MB");
  });
});
