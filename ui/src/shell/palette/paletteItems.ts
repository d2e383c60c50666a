// The command palette's items and its filtering, with the quick math actions put first
// when the query looks like a formula.
import { ALT_SCREENS, SCREENS, type ScreenId, type ScreenRow } from "../../screens/registry";

export type PaletteAction =
  | { kind: "navigate"; target: ScreenId }
  | { kind: "graph"; expression: string }
  | { kind: "derivative"; expression: string }
  | { kind: "root"; expression: string };

export interface PaletteItem {
  id: string;
  title: string;
  subtitle: string;
  category: string;
  shortcut?: string;
  action: PaletteAction;
}

function navigation(screen: ScreenRow): PaletteItem[] {
  if (!screen.palette) return [];
  const { id, title, subtitle, category } = screen.palette;
  const shortcut = screen.alt ? `Alt+${screen.alt.digit}` : undefined;
  return [{ id, title, subtitle, category, ...(shortcut ? { shortcut } : {}), action: { kind: "navigate", target: screen.id } }];
}

/** The screens' entries (from the screen table): those with an Alt digit in digit order, then the rest. */
export const PALETTE_ITEMS: readonly PaletteItem[] = [
  ...ALT_SCREENS.flatMap(navigation),
  ...SCREENS.filter((s) => !s.alt).flatMap(navigation),
];

export const QUICK_CATEGORY = "Hızlı Matematik Aksiyonu";

const FORMULA_CHARACTERS = /[xX^+\-*/()]/;
const FORMULA_WORDS = /\b(sin|cos|tan|exp|ln|sqrt|sinh|cosh)\b/i;

/** A query of at least two characters that holds an operator, x, or a known function word. */
export function looksLikeFormula(trimmed: string): boolean {
  return trimmed.length >= 2 && (FORMULA_CHARACTERS.test(trimmed) || FORMULA_WORDS.test(trimmed));
}

export function quickActions(formula: string): PaletteItem[] {
  return [
    {
      id: "quick-graph",
      title: `"${formula}" fonksiyonunu 2D Grafikte Çiz`,
      subtitle: "2D & 3D Grafik Çizici'de aç ve kritik noktaları analiz et",
      category: QUICK_CATEGORY,
      action: { kind: "graph", expression: formula },
    },
    {
      id: "quick-derivative",
      title: `"${formula}" fonksiyonunun Türevini & Teğetini Al`,
      subtitle: "Türev Laboratuvarı'nda sembolik ve sayısal türevini hesapla",
      category: QUICK_CATEGORY,
      action: { kind: "derivative", expression: formula },
    },
    {
      id: "quick-root",
      title: `"${formula} = 0" denkleminin Köklerini & İntegralini Bul`,
      subtitle: "Sayısal Kök Bulma & İntegral Laboratuvarı'na gönder",
      category: QUICK_CATEGORY,
      action: { kind: "root", expression: formula },
    },
  ];
}

export function paletteResults(query: string, items: readonly PaletteItem[] = PALETTE_ITEMS): PaletteItem[] {
  const trimmed = query.trim();
  const needle = trimmed.toLocaleLowerCase("tr-TR");
  const matches = items.filter(
    (item) =>
      item.title.toLocaleLowerCase("tr-TR").includes(needle) ||
      item.subtitle.toLocaleLowerCase("tr-TR").includes(needle) ||
      item.category.toLocaleLowerCase("tr-TR").includes(needle),
  );
  return looksLikeFormula(trimmed) ? [...quickActions(trimmed), ...matches] : matches;
}
