// Where a formula could not be read: the engine gives a column (UTF-16 units, as a text field
// counts) and the display marks the character there, or the end when the formula stopped short.

const PARSE_ERROR_PREFIX = "Matematiksel İfade Ayrıştırma Hatası: ";

/** Only a text that could not be read has a place to mark; other failures are about values. */
export function isParseFailure(message: string): boolean {
  return message.startsWith(PARSE_ERROR_PREFIX);
}

export interface ErrorSpot {
  before: string;
  /** The whole character at fault (a surrogate pair stays together); empty at the end. */
  spot: string;
  after: string;
  /** 1-based, in characters as the user sees them (not UTF-16 units). */
  position: number;
}

function isHighSurrogate(unit: number): boolean {
  return unit >= 0xd800 && unit <= 0xdbff;
}

export function errorSpot(text: string, column: number | null | undefined): ErrorSpot | null {
  if (column === null || column === undefined || !Number.isInteger(column) || column < 0) return null;
  let at = Math.min(column, text.length);
  // A column inside a surrogate pair marks the pair.
  if (at > 0 && at < text.length && isHighSurrogate(text.charCodeAt(at - 1))) at -= 1;
  const before = text.slice(0, at);
  const rest = text.slice(at);
  const first = rest.codePointAt(0);
  const spot = first === undefined ? "" : String.fromCodePoint(first);
  return { before, spot, after: rest.slice(spot.length), position: [...before].length + 1 };
}

/** What the mark says in words (for screen readers and as its tooltip). */
export function errorSpotLabel(mark: ErrorSpot): string {
  if (mark.spot === "") return "İfade burada eksik kaldı (sonunda)";
  return `Okuma ${mark.position}. karakterde durdu: ${mark.spot}`;
}
