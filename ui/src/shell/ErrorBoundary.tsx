import { Component, type ErrorInfo, type ReactNode } from "react";
import { logError } from "../lib/log";

interface State {
  error: Error | null;
}

/** Replaces the whole window content when drawing a screen fails. */
export class ErrorBoundary extends Component<{ children: ReactNode }, State> {
  state: State = { error: null };

  static getDerivedStateFromError(error: Error): State {
    return { error };
  }

  componentDidCatch(error: Error, info: ErrorInfo) {
    logError("ErrorBoundary yakaladı:", { error, componentStack: info.componentStack });
  }

  render() {
    const { error } = this.state;
    if (!error) return this.props.children;
    return (
      <div className="crash" role="alert">
        <div className="crash__panel">
          <div className="crash__symbol" aria-hidden="true">
            ⚠️
          </div>
          <h1 className="crash__title">Beklenmeyen Bir Arayüz Hatası Oluştu</h1>
          <p className="crash__text">Norva Calculator güvenli hata sınırına ulaştı. Verileriniz korunmaktadır.</p>
          <pre className="crash__detail mono">{error.message}</pre>
          <button type="button" className="btn btn--primary btn--lg" onClick={() => window.location.reload()}>
            Arayüzü Yeniden Başlat
          </button>
        </div>
      </div>
    );
  }
}
