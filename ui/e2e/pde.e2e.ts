// The PDE laboratories against a real `serve`: defaults solved on opening, heat map, wave,
// Crank-Nicolson, report, animation, PNG save, reaction–diffusion.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { Harness } from "./harness";
import { closeAllToasts, shareHarness } from "./shareHarness";

let h: Harness;
let page: Page;

shareHarness((started) => {
  h = started;
  page = started.page;
});

const summary = () => page.locator(".result-card__summary");

async function open(label: string) {
  await page.locator("nav").getByRole("button", { name: label }).click();
}

/** Closes the notifications earlier tests left, so an opening is judged on its own. */
async function dismissToasts() {
  await closeAllToasts(page);
}

/** A solution the screen computed by itself on opening: shown, with no notification. */
async function openedWith(text: string) {
  await expect.poll(() => summary().textContent(), { timeout: 20_000 }).toContain(text);
  expect(await page.getByTestId(/^toast-/).allTextContents()).toEqual([]);
}

async function solvedWith(title: string, text: string) {
  await page.getByTestId("toast-success").filter({ hasText: title }).filter({ hasText: text }).first().waitFor({ timeout: 20_000 });
  await expect.poll(() => summary().textContent()).toContain(text);
}

/** The colour in the middle of the canvas, as the page drew it. */
async function canvasCentre(label: string): Promise<{ rgba: number[]; sharp: boolean }> {
  return page.getByRole("img", { name: label }).evaluate((node) => {
    const canvas = node as HTMLCanvasElement;
    const rect = canvas.getBoundingClientRect();
    const ctx = canvas.getContext("2d")!;
    const d = ctx.getImageData(Math.floor(canvas.width / 2), Math.floor(canvas.height / 2), 1, 1).data;
    return { rgba: Array.from(d), sharp: canvas.width === Math.round(rect.width * window.devicePixelRatio) };
  });
}

describe("single PDE", () => {
  it("solves the heat default on opening and shows it as a heat map", async () => {
    await dismissToasts();
    await open("Kısmi Diferansiyel (PDE)");
    await openedWith("1D Isı Denklemi (FTCS Sonlu Farklar): r/CFL = 2.4010 (Alt-adım: 6x), 50 uzamsal nokta, 200 zaman adımı.");
    const map = "PDE Isı Haritası u(x,t): 201 zaman dilimi × 50 nokta";
    await page.getByRole("img", { name: map }).waitFor();
    const centre = await canvasCentre(map);
    expect(centre.sharp).toBe(true);
    expect(centre.rgba[3]).toBe(255);
    // Mid-rod, mid-time the rod has cooled to a low value: a blue-to-green colour, no red.
    expect(centre.rgba[2]! + centre.rgba[1]!).toBeGreaterThan(centre.rgba[0]!);
  });

  it("the report starts with its heading and repeats the request", async () => {
    await page.getByRole("button", { name: "Metin Raporu" }).click();
    const text = await page.getByTestId("pde-report").textContent();
    expect(text?.split("\n").slice(0, 5)).toEqual([
      "=== 1B KISMİ DİFERANSİYEL DENKLEM (PDE) ÇÖZÜM RAPORU ===",
      "Özet          : 1D Isı Denklemi (FTCS Sonlu Farklar): r/CFL = 2.4010 (Alt-adım: 6x), 50 uzamsal nokta, 200 zaman adımı.",
      "Başlangıç u(x,0): sin(pi*x)",
      "Uzamsal Izgara: Nx = 50, L = 1",
      "Zaman Adımları: Nt = 200, T = 0.2, Alt-Adım = 6x",
    ]);
  });

  it("the animation advances while playing", async () => {
    await page.getByRole("button", { name: "Animasyon" }).click();
    const slider = page.getByRole("slider", { name: "Zaman dilimi" });
    expect(await slider.inputValue()).toBe("0");
    await page.getByRole("button", { name: "Oynat" }).click();
    await expect.poll(async () => Number(await slider.inputValue())).toBeGreaterThan(3);
    await page.getByRole("button", { name: "Duraklat" }).click();
  });

  it("saves the heat map as a PNG named after its title", async () => {
    await page.getByRole("button", { name: "Isı Haritası" }).click();
    const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "PNG Kaydet" }).click()]);
    expect(download.suggestedFilename()).toBe("PDE_Is__Haritas__u_x_t_.png");
  });

  it("the wave method solves through the wave solver and shows its CFL as r", async () => {
    await page.getByLabel("Yöntem").selectOption("wave");
    await page.getByRole("button", { name: "PDE Çöz", exact: true }).click();
    await solvedWith("PDE Çözüldü", "1D Dalga Denklemi (Leapfrog): CFL = 0.0490 (Alt-adım: 1x), 50 uzamsal nokta, 200 zaman adımı.");
    expect(await page.locator(".kv-list").first().textContent()).toContain("0.049000");
  });

  it("Crank-Nicolson reaches the Crank-Nicolson scheme", async () => {
    await page.getByLabel("Yöntem").selectOption("crank_nicolson");
    await page.getByRole("button", { name: "PDE Çöz", exact: true }).click();
    await solvedWith("PDE Çözüldü", "Crank-Nicolson (Koşulsuz Kararlı Thomas Algoritması)");
    expect(await page.getByText("Koşulsuz Kararlı", { exact: true }).count()).toBe(1);
  });

  it("clamps the grid before sending and stops on a blank profile", async () => {
    await page.getByLabel("Nx (uzamsal nokta)").fill("1000");
    await page.getByRole("button", { name: "PDE Çöz", exact: true }).click();
    await solvedWith("PDE Çözüldü", "250 uzamsal nokta");
    expect(await page.getByLabel("Nx (uzamsal nokta)").inputValue()).toBe("250");

    await page.getByLabel("Başlangıç profili u(x,0)").fill(" ");
    await page.getByRole("button", { name: "PDE Çöz", exact: true }).click();
    await page.getByTestId("toast-error").filter({ hasText: "Eksik İfade" }).waitFor();
  });

  it("an engine failure shows the engine's text", async () => {
    await page.getByLabel("Başlangıç profili u(x,0)").fill("sin(pi*x)");
    await page.getByLabel("Difüzyon Katsayısı α").fill("-1");
    await page.getByRole("button", { name: "PDE Çöz", exact: true }).click();
    await page
      .getByTestId("toast-error")
      .filter({ hasText: "PDE Çözüm Hatası" })
      .filter({ hasText: "t_max ve alpha parametreleri 0'dan büyük pozitif sayılar olmalıdır" })
      .waitFor();
  });
});

describe("reaction–diffusion", () => {
  it("solves the default on opening and maps u and v", async () => {
    await dismissToasts();
    await open("Kısmi Sistem (PDE System)");
    await openedWith("1D Reaksiyon-Difüzyon (Turing Sistemi)");
    expect(await summary().textContent()).toContain("50 nokta, 251 zaman dilimi.");
    await page.getByRole("img", { name: "Turing Isı Haritası u(x,t): 251 zaman dilimi × 50 nokta" }).waitFor();
    await page.getByRole("button", { name: "v(x,t)" }).click();
    const centre = await canvasCentre("Turing Isı Haritası v(x,t): 251 zaman dilimi × 50 nokta");
    expect(centre.rgba[3]).toBe(255);
  });

  it("the animation opens at the last snapshot", async () => {
    await page.getByRole("button", { name: "Animasyon" }).click();
    expect(await page.getByRole("slider", { name: "Zaman dilimi" }).inputValue()).toBe("250");
  });

  it("a failure is announced as a system error", async () => {
    await page.getByLabel("Difüzyon Du").fill("-1");
    await page.getByRole("button", { name: "Sistemi Çöz", exact: true }).click();
    await page.getByTestId("toast-error").filter({ hasText: "PDE Sistem Hatası" }).waitFor();
    expect(h.pageErrors).toEqual([]);
  });
});
