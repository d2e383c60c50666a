// The command palette's items and its filtering, with the quick math actions put first
// when the query looks like a formula.
import type { ScreenId } from "../../screens/screenIds";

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

const nav = (
  id: string,
  title: string,
  subtitle: string,
  category: string,
  shortcut: string | undefined,
  target: ScreenId,
): PaletteItem => ({
  id,
  title,
  subtitle,
  category,
  ...(shortcut ? { shortcut } : {}),
  action: { kind: "navigate", target },
});

export const PALETTE_ITEMS: readonly PaletteItem[] = [
  nav("nav-calc", "Bilimsel Hesap Makinesi", "RAD/DEG/GRAD, fiziksel sabitler, kesir a/b, M+/MR hafıza ve geçmiş şeridi", "Modüller", "Alt+1", "calculator"),
  nav("nav-deriv", "Türev & Diferansiyel Analiz Laboratuvarı", "1-4. mertebe sonlu farklar, sembolik türev, teğet/normal, yönlü türev, Gradient & Hessian", "Modüller", "Alt+2", "derivative"),
  nav("nav-sys", "Lineer & Lineer Olmayan Sistem Çözücü", "Gauss-Jordan, LU, QR, Cholesky, Gauss-Seidel, Jacobi ve Çok Değişkenli Newton-Raphson", "Modüller", "Alt+3", "system_solver"),
  nav("nav-taylor", "Taylor & Maclaurin Seri Laboratuvarı", "Kesirli/faktöriyelli/LaTeX polinomlar, Lagrange hata sınırı ve çok değişkenli f(x,y) Taylor", "Modüller", "Alt+4", "taylor"),
  nav("nav-matrix", "Lineer Cebir & Matris Fabrikası", "SVD, Özdeğer/Özvektör, LU, QR, Cholesky, RREF, Kondisyon Sayısı, AX=B ve Hadamard", "Modüller", "Alt+5", "matrix"),
  nav("nav-ode", "Diferansiyel Denklem (ODE & PDE) Simülatörü", "RK4/RK8 Tek & Sistem ODE, Faz Portresi, 1D Isı (FTCS/Crank-Nicolson), Dalga, Adveksiyon & Turing", "Modüller", "Alt+6", "differential"),
  nav("nav-num", "Sayısal Kök Bulma & İntegral Laboratuvarı", "Newton, Bisection, Secant, Regula Falsi, Tüm Kökleri Tara ve Trapez/Simpson/Gauss-Legendre", "Modüller", "Alt+7", "numerical"),
  nav("nav-comb", "Ayrık Matematik, Kombinatorik & Özel Fonksiyonlar", "Pascal Üçgeni, Karakter Dizisi Üreteci, Kutupsal Vektör Analizi, Bessel/Legendre/Gamma/Erf", "Modüller", "Alt+8", "combinatorics"),
  nav("nav-graph", "2D & 3D Dinamik Grafik Çizici", "Kartezyen & Kutupsal r(θ), Parametrik Sürgüler, Asimptot, Ortak Teğet, TikZ ve 3D Yüzey", "Modüller", "Alt+9", "grapher"),
  nav("nav-hist", "Hesaplama Geçmişi", "Kaydedilen tüm bilimsel hesaplamaları inceleyin veya dışa aktarın", "Sistem", "Alt+0", "history"),
  nav("nav-settings", "Ayarlar & OTA Güncelleme Merkezi", "Ondalık hassasiyet, başlangıç güncelleme kontrolü ve sistem yapılandırması", "Sistem", undefined, "settings"),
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
