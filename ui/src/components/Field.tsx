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

export function NumberInput({ className, ...rest }: InputHTMLAttributes<HTMLInputElement>) {
  return <input type="number" inputMode="decimal" className={["input", "mono", className ?? ""].filter(Boolean).join(" ")} {...rest} />;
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
