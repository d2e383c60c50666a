// Axis ticks on 1-2-5 steps: 1, 2 or 5 times a power of ten, so every tick value reads as a
// round number (…, 0.5, 1, 1.5 is never chosen; -400, -200, 0, 200 is).

const MANTISSAS = [1, 2, 5] as const;

/** First and last multiple of `step` on [min, max], forgiving rounding at the ends. */
function tickIndexRange(min: number, max: number, step: number): [number, number] {
  return [Math.ceil(min / step - 1e-9), Math.floor(max / step + 1e-9)];
}

/**
 * The smallest 1-2-5 step that puts at most `maxCount` ticks on [min, max]; NaN when the
 * range is empty, reversed or not finite.
 */
export function niceTickStep(min: number, max: number, maxCount: number): number {
  const span = max - min;
  if (!Number.isFinite(span) || !(span > 0)) return NaN;
  const count = Math.max(1, Math.floor(maxCount));
  // A step of span / count gives count + 1 ticks at most; start one decade below and walk up.
  let power = 10 ** (Math.floor(Math.log10(span / count)) - 1);
  for (;;) {
    for (const m of MANTISSAS) {
      const step = m * power;
      const [first, last] = tickIndexRange(min, max, step);
      if (last - first + 1 <= count) return step;
    }
    power *= 10;
  }
}

/** Decimal places that show every multiple of `step` exactly (0 for whole steps). */
export function stepDecimals(step: number): number {
  if (!(step > 0) || !Number.isFinite(step)) return 0;
  return Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
}

/**
 * The tick values on [min, max] for at most `maxCount` ticks: whole multiples of a 1-2-5
 * step, rounded to the step's decimals so no 0.30000000000000004 reaches a label.
 */
export function niceTicks(min: number, max: number, maxCount: number): number[] {
  const step = niceTickStep(min, max, maxCount);
  if (!Number.isFinite(step)) return [];
  const decimals = stepDecimals(step);
  const out: number[] = [];
  const [first, last] = tickIndexRange(min, max, step);
  for (let i = first; i <= last; i++) {
    const value = Number((i * step).toFixed(Math.min(decimals, 100)));
    out.push(Object.is(value, -0) ? 0 : value);
  }
  return out;
}

/**
 * A tick label for a multiple of `step`: fixed decimals of the step for ordinary magnitudes,
 * exponent notation ("2e6", "5e-7") for very large or very small steps.
 */
export function tickLabel(value: number, step: number): string {
  if (value === 0) return "0";
  if (step >= 1e6 || step < 1e-4) {
    const [mantissa, exponent] = value.toExponential().split("e");
    const digits = Number(Number(mantissa).toPrecision(6));
    return `${digits}e${Number(exponent)}`;
  }
  const text = value.toFixed(stepDecimals(step));
  return /^-0(\.0+)?$/.test(text) ? text.slice(1) : text;  // never "-0"
}
