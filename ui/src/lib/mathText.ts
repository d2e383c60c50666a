// Engine texts carry light LaTeX-like markup ("A^{-1}", "log_{2.00}", "P_3"); on screen they
// are shown as plain text with Unicode super- and subscripts where every character has one.

const SUPERSCRIPT: Record<string, string> = {
  "0": "⁰", "1": "¹", "2": "²", "3": "³", "4": "⁴", "5": "⁵", "6": "⁶", "7": "⁷", "8": "⁸", "9": "⁹",
  "+": "⁺", "-": "⁻", "=": "⁼", "(": "⁽", ")": "⁾", n: "ⁿ", i: "ⁱ", T: "ᵀ",
};
const SUBSCRIPT: Record<string, string> = {
  "0": "₀", "1": "₁", "2": "₂", "3": "₃", "4": "₄", "5": "₅", "6": "₆", "7": "₇", "8": "₈", "9": "₉",
  "+": "₊", "-": "₋", "=": "₌", "(": "₍", ")": "₎", n: "ₙ", i: "ᵢ", j: "ⱼ", k: "ₖ",
};

function mapAll(text: string, table: Record<string, string>): string | null {
  let out = "";
  for (const ch of text) {
    const mapped = table[ch];
    if (mapped === undefined) return null;
    out += mapped;
  }
  return out;
}

/** A decimal like "2.00" without its trailing zeros ("2"); other text as is. */
function trimDecimal(text: string): string {
  return /^-?\d+\.\d+$/.test(text) ? text.replace(/\.?0+$/, "") : text;
}

/** "A^{-1}" → "A⁻¹", "log_{2.00}(x)" → "log₂(x)", "log_{2.50}" → "log_(2.5)"; other text is unchanged. */
export function plainMath(text: string): string {
  return text
    .replace(/\^\{([^{}]*)\}/g, (_, body: string) => mapAll(body, SUPERSCRIPT) ?? `^(${body})`)
    .replace(/_\{([^{}]*)\}/g, (_, body: string) => {
      const trimmed = trimDecimal(body);
      return mapAll(trimmed, SUBSCRIPT) ?? `_(${trimmed})`;
    });
}
