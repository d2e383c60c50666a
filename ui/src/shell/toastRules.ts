// Which notifications are on screen and how much of a long message shows at first.

/** At most this many notifications are visible; the newest ones, older ones wait behind. */
export const MAX_VISIBLE_TOASTS = 3;

/** Messages longer than this are cut, with a button that shows the rest. */
export const SHORT_MESSAGE_LENGTH = 140;

export function visibleToasts<T>(toasts: readonly T[], max = MAX_VISIBLE_TOASTS): { shown: T[]; hidden: number } {
  const shown = toasts.slice(Math.max(0, toasts.length - max));
  return { shown, hidden: toasts.length - shown.length };
}

/** The message cut at a word boundary near `limit`, with "…", or null when it fits. */
export function shortened(message: string, limit = SHORT_MESSAGE_LENGTH): string | null {
  const chars = Array.from(message);
  if (chars.length <= limit) return null;
  const head = chars.slice(0, limit).join("");
  const space = head.lastIndexOf(" ");
  return `${(space > limit * 0.6 ? head.slice(0, space) : head).trimEnd()}…`;
}
