import { expect, it } from "vitest";
import { shortcuts } from "./settings/shortcuts";
import { ALT_DIGIT_SCREENS, SCREEN_IDS, SCREENS } from "./registry";

it("derives Alt+digit and the shortcuts card from the table, in digit order 1…9 then 0", () => {
  expect(ALT_DIGIT_SCREENS).toEqual({
    "1": "calculator",
    "2": "derivative",
    "3": "system_solver",
    "4": "taylor",
    "5": "matrix",
    "6": "differential",
    "7": "numerical",
    "8": "combinatorics",
    "9": "grapher",
    "0": "history",
  });
  expect(shortcuts()).toEqual([
    ["Hızlı Komut & f(x) Başlatıcı", "Ctrl+K"],
    ["Hesap Makinesi", "Alt+1"],
    ["Türev & Analiz", "Alt+2"],
    ["Denklem Sistemleri", "Alt+3"],
    ["Taylor Serisi", "Alt+4"],
    ["Matris Fabrikası", "Alt+5"],
    ["ODE / PDE Simülatörü", "Alt+6"],
    ["Kök & İntegral", "Alt+7"],
    ["Kombinatorik & Özel", "Alt+8"],
    ["2D/3D Grafik Çizici", "Alt+9"],
    ["İşlem Geçmişi", "Alt+0"],
  ]);
});

it("gives each id, Alt digit and palette entry to one row, and highlights only sidebar entries", () => {
  const once = (values: readonly unknown[]) => expect(new Set(values).size).toBe(values.length);
  once(SCREEN_IDS);
  once(SCREENS.flatMap((s) => (s.alt ? [s.alt.digit] : [])));
  once(SCREENS.flatMap((s) => (s.palette ? [s.palette.id] : [])));
  for (const s of SCREENS.filter((s) => s.highlights)) {
    expect(SCREENS.find((t) => t.id === s.highlights)?.nav, s.id).toBeDefined();
  }
});
