// The 3D mode: a wireframe of z = f(x, y) from generate_3d_graph, rotated by dragging.
import { useCallback, useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { Button, ChartCanvas, Field, graphTheme, Panel, TextInput, Toolbar, type ChartSize } from "../../components";
import { invoke } from "../../lib/invoke";
import { paintScene } from "../../lib/scene";
import { useAppStore } from "../../store/appStore";
import { build3DScene } from "./graphScene";
import { failedStatus, okStatus, type Status } from "./status";
import { dragRotation, INITIAL_ROTATION, type Rotation, type Surface } from "./projection3d";

const DEFAULT_SURFACE = "sin(sqrt(x^2 + y^2))";

/** Stays mounted while the 2D mode is shown, so the surface is drawn on the first switch only. */
export function Surface3D({ active, onStatus }: { active: boolean; onStatus: (status: Status) => void }) {
  const notifyFailure = useAppStore((s) => s.notifyFailure);
  const [expression, setExpression] = useState(DEFAULT_SURFACE);
  const [surface, setSurface] = useState<Surface | null>(null);
  const [rotation, setRotation] = useState<Rotation>(INITIAL_ROTATION);
  const [busy, setBusy] = useState(false);
  const drag = useRef<{ px: number; py: number; start: Rotation } | null>(null);
  const drawnOnce = useRef(false);
  const theme = useMemo(graphTheme, []);

  const plot = useCallback(
    async (expr: string) => {
      setBusy(true);
      try {
        const result = await invoke("generate_3d_graph", {
          req: { expression: expr, var_x: "x", var_y: "y", x_min: -5, x_max: 5, y_min: -5, y_max: 5, grid_size: 40 },
        });
        setSurface(result);
        onStatus(okStatus(`✓ 3D Yüzey oluşturuldu: z = ${expr}`));
      } catch (error) {
        // The last surface no longer matches the formula: no picture, and the error in the status.
        setSurface(null);
        onStatus(failedStatus(error));
        notifyFailure("3D Hata", error);
      } finally {
        setBusy(false);
      }
    },
    [notifyFailure, onStatus],
  );

  useEffect(() => {
    if (!active || drawnOnce.current) return;
    drawnOnce.current = true;
    void plot(DEFAULT_SURFACE);
  }, [active, plot]);

  const draw = useCallback(
    (ctx: CanvasRenderingContext2D, s: ChartSize) => paintScene(ctx, build3DScene(surface, rotation, s.width, s.height, theme)),
    [surface, rotation, theme],
  );

  const onKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "Enter") {
      e.preventDefault();
      void plot(expression);
    }
  };

  return (
    <Panel title="3D Yüzey" subtitle="Fareyle sürükleyerek 3D döndürün" className={active ? undefined : "is-hidden"}>
      <div className="grapher__input-row">
        <Field label="z = f(x, y):">
          {(id) => <TextInput id={id} mono value={expression} onChange={(e) => setExpression(e.target.value)} onKeyDown={onKey} />}
        </Field>
        <Button variant="primary" busy={busy} busyLabel="Çiziliyor..." onClick={() => void plot(expression)}>
          🚀 3D Yüzeyi Çiz
        </Button>
      </div>
      <Toolbar label="3D görünüm">
        <Button onClick={() => setRotation(INITIAL_ROTATION)}>Açıyı Sıfırla</Button>
      </Toolbar>
      <ChartCanvas
        draw={draw}
        ariaLabel={`3D yüzey: z = ${expression}`}
        className="chart-canvas--surface"
        onPointerDown={(px, py) => (drag.current = { px, py, start: rotation })}
        onPointerMove={(px, py) => {
          const d = drag.current;
          if (d) setRotation(dragRotation(d.start, px - d.px, py - d.py));
        }}
        onPointerUp={() => (drag.current = null)}
      />
    </Panel>
  );
}
