import { useFieldPreview } from "./useFieldPreview";
import { useId, type InputHTMLAttributes, type ReactNode, type SelectHTMLAttributes, type TextareaHTMLAttributes } from "react";

export interface FieldProps {
  label: ReactNode;
  /** Short help under the control (units, default value, accepted syntax). */
  hint?: ReactNode;
  /** Renders the control; wire `id` to it so the label belongs to it. */
  children: (id: string) => ReactNode;
  /** Spans the whole row of a FormGrid. */
  wide?: boolean;
}

/** A labelled form control. */
export function Field({ label, hint, children, wide = false }: FieldProps) {
  const id = useId();
  return (
    <div className={wide ? "field field--wide" : "field"}>
      <label className="field__label" htmlFor={id}>
        {label}
      </label>
      {children(id)}
      {hint ? <p className="field__hint">{hint}</p> : null}
    </div>
  );
}

/** Lays fields out in columns that fold on narrow widths. */
export function FormGrid({ children, columns = 2 }: { children: ReactNode; columns?: 1 | 2 | 3 | 4 }) {
  return <div className={`form-grid form-grid--${columns}`}>{children}</div>;
}

export function TextInput({ className, mono = false, ...rest }: InputHTMLAttributes<HTMLInputElement> & { mono?: boolean }) {
  return (
    <input
      type="text"
      spellCheck={false}
      autoComplete="off"
      className={["input", mono ? "mono" : "", className ?? ""].filter(Boolean).join(" ")}
      {...rest}
    />
  );
}

export type NumberInputProps = Omit<InputHTMLAttributes<HTMLInputElement>, "value" | "type"> & {
  value: string;
  /** Marks the field at fault after a refused submit, whatever it shows now. */
  invalid?: boolean;
};

/**
 * A number field that takes an expression ("pi/2", "sqrt(2)", "1e-3"): the engine's value shows
 * under it, and a blank or failing text marks it invalid with the reason.
 */
export function NumberInput({ className, value, invalid = false, min: _min, max: _max, step: _step, ...rest }: NumberInputProps) {
  const noteId = useId();
  const preview = useFieldPreview(value);
  const bad = invalid || preview.invalid;
  return (
    <span className="number-input">
      <input
        type="text"
        inputMode="decimal"
        spellCheck={false}
        autoComplete="off"
        className={["input", "mono", className ?? ""].filter(Boolean).join(" ")}
        value={value}
        aria-invalid={bad || undefined}
        aria-describedby={preview.note ? noteId : undefined}
        {...rest}
      />
      {preview.note ? (
        <span id={noteId} className={bad ? "number-input__note number-input__note--error" : "number-input__note mono"}>
          {preview.note}
        </span>
      ) : null}
    </span>
  );
}

export function TextArea({ className, ...rest }: TextareaHTMLAttributes<HTMLTextAreaElement>) {
  return <textarea spellCheck={false} className={["input", "input--area", "mono", className ?? ""].filter(Boolean).join(" ")} {...rest} />;
}

export interface SelectOption<T extends string> {
  value: T;
  label: string;
}

export function Select<T extends string>({
  options,
  className,
  ...rest
}: SelectHTMLAttributes<HTMLSelectElement> & { options: readonly SelectOption<T>[] }) {
  return (
    <select className={["input", "input--select", className ?? ""].filter(Boolean).join(" ")} {...rest}>
      {options.map((o) => (
        <option key={o.value} value={o.value}>
          {o.label}
        </option>
      ))}
    </select>
  );
}
