import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { Icon, Kbd } from "../../components";
import { useAppStore } from "../../store/appStore";
import { paletteResults, QUICK_CATEGORY, type PaletteItem } from "./paletteItems";

export function CommandPalette() {
  const open = useAppStore((s) => s.isCommandPaletteOpen);
  if (!open) return null;
  return <PalettePanel />;
}

function PalettePanel() {
  const close = () => useAppStore.getState().setCommandPaletteOpen(false);
  const [query, setQuery] = useState("");
  const [selected, setSelected] = useState(0);
  const inputRef = useRef<HTMLInputElement>(null);
  const listRef = useRef<HTMLUListElement>(null);
  const results = useMemo(() => paletteResults(query), [query]);

  useEffect(() => {
    const timer = setTimeout(() => inputRef.current?.focus(), 30);
    return () => clearTimeout(timer);
  }, []);

  useEffect(() => {
    listRef.current?.querySelector(`[data-index="${selected}"]`)?.scrollIntoView({ block: "nearest" });
  }, [selected]);

  const run = (item: PaletteItem) => {
    const store = useAppStore.getState();
    const action = item.action;
    switch (action.kind) {
      case "navigate":
        store.setActiveTab(action.target);
        break;
      case "graph":
        store.navigateToGraph([action.expression]);
        break;
      case "derivative":
        store.navigateToDerivative(action.expression);
        break;
      case "root":
        store.navigateToRootFinder(action.expression);
        break;
    }
    close();
  };

  const onKeyDown = (e: KeyboardEvent) => {
    if (e.key === "Escape") {
      e.preventDefault();
      close();
    } else if (e.key === "ArrowDown" && results.length > 0) {
      e.preventDefault();
      setSelected((i) => (i + 1) % results.length);
    } else if (e.key === "ArrowUp" && results.length > 0) {
      e.preventDefault();
      setSelected((i) => (i - 1 + results.length) % results.length);
    } else if (e.key === "Enter") {
      e.preventDefault();
      const item = results[selected];
      if (item) run(item);
    }
  };

  const activeId = results[selected] ? `palette-item-${results[selected]!.id}` : undefined;

  return (
    <div className="overlay overlay--top" onMouseDown={(e) => e.target === e.currentTarget && close()}>
      <div className="palette" role="dialog" aria-modal="true" aria-label="Hızlı Komut Paleti" onKeyDown={onKeyDown}>
        <div className="palette__search">
          <Icon name="search" size={18} />
          <input
            ref={inputRef}
            className="palette__input"
            role="combobox"
            aria-expanded="true"
            aria-controls="palette-list"
            aria-activedescendant={activeId}
            aria-label="Komut veya ifade"
            placeholder="Modül ara veya doğrudan matematiksel ifade yaz (örn. sin(x)*exp(-0.2*x), x^3 - 2*x - 5)..."
            value={query}
            spellCheck={false}
            autoComplete="off"
            onChange={(e) => {
              setQuery(e.target.value);
              setSelected(0);
            }}
          />
        </div>
        {results.length === 0 ? (
          <p className="palette__empty">
            Eşleşen modül bulunamadı. Bir fonksiyon yazarak doğrudan grafikte çizebilir veya türevini alabilirsiniz.
          </p>
        ) : (
          <ul className="palette__list" id="palette-list" role="listbox" ref={listRef} aria-label="Sonuçlar">
            {results.map((item, i) => (
              <li
                key={item.id}
                id={`palette-item-${item.id}`}
                data-index={i}
                role="option"
                aria-selected={i === selected}
                className={item.category === QUICK_CATEGORY ? "palette__item palette__item--quick" : "palette__item"}
                onMouseEnter={() => setSelected(i)}
                onClick={() => run(item)}
              >
                <span className="palette__item-text">
                  <span className="palette__item-title">{item.title}</span>
                  <span className="palette__item-subtitle">{item.subtitle}</span>
                </span>
                <span className="palette__item-meta">
                  <span className="palette__item-category">{item.category}</span>
                  {item.shortcut ? <Kbd>{item.shortcut}</Kbd> : null}
                </span>
              </li>
            ))}
          </ul>
        )}
        <footer className="palette__footer">
          <span>
            <Kbd>↑↓</Kbd> Gezin
          </span>
          <span>
            <Kbd>Enter</Kbd> Çalıştır
          </span>
          <span>
            <Kbd>Esc</Kbd> Kapat
          </span>
          <span className="palette__footer-brand">Ctrl+K Hızlı Komut Paleti</span>
        </footer>
      </div>
    </div>
  );
}
