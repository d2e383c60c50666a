import { useEffect, useMemo, useRef, useState } from "react";
import { Icon, IconButton } from "../components";
import { APP_VERSION } from "../lib/updates";
import { useMediaQuery } from "../lib/useMediaQuery";
import { groupAndFilter } from "../screens/navFilter";
import { SCREENS, screenEntry } from "../screens/registry";
import type { ScreenId } from "../screens/registry";
import { useAppStore } from "../store/appStore";

/** Below this width the navigation shows icons only (names as tooltips), unless opened by hand. */
const NARROW_WINDOW = "(max-width: 1099.98px)";

const NAV_ITEMS = SCREENS.flatMap((s) => (s.nav ? [{ id: s.id, ...s.nav }] : []));

export function Sidebar() {
  const activeTab = useAppStore((s) => s.activeTab);
  const setActiveTab = useAppStore((s) => s.setActiveTab);
  const collapsedByUser = useAppStore((s) => s.isSidebarCollapsed);
  const toggleStored = useAppStore((s) => s.toggleSidebar);
  const narrow = useMediaQuery(NARROW_WINDOW);
  const [openWhileNarrow, setOpenWhileNarrow] = useState(false);
  const collapsed = narrow ? !openWhileNarrow : collapsedByUser;
  const toggleSidebar = () => (narrow ? setOpenWhileNarrow((o) => !o) : toggleStored());
  const narrowRef = useRef(narrow);
  narrowRef.current = narrow;
  const [search, setSearch] = useState("");
  const searchRef = useRef<HTMLInputElement>(null);
  const groups = useMemo(() => groupAndFilter(NAV_ITEMS, search), [search]);
  const highlighted: ScreenId = screenEntry(activeTab).highlights ?? activeTab;

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "f") {
        e.preventDefault();
        if (narrowRef.current) setOpenWhileNarrow(true);
        else if (useAppStore.getState().isSidebarCollapsed) useAppStore.getState().toggleSidebar();
        setTimeout(() => {
          searchRef.current?.focus();
          searchRef.current?.select();
        }, 0);
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  return (
    <nav className={collapsed ? "sidebar sidebar--collapsed" : "sidebar"} aria-label="Modüller">
      <div className="sidebar__brand">
        <span className="sidebar__logo" aria-hidden="true">
          ƒ(x)
        </span>
        {!collapsed ? (
          <span className="sidebar__brand-text">
            <span className="sidebar__name">norvaCalculator</span>
            <span className="sidebar__tagline">Nümerik Matematik Stüdyosu</span>
          </span>
        ) : null}
        <IconButton className="sidebar__toggle" label={collapsed ? "Menüyü genişlet" : "Menüyü daralt"} icon="sidebar" onClick={toggleSidebar} />
      </div>

      {!collapsed ? (
        <div className="sidebar__search">
          <Icon name="search" />
          <input
            ref={searchRef}
            type="search"
            className="sidebar__search-input"
            placeholder="Modül ara (Ctrl+F)..."
            aria-label="Modül ara"
            value={search}
            onChange={(e) => setSearch(e.target.value)}
            onKeyDown={(e) => e.key === "Escape" && setSearch("")}
          />
          {search ? <IconButton label="Temizle" icon="close" onClick={() => setSearch("")} /> : null}
        </div>
      ) : null}

      <div className="sidebar__groups">
        {groups.map((group) => (
          <div key={group.category} className="sidebar__group" role="group" aria-label={group.category}>
            {!collapsed ? <p className="sidebar__category">{group.category}</p> : null}
            <ul>
              {group.items.map((item) => (
                <li key={item.id}>
                  <button
                    type="button"
                    className="nav-item"
                    aria-current={item.id === highlighted ? "page" : undefined}
                    title={collapsed ? item.label : undefined}
                    data-screen={item.id}
                    onClick={() => {
                      setActiveTab(item.id);
                      setOpenWhileNarrow(false);
                    }}
                  >
                    <span className="nav-item__symbol" aria-hidden="true">
                      {item.symbol}
                    </span>
                    {collapsed ? <span className="visually-hidden">{item.label}</span> : <span className="nav-item__label">{item.label}</span>}
                  </button>
                </li>
              ))}
            </ul>
          </div>
        ))}
        {groups.length === 0 ? <p className="sidebar__empty">Eşleşen modül yok.</p> : null}
      </div>

      <div className="sidebar__footer">
        {!collapsed ? <p className="sidebar__version mono">v{APP_VERSION} · Norva Calculator Studio</p> : null}
        <button type="button" className="nav-item" aria-current={activeTab === "history" ? "page" : undefined} onClick={() => setActiveTab("history")} title="Hesaplama Geçmişi" data-screen="history">
          <span className="nav-item__symbol" aria-hidden="true">
            <Icon name="history" />
          </span>
          {collapsed ? <span className="visually-hidden">Hesaplama Geçmişi</span> : <span className="nav-item__label">Hesaplama Geçmişi</span>}
        </button>
        <button type="button" className="nav-item" aria-current={activeTab === "settings" ? "page" : undefined} onClick={() => setActiveTab("settings")} title="Ayarlar & Sistem Tanılama" data-screen="settings">
          <span className="nav-item__symbol" aria-hidden="true">
            <Icon name="settings" />
          </span>
          {collapsed ? <span className="visually-hidden">Ayarlar & Sistem Tanılama</span> : <span className="nav-item__label">Ayarlar & Sistem Tanılama</span>}
        </button>
      </div>
    </nav>
  );
}
