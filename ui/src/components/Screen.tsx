import type { ReactNode } from "react";

export interface ScreenProps {
  title: string;
  subtitle?: ReactNode;
  /** Controls shown at the right of the header (mode switches, global actions). */
  actions?: ReactNode;
  children: ReactNode;
  /** "split": a form column and a wider result column side by side. */
  layout?: "stack" | "split";
}

/** The frame of every screen: a header with title and subtitle, then the content. */
export function Screen({ title, subtitle, actions, children, layout = "stack" }: ScreenProps) {
  return (
    <section className="screen" aria-labelledby="screen-title">
      <header className="screen__header">
        <div className="screen__heading">
          <h1 id="screen-title" className="screen__title">
            {title}
          </h1>
          {subtitle ? <p className="screen__subtitle">{subtitle}</p> : null}
        </div>
        {actions ? <div className="screen__actions">{actions}</div> : null}
      </header>
      <div className={`screen__body screen__body--${layout}`}>{children}</div>
    </section>
  );
}
