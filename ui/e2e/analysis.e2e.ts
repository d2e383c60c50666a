// The analysis laboratories against a real `serve`: each default request, the checks made
// before sending, and the results that must show.
import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import type { Harness } from "./harness";
import { closeAllToasts, recordCommands, shareHarness, type SentCommand } from "./shareHarness";

let h: Harness;
let page: Page;
/** Every command request the page sent: name and parsed body. */
const sent: SentCommand[] = [];

shareHarness((started) => {
  h = started;
  page = started.page;
  recordCommands(page, sent);
});
beforeEach(async () => {
  // Dismiss earlier notifications so each test sees only its own.
  await closeAllToasts(page);
});

const open = (label: string) => page.getByRole("navigation", { name: "Modüller" }).getByRole("button", { name: label }).click();
const button = (name: string) => page.getByRole("main").getByRole("button", { name, exact: true });
const toast = (type: "success" | "error" | "info", title: string) => page.getByTestId(`toast-${type}`).filter({ hasText: title }).last();
const requestsOf = (command: string) => sent.filter((s) => s.command === command);

async function summaryText(): Promise<string> {
  await page.locator(".result-card__summary").first().waitFor();
  return (await page.locator(".result-card__summary").allTextContents()).join("\n");
}

describe("derivative", () => {
  it("the single default shows its summary and the tangent and normal chart", async () => {
    await open("Türev & Gradyan");
    await button("Türev Hesapla").click();
    await toast("success", "Türev & Normal/Teğet Hesaplandı").waitFor();
    expect(requestsOf("calculate_single_derivative").at(-1)!.body.req).toEqual({
      expression: "sin(x) + x^3",
      variable: "x",
      x0: 1,
      order: 1,
      step_size: 1e-4,
      method: "central",
      accuracy_order: 4,
    });
    // Beside each estimate its exact value and actual error; the derivative typeset, its
    // plain text one click away.
    const main = page.getByRole("main");
    await main.getByRole("columnheader", { name: "Kesin Değer" }).waitFor();
    await main.getByRole("columnheader", { name: "Gerçek Hata" }).waitFor();
    await main.locator(".latex-view__rendered math").first().waitFor();
    await main.getByRole("group", { name: "Sembolik Türev görünümü" }).getByRole("button", { name: "Ham Metin" }).click();
    expect(await main.locator(".latex-view__raw").first().textContent()).toBe("cos(x) + 3·x^2");
    await page.getByRole("img", { name: "x₀ = 1 Noktasında Teğet & Normal Analizi" }).waitFor();
    expect(requestsOf("generate_2d_graph").at(-1)!.body.req).toMatchObject({ x_min: -3, x_max: 5, samples: 140 });
    expect(await summaryText()).toMatch(/\S/);
  });

  it("partial and Hessian defaults succeed; a direction with a non-number is left out", async () => {
    await button("Kısmi & Hessian").click();
    await button("Kısmi Türev Hesapla").click();
    await toast("success", "Kısmi Türev, ∇f & Yönlü Türev Hesaplandı").waitFor();
    expect((requestsOf("calculate_partial_derivative").at(-1)!.body.req as { direction?: number[] }).direction).toEqual([1, 1]);
    await page.getByRole("main").getByLabel("Yön Vektörü").fill("1, a");
    await button("Kısmi Türev Hesapla").click();
    await expect.poll(() => requestsOf("calculate_partial_derivative").length).toBe(2);
    expect("direction" in (requestsOf("calculate_partial_derivative").at(-1)!.body.req as object)).toBe(false);
    await button("Hessian Hesapla").click();
    await toast("success", "Hessian Matrisi Hesaplandı").waitFor();
    await page.getByText("det(H)", { exact: true }).waitFor();
  });
});

describe("system solver", () => {
  it("solves the default system and shows the coefficient matrix", async () => {
    await open("Denklem Sistemi Çözücü");
    await button("Sistemi Çöz").click();
    await toast("success", "Sistem Çözüldü").waitFor();
    expect(await summaryText()).toContain("x = 2.000000, y = 1.000000");
    await page.getByText("Sistem Başarıyla Çözüldü").waitFor();
    await page.getByText(/Köşegen Baskın/).first().waitFor();
  });

  it("a blank equation stops with Eksik Denklem and sends nothing", async () => {
    const before = requestsOf("solve_equation_system").length;
    await page.getByLabel("2. denklem", { exact: true }).fill("  ");
    await button("Sistemi Çöz").click();
    const stop = toast("error", "Eksik Denklem");
    await stop.waitFor();
    expect(await stop.textContent()).toContain("2. denklem boş bırakılamaz.");
    expect(requestsOf("solve_equation_system").length).toBe(before);
  });

  it("a seventh equation is refused", async () => {
    for (let i = 0; i < 4; i++) await button("+ Denklem Ekle").click();
    await button("+ Denklem Ekle").click();
    await toast("info", "Sınır").waitFor();
    expect(await page.getByLabel(/^\d\. denklem$/).count()).toBe(6);
  });
});

describe("Taylor", () => {
  it("single: the default succeeds, the LaTeX form renders and shows its raw text on request", async () => {
    await open("Taylor Serisi (1D)");
    await button("Taylor Polinomu Hesapla").click();
    await toast("success", "Taylor Polinomu Hesaplandı").waitFor();
    expect(await toast("success", "Taylor Polinomu Hesaplandı").textContent()).toContain("P_5(x) ve Lagrange hata analizi üretildi.");
    await button("LaTeX").click();
    await page.locator(".latex-view__rendered math").waitFor();
    await button("Ham Metin").click();
    expect(await page.locator(".latex-view__raw").textContent()).toMatch(/\\frac|x/);
  });

  it("multi: the default succeeds", async () => {
    await open("Çok Değişkenli Taylor");
    await button("Açılımı Hesapla").click();
    await toast("success", "Çok Değişkenli Açılım Hesaplandı").waitFor();
    await page.getByText("Teğet Düzlem", { exact: true }).waitFor();
  });
});

describe("matrix", () => {
  it("all properties of the default A", async () => {
    await open("Matris & Ayrışım");
    await button("İşlemi Uygula").click();
    await toast("success", "Matris İşlemi Tamamlandı").waitFor();
    expect(requestsOf("matrix_operation").at(-1)!.body).toEqual({
      op: "all_props",
      req: { matrix_a: { rows: 3, cols: 3, data: [[4, 1, -1], [1, 4, -1], [-1, -1, 4]] } },
    });
  });

  it("the LU decomposition of the default A shows L, U, P and the determinant", async () => {
    await button("LU").click();
    await page.getByText("LU Ayrışımı (P·A = L·U)").first().waitFor();
    for (const label of ["L (Alt Üçgensel)", "U (Üst Üçgensel)", "P (Permütasyon)", "Determinant det(A)"]) {
      await page.getByText(label, { exact: true }).waitFor();
    }
    const det = page.locator(".kv-list__row").filter({ hasText: "Determinant det(A)" }).locator("dd");
    expect(Number(await det.textContent())).toBeCloseTo(54, 9);
  });

  it("a linear solve shows the residual line; the result moves into B", async () => {
    await button("Ax = b Çöz").click();
    await toast("success", "Sistem Çözüldü").waitFor();
    expect(await summaryText()).toMatch(/^Doğrusal Sistem Çözüldü\. Rezidü Normu \|\|Ax-b\|\|: \d\.\d{4}e-?\d+/);
    await button("Sonuç → B").click();
    await toast("success", "Sonuç → B Aktarıldı").waitFor();
    expect(await page.getByLabel("B sütun sayısı").inputValue()).toBe("1");
  });
});

describe("matrix clipboard", () => {
  it("A pastes from tab-separated text and copies back as TSV and bmatrix", async () => {
    await h.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: h.origin });
    await page.evaluate(() => navigator.clipboard.writeText("1\t2\n3\t4.5\n"));
    await page.getByRole("main").getByRole("button", { name: "Yapıştır" }).click();
    const pasted = toast("success", "Panodan Matris A Yapıştırıldı");
    await pasted.waitFor();
    expect(await pasted.textContent()).toContain("2x2 matris yüklendi.");
    expect(await page.getByLabel("A[2,2]").inputValue()).toBe("4.5");

    await page.getByRole("main").getByRole("button", { name: "bmatrix" }).first().click();
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe("\\begin{bmatrix}\n1 & 2 \\\\\n3 & 4.5\n\\end{bmatrix}");

    await page.evaluate(() => navigator.clipboard.writeText("1\tx"));
    await page.getByRole("main").getByRole("button", { name: "Yapıştır" }).click();
    await toast("error", "Yapıştırma Hatası").waitFor();
    expect(await page.getByLabel("A[2,2]").inputValue()).toBe("4.5");
  });

  it("a rotation's eigenvalues show as the complex pair ± i", async () => {
    const rotation: [string, string][] = [["A[1,1]", "0"], ["A[1,2]", "-1"], ["A[2,1]", "1"], ["A[2,2]", "0"]];
    for (const [cell, value] of rotation) {
      await page.getByLabel(cell).fill(value);
    }
    await button("Özdeğer").click();
    const values = page.locator(".kv-list__row").filter({ hasText: "λ_" }).locator("dd");
    await expect.poll(() => values.allTextContents()).toEqual(["0.0000 + 1.0000i", "0.0000 - 1.0000i"]);
    await page.getByText("λ_1, λ_2: v = V[:, 1] ± i·V[:, 2]", { exact: false }).waitFor();
  });
});

describe("ODE", () => {
  it("the single ODE solves its default on opening, quietly; a step count of 0 is sent as 50", async () => {
    await open("Diferansiyel Denklem (ODE)");
    expect(await summaryText()).toMatch(/\S/);
    expect(await page.getByTestId(/^toast-/).count()).toBe(0);
    expect(requestsOf("solve_single_ode").at(-1)!.body.req).toEqual({ expression: "x + y", var_t: "x", var_y: "y", t0: 0, y0: 1, t_end: 2, step_size: 0.04, method: "rk4" });
    await page.getByLabel("Adım Sayısı").fill("0");
    await button("Çöz").click();
    await expect.poll(() => requestsOf("solve_single_ode").length).toBe(2);
    expect((requestsOf("solve_single_ode").at(-1)!.body.req as { step_size: number }).step_size).toBeCloseTo(2 / 50, 15);
    await button("Tablo").click();
    expect(await page.locator(".data-table tbody tr").count()).toBe(51);
  });

  it("an end before the start stops with Geçersiz Aralık", async () => {
    const before = requestsOf("solve_single_ode").length;
    await page.getByLabel("x_son").fill("0");
    await button("Çöz").click();
    await toast("error", "Geçersiz Aralık").waitFor();
    expect(requestsOf("solve_single_ode").length).toBe(before);
  });

  it("the ODE system solves its default on opening, quietly, and shows its three views", async () => {
    await open("Diferansiyel Sistem (ODE System)");
    await page.getByRole("img", { name: "Faz Portresi" }).waitFor();
    expect(await page.getByTestId(/^toast-/).count()).toBe(0);
    expect(requestsOf("solve_system_ode").at(-1)!.body.req).toMatchObject({ equations: ["y2", "-y1"], initial_values: [1, 0], step_size: 0.05, t_end: 15 });
    await page.getByRole("img", { name: "Faz Portresi" }).waitFor();
    await button("Zaman Serisi").click();
    await page.getByRole("img", { name: "Zaman Serisi" }).waitFor();
    await button("Tablo").click();
    expect(await page.locator(".data-table tbody tr").count()).toBe(301);
  });
});

describe("combinatorics", () => {
  it("counting, strings and polar defaults succeed", async () => {
    await open("Kombinatorik & Özel");
    await button("Hesapla").click();
    await toast("success", "Kombinatorik Hesaplandı").waitFor();
    expect(requestsOf("calculate_combinatorics").at(-1)!.body.req).toEqual({ operation: "combination", n: 8, r: 3 });
    expect(await summaryText()).toContain("56");

    await button("Dizilimler").click();
    await button("Üret").click();
    await toast("success", "Dizilimler Üretildi").waitFor();
    expect(await page.locator(".string-grid li").count()).toBe(64);
    expect(requestsOf("generate_string_combinations").at(-1)!.body.req).toEqual({ alphabet: "ABCD", prefix: "", length: 3, page: 0, page_size: 120 });
    await page.getByRole("main").getByLabel("Uzunluk").fill("4");
    await button("Üret").click();
    await page.getByText("Sayfa 1 / 3", { exact: true }).waitFor();
    await button("Sonraki →").click();
    await page.getByText("Sayfa 2 / 3", { exact: true }).waitFor();
    expect((requestsOf("generate_string_combinations").at(-1)!.body.req as { page: number }).page).toBe(2);
    expect(await page.locator(".string-grid li").first().textContent()).toBe("BDCA");

    await button("Polar Vektör").click();
    await button("Dönüştür").click();
    const polar = toast("success", "Koordinat & Vektör Analizi Tamamlandı");
    await polar.waitFor();
    expect(await polar.textContent()).toContain("r = 5.0000, θ = 53.13°");
  });

  it("a special function and its 81-point plot are one request; log_b sends y, erf does not", async () => {
    await button("Özel Fonksiyonlar").click();
    const before = requestsOf("calculate_special_function").length;
    await button("Hesapla").click();
    await page.getByRole("img", { name: "Γ(x) Gamma" }).waitFor();
    const gamma = requestsOf("calculate_special_function").slice(before);
    expect(gamma).toHaveLength(1);
    expect(gamma[0]!.body.req).toEqual({ function_name: "gamma", x: 2.5, plot_from: 0.15, plot_to: 4, plot_samples: 81 });

    await page.getByLabel("Fonksiyon", { exact: true }).selectOption("log_b");
    await button("Hesapla").click();
    await page.getByRole("img", { name: "log_b(x) Taban" }).waitFor();
    expect(requestsOf("calculate_special_function").at(-1)!.body.req).toMatchObject({ function_name: "log_b", y: 2 });

    await page.getByLabel("Fonksiyon", { exact: true }).selectOption("erf");
    await button("Hesapla").click();
    await page.getByRole("img", { name: "erf(x) Gauss Hata" }).waitFor();
    expect("y" in (requestsOf("calculate_special_function").at(-1)!.body.req as object)).toBe(false);
  });
});

describe("numerical", () => {
  it("the root default is answered with its summary; Newton sends no b", async () => {
    await open("Denklem Kökü Bulucu");
    await button("Kök Bul").click();
    // Newton from -3 does not settle on cos(x) = x: an info notification, not an error.
    await page.locator("[data-testid^=toast-]").filter({ hasText: "Kök Arama Tamamlandı" }).last().waitFor();
    expect(await page.getByTestId("toast-error").count()).toBe(0);
    expect("b" in (requestsOf("calculate_root_finding").at(-1)!.body.req as object)).toBe(false);
    expect(await summaryText()).toMatch(/\S/);
  });

  it("bisection on [-3, 3] converges to the root of cos(x) = x", async () => {
    await page.getByRole("main").getByLabel("Yöntem", { exact: true }).selectOption("bisection");
    await button("Kök Bul").click();
    await toast("success", "Kök Arama Tamamlandı").waitFor();
    expect(requestsOf("calculate_root_finding").at(-1)!.body.req).toMatchObject({ method: "bisection", a: -3, b: 3 });
    expect(await summaryText()).toMatch(/0\.739085/);
  });

  it("the integral default shows 0.7468241328 in its summary", async () => {
    await button("Sayısal İntegral").click();
    await button("İntegrali Hesapla").click();
    await toast("success", "İntegral Hesaplandı").waitFor();
    expect(await summaryText()).toContain("0.7468241328");
  });

  it("the root finder takes an expression handed over from the palette", async () => {
    await open("Denklem Sistemi Çözücü");
    await page.keyboard.press("Control+k");
    const search = page.getByRole("combobox", { name: "Komut veya ifade" });
    await expect.poll(() => search.evaluate((el) => el === document.activeElement)).toBe(true);
    await search.fill("x^3 - 2");
    await page.getByRole("option").filter({ hasText: "Köklerini" }).first().click();
    await page.getByRole("heading", { name: "Denklem Kökü Bulucu & Sayısal İntegral" }).waitFor();
    expect(await page.getByRole("main").getByLabel("f(x)", { exact: true }).inputValue()).toBe("x^3 - 2");
  });

  it("no page errors or refused styles along the way", () => {
    expect(h.pageErrors).toEqual([]);
  });
});
