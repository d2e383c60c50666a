import type { ReactNode } from "react";
import { Button } from "./Button";
import type { IconName } from "./Icon";
import { ProgressBar } from "./ProgressBar";
import { Toolbar } from "./Toolbar";

export interface LabFormProps {
  /** Runs on the primary button and on Enter. */
  onSubmit: () => void;
  busy: boolean;
  submitLabel: ReactNode;
  busyLabel: string;
  icon?: IconName;
  /** Further buttons before the primary one in the actions row. */
  actions?: ReactNode;
  /** Further buttons after the primary one. */
  trailingActions?: ReactNode;
  className?: string;
  /** A long run's status under the form while busy: its text and the progress bar's label. */
  busyStatus?: { text: string; progressLabel: string };
  children: ReactNode;
}

/** A laboratory's form: its fields, the actions row with the primary button, and the busy bar under it. */
export function LabForm({ onSubmit, busy, submitLabel, busyLabel, icon = "arrowRight", actions, trailingActions, className, busyStatus, children }: LabFormProps) {
  return (
    <>
      <form
        className={className}
        onSubmit={(e) => {
          e.preventDefault();
          onSubmit();
        }}
      >
        {children}
        {/* Kept in view at the bottom of a short window while the form is scrolled. */}
        <div className="lab-form__actions">
          <Toolbar label="İşlemler">
            {actions}
            <Button type="submit" variant="primary" icon={icon} busy={busy} busyLabel={busyLabel}>
              {submitLabel}
            </Button>
            {trailingActions}
          </Toolbar>
        </div>
      </form>
      {busy ? busyStatus ? (
        <div className="busy-status" aria-live="polite">
          <span>{busyStatus.text}</span>
          <ProgressBar label={busyStatus.progressLabel} />
        </div>
      ) : (
        <ProgressBar label="Hesaplanıyor..." />
      ) : null}
    </>
  );
}
