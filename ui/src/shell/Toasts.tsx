import { useState } from "react";
import { Icon, IconButton } from "../components";
import { useAppStore, type Toast } from "../store/appStore";
import { shortened, visibleToasts } from "./toastRules";

const ICONS = { success: "success", error: "error", info: "info" } as const;

/** A long message is cut at first; "Devamını göster" shows the rest. */
function ToastMessage({ message }: { message: string }) {
  const [open, setOpen] = useState(false);
  const short = shortened(message);
  if (!short) return <span className="toast__message">{message}</span>;
  return (
    <span className="toast__message">
      {open ? message : short}{" "}
      <button type="button" className="toast__more" aria-expanded={open} onClick={() => setOpen((o) => !o)}>
        {open ? "Daha az göster" : "Devamını göster"}
      </button>
    </span>
  );
}

function ToastItem({ t }: { t: Toast }) {
  const removeToast = useAppStore((s) => s.removeToast);
  return (
    <div className={`toast toast--${t.type}`} data-testid={`toast-${t.type}`}>
      <span className="toast__icon">
        <Icon name={ICONS[t.type]} size={18} />
      </span>
      <div className="toast__text">
        {t.onActivate ? (
          <button
            type="button"
            className="toast__title toast__text--action"
            onClick={() => {
              t.onActivate?.();
              removeToast(t.id);
            }}
          >
            {t.title}
          </button>
        ) : (
          <span className="toast__title">{t.title}</span>
        )}
        {t.message ? <ToastMessage message={t.message} /> : null}
      </div>
      <IconButton label="Bildirimi kapat" icon="close" onClick={() => removeToast(t.id)} />
    </div>
  );
}

/** The notification stack (newest three, at the top right, clear of the forms); the live region announces each new one. */
export function Toasts() {
  const toasts = useAppStore((s) => s.toasts);
  const { shown, hidden } = visibleToasts(toasts);
  return (
    <div className="toasts" aria-live="polite" aria-relevant="additions" role="status">
      {shown.map((t) => (
        <ToastItem key={t.id} t={t} />
      ))}
      {hidden > 0 ? <p className="toasts__more">+{hidden} bildirim daha</p> : null}
    </div>
  );
}
