// Forms and results that guide: expressions in number fields, refusals in place, the
// calculator's error in its display, quiet openings, math that keeps its case, and an axe
// audit of every screen.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { closeAllToasts, recordCommands, shareHarness, type SentCommand } from "./shareHarness";

let page: Page;
const sent: SentCommand[] = [];

shareHarness((started) => {
  page = started.page;
  recordCommands(page, sent);
});
beforeEach(async () => {
  await closeAllToasts(page);
});

const nav = () => page.getByRole("navigation", { name: "Modüller" });
const open = (label: string) => nav().getByRole("button", { name: label }).click();
const main = () => page.getByRole("main");
const button = (name: string) => main().getByRole("button", { name, exact: true });
const requestsOf = (command: string) => sent.filter((s) => s.command === command);

describe("number fields take expressions", () => {
  it("an integral bound written as pi is computed by the engine, shown under the field and sent as its value", async () => {
    await open("Denklem Kökü Bulucu");
    await button("Sayısal İntegral").click();
    await main().getByLabel("f(x)").fill("sin(x)");
    const upper = main().getByLabel("Üst Sınır b");
    await upper.fill("pi");
    await main().getByText("= 3.14159265359").waitFor();
    await button("İntegrali Hesapla").click();
    await expect.poll(() => requestsOf("calculate_numerical_integration").length).toBeGreaterThan(0);
    expect((requestsOf("calculate_numerical_integration").at(-1)!.body.req as { b: number }).b).toBe(Math.PI);
    await expect.poll(() => main().locator(".result-card__summary").first().textContent()).toMatch(/2/);
    // Evaluating a field leaves no history record.
    expect(requestsOf("evaluate_expression")).toHaveLength(0);
  });

  it("a blank field is refused in place and nothing is sent", async () => {
    const before = requestsOf("calculate_numerical_integration").length;
    const lower = main().getByLabel("Alt Sınır a");
    await lower.fill("");
    expect(await lower.getAttribute("aria-invalid")).toBe("true");
    await button("İntegrali Hesapla").click();
    await main().getByRole("alert").filter({ hasText: "Alt Sınır a: Bu alan boş bırakılamaz." }).waitFor();
    expect(requestsOf("calculate_numerical_integration").length).toBe(before);
    // The previous answer stays visible but is marked as no longer current.
    await main().getByText("Önceki sonuç — güncel değil").waitFor();
  });

  it("an expression the engine rejects shows the engine's message under the field", async () => {
    const lower = main().getByLabel("Alt Sınır a");
    await lower.fill("2*");
    await expect.poll(() => lower.getAttribute("aria-invalid")).toBe("true");
    await main().locator(".number-input__note--error").filter({ hasText: "Ayrıştırma" }).first().waitFor();
  });
});

describe("calculator", () => {
  it("shows a failed evaluation in its display, not the previous result", async () => {
    await open("Hesap Makinesi");
    const input = page.locator("#calc-input");
    const display = page.getByTestId("calc-display");
    await input.fill("2+3");
    await input.press("Enter");
    await expect.poll(() => display.textContent()).toBe("5");
    await input.fill("2+*3");
    await input.press("Enter");
    await expect.poll(() => display.textContent()).toContain("Ayrıştırma Hatası");
    expect(await display.textContent()).not.toContain("5");
    // The symbol as typed (not a token name), and the place where reading stopped, marked.
    expect(await display.textContent()).toContain("Beklenmeyen sembol: '*'");
    const spot = page.getByTestId("calc-error-spot");
    await expect.poll(() => spot.locator("mark").textContent()).toBe("*");
    expect(await spot.textContent()).toContain("Okuma 3. karakterde durdu");
    expect(requestsOf("evaluate_values").at(-1)!.body.req).toEqual({ expressions: ["2+*3"], angle_mode: "degree" });
    await input.fill("sin(30)·π÷");
    await input.press("Enter");
    await expect.poll(() => spot.textContent()).toContain("İfade burada eksik kaldı");
    expect(await seriousViolations()).toEqual([]);
    await input.fill("10^400");
    await input.press("Enter");
    await expect.poll(() => display.textContent()).toContain("taşma");
    expect(await spot.count()).toBe(0);  // an overflow is not a place in the text
  });

  it("an operator typed after a result continues from it", async () => {
    const input = page.locator("#calc-input");
    await input.fill("6*7");
    await input.press("Enter");
    await expect.poll(() => page.getByTestId("calc-display").textContent()).toBe("42");
    await input.press("+");
    expect(await input.inputValue()).toBe("42+");
  });
});

describe("quiet screens and calm notifications", () => {
  it("a screen that solves on opening raises no notification", async () => {
    await open("Diferansiyel Denklem (ODE)");
    await main().locator(".result-card__summary").first().waitFor();
    expect(await page.getByTestId(/^toast-/).count()).toBe(0);
  });

  it("no more than three notifications are visible at once", async () => {
    await open("Hesap Makinesi");
    for (let i = 0; i < 5; i++) await page.getByRole("button", { name: /^AÇI:/ }).click();
    expect(await page.getByTestId(/^toast-/).count()).toBe(3);
    await page.getByText("+2 bildirim daha").waitFor();
  });
});

describe("mathematics keeps its case", () => {
  it("a special function's title is shown as written", async () => {
    await open("Kombinatorik & Özel");
    await button("Özel Fonksiyonlar").click();
    await main().getByLabel("Fonksiyon", { exact: true }).selectOption("bessel_j0");
    await button("Hesapla").click();
    const title = main().locator(".result-card__title").first();
    await expect.poll(() => title.innerText()).toBe("J₀(x) Bessel");
    expect(await title.evaluate((n) => getComputedStyle(n).textTransform)).toBe("none");
  });
});

describe("accessibility", () => {
  const screens = [
    "Hesap Makinesi",
    "Grafik Çizici & Geometri",
    "Kombinatorik & Özel",
    "Denklem Kökü Bulucu",
    "Denklem Sistemi Çözücü",
    "Türev & Gradyan",
    "Matris & Ayrışım",
    "Taylor Serisi (1D)",
    "Çok Değişkenli Taylor",
    "Diferansiyel Denklem (ODE)",
    "Diferansiyel Sistem (ODE System)",
    "Kısmi Diferansiyel (PDE)",
    "Kısmi Sistem (PDE System)",
    "Hesaplama Geçmişi",
    "Ayarlar & Sistem Tanılama",
  ];

  it.each(screens)("%s has no serious or critical axe violation", async (screen) => {
    await page.getByRole("navigation", { name: "Modüller" }).getByRole("button", { name: screen, exact: true }).click();
    await main().getByRole("heading").first().waitFor();
    await page.waitForTimeout(400);
    expect(await seriousViolations()).toEqual([]);
  });
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

/** The page's serious and critical axe violations, as "rule: targets". */
async function seriousViolations(): Promise<string[]> {
  // Evaluated through the debugger, so the page's content security policy does not refuse it.
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run: (ctx: Document, opts: object) => Promise<{ violations: { id: string; impact: string; nodes: { target: string[] }[] }[] }> } }).axe;
    // label-content-name-mismatch is experimental in axe, so named here to be run as well.
    const result = await axe.run(document, { resultTypes: ["violations"], rules: { "label-content-name-mismatch": { enabled: true } } });
    return result.violations
      .filter((v) => v.impact === "serious" || v.impact === "critical")
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).slice(0, 3).join(", ")}`);
  });
}
