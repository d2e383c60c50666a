import { Children, type ReactNode } from "react";
import type { RunFailure } from "../lib/useRunner";
import { EmptyState } from "./Misc";

/**
 * Where a laboratory's answer goes. After a failed run the reason is shown here, first, and the
 * previous answer below it is dimmed and labelled as no longer current. Before the first run it
 * says where the answer will appear, so the column is never a blank half of the screen.
 */
export interface ResultAreaIdle {
  symbol: string;
  title: string;
  description: string;
}

const DEFAULT_IDLE: ResultAreaIdle = { symbol: "∑", title: "Henüz sonuç yok", description: "Değerleri girip hesaplayın; sonuç burada görünecek." };

export function ResultArea({ failure, children, className, idle = DEFAULT_IDLE }: { failure: RunFailure | null; children?: ReactNode; className?: string; idle?: ResultAreaIdle }) {
  // Children.toArray drops null and false, so a screen's list of `cond ? <Panel/> : null` counts as empty.
  const hasAnswer = Children.toArray(children).length > 0;
  if (!failure && !hasAnswer) {
    return (
      <div className={["result-area", "result-area--idle", className ?? ""].filter(Boolean).join(" ")}>
        <EmptyState symbol={idle.symbol} title={idle.title} description={idle.description} />
      </div>
    );
  }
  return (
    <div className={["result-area", className ?? ""].filter(Boolean).join(" ")}>
      {failure ? (
        <div className="failure-note" role="alert">
          <strong className="failure-note__title">{failure.title}</strong>
          <p className="failure-note__message">{failure.message}</p>
        </div>
      ) : null}
      {hasAnswer ? (
        failure ? (
          <div className="result-area__stale" aria-label="Önceki sonuç (güncel değil)">
            <p className="result-area__stale-label">Önceki sonuç — güncel değil</p>
            {children}
          </div>
        ) : (
          children
        )
      ) : null}
    </div>
  );
}
