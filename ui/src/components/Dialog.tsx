import { useEffect, useRef, type KeyboardEvent, type ReactNode } from "react";
import { IconButton } from "./Button";

export interface DialogProps {
  title: ReactNode;
  /** Omit to hide the close button and ignore Escape (a step that must not be interrupted). */
  onClose?: () => void;
  closeLabel?: string;
  children: ReactNode;
  footer?: ReactNode;
  /** "alertdialog" for questions that need an answer. */
  role?: "dialog" | "alertdialog";
}

/** A modal dialog over a dimmed window; focus moves into it and stays there. */
export function Dialog({ title, onClose, closeLabel = "Kapat", children, footer, role = "dialog" }: DialogProps) {
  const panelRef = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const previous = document.activeElement as HTMLElement | null;
    const panel = panelRef.current;
    const first =
      panel?.querySelector<HTMLElement>("[data-autofocus]") ??
      panel?.querySelector<HTMLElement>(".dialog__body button, .dialog__body input, .dialog__footer button") ??
      panel?.querySelector<HTMLElement>("button");
    (first ?? panel)?.focus();
    return () => previous?.focus?.();
  }, []);

  const onKeyDown = (e: KeyboardEvent) => {
    if (e.key === "Escape" && onClose) {
      e.stopPropagation();
      onClose();
    }
    if (e.key !== "Tab" || !panelRef.current) return;
    const focusable = Array.from(
      panelRef.current.querySelectorAll<HTMLElement>("button:not([disabled]), input, select, textarea, a[href], [tabindex]:not([tabindex='-1'])"),
    );
    if (focusable.length === 0) return;
    const first = focusable[0]!;
    const last = focusable[focusable.length - 1]!;
    if (e.shiftKey && document.activeElement === first) {
      e.preventDefault();
      last.focus();
    } else if (!e.shiftKey && document.activeElement === last) {
      e.preventDefault();
      first.focus();
    }
  };

  return (
    <div className="overlay" onKeyDown={onKeyDown}>
      <div className="dialog" role={role} aria-modal="true" aria-labelledby="dialog-title" ref={panelRef} tabIndex={-1}>
        <header className="dialog__header">
          <h2 id="dialog-title" className="dialog__title">
            {title}
          </h2>
          {onClose ? <IconButton label={closeLabel} icon="close" onClick={onClose} /> : null}
        </header>
        <div className="dialog__body">{children}</div>
        {footer ? <footer className="dialog__footer">{footer}</footer> : null}
      </div>
    </div>
  );
}
