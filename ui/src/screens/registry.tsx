// The screen table: one row per screen id says what the main area shows, where the sidebar
// lists it, its command palette entry, its Alt digit and its line on the shortcuts card.
// Every list of screens (the ids, the sidebar, the palette, Alt+digit, the shortcuts card) is
// read from here, so a new screen is its folder and one row.
import type { ComponentType } from "react";
import { CalculatorScreen } from "./calculator/CalculatorScreen";
import { CombinatoricsScreen } from "./combinatorics/CombinatoricsScreen";
import { DerivativeScreen } from "./derivative/DerivativeScreen";
import { MatrixScreen } from "./matrix/MatrixScreen";
import { NumericalScreen } from "./numerical/NumericalScreen";
import { OdeSingleScreen } from "./ode/OdeSingleScreen";
import { OdeSystemScreen } from "./ode/OdeSystemScreen";
import { SystemSolverScreen } from "./system_solver/SystemSolverScreen";
import { MultiTaylorScreen, TaylorScreen } from "./taylor/TaylorScreen";
import { GrapherScreen } from "./grapher/GrapherScreen";
import { HistoryScreen } from "./history/HistoryScreen";
import { PdeSingleScreen } from "./pde/PdeSingleScreen";
import { PdeSystemScreen } from "./pde/PdeSystemScreen";
import { SettingsScreen } from "./settings/SettingsScreen";

export type NavCategory =
  | "HESAPLAMA & TEMEL"
  | "NÜMERİK ANALİZ"
  | "LİNEER CEBİR & SERİLER"
  | "DİFERANSİYEL DENKLEMLER";

/** Alt+1 … Alt+9 and Alt+0. */
export type AltDigit = "1" | "2" | "3" | "4" | "5" | "6" | "7" | "8" | "9" | "0";

export interface ScreenEntry {
  id: string;
  component: ComponentType;
  /** Listed in the sidebar under this category, in table order. */
  nav?: { category: NavCategory; label: string; symbol: string };
  /** Another id whose sidebar entry is highlighted while this one is shown. */
  highlights?: string;
  /** The command palette's entry for this screen (listed in Alt digit order, then the rest). */
  palette?: { id: string; title: string; subtitle: string; category: "Modüller" | "Sistem" };
  /** Alt+digit opens the screen; `shortcutLabel` names it on the settings screen's card. */
  alt?: { digit: AltDigit; shortcutLabel: string };
}

const odeSingle = OdeSingleScreen;

const TABLE = [
  {
    id: "calculator",
    component: CalculatorScreen,
    nav: { category: "HESAPLAMA & TEMEL", label: "Hesap Makinesi", symbol: "🔢" },
    palette: { id: "nav-calc", title: "Bilimsel Hesap Makinesi", subtitle: "RAD/DEG/GRAD, fiziksel sabitler, kesir a/b, M+/MR hafıza ve geçmiş şeridi", category: "Modüller" },
    alt: { digit: "1", shortcutLabel: "Hesap Makinesi" },
  },
  {
    id: "grapher",
    component: GrapherScreen,
    nav: { category: "HESAPLAMA & TEMEL", label: "Grafik Çizici & Geometri", symbol: "📈" },
    palette: { id: "nav-graph", title: "2D & 3D Dinamik Grafik Çizici", subtitle: "Kartezyen & Kutupsal r(θ), Parametrik Sürgüler, Asimptot, Ortak Teğet, TikZ ve 3D Yüzey", category: "Modüller" },
    alt: { digit: "9", shortcutLabel: "2D/3D Grafik Çizici" },
  },
  {
    id: "combinatorics",
    component: CombinatoricsScreen,
    nav: { category: "HESAPLAMA & TEMEL", label: "Kombinatorik & Özel", symbol: "🎲" },
    palette: { id: "nav-comb", title: "Ayrık Matematik, Kombinatorik & Özel Fonksiyonlar", subtitle: "Pascal Üçgeni, Karakter Dizisi Üreteci, Kutupsal Vektör Analizi, Bessel/Legendre/Gamma/Erf", category: "Modüller" },
    alt: { digit: "8", shortcutLabel: "Kombinatorik & Özel" },
  },
  {
    id: "numerical",
    component: NumericalScreen,
    nav: { category: "NÜMERİK ANALİZ", label: "Denklem Kökü Bulucu", symbol: "🔍" },
    palette: { id: "nav-num", title: "Sayısal Kök Bulma & İntegral Laboratuvarı", subtitle: "Newton, Bisection, Secant, Regula Falsi, Tüm Kökleri Tara ve Trapez/Simpson/Gauss-Legendre", category: "Modüller" },
    alt: { digit: "7", shortcutLabel: "Kök & İntegral" },
  },
  {
    id: "system_solver",
    component: SystemSolverScreen,
    nav: { category: "NÜMERİK ANALİZ", label: "Denklem Sistemi Çözücü", symbol: "⚖️" },
    palette: { id: "nav-sys", title: "Lineer & Lineer Olmayan Sistem Çözücü", subtitle: "Gauss-Jordan, LU, QR, Cholesky, Gauss-Seidel, Jacobi ve Çok Değişkenli Newton-Raphson", category: "Modüller" },
    alt: { digit: "3", shortcutLabel: "Denklem Sistemleri" },
  },
  {
    id: "derivative",
    component: DerivativeScreen,
    nav: { category: "NÜMERİK ANALİZ", label: "Türev & Gradyan", symbol: "📐" },
    palette: { id: "nav-deriv", title: "Türev & Diferansiyel Analiz Laboratuvarı", subtitle: "1-4. mertebe sonlu farklar, sembolik türev, teğet/normal, yönlü türev, Gradient & Hessian", category: "Modüller" },
    alt: { digit: "2", shortcutLabel: "Türev & Analiz" },
  },
  {
    id: "matrix",
    component: MatrixScreen,
    nav: { category: "LİNEER CEBİR & SERİLER", label: "Matris & Ayrışım", symbol: "🧮" },
    palette: { id: "nav-matrix", title: "Lineer Cebir & Matris Fabrikası", subtitle: "SVD, Özdeğer/Özvektör, LU, QR, Cholesky, RREF, Kondisyon Sayısı, AX=B ve Hadamard", category: "Modüller" },
    alt: { digit: "5", shortcutLabel: "Matris Fabrikası" },
  },
  {
    id: "taylor",
    component: TaylorScreen,
    nav: { category: "LİNEER CEBİR & SERİLER", label: "Taylor Serisi (1D)", symbol: "📜" },
    palette: { id: "nav-taylor", title: "Taylor & Maclaurin Seri Laboratuvarı", subtitle: "Kesirli/faktöriyelli/LaTeX polinomlar, Lagrange hata sınırı ve çok değişkenli f(x,y) Taylor", category: "Modüller" },
    alt: { digit: "4", shortcutLabel: "Taylor Serisi" },
  },
  { id: "taylor_2d", component: MultiTaylorScreen, nav: { category: "LİNEER CEBİR & SERİLER", label: "Çok Değişkenli Taylor", symbol: "🌐" } },
  { id: "ode_single", component: odeSingle, nav: { category: "DİFERANSİYEL DENKLEMLER", label: "Diferansiyel Denklem (ODE)", symbol: "∫" } },
  { id: "ode_system", component: OdeSystemScreen, nav: { category: "DİFERANSİYEL DENKLEMLER", label: "Diferansiyel Sistem (ODE System)", symbol: "∬" } },
  { id: "pde_single", component: PdeSingleScreen, nav: { category: "DİFERANSİYEL DENKLEMLER", label: "Kısmi Diferansiyel (PDE)", symbol: "🌊" } },
  { id: "pde_system", component: PdeSystemScreen, nav: { category: "DİFERANSİYEL DENKLEMLER", label: "Kısmi Sistem (PDE System)", symbol: "🌀" } },
  {
    id: "differential",
    component: odeSingle,
    highlights: "ode_single",
    palette: { id: "nav-ode", title: "Diferansiyel Denklem (ODE & PDE) Simülatörü", subtitle: "RK4/RK8 Tek & Sistem ODE, Faz Portresi, 1D Isı (FTCS/Crank-Nicolson), Dalga, Adveksiyon & Turing", category: "Modüller" },
    alt: { digit: "6", shortcutLabel: "ODE / PDE Simülatörü" },
  },
  {
    id: "history",
    component: HistoryScreen,
    palette: { id: "nav-hist", title: "Hesaplama Geçmişi", subtitle: "Kaydedilen tüm bilimsel hesaplamaları inceleyin veya dışa aktarın", category: "Sistem" },
    alt: { digit: "0", shortcutLabel: "İşlem Geçmişi" },
  },
  {
    id: "settings",
    component: SettingsScreen,
    palette: { id: "nav-settings", title: "Ayarlar & OTA Güncelleme Merkezi", subtitle: "Ondalık hassasiyet, başlangıç güncelleme kontrolü ve sistem yapılandırması", category: "Sistem" },
  },
] as const satisfies readonly ScreenEntry[];

export type ScreenId = (typeof TABLE)[number]["id"];

/** A row of the table, its ids known to be the table's. */
export type ScreenRow = Omit<ScreenEntry, "id" | "highlights"> & { id: ScreenId; highlights?: ScreenId };
export const SCREENS = TABLE as readonly ScreenRow[];
const ROWS = SCREENS;

/** Every screen id the main area knows, in table order. */
export const SCREEN_IDS: readonly ScreenId[] = ROWS.map((s) => s.id);

const DIGIT_ORDER: readonly AltDigit[] = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"];

/** The screens with an Alt digit, in digit order 1…9 then 0. */
export const ALT_SCREENS: readonly ScreenRow[] = DIGIT_ORDER.flatMap((digit) => ROWS.filter((s) => s.alt?.digit === digit));

/** Alt+digit → the screen it opens. */
export const ALT_DIGIT_SCREENS: Readonly<Partial<Record<string, ScreenId>>> = Object.fromEntries(
  ALT_SCREENS.map((s) => [s.alt?.digit, s.id]),
);

export function screenEntry(id: ScreenId): ScreenRow {
  const entry = ROWS.find((s) => s.id === id);
  if (!entry) throw new Error(`Bilinmeyen ekran: ${id}`);
  return entry;
}
