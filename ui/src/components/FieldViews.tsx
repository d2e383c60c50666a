// Views of a field u(x, t) stored as snapshots: a heat map over space and time, and the
// profile of one snapshot for animation. Both draw at device-pixel resolution.
import { useCallback } from "react";
import { ChartCanvas, chartTheme, type ChartSize } from "./ChartCanvas";
import {
  animationYRange,
  axisLabels,
  fieldRange,
  legendLabels,
  normalise,
  parseHex,
  rampColor,
  type Rgb,
} from "./fieldPlot";

const HEAT_STOP_TOKENS = ["--color-heat-0", "--color-heat-1", "--color-heat-2", "--color-heat-3", "--color-heat-4"];

function heatStops(): Rgb[] {
  const css = getComputedStyle(document.documentElement);
  return HEAT_STOP_TOKENS.map((name) => parseHex(css.getPropertyValue(name)));
}

const rgb = (c: Rgb) => `rgb(${c[0]}, ${c[1]}, ${c[2]})`;

// Room around the heat map for the title, the axis labels and captions, and the legend.
const HEAT_MARGIN = { left: 64, right: 92, top: 30, bottom: 46 };
const LEGEND_GAP = 16;
const LEGEND_WIDTH = 14;
const TICK = 4;

export interface HeatMapProps {
  x: readonly number[];
  times: readonly number[];
  profiles: readonly (readonly number[])[];
  title: string;
}

/** Rows are the snapshots from the first (bottom) to the last (top), columns the grid points. */
export function HeatMap({ x, times, profiles, title }: HeatMapProps) {
  const draw = useCallback(
    (ctx: CanvasRenderingContext2D, { width, height }: ChartSize) => {
      const theme = chartTheme();
      ctx.fillStyle = theme.background;
      ctx.fillRect(0, 0, width, height);
      const rows = profiles.length;
      const cols = x.length;
      const plotW = width - HEAT_MARGIN.left - HEAT_MARGIN.right;
      const plotH = height - HEAT_MARGIN.top - HEAT_MARGIN.bottom;
      if (rows === 0 || cols === 0 || plotW <= 0 || plotH <= 0) return;

      const stops = heatStops();
      const range = fieldRange(profiles);
      const image = document.createElement("canvas");
      image.width = cols;
      image.height = rows;
      const imageCtx = image.getContext("2d");
      if (!imageCtx) return;
      const pixels = imageCtx.createImageData(cols, rows);
      for (let j = 0; j < rows; j++) {
        const row = profiles[j]!;
        const line = rows - 1 - j;
        for (let i = 0; i < cols; i++) {
          const u = row[i] ?? NaN;
          const at = (line * cols + i) * 4;
          if (!Number.isFinite(u)) continue; // left transparent: no value to show
          const c = rampColor(normalise(u, range), stops);
          pixels.data[at] = c[0];
          pixels.data[at + 1] = c[1];
          pixels.data[at + 2] = c[2];
          pixels.data[at + 3] = 255;
        }
      }
      imageCtx.putImageData(pixels, 0, 0);
      ctx.imageSmoothingEnabled = false;
      ctx.drawImage(image, HEAT_MARGIN.left, HEAT_MARGIN.top, plotW, plotH);
      ctx.strokeStyle = theme.axis;
      ctx.lineWidth = 1;
      ctx.strokeRect(HEAT_MARGIN.left + 0.5, HEAT_MARGIN.top + 0.5, plotW - 1, plotH - 1);

      ctx.font = theme.font;
      ctx.fillStyle = theme.text;
      ctx.textBaseline = "alphabetic";
      ctx.textAlign = "center";
      ctx.fillText(title, HEAT_MARGIN.left + plotW / 2, HEAT_MARGIN.top - 10);
      // The time caption reads upright above the time labels, its arrow pointing up the axis.
      ctx.textAlign = "left";
      ctx.fillText("t (Zaman) ↑", 4, HEAT_MARGIN.top - 10);

      // x labels below, t labels at the left (first time at the bottom).
      const xLabels = axisLabels(x[0]!, x[cols - 1]!, 6, 2);
      const tLabels = axisLabels(times[0] ?? 0, times[times.length - 1] ?? 0, 6, 3);
      ctx.beginPath();
      xLabels.forEach((label, i) => {
        const px = HEAT_MARGIN.left + (plotW * i) / (xLabels.length - 1);
        ctx.moveTo(px, HEAT_MARGIN.top + plotH);
        ctx.lineTo(px, HEAT_MARGIN.top + plotH + TICK);
        ctx.textAlign = i === 0 ? "left" : i === xLabels.length - 1 ? "right" : "center";
        ctx.textBaseline = "top";
        ctx.fillText(label, px, HEAT_MARGIN.top + plotH + TICK + 2);
      });
      tLabels.forEach((label, i) => {
        const py = HEAT_MARGIN.top + plotH - (plotH * i) / (tLabels.length - 1);
        ctx.moveTo(HEAT_MARGIN.left - TICK, py);
        ctx.lineTo(HEAT_MARGIN.left, py);
        ctx.textAlign = "right";
        ctx.textBaseline = i === 0 ? "bottom" : i === tLabels.length - 1 ? "top" : "middle";
        ctx.fillText(label, HEAT_MARGIN.left - TICK - 2, py);
      });
      ctx.stroke();

      ctx.textAlign = "center";
      ctx.textBaseline = "bottom";
      ctx.fillText("x (Mekan) →", HEAT_MARGIN.left + plotW / 2, height - 4);

      // Legend: the ramp from the minimum (bottom) to the maximum (top).
      const legendX = HEAT_MARGIN.left + plotW + LEGEND_GAP;
      const gradient = ctx.createLinearGradient(0, HEAT_MARGIN.top + plotH, 0, HEAT_MARGIN.top);
      stops.forEach((c, i) => gradient.addColorStop(i / (stops.length - 1), rgb(c)));
      ctx.fillStyle = gradient;
      ctx.fillRect(legendX, HEAT_MARGIN.top, LEGEND_WIDTH, plotH);
      ctx.strokeRect(legendX + 0.5, HEAT_MARGIN.top + 0.5, LEGEND_WIDTH - 1, plotH - 1);
      ctx.fillStyle = theme.text;
      ctx.textAlign = "left";
      const [maxLabel, midLabel, minLabel] = legendLabels(range);
      const labelX = legendX + LEGEND_WIDTH + 6;
      ctx.textBaseline = "top";
      ctx.fillText(maxLabel, labelX, HEAT_MARGIN.top);
      ctx.textBaseline = "middle";
      ctx.fillText(midLabel, labelX, HEAT_MARGIN.top + plotH / 2);
      ctx.textBaseline = "bottom";
      ctx.fillText(minLabel, labelX, HEAT_MARGIN.top + plotH);
    },
    [x, times, profiles, title],
  );
  return <ChartCanvas draw={draw} ariaLabel={`${title}: ${profiles.length} zaman dilimi × ${x.length} nokta`} />;
}

export interface FieldSeries {
  name: string;
  profiles: readonly (readonly number[])[];
}

const PROFILE_MARGIN = { left: 52, right: 20, top: 28, bottom: 32 };
const V_GRID = 8;
const H_GRID = 6;
const SWATCH = 22;

export interface ProfileAnimationProps {
  x: readonly number[];
  times: readonly number[];
  series: readonly FieldSeries[];
  index: number;
  title: string;
}

/**
 * The profile of one snapshot over x, on the y range of all snapshots so frames compare.
 * The second series is dashed as well as differently coloured.
 */
export function ProfileAnimation({ x, times, series, index, title }: ProfileAnimationProps) {
  const draw = useCallback(
    (ctx: CanvasRenderingContext2D, { width, height }: ChartSize) => {
      const theme = chartTheme();
      ctx.fillStyle = theme.background;
      ctx.fillRect(0, 0, width, height);
      const plotW = width - PROFILE_MARGIN.left - PROFILE_MARGIN.right;
      const plotH = height - PROFILE_MARGIN.top - PROFILE_MARGIN.bottom;
      if (x.length < 2 || plotW <= 0 || plotH <= 0) return;
      const xMin = x[0]!;
      const xMax = x[x.length - 1]!;
      const y = animationYRange(series.flatMap((s) => s.profiles));
      const px = (v: number) => PROFILE_MARGIN.left + ((v - xMin) / (xMax - xMin || 1)) * plotW;
      const py = (v: number) => PROFILE_MARGIN.top + plotH - ((v - y.min) / (y.max - y.min || 1)) * plotH;

      ctx.font = theme.font;
      ctx.lineWidth = 1;
      ctx.strokeStyle = theme.grid;
      ctx.fillStyle = theme.text;
      ctx.beginPath();
      axisLabels(xMin, xMax, V_GRID + 1, 3).forEach((label, i) => {
        const gx = PROFILE_MARGIN.left + (plotW * i) / V_GRID;
        ctx.moveTo(gx, PROFILE_MARGIN.top);
        ctx.lineTo(gx, PROFILE_MARGIN.top + plotH);
        ctx.textAlign = "center";
        ctx.textBaseline = "top";
        ctx.fillText(label, gx, PROFILE_MARGIN.top + plotH + 6);
      });
      axisLabels(y.min, y.max, H_GRID + 1, 2).forEach((label, i) => {
        const gy = PROFILE_MARGIN.top + plotH - (plotH * i) / H_GRID;
        ctx.moveTo(PROFILE_MARGIN.left, gy);
        ctx.lineTo(PROFILE_MARGIN.left + plotW, gy);
        ctx.textAlign = "right";
        ctx.textBaseline = "middle";
        ctx.fillText(label, PROFILE_MARGIN.left - 6, gy);
      });
      ctx.stroke();
      if (y.min < 0 && y.max > 0) {
        ctx.strokeStyle = theme.axis;
        ctx.beginPath();
        ctx.moveTo(PROFILE_MARGIN.left, py(0));
        ctx.lineTo(PROFILE_MARGIN.left + plotW, py(0));
        ctx.stroke();
      }

      ctx.save();
      ctx.beginPath();
      ctx.rect(PROFILE_MARGIN.left, PROFILE_MARGIN.top, plotW, plotH);
      ctx.clip();
      ctx.lineWidth = 2;
      series.forEach((s, k) => {
        const profile = s.profiles[index] ?? [];
        ctx.strokeStyle = theme.series[k % theme.series.length]!;
        ctx.setLineDash(k === 0 ? [] : [7, 5]);
        ctx.beginPath();
        let pen = false;
        profile.forEach((u, i) => {
          if (!Number.isFinite(u) || i >= x.length) {
            pen = false;
            return;
          }
          if (pen) ctx.lineTo(px(x[i]!), py(u));
          else ctx.moveTo(px(x[i]!), py(u));
          pen = true;
        });
        ctx.stroke();
      });
      ctx.restore();

      // Title and time at the top left, the series names with their line style at the top right.
      ctx.setLineDash([]);
      ctx.fillStyle = theme.text;
      ctx.textAlign = "left";
      ctx.textBaseline = "alphabetic";
      const t = times[index];
      ctx.fillText(`${title} — t = ${t !== undefined ? t.toFixed(4) : "-"}`, PROFILE_MARGIN.left, PROFILE_MARGIN.top - 10);
      let legendRight = PROFILE_MARGIN.left + plotW;
      [...series].reverse().forEach((s, r) => {
        const k = series.length - 1 - r;
        const label = `${s.name}(x, t)`;
        const textW = ctx.measureText(label).width;
        const lineEnd = legendRight - textW - 6;
        ctx.fillStyle = theme.text;
        ctx.textAlign = "right";
        ctx.fillText(label, legendRight, PROFILE_MARGIN.top - 10);
        ctx.strokeStyle = theme.series[k % theme.series.length]!;
        ctx.lineWidth = 2;
        ctx.setLineDash(k === 0 ? [] : [7, 5]);
        ctx.beginPath();
        ctx.moveTo(lineEnd - SWATCH, PROFILE_MARGIN.top - 14);
        ctx.lineTo(lineEnd, PROFILE_MARGIN.top - 14);
        ctx.stroke();
        legendRight = lineEnd - SWATCH - 14;
      });
      ctx.setLineDash([]);
    },
    [x, times, series, index, title],
  );
  return <ChartCanvas draw={draw} ariaLabel={`${title}: t = ${times[index] ?? 0}`} />;
}
