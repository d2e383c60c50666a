// The interface against a real `serve`: calculator, palette, navigation, history, memory.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { binary, type Harness } from "./harness";
import { shareHarness } from "./shareHarness";

let h: Harness;
let page: Page;

shareHarness((started) => {
  h = started;
  page = started.page;
});

const input = () => page.locator("#calc-input");
const display = () => page.getByTestId("calc-display");
const key = (label: string) => page.locator(".keypad").getByRole("button", { name: label, exact: true });

async function evaluate(expression: string) {
  await input().fill(expression);
  await input().press("Enter");
}

/** What the engine itself answers, asked through the command line with a throw-away data folder. */
function engineAnswer(command: string, args: unknown): string {
  const dataDir = mkdtempSync(join(tmpdir(), "norva-e2e-cli-"));
  try {
    return execFileSync(binary, ["invoke", command, JSON.stringify(args)], {
      env: { ...process.env, XDG_DATA_HOME: dataDir, HOME: dataDir, APPDATA: "", USERPROFILE: "" },
      encoding: "utf8",
    }).trim();
  } catch (error) {
    return String((error as { stdout?: string }).stdout ?? "").trim();
  } finally {
    rmSync(dataDir, { recursive: true, force: true });
  }
}

async function activeText(p: Page): Promise<string> {
  return p.evaluate(() => (document.activeElement as HTMLElement | null)?.textContent?.trim() ?? "");
}

describe("calculator", () => {
  it("an operator after an evaluation continues from the result, a digit starts over", async () => {
    await evaluate("2+3");
    await expect.poll(() => display().textContent()).toBe("5");
    await key("× çarpı").click();
    expect(await input().inputValue()).toBe("5*");
    await evaluate("2+3");
    await expect.poll(() => display().textContent()).toBe("5");
    await key("7").click();
    expect(await input().inputValue()).toBe("7");
    await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe("calc-input");
  });

  it("keeps the last two answers as ans and preans", async () => {
    await evaluate("5");
    await expect.poll(() => display().textContent()).toBe("5");
    await evaluate("7");
    await expect.poll(() => display().textContent()).toBe("7");
    await evaluate("ans*10+preans");
    await expect.poll(() => display().textContent()).toBe("75");
    expect(await page.getByText("PreAns = 7", { exact: true }).count()).toBe(1);
  });

  it("in degree mode sin(30) shows 0.5 and the fraction 1/2", async () => {
    await expect(page.getByRole("button", { name: "AÇI: DEG" }).count()).resolves.toBe(1);
    await evaluate("sin(30)");
    await expect.poll(() => display().textContent()).toBe("0.5");
    await page.getByRole("button", { name: "KESİR (a/b)" }).click();
    expect(await display().textContent()).toBe("1/2");
    await page.getByRole("button", { name: "S⇔D: 1/2" }).click();
    expect(await display().textContent()).toBe("0.5");
    expect(await page.getByText("SCI: 5.000000 × 10^-1 | ENG: 500.000000 × 10^-3").count()).toBe(1);
  });

  it("a failing expression shows the error notification with the engine's text and stays usable", async () => {
    const engineText = JSON.parse(engineAnswer("evaluate_expression", { req: { expression: "1/0" } })) as string;
    expect(engineText.length).toBeGreaterThan(0);
    await evaluate("1/0");
    const toast = page.getByTestId("toast-error").filter({ hasText: "Hesaplama Hatası" });
    await toast.waitFor();
    expect(await toast.textContent()).toContain(engineText);
    await evaluate("6*7");
    await expect.poll(() => display().textContent()).toBe("42");
  });

  it("the memory survives a reload", async () => {
    await evaluate("40+2");
    await expect.poll(() => display().textContent()).toBe("42");
    await page.getByRole("button", { name: "MS", exact: true }).click();
    await page.getByText("M = 42").first().waitFor();
    await page.reload();
    await page.getByRole("heading", { name: "Standart & Bilimsel Hesap Makinesi" }).waitFor();
    await page.getByText("M = 42", { exact: true }).waitFor();
    await page.getByRole("button", { name: "M+", exact: true }).click(); // no result yet: the display 0 is added
    await page.getByRole("button", { name: "MR", exact: true }).click();
    expect(await input().inputValue()).toBe("42");
  });

  it("can be used with the keyboard alone", async () => {
    await page.reload();
    await page.getByRole("heading", { name: "Standart & Bilimsel Hesap Makinesi" }).waitFor();
    await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe("calc-input");
    await page.keyboard.type("2^3");
    await page.keyboard.press("Enter");
    await expect.poll(() => display().textContent()).toBe("8");
    await page.keyboard.press("Escape");
    expect(await input().inputValue()).toBe("");
    expect(await display().textContent()).toBe("0");
    await page.keyboard.press("ArrowUp"); // walks back to the earlier input
    expect(await input().inputValue()).toBe("2^3");
    await page.keyboard.press("Escape");

    // Tab forward to a keypad key and press it.
    for (let i = 0; i < 80 && (await activeText(page)) !== "9"; i++) await page.keyboard.press("Tab");
    expect(await activeText(page)).toBe("9");
    await page.keyboard.press("Enter");
    expect(await input().inputValue()).toBe("9");
    await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe("calc-input");
    await page.keyboard.type("*5");
    await page.keyboard.press("Enter");
    await expect.poll(() => display().textContent()).toBe("45");

    // Shift+Tab back to the angle button and switch the mode with Space.
    for (let i = 0; i < 20 && !(await activeText(page)).startsWith("AÇI"); i++) await page.keyboard.press("Shift+Tab");
    expect(await activeText(page)).toBe("AÇI: DEG");
    await page.keyboard.press("Space");
    await page.getByText("GRAD (Gradian) aktif - sin(50) = √2/2").waitFor();
    expect(await activeText(page)).toBe("AÇI: GRAD");

    // Focus is always visible.
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement!).outlineStyle);
    expect(outline).toBe("solid");
  });
});

describe("window-wide keys and the palette", () => {
  it("in a browser the frame has no window buttons", async () => {
    expect(await page.getByText("norvaCalculator — Gelişmiş Matematik & Nümerik Analiz Stüdyosu").count()).toBe(1);
    for (const name of ["Küçült", "Büyüt", "Kapat"]) {
      expect(await page.locator(".titlebar").getByRole("button", { name, exact: true }).count()).toBe(0);
    }
  });

  it("Ctrl+K with x^2 shows the three quick actions first", async () => {
    await page.keyboard.press("Control+k");
    const search = page.getByRole("combobox", { name: "Komut veya ifade" });
    await expect.poll(() => search.evaluate((el) => el === document.activeElement)).toBe(true);
    await page.keyboard.type("x^2");
    const options = page.getByRole("option");
    const titles = await options.allTextContents();
    expect(titles.slice(0, 3).every((t) => t.includes("Hızlı Matematik Aksiyonu"))).toBe(true);
    expect(titles[0]).toContain('"x^2" fonksiyonunu 2D Grafikte Çiz');
    expect(titles.slice(3).some((t) => t.includes("Hızlı Matematik Aksiyonu"))).toBe(false);
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    expect(await page.getByRole("dialog", { name: "Hızlı Komut Paleti" }).count()).toBe(0);
    expect(await page.locator('.sidebar [aria-current="page"]').textContent()).toContain("Türev & Gradyan");
    expect(await page.getByRole("main").getByLabel("f(x)", { exact: true }).inputValue()).toBe("x^2");
  });

  it("Alt+6 shows the single-ODE screen with its sidebar entry highlighted", async () => {
    await page.keyboard.press("Alt+6");
    await page.getByRole("heading", { name: "Diferansiyel Denklem (ODE)" }).waitFor();
    const current = page.locator('.sidebar [aria-current="page"]');
    expect(await current.count()).toBe(1);
    expect(await current.getAttribute("data-screen")).toBe("ode_single");
    await page.keyboard.press("Alt+1");
    await page.getByRole("heading", { name: "Standart & Bilimsel Hesap Makinesi" }).waitFor();
  });

  it("Ctrl+F searches the sidebar; a category name keeps its entries", async () => {
    await page.keyboard.press("Control+f");
    const search = page.getByRole("searchbox", { name: "Modül ara" });
    await expect.poll(() => search.evaluate((el) => el === document.activeElement)).toBe(true);
    await page.keyboard.type("nümerik");
    const entries = await page.locator(".sidebar__groups .nav-item").allTextContents();
    expect(entries.map((e) => e.trim())).toEqual(["🔍Denklem Kökü Bulucu", "⚖️Denklem Sistemi Çözücü", "📐Türev & Gradyan"]);
    await page.getByRole("button", { name: "Temizle", exact: true }).click();
  });
});

describe("history", () => {
  it("lists the calculations newest first and clears them", async () => {
    await page.keyboard.press("Alt+0");
    await page.getByRole("heading", { name: "İşlem & Hesaplama Geçmişi" }).waitFor();
    const rows = page.locator(".history-row");
    await rows.first().waitFor();
    const inputs = await page.locator(".history-row__input").allTextContents();
    // Alt+6 opened the single-ODE screen, which solves its default problem once: the newest row.
    expect(inputs[0]).toBe("x + y");
    expect(inputs[1]).toBe("9*5");
    expect(inputs).toContain("sin(30)");
    expect(inputs.indexOf("sin(30)")).toBeGreaterThan(inputs.indexOf("40+2"));
    expect(await rows.nth(1).textContent()).toContain("45 (degree)");

    await page.getByRole("button", { name: "Geçmişi Temizle" }).click();
    await page.getByText("Henüz kayıtlı işlem bulunmuyor.").waitFor();
    await page.getByText("Geçmiş Temizlendi").waitFor();
    expect(await page.getByRole("button", { name: "Geçmişi Temizle" }).count()).toBe(0);
    expect(JSON.parse(engineAnswer("get_history", {}))).toEqual([]); // a fresh folder: sanity of the helper
  });

  it("re-opens a calculator row in the calculator", async () => {
    await page.keyboard.press("Alt+1");
    await evaluate("12/4");
    await expect.poll(() => display().textContent()).toBe("3");
    await page.keyboard.press("Alt+0");
    await page.getByRole("button", { name: "Hesap makinesinde aç" }).first().click();
    await page.getByRole("heading", { name: "Standart & Bilimsel Hesap Makinesi" }).waitFor();
    expect(await input().inputValue()).toBe("12/4");
  });
});

describe("settings", () => {
  it("shows the app, checks for updates, lists the log and resets after asking", async () => {
    await page.getByRole("button", { name: "Ayarlar & Sistem Tanılama" }).click();
    await page.getByRole("heading", { name: "Uygulama Mimarisi & Ayarlar" }).waitFor();
    await page.getByText("Brenlow").waitFor();
    await page.locator(".log-view__line").first().waitFor();

    await page.getByRole("button", { name: "Güncellemeleri Şimdi Kontrol Et" }).click();
    await page.getByText("Uygulamanız güncel. En son sürümü kullanıyorsunuz.").waitFor();
    await page.getByText("Norva Calculator Studio v4.0.0 en güncel sürümdür.").waitFor();

    const autoUpdate = page.getByRole("switch", { name: "Uygulama açılırken otomatik güncelle" });
    await autoUpdate.click();
    expect(await autoUpdate.getAttribute("aria-checked")).toBe("false");
    expect(await page.evaluate(() => localStorage.getItem("norva_auto_update_on_startup"))).toBe("false");

    await page.getByRole("button", { name: "Verileri & Ayarları Sıfırla" }).click();
    const ask = page.getByRole("alertdialog", { name: "Verileri & Ayarları Sıfırla" });
    await ask.getByText("Tüm uygulama ayarlarını ve hesaplama geçmişini sıfırlamak istediğinize emin misiniz?").waitFor();
    await ask.getByRole("button", { name: "Evet, Sıfırla" }).click();
    await page.getByText("Tüm ayarlar ve hesaplama geçmişi varsayılana döndürüldü.").waitFor();
    await page.getByText("Kullanıcı ayarları varsayılana sıfırlandı.").first().waitFor(); // the reloaded log
    await page.keyboard.press("Alt+0");
    await page.getByText("Henüz kayıtlı işlem bulunmuyor.").waitFor();
  });
});

it("ran without page errors or content-security-policy refusals", () => {
  expect(h.pageErrors).toEqual([]);
});

describe("lost connection", () => {
  it("shows one clear notification and leaves the screen usable", async () => {
    await page.keyboard.press("Alt+1");
    await page.getByRole("heading", { name: "Standart & Bilimsel Hesap Makinesi" }).waitFor();
    await h.stopServer();
    await evaluate("1+1");
    await page.getByText("Bağlantı Kesildi").waitFor();
    await evaluate("2+2");
    await page.waitForTimeout(300);
    expect(await page.getByTestId("toast-error").count()).toBe(1);
    expect(await input().isEditable()).toBe(true);
    expect(await display().textContent()).not.toBe("...");
  });
});
