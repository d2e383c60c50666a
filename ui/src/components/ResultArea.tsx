import type { ReactNode } from "react";
import type { RunFailure } from "../lib/useRunner";

/**
 * Where a laboratory's answer goes. After a failed run the reason is shown here, first, and the
 * previous answer below it is dimmed and labelled as no longer current.
 */
export function ResultArea({ failure, children, className }: { failure: RunFailure | null; children?: ReactNode; className?: string }) {
  return (
    <div className={["result-area", className ?? ""].filter(Boolean).join(" ")}>
      {failure ? (
        <div className="failure-note" role="alert">
          <strong className="failure-note__title">{failure.title}</strong>
          <p className="failure-note__message">{failure.message}</p>
        </div>
      ) : null}
      {children ? (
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
