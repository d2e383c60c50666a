/** An indeterminate progress bar shown while a request runs, so the form never looks frozen. */
export function BusyBar({ active, label = "Hesaplanıyor..." }: { active: boolean; label?: string }) {
  if (!active) return null;
  return (
    <div className="busy-bar" role="progressbar" aria-label={label} aria-busy="true">
      <span className="busy-bar__track" aria-hidden="true" />
    </div>
  );
}
