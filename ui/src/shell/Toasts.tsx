import { Icon, IconButton } from "../components";
import { useAppStore } from "../store/appStore";

const ICONS = { success: "success", error: "error", info: "info" } as const;

/** The notification stack; the live region announces each new notification. */
export function Toasts() {
  const toasts = useAppStore((s) => s.toasts);
  const removeToast = useAppStore((s) => s.removeToast);
  return (
    <div className="toasts" aria-live="polite" aria-relevant="additions" role="status">
      {toasts.map((t) => (
        <div key={t.id} className={`toast toast--${t.type}`} data-testid={`toast-${t.type}`}>
          <span className="toast__icon">
            <Icon name={ICONS[t.type]} size={18} />
          </span>
          {t.onActivate ? (
            <button
              type="button"
              className="toast__text toast__text--action"
              onClick={() => {
                t.onActivate?.();
                removeToast(t.id);
              }}
            >
              <span className="toast__title">{t.title}</span>
              {t.message ? <span className="toast__message">{t.message}</span> : null}
            </button>
          ) : (
            <div className="toast__text">
              <p className="toast__title">{t.title}</p>
              {t.message ? <p className="toast__message">{t.message}</p> : null}
            </div>
          )}
          <IconButton label="Bildirimi kapat" icon="close" onClick={() => removeToast(t.id)} />
        </div>
      ))}
    </div>
  );
}
