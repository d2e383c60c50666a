import { useCallback, useDeferredValue, useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { Button, ChartCanvas, Field, graphTheme, Panel, Screen, SegmentedControl, Switch, TextInput, Toolbar, type ChartSize } from "../../components";
import { CommandError } from "../../lib/invoke";
import { paintScene, sceneToPng, sceneToSvg } from "../../lib/scene";
import { saveFile } from "../../lib/saveFile";
import { useAppStore } from "../../store/appStore";
import { visibleAsymptotes, visibleMarks, type Mark } from "./evaluation";
import { GeometryResult, type GeometryAnswer } from "./GeometryResult";
import { GraphSideTabs, type SideTab } from "./GraphSideTabs";
import { failedStatus, okStatus, type Status } from "./status";
import { build2DScene } from "./graphScene";
import {
  animateParams,
  ANIMATION_TICK_MS,
  centreOn,
  cursorReadout,
  INITIAL_PARAMS,
  INITIAL_VIEW,
  isometricView,
  mapping,
  panView,
  scaleAxis,
  wheelFactor,
  zoomAbout,
  zoomCentre,
  type ParamName,
  type Params,
  type View,
} from "./graphMath";
import { formulaLayer, layerRequest, readAnswer, type Layer } from "./layers";
import { markAt, MAX_DRAWN_MARKS, pointText, thinMarks } from "./markLayout";
import { Surface3D } from "./Surface3D";
import { tikzText } from "./tikz";
import { evaluateLayer, useLayerEvaluation } from "./useLayerEvaluation";
import { copyText } from "../../lib/clipboard";
import { copyAndNotify } from "../../lib/copyAndNotify";

const QUICK_CURVES: ReadonlyArray<{ expr: string; polar: boolean }> = [
  { expr: "sin(x) * x", polar: false },
  { expr: "x^3 - 3*x", polar: false },
  { expr: "exp(-x^2/4)*cos(2*x)", polar: false },
  { expr: "1 / (x^2 - 4)", polar: false },
  { expr: "1 - sin(t)", polar: true },
];

const PNG_NAME = "norva-calculator-grafik.png";
const PNG_2X_NAME = "norva-calculator-grafik@2x.png";
const SVG_NAME = "norva-calculator-grafik.svg";

type Mode = "2d" | "3d";

/** The zoom buttons, each named by what it does to the view. */
const VIEW_BUTTONS: ReadonlyArray<{ label: string; title: string; apply: (v: View) => View }> = [
  { label: "Yakınlaştır", title: "Merkeze doğru 2 kat yakınlaştır", apply: (v) => zoomCentre(v, 0.5) },
  { label: "Uzaklaştır", title: "Merkezden 2 kat uzaklaştır", apply: (v) => zoomCentre(v, 2) },
  { label: "x daralt", title: "Yalnız x aralığını daralt (×0.8)", apply: (v) => scaleAxis(v, "x", 0.8) },
  { label: "x genişlet", title: "Yalnız x aralığını genişlet (×1.25)", apply: (v) => scaleAxis(v, "x", 1.25) },
  { label: "y daralt", title: "Yalnız y aralığını daralt (×0.8)", apply: (v) => scaleAxis(v, "y", 0.8) },
  { label: "y genişlet", title: "Yalnız y aralığını genişlet (×1.25)", apply: (v) => scaleAxis(v, "y", 1.25) },
];

export interface ShowOptions {
  criticalPoints: boolean;
  tangent: boolean;
  asymptotes: boolean;
  polarGrid: boolean;
}

const addedText = (expr: string, polar: boolean) => `✓ Eğri eklendi: ${polar ? "r(θ) = " : "y = "}${expr}`;

/** A press that moves less than this (pixels) is a click or tap, not a drag. */
const CLICK_SLOP = 4;

export function GrapherScreen() {
  const addToast = useAppStore((s) => s.addToast);
  const notifyFailure = useAppStore((s) => s.notifyFailure);
  const shared = useAppStore((s) => s.sharedGraphExpressions);

  const [mode, setMode] = useState<Mode>("2d");
  const [tab, setTab] = useState<SideTab>("curves");
  const [input, setInput] = useState("sin(x)");
  const [polar, setPolar] = useState(false);
  const [restrict, setRestrict] = useState(false);
  const [minX, setMinX] = useState("-10");
  const [maxX, setMaxX] = useState("10");
  const [layers, setLayers] = useState<Layer[]>(() => [formulaLayer("c_initial", "sin(x)", 0, false)]);
  const [view, setViewState] = useState<View>(INITIAL_VIEW);
  const [lock, setLock] = useState(false);
  const [show, setShow] = useState<ShowOptions>({ criticalPoints: true, tangent: true, asymptotes: true, polarGrid: false });
  const [params, setParams] = useState<Params>(INITIAL_PARAMS);
  const [animating, setAnimating] = useState<ReadonlySet<ParamName>>(new Set());
  const [selected, setSelected] = useState<Mark | null>(null);
  const [geometry, setGeometry] = useState<GeometryAnswer | null>(null);
  // The cursor is kept in pixels; its graph position follows the view as it pans and zooms.
  const [cursorPx, setCursorPx] = useState<{ px: number; py: number } | null>(null);
  const [area, setArea] = useState<{ lo: number; hi: number } | null>(null);
  const [status, setStatusState] = useState<Status>(okStatus(addedText("sin(x)", false)));
  const setStatus = useCallback((text: string) => setStatusState(okStatus(text)), []);
  const [adding, setAdding] = useState(false);
  const [size, setSize] = useState({ width: 0, height: 0 });
  const drag = useRef<{ px: number; py: number; view: View; moved: boolean } | null>(null);
  const theme = useMemo(graphTheme, []);

  const evaluation = useLayerEvaluation(layers, view, params, setLayers);

  // The view passes through the 1:1 lock, so equal units hold after every change and resize.
  const lockRef = useRef(lock);
  lockRef.current = lock;
  const sizeRef = useRef(size);
  sizeRef.current = size;
  const setView = useCallback((next: View | ((v: View) => View)) => {
    setViewState((v) => {
      const raw = typeof next === "function" ? next(v) : next;
      return lockRef.current ? isometricView(raw, sizeRef.current.width, sizeRef.current.height) : raw;
    });
  }, []);

  // Hand-over from other screens: the expressions replace every layer.
  useEffect(() => {
    if (!shared || shared.length === 0) return;
    const stamp = Date.now();
    setLayers(shared.map((expr, i) => formulaLayer(`nav_${stamp}_${i}`, expr, i, false)));
    setSelected(null);
    setGeometry(null);
    setInput(shared[0]!);
    setPolar(false);
    setMode("2d");
    setStatus(`✓ Aktarılan fonksiyonlar yüklendi (${shared.length} eğri)`);
    useAppStore.getState().clearSharedNavigation();
  }, [shared]);

  // Parameter animation.
  useEffect(() => {
    if (animating.size === 0) return;
    const timer = setInterval(() => setParams((p) => animateParams(p, animating)), ANIMATION_TICK_MS);
    return () => clearInterval(timer);
  }, [animating]);

  const visible = useMemo(() => layers.filter((l) => l.visible), [layers]);
  const marks = useMemo(() => visibleMarks(evaluation.answers, layers), [evaluation.answers, layers]);
  const asymptotes = useMemo(() => visibleAsymptotes(evaluation.answers, layers), [evaluation.answers, layers]);
  // The side lists (hundreds of points when zoomed out) render after the canvas, never holding up a frame.
  const listedLayers = useDeferredValue(layers);
  const listedMarks = useDeferredValue(marks);

  const cursor = useMemo(() => {
    if (!cursorPx || size.width <= 0 || size.height <= 0) return null;
    const m = mapping(view, size.width, size.height);
    return { x: m.fromPx(cursorPx.px), y: m.fromPy(cursorPx.py) };
  }, [cursorPx, view, size]);

  // The marks drawn for this view and canvas (thinned), and the one under the pointer.
  const { placed, inView } = useMemo(() => {
    if (size.width <= 0 || size.height <= 0) return { placed: [], inView: 0 };
    const m = mapping(view, size.width, size.height);
    return thinMarks(marks, m.toPx, m.toPy, size.width, size.height);
  }, [marks, view, size]);
  const hovered = useMemo(() => (cursorPx && show.criticalPoints ? markAt(placed, cursorPx.px, cursorPx.py) : null), [placed, cursorPx, show.criticalPoints]);

  const sceneFor = useCallback(
    (width: number, height: number, legend = false) => {
      const m = mapping(view, width, height);
      // An export at another size places its own marks; the canvas reuses the ones hovered.
      const marksHere = width === size.width && height === size.height ? placed : thinMarks(marks, m.toPx, m.toPy, width, height).placed;
      return build2DScene(
        { width, height, view, layers: visible, marks: marksHere, asymptotes, hovered: legend ? null : hovered, selected, cursor: legend ? null : cursor, area, geometry, show, legend },
        theme,
      );
    },
    [view, visible, placed, marks, size, asymptotes, hovered, selected, cursor, area, geometry, show, theme],
  );
  const draw = useCallback((ctx: CanvasRenderingContext2D, s: ChartSize) => paintScene(ctx, sceneFor(s.width, s.height)), [sceneFor]);

  const addLayer = async (expr: string, asPolar: boolean, range?: { minX: number; maxX: number }) => {
    const text = expr.trim();
    if (!text) return;
    const layer = formulaLayer(`c_${Date.now()}`, text, layers.length, asPolar, range);
    const req = layerRequest(layer, view, params);
    setAdding(true);
    try {
      const answer = readAnswer(await evaluateLayer(req));
      setLayers((all) => [...all, { ...layer, color: all.length % 8, points: answer.points }]);
      setStatus(addedText(text, asPolar));
      addToast("success", "Eğri Eklendi");
    } catch (error) {
      // A curve the engine cannot read is not added as an empty layer.
      notifyFailure("Eğri Hatası", error);
      if (error instanceof CommandError) setStatusState(failedStatus(error));
    } finally {
      setAdding(false);
    }
  };

  const addFromInput = () => {
    const lo = Number(minX);
    const hi = Number(maxX);
    if (restrict && !(Number.isFinite(lo) && Number.isFinite(hi) && lo < hi)) {
      addToast("error", "Eğri Hatası", "Kısıtlı aralıkta Min değeri Max değerinden küçük olmalıdır.");
      return;
    }
    void addLayer(input, polar, restrict ? { minX: lo, maxX: hi } : undefined);
  };

  const onInputKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "Enter") {
      e.preventDefault();
      addFromInput();
    }
  };

  // Canvas interaction: drag pans, the wheel zooms about the cursor.
  const toGraph = (px: number, py: number, v: View) => {
    const m = mapping(v, sizeRef.current.width, sizeRef.current.height);
    return { x: m.fromPx(px), y: m.fromPy(py) };
  };
  const onPointerDown = (px: number, py: number) => {
    drag.current = { px, py, view, moved: false };
    // A tap shows the mark under the finger as hovering does.
    setCursorPx({ px, py });
  };
  const onPointerUp = () => {
    const press = drag.current;
    drag.current = null;
    if (!press || press.moved) return;
    const hit = markAt(placed, press.px, press.py);
    if (hit) void copyMark(hit.mark);
  };
  const copyMark = async (mark: Mark) => {
    const text = pointText(mark.x, mark.y);
    try {
      await copyText(text);
      setStatus(`✓ Panoya kopyalandı: ${mark.type} ${text}`);
    } catch (error) {
      notifyFailure("Kopyalama Hatası", error);
    }
  };
  // Pointer moves arrive faster than frames; only the latest one per frame is applied.
  const pendingMove = useRef<{ px: number; py: number } | null>(null);
  const moveFrame = useRef(0);
  useEffect(() => () => cancelAnimationFrame(moveFrame.current), []);
  const applyMove = () => {
    moveFrame.current = 0;
    const move = pendingMove.current;
    if (!move) return;
    const start = drag.current;
    if (start && (start.moved || Math.hypot(move.px - start.px, move.py - start.py) >= CLICK_SLOP)) {
      start.moved = true;
      setView(panView(start.view, move.px - start.px, move.py - start.py, sizeRef.current.width, sizeRef.current.height));
    }
    setCursorPx(move);
  };
  const onPointerMove = (px: number, py: number) => {
    pendingMove.current = { px, py };
    if (!moveFrame.current) moveFrame.current = requestAnimationFrame(applyMove);
  };
  const onWheel = (px: number, py: number, deltaY: number) =>
    setView((v) => {
      const g = toGraph(px, py, v);
      return zoomAbout(v, g.x, g.y, wheelFactor(deltaY));
    });
  const onResize = useCallback(
    (width: number, height: number) => {
      sizeRef.current = { width, height };
      setSize({ width, height });
      if (lockRef.current) setView((v) => v);
    },
    [setView],
  );

  const resetView = () => {
    lockRef.current = false;
    setLock(false);
    setViewState(INITIAL_VIEW);
    setStatus("✓ Kamera orijine sıfırlandı [-10, 10]");
  };
  const toggleLock = () => {
    const on = !lock;
    lockRef.current = on;
    setLock(on);
    if (on) {
      setView((v) => v);
      setStatus("✓ 1:1 İzometrik Oran Kilidi Aktif (Çemberler bozulmaz)");
    }
  };

  const focusPoint = useCallback(
    (p: Mark) => {
      setSelected(p);
      setView((v) => centreOn(v, p.x, p.y));
      setStatus(`✓ Noktaya odaklanıldı: ${p.type}`);
    },
    [setView],
  );
  const clearMarks = useCallback(() => {
    setSelected(null);
    setArea(null);
    setGeometry(null);
  }, []);
  const loadLayer = useCallback((l: Layer) => {
    setInput(l.expression);
    setPolar(l.isPolar);
  }, []);
  const viewRef = useRef(view);
  viewRef.current = view;
  const getView = useCallback(() => viewRef.current, []);

  const exportPng = async (scale: number, name: string) => {
    try {
      await saveFile(await sceneToPng(sceneFor(size.width, size.height, true), scale), name);
    } catch (error) {
      notifyFailure("Dışa Aktarma Hatası", error);
    }
  };
  const exportSvg = async () => {
    try {
      await saveFile(new Blob([sceneToSvg(sceneFor(size.width, size.height, true))], { type: "image/svg+xml" }), SVG_NAME);
    } catch (error) {
      notifyFailure("Dışa Aktarma Hatası", error);
    }
  };
  const exportTikz = async () => {
    await copyAndNotify(tikzText(view, visible, params, theme.palette), ["TikZ Kopyalandı", "LaTeX pgfplots kodu panoya kopyalandı."]);
  };

  const readout = cursor ? cursorReadout(cursor.x, cursor.y) : null;
  const toggle = (key: keyof ShowOptions) => (on: boolean) => setShow((s) => ({ ...s, [key]: on }));

  return (
    <Screen
      title="Grafik Çizici & Geometri"
      subtitle="Kartezyen & Kutupsal r(θ), Parametrik Sürgüler, Asimptot, Ortak Teğet, TikZ ve 3D Yüzey"
      actions={
        <SegmentedControl
          label="Grafik modu"
          value={mode}
          onChange={setMode}
          options={[
            { value: "2d", label: "2D Grafik" },
            { value: "3d", label: "3D Yüzey" },
          ]}
        />
      }
    >
      <p className={`grapher__status grapher__status--${status.tone} mono`} role="status" data-testid="graph-status">
        {status.text}
      </p>
      <Surface3D active={mode === "3d"} onStatus={setStatusState} />
      {/* Both modes stay mounted so switching keeps each one's state. */}
      <div className={mode === "3d" ? "grapher is-hidden" : "grapher"}>
        <div className="grapher__main">
          <Panel ariaLabel="Grafik">
            <Toolbar label="Görünüm">
              <span className="grapher__buttons">
                {VIEW_BUTTONS.map((b) => (
                  <Button key={b.label} variant="secondary" title={b.title} onClick={() => setView(b.apply)}>
                    {b.label}
                  </Button>
                ))}
                <Button variant={lock ? "primary" : "secondary"} title="Eksenlerde eşit birim (çemberler yuvarlak kalır)" onClick={toggleLock}>[ 1:1 ]</Button>
                <Button variant="secondary" title="Görünümü [-10, 10] aralığına döndür" onClick={resetView}>[ Sıfırla ]</Button>
              </span>
            </Toolbar>
            <Toolbar label="Gösterim ve dışa aktarma" align="between">
              <span className="grapher__options">
                <label className="grapher__switch"><Switch checked={show.criticalPoints} onChange={toggle("criticalPoints")} label="Kritik noktalar" /> Kritik noktalar</label>
                <label className="grapher__switch"><Switch checked={show.tangent} onChange={toggle("tangent")} label="Teğet inceleyici" /> Teğet inceleyici</label>
                <label className="grapher__switch"><Switch checked={show.asymptotes} onChange={toggle("asymptotes")} label="Asimptotlar" /> Asimptotlar</label>
                <label className="grapher__switch"><Switch checked={show.polarGrid} onChange={toggle("polarGrid")} label="Polar ızgara" /> Polar ızgara</label>
              </span>
              <span className="grapher__buttons">
                <Button variant="ghost" onClick={() => void exportPng(window.devicePixelRatio || 1, PNG_NAME)}>📷 PNG</Button>
                <Button variant="ghost" onClick={() => void exportPng(2, PNG_2X_NAME)}>PNG 2×</Button>
                <Button variant="ghost" onClick={() => void exportSvg()}>SVG</Button>
                <Button variant="ghost" onClick={() => void exportTikz()}>📄 TikZ</Button>
              </span>
            </Toolbar>
            <ChartCanvas
              draw={draw}
              ariaLabel="2D grafik: eğriler, kritik noktalar ve asimptotlar"
              className="chart-canvas--graph"
              onPointerDown={onPointerDown}
              onPointerMove={onPointerMove}
              onPointerUp={onPointerUp}
              onPointerLeave={() => {
                if (!drag.current) {
                  pendingMove.current = null;
                  setCursorPx(null);
                }
              }}
              onWheel={onWheel}
              onResize={onResize}
            />
            <p className="grapher__readout mono" data-testid="graph-readout">
              {readout ? readout.map((t) => <span key={t[0]}>{t}</span>) : "Kanvas üzerinde gezin"}
              {hovered ? (
                <span className="grapher__hovered" data-testid="graph-hovered">
                  {hovered.mark.type} {pointText(hovered.mark.x, hovered.mark.y)} · tıklayınca kopyalanır
                </span>
              ) : null}
            </p>
            {inView > MAX_DRAWN_MARKS && show.criticalPoints ? (
              <p className="grapher__hint" data-testid="graph-thinned">
                Okunaklı kalsın diye görünen {inView} noktanın {placed.length} tanesi çizildi; tümü “Noktalar” sekmesinde. Yakınlaştırdıkça daha fazlası görünür.
              </p>
            ) : null}
            {geometry ? <GeometryResult answer={geometry} onClear={() => setGeometry(null)} /> : null}
          </Panel>
        </div>
        <div className="grapher__side-column">
          <Panel title="Fonksiyon">
            <div className="grapher__input-row">
              <Field label={polar ? "r(θ) =" : "y = f(x)"} hint="Örn: sin(a*x + b), x^2 - 1, 1 - sin(t)">
                {(id) => <TextInput id={id} mono value={input} onChange={(e) => setInput(e.target.value)} onKeyDown={onInputKey} />}
              </Field>
              <Button variant="primary" busy={adding} busyLabel="Çiziliyor..." onClick={addFromInput}>
                + Ekle / Çiz
              </Button>
            </div>
            <div className="grapher__options">
              <label className="grapher__switch">
                <Switch checked={polar} onChange={setPolar} label="Kutupsal r(θ)" /> Kutupsal r(θ)
              </label>
              <label className="grapher__switch">
                <Switch checked={restrict} onChange={setRestrict} label="Aralığı kısıtla" /> Aralığı kısıtla
              </label>
              {restrict ? (
                <>
                  <Field label="Min">{(id) => <TextInput id={id} mono className="grapher__bound" value={minX} onChange={(e) => setMinX(e.target.value)} />}</Field>
                  <Field label="Max">{(id) => <TextInput id={id} mono className="grapher__bound" value={maxX} onChange={(e) => setMaxX(e.target.value)} />}</Field>
                </>
              ) : null}
            </div>
            <Toolbar label="Hazır eğriler">
              {QUICK_CURVES.map((q) => (
                <Button key={q.expr} variant="ghost" onClick={() => void addLayer(q.expr, q.polar)}>
                  <span className="mono">{q.polar ? `r = ${q.expr}` : q.expr}</span>
                </Button>
              ))}
            </Toolbar>
          </Panel>
          <GraphSideTabs
            tab={tab}
            onTab={setTab}
            layers={listedLayers}
            setLayers={setLayers}
            clearMarks={clearMarks}
            onLoad={loadLayer}
            marks={listedMarks}
            selected={selected}
            onFocusPoint={focusPoint}
            params={params}
            setParams={setParams}
            animating={animating}
            setAnimating={setAnimating}
            getView={getView}
            area={area}
            setArea={setArea}
            onStatus={setStatus}
            onGeometry={setGeometry}
          />
        </div>
      </div>
    </Screen>
  );
}
