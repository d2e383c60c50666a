import type { ReactNode } from "react";

export interface PanelProps {
  title?: ReactNode;
  subtitle?: ReactNode;
  /** Small controls at the right of the panel title. */
  actions?: ReactNode;
  /** A tag next to the title (mode, status). */
  tag?: ReactNode;
  children: ReactNode;
  className?: string;
  /** Landmark label when the panel has no visible title. */
  ariaLabel?: string;
}

/** A card-like section: forms, results and tools live in panels. */
export function Panel({ title, subtitle, actions, tag, children, className, ariaLabel }: PanelProps) {
  return (
    <section className={["panel", className ?? ""].filter(Boolean).join(" ")} aria-label={ariaLabel}>
      {title || actions ? (
        <header className="panel__header">
          <div className="panel__heading">
            {title ? (
              <h2 className="panel__title">
                {title}
                {tag ? <span className="panel__tag">{tag}</span> : null}
              </h2>
            ) : null}
            {subtitle ? <p className="panel__subtitle">{subtitle}</p> : null}
          </div>
          {actions ? <div className="panel__actions">{actions}</div> : null}
        </header>
      ) : null}
      <div className="panel__body">{children}</div>
    </section>
  );
}
