/**
 * A progress bar: with `value` (0–100) it shows how far the work is; without, a sweeping
 * segment says work is running for an unknown time.
 */
export function ProgressBar({ label, value }: { label: string; value?: number }) {
  if (value === undefined) {
    return (
      <div className="progress progress--indeterminate" role="progressbar" aria-label={label}>
        <div className="progress__bar" />
      </div>
    );
  }
  const percent = Math.min(100, Math.max(0, value));
  return (
    <div className="progress" role="progressbar" aria-label={label} aria-valuemin={0} aria-valuemax={100} aria-valuenow={percent}>
      <div className="progress__bar" style={{ width: `${percent}%` }} />
    </div>
  );
}
