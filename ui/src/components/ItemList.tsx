import type { ReactNode } from "react";

export interface ListItem {
  key: string;
  /** Small visual in front (a colour swatch, a type marker). */
  leading?: ReactNode;
  title: ReactNode;
  detail?: ReactNode;
  /** Buttons at the end of the row. */
  actions?: ReactNode;
  /** Makes the row's main part a button. */
  onSelect?: () => void;
  selected?: boolean;
  /** Dimmed (e.g. a hidden layer). */
  muted?: boolean;
}

/** A caption between rows that starts a group (not itself a list item for assistive tools). */
export interface ListHeading {
  key: string;
  heading: ReactNode;
}

/** A list of rows with a title, a detail line and actions, such as layers or found points. */
export function ItemList({ items, label, emptyText }: { items: readonly (ListItem | ListHeading)[]; label: string; emptyText?: ReactNode }) {
  if (items.length === 0) return emptyText ? <p className="item-list__empty">{emptyText}</p> : null;
  return (
    <ul className="item-list" aria-label={label}>
      {items.map((item) => {
        if ("heading" in item) {
          return (
            <li key={item.key} role="presentation" className="item-list__heading">
              {item.heading}
            </li>
          );
        }
        const body = (
          <>
            {item.leading ? <span className="item-list__leading" aria-hidden="true">{item.leading}</span> : null}
            <span className="item-list__text">
              <span className="item-list__title mono">{item.title}</span>
              {item.detail ? <span className="item-list__detail">{item.detail}</span> : null}
            </span>
          </>
        );
        const classes = ["item-list__row", item.selected ? "item-list__row--selected" : "", item.muted ? "item-list__row--muted" : ""].filter(Boolean).join(" ");
        return (
          <li key={item.key} className={classes}>
            {item.onSelect ? (
              <button type="button" className="item-list__main" aria-pressed={item.selected ?? false} onClick={item.onSelect}>
                {body}
              </button>
            ) : (
              <div className="item-list__main">{body}</div>
            )}
            {item.actions ? <span className="item-list__actions">{item.actions}</span> : null}
          </li>
        );
      })}
    </ul>
  );
}

/** A colour dot with a marker glyph, so the pairing is readable without colour. */
export function Swatch({ color, glyph }: { color: string; glyph?: string }) {
  return (
    <span className="swatch" style={{ color }}>
      {glyph ?? "●"}
    </span>
  );
}
