// A drawing as a list of simple shapes, so the same picture can be painted on a canvas (at
// any pixel scale) or written out as SVG.

export interface Stroke {
  color: string;
  width: number;
  dash?: readonly number[];
  alpha?: number;
}

export type Shape =
  | { kind: "rect"; x: number; y: number; w: number; h: number; fill: string }
  | { kind: "line"; points: ReadonlyArray<readonly [number, number]>; stroke: Stroke; closed?: boolean; fill?: string }
  | { kind: "circle"; x: number; y: number; r: number; fill?: string; stroke?: Stroke }
  | { kind: "text"; x: number; y: number; text: string; color: string; font: string; align?: "left" | "center" | "right"; baseline?: "top" | "middle" | "bottom" };

export interface Scene {
  width: number;
  height: number;
  shapes: Shape[];
}

function applyStroke(ctx: CanvasRenderingContext2D, stroke: Stroke): void {
  ctx.strokeStyle = stroke.color;
  ctx.lineWidth = stroke.width;
  ctx.setLineDash(stroke.dash ? [...stroke.dash] : []);
  ctx.globalAlpha = stroke.alpha ?? 1;
}

const BASELINE = { top: "top", middle: "middle", bottom: "alphabetic" } as const;

/** Paints the scene; the context is expected in CSS-pixel units (already scaled). */
export function paintScene(ctx: CanvasRenderingContext2D, scene: Scene): void {
  ctx.lineJoin = "round";
  ctx.lineCap = "round";
  for (const s of scene.shapes) {
    ctx.globalAlpha = 1;
    switch (s.kind) {
      case "rect":
        ctx.fillStyle = s.fill;
        ctx.fillRect(s.x, s.y, s.w, s.h);
        break;
      case "line": {
        if (s.points.length < 2) break;
        ctx.beginPath();
        for (const [i, [x, y]] of s.points.entries()) {
          if (i === 0) ctx.moveTo(x, y);
          else ctx.lineTo(x, y);
        }
        if (s.closed) ctx.closePath();
        if (s.fill) {
          ctx.fillStyle = s.fill;
          ctx.fill();
        }
        if (s.stroke.width > 0) {
          applyStroke(ctx, s.stroke);
          ctx.stroke();
        }
        break;
      }
      case "circle":
        ctx.beginPath();
        ctx.arc(s.x, s.y, s.r, 0, 2 * Math.PI);
        if (s.fill) {
          ctx.fillStyle = s.fill;
          ctx.fill();
        }
        if (s.stroke) {
          applyStroke(ctx, s.stroke);
          ctx.stroke();
        }
        break;
      case "text":
        ctx.fillStyle = s.color;
        ctx.font = s.font;
        ctx.textAlign = s.align ?? "left";
        ctx.textBaseline = BASELINE[s.baseline ?? "bottom"];
        ctx.fillText(s.text, s.x, s.y);
        break;
    }
  }
  ctx.globalAlpha = 1;
  ctx.setLineDash([]);
}

/** A PNG of the scene at `scale` device pixels per CSS pixel. */
export function sceneToPng(scene: Scene, scale: number): Promise<Blob> {
  const canvas = document.createElement("canvas");
  canvas.width = Math.round(scene.width * scale);
  canvas.height = Math.round(scene.height * scale);
  const ctx = canvas.getContext("2d");
  if (!ctx) return Promise.reject(new Error("Kanvas oluşturulamadı."));
  ctx.setTransform(scale, 0, 0, scale, 0, 0);
  paintScene(ctx, scene);
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("PNG oluşturulamadı."))), "image/png"),
  );
}

function escapeXml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&apos;" })[c]!);
}

const n = (v: number) => (Math.round(v * 100) / 100).toString();

function strokeAttrs(stroke: Stroke): string {
  let attrs = ` stroke="${escapeXml(stroke.color)}" stroke-width="${n(stroke.width)}" stroke-linejoin="round" stroke-linecap="round"`;
  if (stroke.dash?.length) attrs += ` stroke-dasharray="${stroke.dash.map(n).join(" ")}"`;
  if (stroke.alpha !== undefined && stroke.alpha < 1) attrs += ` stroke-opacity="${n(stroke.alpha)}"`;
  return attrs;
}

/** The scene as a standalone SVG document. */
export function sceneToSvg(scene: Scene): string {
  const body: string[] = [];
  for (const s of scene.shapes) {
    switch (s.kind) {
      case "rect":
        body.push(`<rect x="${n(s.x)}" y="${n(s.y)}" width="${n(s.w)}" height="${n(s.h)}" fill="${escapeXml(s.fill)}"/>`);
        break;
      case "line": {
        if (s.points.length < 2) break;
        const d = s.points.map(([x, y], i) => `${i ? "L" : "M"}${n(x)} ${n(y)}`).join("") + (s.closed ? "Z" : "");
        const fill = s.fill ? ` fill="${escapeXml(s.fill)}"` : ` fill="none"`;
        const stroke = s.stroke.width > 0 ? strokeAttrs(s.stroke) : ` stroke="none"`;
        body.push(`<path d="${d}"${fill}${stroke}/>`);
        break;
      }
      case "circle": {
        const fill = s.fill ? ` fill="${escapeXml(s.fill)}"` : ` fill="none"`;
        body.push(`<circle cx="${n(s.x)}" cy="${n(s.y)}" r="${n(s.r)}"${fill}${s.stroke ? strokeAttrs(s.stroke) : ""}/>`);
        break;
      }
      case "text": {
        const anchor = { left: "start", center: "middle", right: "end" }[s.align ?? "left"];
        const baseline = { top: "hanging", middle: "middle", bottom: "alphabetic" }[s.baseline ?? "bottom"];
        body.push(
          `<text x="${n(s.x)}" y="${n(s.y)}" fill="${escapeXml(s.color)}" style="font: ${escapeXml(s.font)}" text-anchor="${anchor}" dominant-baseline="${baseline}">${escapeXml(s.text)}</text>`,
        );
        break;
      }
    }
  }
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${n(scene.width)}" height="${n(scene.height)}" viewBox="0 0 ${n(scene.width)} ${n(scene.height)}">`,
    ...body,
    "</svg>",
    "",
  ].join("\n");
}
