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
  className?: string;
  /** Shown under the form while busy; a plain progress bar unless given. */
  busyStatus?: ReactNode;
  children: ReactNode;
}

/** A laboratory's form: its fields, the actions row with the primary button, and the busy bar under it. */
export function LabForm({ onSubmit, busy, submitLabel, busyLabel, icon = "arrowRight", actions, className, busyStatus, children }: LabFormProps) {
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
          </Toolbar>
        </div>
      </form>
      {busy ? (busyStatus ?? <ProgressBar label="Hesaplanıyor..." />) : null}
    </>
  );
}
