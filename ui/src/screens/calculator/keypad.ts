// The calculator's keys, in keypad order (six columns).
export type KeyKind = "function" | "digit" | "operator" | "clear" | "delete" | "evaluate";

export interface KeypadKey {
  label: string;
  /** Inserted text; absent for the action keys. */
  text?: string;
  kind: KeyKind;
  /** Accessible name where the label alone is a symbol a screen reader would garble. */
  name?: string;
}

const fn = (label: string, text: string, name?: string): KeypadKey => ({ label, text, kind: "function", ...(name ? { name } : {}) });
const digit = (label: string, text = label): KeypadKey => ({ label, text, kind: "digit" });
const op = (label: string, text: string, name?: string): KeypadKey => ({ label, text, kind: "operator", ...(name ? { name } : {}) });

export const KEYPAD: readonly KeypadKey[] = [
  fn("sin", "sin("), fn("cos", "cos("), fn("tan", "tan("), fn("cot", "cot("), fn("sin⁻¹", "asin(", "arksinüs"), fn("cos⁻¹", "acos(", "arkkosinüs"),
  fn("sinh", "sinh("), fn("cosh", "cosh("), fn("tanh", "tanh("), fn("sinh⁻¹", "asinh(", "ters hiperbolik sinüs"), fn("cosh⁻¹", "acosh(", "ters hiperbolik kosinüs"), fn("tanh⁻¹", "atanh(", "ters hiperbolik tanjant"),
  fn("tan⁻¹", "atan(", "arktanjant"), fn("ln", "ln("), fn("log₁₀", "log10(", "10 tabanında logaritma"), fn("log(x,b)", "log("), fn("nPr(n,r)", "npr("), fn("nCr(n,r)", "ncr("),
  fn("√x", "sqrt(", "karekök"), fn("x²", "^2", "kare"), fn("xʸ", "^", "üs"), op("(", "("), op(")", ")"), { label: "DEL", kind: "delete", name: "Son karakteri sil" },
  digit("7"), digit("8"), digit("9"), op("÷", "/", "bölü"), fn("mod(a,b)", "mod("), { label: "AC", kind: "clear", name: "Temizle (C)" },
  digit("4"), digit("5"), digit("6"), op("×", "*", "çarpı"), fn("∛x", "cbrt(", "küpkök"), op("n!", "!", "faktöriyel"),
  digit("1"), digit("2"), digit("3"), op("−", "-", "eksi"), fn("|x|", "abs(", "mutlak değer"), fn("eˣ", "exp(", "e üzeri"),
  digit("0"), op(",", ","), digit("."), op("+", "+", "artı"), { label: "=", kind: "evaluate", name: "Hesapla" },
];

export interface ConstantKey {
  token: string;
  label: string;
  tooltip: string;
}

export const CONSTANTS: readonly ConstantKey[] = [
  { token: "pi", label: "π", tooltip: "Pi Sabiti (3.14159265...)" },
  { token: "e", label: "e", tooltip: "Euler Sayısı (2.7182818...)" },
  { token: "phi", label: "φ", tooltip: "Altın Oran (1.6180339887...)" },
  { token: "c_light", label: "c", tooltip: "Işık Hızı (299,792,458 m/s)" },
  { token: "g_earth", label: "g", tooltip: "Standart Yerçekimi (9.80665 m/s²)" },
  { token: "h_planck", label: "h", tooltip: "Planck Sabiti (6.62607015e-34 J·s)" },
  { token: "k_boltzmann", label: "k_B", tooltip: "Boltzmann Sabiti (1.380649e-23 J/K)" },
  { token: "n_avogadro", label: "N_A", tooltip: "Avogadro Sayısı (6.02214076e23 mol⁻¹)" },
  { token: "r_gas", label: "R", tooltip: "İdeal Gaz Sabiti (8.314462618 J/(mol·K))" },
  { token: "eps0", label: "ε₀", tooltip: "Vakum Permittivitesi (8.8541878128e-12 F/m)" },
  { token: "mu0", label: "μ₀", tooltip: "Vakum Permeabilitesi (1.25663706212e-6 N/A²)" },
];
