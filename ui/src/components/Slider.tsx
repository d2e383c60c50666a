import { useId, type ReactNode } from "react";

/** A labelled range control with its value beside the label and optional controls after it. */
export function Slider({
  label,
  value,
  min,
  max,
  step,
  onChange,
  actions,
}: {
  label: ReactNode;
  value: number;
  min: number;
  max: number;
  step: number;
  onChange: (value: number) => void;
  actions?: ReactNode;
}) {
  const id = useId();
  return (
    <div className="slider">
      <label className="slider__label mono" htmlFor={id}>
        {label}
      </label>
      <div className="slider__row">
        <input
          id={id}
          className="slider__input"
          type="range"
          min={min}
          max={max}
          step={step}
          value={Math.min(max, Math.max(min, value))}
          onChange={(e) => onChange(Number(e.target.value))}
        />
        {actions}
      </div>
    </div>
  );
}
