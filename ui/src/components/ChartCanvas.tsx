import { useEffect, useRef } from "react";

export interface ChartSize {
  /** CSS pixels; the context is already scaled, so draw in these units. */
  width: number;
  height: number;
  dpr: number;
}

export interface ChartCanvasProps {
  /** Redraws whenever this function changes identity or the canvas is resized. */
  draw: (ctx: CanvasRenderingContext2D, size: ChartSize) => void;
  /** What the chart shows, for screen readers. */
  ariaLabel: string;
  /** CSS height; the width follows the container. */
  height?: number | string;
  onPointerMove?: (x: number, y: number) => void;
  onPointerLeave?: () => void;
  /** Pointer pressed on the canvas (the pointer is captured until it is released). */
  onPointerDown?: (x: number, y: number) => void;
  onPointerUp?: () => void;
  /** Wheel over the canvas; the page does not scroll while it is handled. */
  onWheel?: (x: number, y: number, deltaY: number) => void;
  /** Called with the canvas size in CSS pixels whenever it changes. */
  onResize?: (width: number, height: number) => void;
  /** Extra class names, e.g. a grab cursor or a different height. */
  className?: string;
}

/** A canvas drawn at device-pixel resolution and redrawn on resize. */
export function ChartCanvas({ draw, ariaLabel, height, onPointerMove, onPointerLeave, onPointerDown, onPointerUp, onWheel, onResize, className }: ChartCanvasProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const wheelRef = useRef(onWheel);
  wheelRef.current = onWheel;
  const resizeRef = useRef(onResize);
  resizeRef.current = onResize;
  const hasWheel = onWheel !== undefined;

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas || !hasWheel) return;
    // A passive React wheel handler cannot stop the page from scrolling; a native one can.
    const listener = (e: WheelEvent) => {
      e.preventDefault();
      const rect = canvas.getBoundingClientRect();
      wheelRef.current?.(e.clientX - rect.left, e.clientY - rect.top, e.deltaY);
    };
    canvas.addEventListener("wheel", listener, { passive: false });
    return () => canvas.removeEventListener("wheel", listener);
  }, [hasWheel]);

  const drawRef = useRef(draw);
  drawRef.current = draw;
  const paintRef = useRef<() => void>(() => undefined);

  // One observer for the canvas's life; a new `draw` repaints once without re-observing.
  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas) return;
    const paint = () => {
      const rect = canvas.getBoundingClientRect();
      const dpr = window.devicePixelRatio || 1;
      const width = Math.max(1, Math.round(rect.width * dpr));
      const heightPx = Math.max(1, Math.round(rect.height * dpr));
      if (canvas.width !== width) canvas.width = width;
      if (canvas.height !== heightPx) canvas.height = heightPx;
      const ctx = canvas.getContext("2d");
      if (!ctx) return;
      ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
      ctx.clearRect(0, 0, rect.width, rect.height);
      drawRef.current(ctx, { width: rect.width, height: rect.height, dpr });
    };
    paintRef.current = paint;
    const observer = new ResizeObserver(() => {
      const rect = canvas.getBoundingClientRect();
      resizeRef.current?.(rect.width, rect.height);
      paint();
    });
    observer.observe(canvas);
    return () => observer.disconnect();
  }, []);

  useEffect(() => paintRef.current(), [draw]);

  return (
    <canvas
      ref={canvasRef}
      className={["chart-canvas", className ?? ""].filter(Boolean).join(" ")}
      role="img"
      aria-label={ariaLabel}
      style={height !== undefined ? { height } : undefined}
      onPointerMove={
        onPointerMove
          ? (e) => {
              const rect = e.currentTarget.getBoundingClientRect();
              onPointerMove(e.clientX - rect.left, e.clientY - rect.top);
            }
          : undefined
      }
      onPointerLeave={onPointerLeave}
      onPointerDown={
        onPointerDown
          ? (e) => {
              e.currentTarget.setPointerCapture(e.pointerId);
              const rect = e.currentTarget.getBoundingClientRect();
              onPointerDown(e.clientX - rect.left, e.clientY - rect.top);
            }
          : undefined
      }
      onPointerUp={onPointerUp}
      onPointerCancel={onPointerUp}
    />
  );
}

/** The chart colours of the design tokens, read once per draw. */
export function chartTheme() {
  const css = getComputedStyle(document.documentElement);
  const v = (name: string) => css.getPropertyValue(name).trim();
  return {
    series: [v("--color-chart-1"), v("--color-chart-2"), v("--color-chart-3"), v("--color-chart-4"), v("--color-chart-5")],
    grid: v("--color-chart-grid"),
    axis: v("--color-chart-axis"),
    text: v("--color-text-muted"),
    background: v("--color-surface"),
    font: `${v("--text-sm")} ${v("--font-mono")}`,
  };
}
