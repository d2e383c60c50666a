import type { ReactNode } from "react";

/** A read-only matrix, cells with a fixed number of decimals, optional row and column names. */
export function MatrixGrid({
  data,
  decimals = 4,
  rowNames,
  colNames,
  caption,
}: {
  data: readonly (readonly number[])[];
  decimals?: number;
  rowNames?: readonly string[];
  colNames?: readonly string[];
  caption?: ReactNode;
}) {
  return (
    <div className="matrix-grid">
      {caption ? <div className="matrix-grid__caption">{caption}</div> : null}
      <table className="matrix-grid__table mono">
        {colNames ? (
          <thead>
            <tr>
              {rowNames ? <th /> : null}
              {colNames.map((c) => (
                <th key={c} scope="col">
                  {c}
                </th>
              ))}
            </tr>
          </thead>
        ) : null}
        <tbody>
          {data.map((row, i) => (
            <tr key={i}>
              {rowNames ? <th scope="row">{rowNames[i]}</th> : null}
              {row.map((v, j) => (
                <td key={j}>{formatCell(v, decimals)}</td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

export function formatCell(value: number, decimals = 4): string {
  if (!Number.isFinite(value)) return String(value);
  const text = value.toFixed(decimals);
  // "-0.0000" reads as a sign error; show it as zero.
  return Number(text) === 0 ? (0).toFixed(decimals) : text;
}
