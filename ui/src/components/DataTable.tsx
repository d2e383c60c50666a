import type { ReactNode } from "react";

export interface Column<Row> {
  key: string;
  header: ReactNode;
  /** Cell content; defaults to row[key]. */
  render?: (row: Row, index: number) => ReactNode;
  align?: "start" | "end" | "center";
  /** Numbers and formulas: monospace with aligned digits. */
  mono?: boolean;
}

export interface DataTableProps<Row> {
  columns: readonly Column<Row>[];
  rows: readonly Row[];
  caption?: string;
  rowKey?: (row: Row, index: number) => string | number;
  emptyText?: ReactNode;
  /** Scrolls inside this many pixels (the header stays put); default: the table's own height. */
  maxHeight?: number;
  /** Row numbers in a first column. */
  numbered?: boolean;
}

/** A scrollable table with a sticky header; numeric columns line up their digits. */
export function DataTable<Row>({ columns, rows, caption, rowKey, emptyText, maxHeight, numbered = false }: DataTableProps<Row>) {
  if (rows.length === 0 && emptyText) return <p className="data-table__empty">{emptyText}</p>;
  return (
    <div className="data-table" style={maxHeight ? { maxHeight } : undefined} tabIndex={0} role="region" aria-label={caption}>
      <table>
        {caption ? <caption className="visually-hidden">{caption}</caption> : null}
        <thead>
          <tr>
            {numbered ? <th className="align-end">#</th> : null}
            {columns.map((c) => (
              <th key={c.key} className={`align-${c.align ?? "start"}`} scope="col">
                {c.header}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row, i) => (
            <tr key={rowKey ? rowKey(row, i) : i}>
              {numbered ? <td className="align-end mono muted">{i + 1}</td> : null}
              {columns.map((c) => (
                <td key={c.key} className={[`align-${c.align ?? "start"}`, c.mono ? "mono" : ""].join(" ")}>
                  {c.render ? c.render(row, i) : String((row as Record<string, unknown>)[c.key] ?? "")}
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
