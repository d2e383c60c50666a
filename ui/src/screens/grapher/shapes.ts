// Outlines of the geometric shapes and the famous curves, as ready-made layer samples.
import type { Sample } from "./graphMath";

const R = 3;
const TAU = 2 * Math.PI;

function trace(count: number, tEnd: number, at: (t: number) => [number, number]): Sample[] {
  const out: Sample[] = [];
  for (let i = 0; i < count; i++) out.push(at((tEnd * i) / (count - 1)));
  return out;
}

/** Straight lines through the vertices in order, closed; t runs over [0, 2π]. */
function polyline(vertices: ReadonlyArray<[number, number]>): (t: number) => [number, number] {
  const n = vertices.length;
  return (t) => {
    const u = (t / TAU) * n;
    const k = Math.min(n - 1, Math.floor(u));
    const f = u - k;
    const [x0, y0] = vertices[k]!;
    const [x1, y1] = vertices[(k + 1) % n]!;
    return [x0 + (x1 - x0) * f, y0 + (y1 - y0) * f];
  };
}

function regular(n: number): Array<[number, number]> {
  return Array.from({ length: n }, (_, k) => [R * Math.cos((TAU * k) / n), R * Math.sin((TAU * k) / n)]);
}

const h = 1.4 * R;

export interface ShapeDef {
  id: string;
  name: string;
  samples: () => Sample[];
}

export const SHAPES: readonly ShapeDef[] = [
  { id: "circle", name: "Çember", samples: () => trace(201, TAU, (t) => [R * Math.cos(t), R * Math.sin(t)]) },
  { id: "ellipse", name: "Elips", samples: () => trace(201, TAU, (t) => [1.5 * R * Math.cos(t), 0.8 * R * Math.sin(t)]) },
  { id: "square", name: "Kare", samples: () => trace(201, TAU, polyline([[h, h], [-h, h], [-h, -h], [h, -h]])) },
  { id: "triangle", name: "Eşkenar Üçgen", samples: () => trace(201, TAU, polyline(regular(3))) },
  { id: "pentagon", name: "Beşgen", samples: () => trace(201, TAU, polyline(regular(5))) },
  { id: "hexagon", name: "Altıgen", samples: () => trace(201, TAU, polyline(regular(6))) },
];

export const shapeLayerText = (name: string) => `${name} [R=3]`;

function polar(r: (t: number) => number): (t: number) => [number, number] {
  return (t) => [r(t) * Math.cos(t), r(t) * Math.sin(t)];
}

export const FAMOUS_CURVES: readonly ShapeDef[] = [
  { id: "lissajous", name: "Lissajous [3:4]", samples: () => trace(401, TAU, (t) => [4 * Math.sin(3 * t), 4 * Math.sin(4 * t)]) },
  { id: "cardioid", name: "r = 3*(1 - sin(θ)) [Kardioid]", samples: () => trace(401, TAU, polar((t) => 3 * (1 - Math.sin(t)))) },
  {
    id: "butterfly",
    name: "Kelebek Eğrisi (Butterfly)",
    samples: () =>
      trace(801, 12 * Math.PI, (t) => {
        const r = Math.exp(Math.cos(t)) - 2 * Math.cos(4 * t) + Math.sin(t / 12) ** 5;
        return [1.5 * r * Math.sin(t), 1.5 * r * Math.cos(t)];
      }),
  },
  { id: "spiral", name: "r = 0.3*θ [Arşimet Spirali]", samples: () => trace(801, 8 * Math.PI, polar((t) => 0.3 * t)) },
  {
    id: "lemniscate",
    name: "Lemniskat (Sonsuzluk Eğrisi)",
    samples: () =>
      trace(401, TAU, (t) => {
        const r = 5 / (1 + Math.sin(t) ** 2);
        return [r * Math.cos(t), r * Math.sin(t) * Math.cos(t)];
      }),
  },
];
