import { useId, useRef, type KeyboardEvent, type ReactNode } from "react";

export interface TabOption<T extends string> {
  value: T;
  label: ReactNode;
}

/**
 * A tab row and the panel of the chosen tab. Arrow keys, Home and End move between tabs;
 * only the chosen tab is in the Tab order.
 */
export function Tabs<T extends string>({
  label,
  options,
  value,
  onChange,
  children,
}: {
  label: string;
  options: readonly TabOption<T>[];
  value: T;
  onChange: (value: T) => void;
  children: ReactNode;
}) {
  const base = useId();
  const listRef = useRef<HTMLDivElement>(null);
  const index = options.findIndex((o) => o.value === value);

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    const moves: Record<string, number> = { ArrowRight: index + 1, ArrowLeft: index - 1, Home: 0, End: options.length - 1 };
    if (!(e.key in moves)) return;
    e.preventDefault();
    const next = (moves[e.key]! + options.length) % options.length;
    onChange(options[next]!.value);
    listRef.current?.querySelectorAll<HTMLButtonElement>("[role=tab]")[next]?.focus();
  };

  return (
    <div className="tabs">
      <div className="tabs__list" role="tablist" aria-label={label} ref={listRef} onKeyDown={onKeyDown}>
        {options.map((o) => (
          <button
            key={o.value}
            type="button"
            role="tab"
            id={`${base}-tab-${o.value}`}
            aria-selected={o.value === value}
            aria-controls={`${base}-panel`}
            tabIndex={o.value === value ? 0 : -1}
            className="tabs__tab"
            onClick={() => onChange(o.value)}
          >
            {o.label}
          </button>
        ))}
      </div>
      <div className="tabs__panel" role="tabpanel" id={`${base}-panel`} aria-labelledby={`${base}-tab-${value}`}>
        {children}
      </div>
    </div>
  );
}
