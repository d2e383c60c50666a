import { useCallback, useMemo, useRef, useState } from "react";
import { ChartCanvas, chartTheme, type ChartSize } from "./ChartCanvas";
import { IconButton } from "./Button";
import { saveCanvasPng } from "../lib/savePng";
import { niceTickStep, niceTicks, tickLabel } from "../lib/niceTicks";
import {
  CHART_MARGIN,
  HORIZONTAL_GRID_LINES,
  VERTICAL_GRID_LINES,
  dataRanges,
  fittedYRange,
  inspectAt,
  plotMapping,
  readoutLines,
  type Range,
  type SeriesPoint,
} from "./seriesChartLogic";

export type { SeriesPoint, Range } from "./seriesChartLogic";

/** Line patterns, so that series differ by more than colour. */
const DASHES: Record<ChartDash, number[]> = { solid: [], dashed: [7, 5], dotted: [2, 4], dashdot: [8, 4, 2, 4] };
export type ChartDash = "solid" | "dashed" | "dotted" | "dashdot";

export interface ChartSeries {
  name: string;
  points: readonly SeriesPoint[];
  dash?: ChartDash;
  /** Index into the token chart colours; the series' position by default. */
  color?: number;
}

export interface ChartMarker {
  x: number;
  y: number;
  label?: string;
  color?: number;
}

export interface SeriesChartProps {
  series: readonly ChartSeries[];
  title?: string;
  xRange?: Range;
  yRange?: Range;
  asymptotes?: readonly number[];
  markers?: readonly ChartMarker[];
  height?: number;
  /** Shows the nearest sample of the first series with its tangent and normal. */
  inspect?: boolean;
  /** Axis titles, under the x values and beside the y values. */
  xLabel?: string;
  yLabel?: string;
  /** The series whose extent sets the y range (others are clipped); all series by default. */
  fitTo?: number;
}

interface Cursor {
  cx: number;
  cy: number;
}

/** Line and point charts of named series, with crosshair readout and PNG save. */
export function SeriesChart({ series, title, xRange, yRange, asymptotes = [], markers = [], height = 340, inspect = false, xLabel, yLabel, fitTo }: SeriesChartProps) {
  const [cursor, setCursor] = useState<Cursor | null>(null);
  const hostRef = useRef<HTMLDivElement>(null);
  const ranges = useMemo(() => {
    const points = series.map((s) => s.points);
    const auto = dataRanges(points);
    const fitted = fitTo !== undefined ? fittedYRange(points, fitTo) : null;
    return { x: xRange ?? auto.x, y: yRange ?? fitted ?? auto.y };
  }, [series, xRange, yRange, fitTo]);

  const draw = useCallback(
    (ctx: CanvasRenderingContext2D, size: ChartSize) => {
      const theme = chartTheme();
      ctx.font = theme.font;
      // Ticks on 1-2-5 steps; the left margin fits the widest y label, so none is clipped.
      const yStep = niceTickStep(ranges.y.min, ranges.y.max, HORIZONTAL_GRID_LINES + 1);
      const yTicks = niceTicks(ranges.y.min, ranges.y.max, HORIZONTAL_GRID_LINES + 1);
      const yTexts = yTicks.map((v) => tickLabel(v, yStep));
      const widest = Math.max(0, ...yTexts.map((t) => ctx.measureText(t).width));
      const margin = {
        left: Math.ceil(widest) + 12 + (yLabel ? 18 : 0),
        right: CHART_MARGIN.right,
        top: CHART_MARGIN.top,
        bottom: CHART_MARGIN.bottom + (xLabel ? 16 : 0),
      };
      const m = plotMapping(size.width, size.height, ranges.x, ranges.y, margin);
      const xMaxCount = Math.max(2, Math.min(VERTICAL_GRID_LINES, Math.floor(m.w / 70)));
      const xStep = niceTickStep(ranges.x.min, ranges.x.max, xMaxCount + 1);
      const xTicks = niceTicks(ranges.x.min, ranges.x.max, xMaxCount + 1);
      ctx.fillStyle = theme.background;
      ctx.fillRect(0, 0, size.width, size.height);
      ctx.lineWidth = 1;

      // Grid lines with their values.
      ctx.strokeStyle = theme.grid;
      ctx.fillStyle = theme.text;
      ctx.textAlign = "center";
      ctx.textBaseline = "top";
      for (const vx of xTicks) {
        const X = m.px(vx);
        ctx.beginPath();
        ctx.moveTo(X, m.top);
        ctx.lineTo(X, m.top + m.h);
        ctx.stroke();
        const text = tickLabel(vx, xStep);
        const half = ctx.measureText(text).width / 2;
        // Kept inside the canvas at both ends.
        ctx.fillText(text, Math.min(size.width - half - 2, Math.max(half + 2, X)), m.top + m.h + 6);
      }
      ctx.textAlign = "right";
      ctx.textBaseline = "middle";
      yTicks.forEach((vy, i) => {
        const Y = m.py(vy);
        ctx.beginPath();
        ctx.moveTo(m.left, Y);
        ctx.lineTo(m.left + m.w, Y);
        ctx.stroke();
        ctx.fillText(yTexts[i]!, m.left - 6, Y);
      });

      // Axis titles.
      if (xLabel) {
        ctx.textAlign = "center";
        ctx.textBaseline = "bottom";
        ctx.fillText(xLabel, m.left + m.w / 2, size.height - 2);
      }
      if (yLabel) {
        ctx.save();
        ctx.translate(12, m.top + m.h / 2);
        ctx.rotate(-Math.PI / 2);
        ctx.textAlign = "center";
        ctx.textBaseline = "middle";
        ctx.fillText(yLabel, 0, 0);
        ctx.restore();
      }

      // Axes where zero lies inside the ranges.
      ctx.strokeStyle = theme.axis;
      ctx.lineWidth = 1.5;
      if (ranges.x.min < 0 && ranges.x.max > 0) {
        ctx.beginPath();
        ctx.moveTo(m.px(0), m.top);
        ctx.lineTo(m.px(0), m.top + m.h);
        ctx.stroke();
      }
      if (ranges.y.min < 0 && ranges.y.max > 0) {
        ctx.beginPath();
        ctx.moveTo(m.left, m.py(0));
        ctx.lineTo(m.left + m.w, m.py(0));
        ctx.stroke();
      }

      ctx.save();
      ctx.beginPath();
      ctx.rect(m.left, m.top, m.w, m.h);
      ctx.clip();

      // Asymptotes.
      ctx.setLineDash([4, 4]);
      ctx.strokeStyle = theme.text;
      for (const a of asymptotes) {
        if (a < ranges.x.min || a > ranges.x.max) continue;
        ctx.beginPath();
        ctx.moveTo(m.px(a), m.top);
        ctx.lineTo(m.px(a), m.top + m.h);
        ctx.stroke();
      }

      // Series, broken at absent or non-finite points.
      ctx.lineWidth = 2;
      series.forEach((s, index) => {
        ctx.strokeStyle = theme.series[(s.color ?? index) % theme.series.length]!;
        ctx.setLineDash(DASHES[s.dash ?? "solid"]);
        ctx.beginPath();
        let open = false;
        for (const p of s.points) {
          if (p.y === null || !Number.isFinite(p.y) || !Number.isFinite(p.x)) {
            open = false;
            continue;
          }
          const X = m.px(p.x);
          const Y = m.py(p.y);
          if (open) ctx.lineTo(X, Y);
          else ctx.moveTo(X, Y);
          open = true;
        }
        ctx.stroke();
      });
      ctx.setLineDash([]);

      // Markers.
      markers.forEach((mk, index) => {
        ctx.fillStyle = theme.series[(mk.color ?? index) % theme.series.length]!;
        ctx.strokeStyle = theme.background;
        ctx.lineWidth = 1.5;
        ctx.beginPath();
        ctx.arc(m.px(mk.x), m.py(mk.y), 4.5, 0, 2 * Math.PI);
        ctx.fill();
        ctx.stroke();
        if (mk.label) {
          ctx.fillStyle = theme.text;
          ctx.textAlign = "left";
          ctx.textBaseline = "bottom";
          ctx.fillText(mk.label, m.px(mk.x) + 7, m.py(mk.y) - 4);
        }
      });

      // Crosshair, readout and the inspected sample.
      if (cursor && m.inside(cursor.cx, cursor.cy)) {
        const x = m.dataX(cursor.cx);
        const y = m.dataY(cursor.cy);
        ctx.strokeStyle = theme.axis;
        ctx.lineWidth = 1;
        ctx.setLineDash([3, 3]);
        ctx.beginPath();
        ctx.moveTo(cursor.cx, m.top);
        ctx.lineTo(cursor.cx, m.top + m.h);
        ctx.moveTo(m.left, cursor.cy);
        ctx.lineTo(m.left + m.w, cursor.cy);
        ctx.stroke();
        ctx.setLineDash([]);
        const first = series[0];
        const inspection = inspect && first ? inspectAt(first.points, x) : null;
        if (inspection) {
          const { x: ix, y: iy, slope } = inspection;
          const span = ranges.x.max - ranges.x.min;
          if (slope !== null) {
            ctx.strokeStyle = theme.series[1]!;
            ctx.lineWidth = 1.5;
            ctx.setLineDash(DASHES.dashed);
            ctx.beginPath();
            ctx.moveTo(m.px(ix - span), m.py(iy - slope * span));
            ctx.lineTo(m.px(ix + span), m.py(iy + slope * span));
            ctx.stroke();
            if (Math.abs(slope) > 1e-6) {
              const n = -1 / slope;
              ctx.strokeStyle = theme.series[2]!;
              ctx.setLineDash(DASHES.dotted);
              ctx.beginPath();
              ctx.moveTo(m.px(ix - span), m.py(iy - n * span));
              ctx.lineTo(m.px(ix + span), m.py(iy + n * span));
              ctx.stroke();
            }
            ctx.setLineDash([]);
          }
          ctx.fillStyle = theme.series[0]!;
          ctx.beginPath();
          ctx.arc(m.px(ix), m.py(iy), 4.5, 0, 2 * Math.PI);
          ctx.fill();
        }
        // The readout sits in a box at the plot's top right, clear of the axes and their labels.
        const lines = readoutLines(x, y, inspection);
        const boxWidth = Math.max(...lines.map((line) => ctx.measureText(line).width)) + 12;
        const boxLeft = m.left + m.w - boxWidth - 4;
        ctx.fillStyle = theme.background;
        ctx.globalAlpha = 0.85;
        ctx.fillRect(boxLeft, m.top + 4, boxWidth, lines.length * 16 + 6);
        ctx.globalAlpha = 1;
        ctx.fillStyle = theme.text;
        ctx.textAlign = "left";
        ctx.textBaseline = "top";
        lines.forEach((line, i) => ctx.fillText(line, boxLeft + 6, m.top + 7 + i * 16));
      }
      ctx.restore();

      if (title) {
        ctx.fillStyle = theme.text;
        ctx.textAlign = "left";
        ctx.textBaseline = "middle";
        ctx.fillText(title, m.left, m.top / 2);
      }
    },
    [ranges, series, asymptotes, markers, cursor, inspect, title, xLabel, yLabel],
  );

  const savePng = () => {
    const canvas = hostRef.current?.querySelector("canvas");
    if (canvas) void saveCanvasPng(canvas, title).catch(() => undefined);
  };

  return (
    <figure className="series-chart" ref={hostRef}>
      <div className="series-chart__bar">
        <ul className="series-chart__legend" aria-label="Seriler">
          {series.map((s, i) => (
            <li key={s.name} className="series-chart__legend-item">
              <span className={`series-chart__swatch series-chart__swatch--c${(s.color ?? i) % 5} series-chart__swatch--${s.dash ?? "solid"}`} aria-hidden="true" />
              {s.name}
            </li>
          ))}
        </ul>
        <IconButton icon="download" label="PNG olarak kaydet" onClick={savePng} />
      </div>
      <ChartCanvas
        draw={draw}
        ariaLabel={title ?? series.map((s) => s.name).join(", ")}
        height={height}
        onPointerMove={(cx, cy) => setCursor({ cx, cy })}
        onPointerLeave={() => setCursor(null)}
      />
    </figure>
  );
}
