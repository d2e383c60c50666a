// The matrix screen's rules: the matrix record, fill presets, clipboard texts and requests.
import type { Matrix2D } from "../../api/commands";

export type { Matrix2D };


export const DEFAULT_A: Matrix2D = matrixOf([
  [4, 1, -1],
  [1, 4, -1],
  [-1, -1, 4],
]);
export const DEFAULT_B: Matrix2D = identity(3);
export const DEFAULT_B_VECTOR = [1, 2, 3];
export const MAX_SIZE = 10;

export function matrixOf(data: number[][]): Matrix2D {
  return { rows: data.length, cols: data[0]?.length ?? 0, data };
}

export function identity(n: number): Matrix2D {
  return matrixOf(Array.from({ length: n }, (_, i) => Array.from({ length: n }, (_, j) => (i === j ? 1 : 0))));
}

export function zeros(rows: number, cols: number): Matrix2D {
  return matrixOf(Array.from({ length: rows }, () => Array<number>(cols).fill(0)));
}

/** Keeps the overlapping entries and fills new ones with 0. */
export function resized(m: Matrix2D, rows: number, cols: number): Matrix2D {
  return matrixOf(Array.from({ length: rows }, (_, i) => Array.from({ length: cols }, (_, j) => m.data[i]?.[j] ?? 0)));
}

export type Preset = "identity" | "zero" | "random" | "spd" | "tridiagonal" | "orthogonal";

export const PRESET_LABELS: Record<Preset, string> = {
  identity: "Birim (I)",
  zero: "Sıfır (0)",
  random: "Rastgele",
  spd: "SPD (Pozitif Tanımlı)",
  tridiagonal: "Tridiagonal",
  orthogonal: "Ortogonal",
};

/** A filled matrix for the preset; identity and tridiagonal are square of the current row count. */
export function preset(kind: Preset, current: Matrix2D, random: () => number = Math.random): Matrix2D {
  switch (kind) {
    case "identity":
      return identity(current.rows);
    case "zero":
      return zeros(current.rows, current.cols);
    case "random":
      return matrixOf(current.data.map((row) => row.map(() => Math.round((random() * 18 - 9) * 10) / 10)));
    case "spd":
      return DEFAULT_A;
    case "tridiagonal": {
      const n = current.rows;
      return matrixOf(Array.from({ length: n }, (_, i) => Array.from({ length: n }, (_, j) => (i === j ? 2 : Math.abs(i - j) === 1 ? -1 : 0))));
    }
    case "orthogonal": {
      const c = Math.round(Math.cos(Math.PI / 4) * 1e6) / 1e6;
      const s = c;
      return matrixOf([
        [c, -s, 0],
        [s, c, 0],
        [0, 0, 1],
      ]);
    }
  }
}

/** Rows on lines, entries separated by tabs: pastes into spreadsheets. */
export function toTsv(m: Matrix2D): string {
  return m.data.map((row) => row.map(String).join("\t")).join("\n");
}

/** The matrix as a LaTeX bmatrix. */
export function toBmatrix(m: Matrix2D): string {
  return ["\\begin{bmatrix}", m.data.map((row) => row.map(String).join(" & ")).join(" \\\\\n"), "\\end{bmatrix}"].join("\n");
}

/**
 * A matrix from clipboard text: lines are rows, entries separated by tabs (or, for text typed
 * by hand, by spaces, commas or semicolons). Null when it is empty, ragged or not all numbers.
 */
export function parseMatrixText(text: string): Matrix2D | null {
  const lines = text.split(/\r?\n/).map((l) => l.trim()).filter((l) => l !== "");
  if (lines.length === 0 || lines.length > MAX_SIZE) return null;
  const data = lines.map((line) => line.split(line.includes("\t") ? /\t/ : /[\s,;]+/).map((cell) => (cell.trim() === "" ? NaN : Number(cell.trim()))));
  const cols = data[0]!.length;
  if (cols === 0 || cols > MAX_SIZE) return null;
  if (data.some((row) => row.length !== cols || row.some((v) => !Number.isFinite(v)))) return null;
  return matrixOf(data);
}

export type MatrixOp =
  | "add" | "subtract" | "multiply" | "hadamard_mul" | "hadamard_div" | "solve_ax_b" | "solve_atx_b"
  | "scale" | "unary_minus" | "transpose" | "inverse" | "rref" | "determinant" | "trace" | "rank"
  | "norm_1" | "norm_inf" | "norm_f" | "norm_2" | "cond" | "all_props";

export const OPERATIONS: { value: MatrixOp; label: string }[] = [
  { value: "all_props", label: "Tüm Özellikler" },
  { value: "add", label: "A + B" },
  { value: "subtract", label: "A − B" },
  { value: "multiply", label: "A × B" },
  { value: "hadamard_mul", label: "A ∘ B (Hadamard çarpım)" },
  { value: "hadamard_div", label: "A ⊘ B (Hadamard bölüm)" },
  { value: "solve_ax_b", label: "AX = B çöz" },
  { value: "solve_atx_b", label: "AᵀX = B çöz" },
  { value: "scale", label: "s × A" },
  { value: "unary_minus", label: "−A" },
  { value: "transpose", label: "Aᵀ (Devrik)" },
  { value: "inverse", label: "A⁻¹ (Ters)" },
  { value: "rref", label: "RREF(A)" },
  { value: "determinant", label: "det(A)" },
  { value: "trace", label: "İz(A)" },
  { value: "rank", label: "rank(A)" },
  { value: "norm_1", label: "‖A‖₁" },
  { value: "norm_inf", label: "‖A‖∞" },
  { value: "norm_f", label: "‖A‖F" },
  { value: "norm_2", label: "‖A‖₂" },
  { value: "cond", label: "κ₂(A)" },
];

const NEEDS_B: ReadonlySet<MatrixOp> = new Set(["add", "subtract", "multiply", "hadamard_mul", "hadamard_div", "solve_ax_b", "solve_atx_b"]);

export function needsB(op: MatrixOp): boolean {
  return NEEDS_B.has(op);
}

/** The `matrix_operation` arguments: B only for two-matrix operations, the scalar only for "scale". */
export function operationArgs(op: MatrixOp, a: Matrix2D, b: Matrix2D, scalar: number) {
  const req: { matrix_a: Matrix2D; matrix_b?: Matrix2D; scalar?: number } = { matrix_a: a };
  if (needsB(op)) req.matrix_b = b;
  if (op === "scale") req.scalar = scalar;
  return { op, req };
}

/** The residual line of a linear solve. */
export function residualLine(norm: number): string {
  return `Doğrusal Sistem Çözüldü. Rezidü Normu ||Ax-b||: ${exponentText(norm, 4)}`;
}

/** Scientific notation as the engine writes it: "1.2346e-7", "0.0000e0". */
export function exponentText(value: number, decimals: number): string {
  const [mantissa, exponent] = value.toExponential(decimals).split("e");
  return `${mantissa}e${Number(exponent)}`;
}

/**
 * An eigenvalue as shown: "2.0000" when real, "0.5000 + 1.2500i" or "0.5000 - 1.2500i" for a
 * member of a complex pair. `imag` may be absent (an older engine answers without it).
 */
export function eigenvalueText(real: number, imag: number | undefined, decimals = 4): string {
  if (!imag) return real.toFixed(decimals);
  return `${real.toFixed(decimals)} ${imag < 0 ? "-" : "+"} ${Math.abs(imag).toFixed(decimals)}i`;
}

/**
 * The note under the eigenvector matrix when complex pairs occur: columns j and j+1 hold the
 * real and imaginary parts of the eigenvector of λ_j (that of λ_{j+1} is its conjugate).
 */
export function complexPairNote(imag: readonly number[] | undefined): string | null {
  const firsts = (imag ?? []).flatMap((b, j) => (b > 0 ? [j + 1] : []));
  if (firsts.length === 0) return null;
  const pairs = firsts.map((j) => `λ_${j}, λ_${j + 1}: v = V[:, ${j}] ± i·V[:, ${j + 1}]`);
  return `Karmaşık eşlenik çiftler — ${pairs.join("; ")}`;
}
