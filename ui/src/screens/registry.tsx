// The screen table: what the main area shows for each id, and where the sidebar lists it.
// A new screen is one entry here: replace its `preparing(...)` with the real component.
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
import type { ScreenId } from "./screenIds";
import { SettingsScreen } from "./settings/SettingsScreen";

export type NavCategory =
  | "HESAPLAMA & TEMEL"
  | "NÜMERİK ANALİZ"
  | "LİNEER CEBİR & SERİLER"
  | "DİFERANSİYEL DENKLEMLER";

export interface ScreenEntry {
  id: ScreenId;
  component: ComponentType;
  /** Listed in the sidebar under this category, in table order. */
  nav?: { category: NavCategory; label: string; symbol: string };
  /** Another id whose sidebar entry is highlighted while this one is shown. */
  highlights?: ScreenId;
}

const odeSingle = OdeSingleScreen;

export const SCREENS: readonly ScreenEntry[] = [
  { id: "calculator", component: CalculatorScreen, nav: { category: "HESAPLAMA & TEMEL", label: "Hesap Makinesi", symbol: "🔢" } },
  { id: "grapher", component: GrapherScreen, nav: { category: "HESAPLAMA & TEMEL", label: "Grafik Çizici & Geometri", symbol: "📈" } },
  { id: "combinatorics", component: CombinatoricsScreen, nav: { category: "HESAPLAMA & TEMEL", label: "Kombinatorik & Özel", symbol: "🎲" } },
  { id: "numerical", component: NumericalScreen, nav: { category: "NÜMERİK ANALİZ", label: "Denklem Kökü Bulucu", symbol: "🔍" } },
  { id: "system_solver", component: SystemSolverScreen, nav: { category: "NÜMERİK ANALİZ", label: "Denklem Sistemi Çözücü", symbol: "⚖️" } },
  { id: "derivative", component: DerivativeScreen, nav: { category: "NÜMERİK ANALİZ", label: "Türev & Gradyan", symbol: "📐" } },
  { id: "matrix", component: MatrixScreen, nav: { category: "LİNEER CEBİR & SERİLER", label: "Matris & Ayrışım", symbol: "🧮" } },
  { id: "taylor", component: TaylorScreen, nav: { category: "LİNEER CEBİR & SERİLER", label: "Taylor Serisi (1D)", symbol: "📜" } },
  { id: "taylor_2d", component: MultiTaylorScreen, nav: { category: "LİNEER CEBİR & SERİLER", label: "Çok Değişkenli Taylor", symbol: "🌐" } },
  { id: "ode_single", component: odeSingle, nav: { category: "DİFERANSİYEL DENKLEMLER", label: "Diferansiyel Denklem (ODE)", symbol: "∫" } },
  { id: "ode_system", component: OdeSystemScreen, nav: { category: "DİFERANSİYEL DENKLEMLER", label: "Diferansiyel Sistem (ODE System)", symbol: "∬" } },
  { id: "pde_single", component: PdeSingleScreen, nav: { category: "DİFERANSİYEL DENKLEMLER", label: "Kısmi Diferansiyel (PDE)", symbol: "🌊" } },
  { id: "pde_system", component: PdeSystemScreen, nav: { category: "DİFERANSİYEL DENKLEMLER", label: "Kısmi Sistem (PDE System)", symbol: "🌀" } },
  { id: "differential", component: odeSingle, highlights: "ode_single" },
  { id: "history", component: HistoryScreen },
  { id: "settings", component: SettingsScreen },
];

export function screenEntry(id: ScreenId): ScreenEntry {
  const entry = SCREENS.find((s) => s.id === id);
  if (!entry) throw new Error(`Bilinmeyen ekran: ${id}`);
  return entry;
}
