import type { ReactNode } from "react";

/** A row of related controls; `label` names the group for screen readers. */
export function Toolbar({ label, children, align = "start" }: { label: string; children: ReactNode; align?: "start" | "end" | "between" }) {
  return (
    <div className={`toolbar toolbar--${align}`} role="toolbar" aria-label={label}>
      {children}
    </div>
  );
}

export interface SegmentedOption<T extends string> {
  value: T;
  label: ReactNode;
  title?: string;
}

/** A choice of one among a few modes, as pressed buttons. */
export function SegmentedControl<T extends string>({
  label,
  options,
  value,
  onChange,
}: {
  label: string;
  options: readonly SegmentedOption<T>[];
  value: T;
  onChange: (value: T) => void;
}) {
  return (
    <div className="segmented" role="group" aria-label={label}>
      {options.map((o) => (
        <button
          key={o.value}
          type="button"
          className="segmented__option"
          aria-pressed={o.value === value}
          title={o.title}
          onClick={() => onChange(o.value)}
        >
          {o.label}
        </button>
      ))}
    </div>
  );
}
