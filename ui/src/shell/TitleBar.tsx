import { useEffect, useState, type MouseEvent } from "react";
import { IconButton } from "../components";
import { hasWindowControls, windowControls } from "../lib/windowControls";

/** The window's own title bar: drags the window; its buttons exist only in the desktop window. */
export function TitleBar() {
  const desktop = hasWindowControls();
  const [maximized, setMaximized] = useState(false);

  useEffect(() => {
    if (desktop) void windowControls.isMaximized().then(setMaximized);
  }, [desktop]);

  const toggleMaximize = async () => {
    await windowControls.toggleMaximize();
    setMaximized(await windowControls.isMaximized());
  };

  const onMouseDown = (e: MouseEvent) => {
    if (!desktop || e.button !== 0 || (e.target as HTMLElement).closest("button")) return;
    if (e.detail === 2) void toggleMaximize();
    else void windowControls.startDragging();
  };

  return (
    <header className="titlebar" onMouseDown={onMouseDown}>
      <div className="titlebar__brand">
        <span className="titlebar__logo" aria-hidden="true">
          ƒ(x)
        </span>
        <span className="titlebar__title">norvaCalculator — Gelişmiş Matematik & Nümerik Analiz Stüdyosu</span>
      </div>
      {desktop ? (
        <div className="titlebar__controls">
          <IconButton className="titlebar__btn" label="Küçült" icon="minimize" onClick={() => void windowControls.minimize()} />
          <IconButton
            className="titlebar__btn"
            label={maximized ? "Geri Yükle" : "Büyüt"}
            icon={maximized ? "restore" : "maximize"}
            onClick={() => void toggleMaximize()}
          />
          <IconButton className="titlebar__btn titlebar__btn--close" label="Kapat" icon="close" onClick={() => void windowControls.close()} />
        </div>
      ) : null}
    </header>
  );
}
