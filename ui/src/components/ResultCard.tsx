import type { ReactNode } from "react";

export type Tone = "neutral" | "accent" | "success" | "error" | "warning";

export interface ResultCardProps {
  title: ReactNode;
  /** The one-line answer, shown first and large, in the formula font. */
  summary?: ReactNode;
  tone?: Tone;
  /** Small controls at the right of the title (copy, export). */
  actions?: ReactNode;
  /** Details, tables, charts below the summary. */
  children?: ReactNode;
}

/** One block of a result: summary line first, then its details. */
export function ResultCard({ title, summary, tone = "neutral", actions, children }: ResultCardProps) {
  return (
    <article className={`result-card result-card--${tone}`}>
      <header className="result-card__header">
        <h3 className="result-card__title">{title}</h3>
        {actions ? <div className="result-card__actions">{actions}</div> : null}
      </header>
      {summary !== undefined ? <div className="result-card__summary mono">{summary}</div> : null}
      {children ? <div className="result-card__body">{children}</div> : null}
    </article>
  );
}

/** Label/value rows for the details of a result. */
export function KeyValueList({ items }: { items: readonly (readonly [ReactNode, ReactNode])[] }) {
  return (
    <dl className="kv-list">
      {items.map(([label, value], i) => (
        <div className="kv-list__row" key={i}>
          <dt>{label}</dt>
          <dd className="mono">{value}</dd>
        </div>
      ))}
    </dl>
  );
}
