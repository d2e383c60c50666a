import { MAX_SIZE, matrixOf, type Matrix2D } from "./matrixLogic";

/** An editable matrix with its row and column counts; cells keep their typed text. */
export function MatrixEditor({ name, cells, onChange, badCell = null }: { name: string; cells: string[][]; onChange: (cells: string[][]) => void; badCell?: [number, number] | null }) {
  const rows = cells.length;
  const cols = cells[0]?.length ?? 0;
  const resize = (r: number, c: number) => {
    const rr = Math.min(MAX_SIZE, Math.max(1, Math.round(r) || 1));
    const cc = Math.min(MAX_SIZE, Math.max(1, Math.round(c) || 1));
    onChange(Array.from({ length: rr }, (_, i) => Array.from({ length: cc }, (_, j) => cells[i]?.[j] ?? "0")));
  };
  return (
    <div className="matrix-editor">
      <div className="matrix-editor__size">
        <label className="field__label">
          Satır
          <input type="number" className="input mono" aria-label={`${name} satır sayısı`} min={1} max={MAX_SIZE} value={rows} onChange={(e) => resize(Number(e.target.value), cols)} />
        </label>
        <span aria-hidden="true">×</span>
        <label className="field__label">
          Sütun
          <input type="number" className="input mono" aria-label={`${name} sütun sayısı`} min={1} max={MAX_SIZE} value={cols} onChange={(e) => resize(rows, Number(e.target.value))} />
        </label>
      </div>
      <div className="matrix-editor__grid" role="grid" aria-label={`Matris ${name}`} data-cols={cols}>
        {cells.map((row, i) => (
          <div className="matrix-editor__row" role="row" key={i}>
            {row.map((cell, j) => (
              <input
                key={j}
                role="gridcell"
                className="input mono matrix-editor__cell"
                aria-label={`${name}[${i + 1},${j + 1}]`}
                aria-invalid={badCell !== null && badCell[0] === i && badCell[1] === j ? true : undefined}
                inputMode="decimal"
                value={cell}
                onChange={(e) => onChange(cells.map((r, a) => (a === i ? r.map((v, b) => (b === j ? e.target.value : v)) : r)))}
              />
            ))}
          </div>
        ))}
      </div>
    </div>
  );
}

export function cellsOf(m: Matrix2D): string[][] {
  return m.data.map((row) => row.map(String));
}

/** The failure field that names one cell of matrix `name`. */
export function cellKey(name: string, row: number, col: number): string {
  return `${name}:${row}:${col}`;
}

/** The zero-based cell of `name` that a failure names, if any. */
export function badCellOf(field: string | undefined, name: string): [number, number] | null {
  const match = field ? /^(\w+):(\d+):(\d+)$/.exec(field) : null;
  return match && match[1] === name ? [Number(match[2]), Number(match[3])] : null;
}

/** The typed cells as a matrix (blank counts as 0), or the first cell that is not a plain number. */
export function matrixFromCells(cells: string[][]): { matrix: Matrix2D } | { bad: [number, number] } {
  const data: number[][] = [];
  for (let i = 0; i < cells.length; i++) {
    const row: number[] = [];
    for (let j = 0; j < cells[i]!.length; j++) {
      const text = cells[i]![j]!.trim();
      const v = text === "" ? 0 : Number(text);
      if (!Number.isFinite(v)) return { bad: [i + 1, j + 1] };
      row.push(v);
    }
    data.push(row);
  }
  return { matrix: matrixOf(data) };
}
