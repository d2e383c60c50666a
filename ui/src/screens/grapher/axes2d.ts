// The 2D grid and its labels: ticks on 1-2-5 steps sized to the canvas, labels beside the
// axes but always whole inside the canvas (a minus sign is never cut off), labels that would
// overlap a neighbour dropped, and the axis titles.
import { niceTickStep, niceTicks, tickLabel } from "../../lib/niceTicks";
import type { View } from "./graphMath";
import type { Rect } from "./markLayout";

export interface AxisText {
  text: string;
  /** Box of the text in canvas pixels (left, top, width, height). */
  box: Rect;
}

export interface AxesLayout {
  xTicks: number[];
  yTicks: number[];
  labels: AxisText[];
  titles: AxisText[];
}

export interface TextMetrics {
  /** Width of one character of the (monospace) label font. */
  charWidth: number;
  /** Line height of the label font. */
  lineHeight: number;
}

/** Pixels per x label and per y label at most, so labels never crowd. */
const X_LABEL_SPACING = 60;
const Y_LABEL_SPACING = 44;
const EDGE = 3;
const GAP = 4;

const clamp = (v: number, lo: number, hi: number) => Math.max(lo, Math.min(hi, v));
const overlaps = (a: Rect, b: Rect) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

export function axesLayout(view: View, width: number, height: number, metrics: TextMetrics, titles: { x: string; y: string } = { x: "x", y: "y" }): AxesLayout {
  const { charWidth: cw, lineHeight: lh } = metrics;
  const sx = width / (view.xMax - view.xMin);
  const sy = height / (view.yMax - view.yMin);
  const px = (x: number) => (x - view.xMin) * sx;
  const py = (y: number) => height - (y - view.yMin) * sy;
  const xCount = Math.max(2, Math.floor(width / X_LABEL_SPACING));
  const yCount = Math.max(2, Math.floor(height / Y_LABEL_SPACING));
  const xTicks = niceTicks(view.xMin, view.xMax, xCount);
  const yTicks = niceTicks(view.yMin, view.yMax, yCount);
  const xStep = niceTickStep(view.xMin, view.xMax, xCount);
  const yStep = niceTickStep(view.yMin, view.yMax, yCount);

  const out: AxisText[] = [];
  const fits = (box: Rect) => !out.some((t) => overlaps(t.box, box));

  // Titles first: the tick labels give way to them.
  const titleTexts: AxisText[] = [];
  const axisY = clamp(py(0), 0, height);
  const axisX = clamp(px(0), 0, width);
  const xTitleW = titles.x.length * cw;
  const yTitleW = titles.y.length * cw;
  const xTitleAbove = axisY - GAP - lh >= EDGE;
  titleTexts.push({ text: titles.x, box: { x: width - EDGE - xTitleW, y: xTitleAbove ? axisY - GAP - lh : axisY + GAP, w: xTitleW, h: lh } });
  const yTitleLeft = axisX + GAP + yTitleW + 2 * cw > width;
  const yTitle = { text: titles.y, box: { x: yTitleLeft ? axisX - GAP - yTitleW : axisX + GAP, y: EDGE, w: yTitleW, h: lh } };
  // Both axes in the top right corner: the x title steps left of the y title.
  if (overlaps(titleTexts[0]!.box, yTitle.box)) titleTexts[0]!.box.x = Math.max(EDGE, yTitle.box.x - 2 * GAP - xTitleW);
  titleTexts.push(yTitle);
  out.push(...titleTexts);

  // x labels under the x axis (above it when the axis is at the bottom edge).
  const xRowTop = axisY + GAP + lh > height - EDGE ? axisY - GAP - lh : axisY + GAP;
  const xTop = clamp(xRowTop, EDGE, height - EDGE - lh);
  for (const x of xTicks) {
    if (x === 0 && view.xMin < 0 && view.xMax > 0) continue;
    const text = tickLabel(x, xStep);
    const w = text.length * cw;
    const box = { x: clamp(px(x) - w / 2, EDGE, width - EDGE - w), y: xTop, w, h: lh };
    if (fits(box)) out.push({ text, box });
  }

  // y labels right of the y axis (left of it when the axis is near the right edge).
  const yLabels = yTicks.filter((y) => !(y === 0 && view.yMin < 0 && view.yMax > 0)).map((y) => ({ y, text: tickLabel(y, yStep) }));
  const widest = Math.max(0, ...yLabels.map((l) => l.text.length * cw));
  const onLeft = axisX + GAP + widest > width - EDGE;
  for (const { y, text } of yLabels) {
    const w = text.length * cw;
    const left = onLeft ? axisX - GAP - w : axisX + GAP;
    const box = { x: clamp(left, EDGE, width - EDGE - w), y: clamp(py(y) - lh / 2, EDGE, height - EDGE - lh), w, h: lh };
    if (fits(box)) out.push({ text, box });
  }
  return { xTicks, yTicks, labels: out.filter((t) => !titleTexts.includes(t)), titles: titleTexts };
}
