// How the laboratories write a number from the engine: one rule for every screen.

const SIGNIFICANT_DIGITS = 12;

/** Up to 12 significant digits without trailing zeros; "—" for a missing value. */
export function formatNumber(v: number | null | undefined): string {
  if (v === null || v === undefined) return "—";
  if (Number.isNaN(v)) return "NaN";
  if (!Number.isFinite(v)) return v > 0 ? "∞" : "-∞";
  return Number(v.toPrecision(SIGNIFICANT_DIGITS)).toString();
}

/** Scientific notation with `digits` decimals in the mantissa; "—" for a missing value. */
export function formatScientific(v: number | null | undefined, digits = 4): string {
  if (v === null || v === undefined) return "—";
  if (!Number.isFinite(v)) return formatNumber(v);
  return v.toExponential(digits);
}
