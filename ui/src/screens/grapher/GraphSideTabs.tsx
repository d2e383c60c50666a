// The side tabs of the graph studio: curves, points, sliders, tools and shapes.
import { memo, useState, type Dispatch, type SetStateAction } from "react";
import { Button, Field, FormGrid, ItemList, KeyValueList, Panel, paletteVar, ResultCard, Select, Slider, Swatch, Tabs, TextInput, Toolbar } from "../../components";
import { invoke } from "../../lib/invoke";
import { useAppStore } from "../../store/appStore";
import { areaUnder, PARAM_NAMES, substituteParams, type ParamName, type Params, type View } from "./graphMath";
import { derivedLayer, fixedLayer, layerDetail, layerTitle, MARKER_GLYPHS, samePoint, SHAPE_SLOT, type CriticalPoint, type Layer } from "./layers";
import { FAMOUS_CURVES, SHAPES, shapeLayerText } from "./shapes";
import type { CommandArgs, CommandResult } from "../../api/commands";

export type SideTab = "curves" | "points" | "sliders" | "tools" | "shapes";

const TABS = [
  { value: "curves", label: "Eğriler" },
  { value: "points", label: "Noktalar" },
  { value: "sliders", label: "Sürgüler" },
  { value: "tools", label: "Araçlar" },
  { value: "shapes", label: "Şekiller" },
] as const;

type GeometryTool = "common_tangent" | "nearest_points" | "external_tangent";
const GEOMETRY_TOOLS = [
  { value: "common_tangent", label: "f₁ ve f₂ Ortak Teğet Doğrusu" },
  { value: "nearest_points", label: "f₁ ve f₂ Arası En Yakın Noktalar" },
  { value: "external_tangent", label: "Dış Noktadan (x₀, y₀) Teğetler" },
] as const;

type GeometryResponse = CommandResult<"compute_graph_geometry">;

export interface GraphSideTabsProps {
  tab: SideTab;
  onTab: (tab: SideTab) => void;
  layers: Layer[];
  setLayers: Dispatch<SetStateAction<Layer[]>>;
  clearMarks: () => void;
  onLoad: (layer: Layer) => void;
  criticalPoints: readonly CriticalPoint[];
  selected: CriticalPoint | null;
  onFocusPoint: (p: CriticalPoint) => void;
  params: Params;
  setParams: Dispatch<SetStateAction<Params>>;
  animating: ReadonlySet<ParamName>;
  setAnimating: Dispatch<SetStateAction<ReadonlySet<ParamName>>>;
  /** The current view, read when a tool runs (so panning does not re-render the tabs). */
  getView: () => View;
  area: { lo: number; hi: number } | null;
  setArea: (area: { lo: number; hi: number } | null) => void;
  onStatus: (text: string) => void;
}

export const GraphSideTabs = memo(function GraphSideTabs(props: GraphSideTabsProps) {
  return (
    <Panel className="grapher__side" ariaLabel="Grafik araçları">
      <Tabs label="Grafik araçları" options={TABS} value={props.tab} onChange={props.onTab}>
        {props.tab === "curves" ? <CurvesTab {...props} /> : null}
        {props.tab === "points" ? <PointsTab {...props} /> : null}
        {props.tab === "sliders" ? <SlidersTab {...props} /> : null}
        {props.tab === "tools" ? <ToolsTab {...props} /> : null}
        {props.tab === "shapes" ? <ShapesTab {...props} /> : null}
      </Tabs>
    </Panel>
  );
});

function CurvesTab({ layers, setLayers, clearMarks, onLoad, onStatus }: GraphSideTabsProps) {
  const patch = (id: string, change: Partial<Layer>) => setLayers((all) => all.map((l) => (l.id === id ? { ...l, ...change } : l)));
  return (
    <div className="grapher__tab">
      <ItemList
        label="Eğriler"
        emptyText="Henüz eğri yok. Bir fonksiyon yazıp “+ Ekle / Çiz” ile ekleyin."
        items={layers.map((l) => ({
          key: l.id,
          leading: <Swatch color={paletteVar(l.color)} glyph={l.dashed ? "┅" : MARKER_GLYPHS[l.color]} />,
          title: layerTitle(l),
          detail: layerDetail(l),
          muted: !l.visible,
          actions: (
            <>
              <Button variant="ghost" onClick={() => patch(l.id, { visible: !l.visible })}>{l.visible ? "Gizle" : "Göster"}</Button>
              <Button variant="ghost" onClick={() => onLoad(l)}>Yükle</Button>
              <Button variant="ghost" onClick={() => setLayers((all) => all.filter((x) => x.id !== l.id))}>Sil</Button>
            </>
          ),
        }))}
      />
      <Toolbar label="Eğri listesi" align="between">
        <span className="grapher__count">Toplam {layers.length} Eğri</span>
        <Button
          variant="danger"
          onClick={() => {
            setLayers([]);
            clearMarks();
            onStatus("✓ Tüm eğriler temizlendi");
          }}
        >
          Tümünü Temizle
        </Button>
      </Toolbar>
    </div>
  );
}

const pointGlyph = (type: string) => (type === "Kök" ? "●" : type === "Yerel Max" ? "▲" : type === "Yerel Min" ? "▼" : "◆");
const pointColour = (type: string) =>
  type === "Kök" ? "var(--color-graph-root)" : type === "Yerel Max" ? "var(--color-graph-max)" : type === "Yerel Min" ? "var(--color-graph-min)" : "var(--color-graph-other)";

function PointsTab({ criticalPoints, selected, onFocusPoint }: GraphSideTabsProps) {
  return (
    <div className="grapher__tab">
      <h3 className="grapher__heading">Otomatik Kritik Noktalar ({criticalPoints.length})</h3>
      <ItemList
        label="Kritik noktalar"
        emptyText="Aktif eğri için kök veya ekstremum noktası bulunamadı."
        items={criticalPoints.map((p, i) => ({
          key: `${i}-${p.x}`,
          leading: <Swatch color={pointColour(p.point_type)} glyph={pointGlyph(p.point_type)} />,
          title: p.point_type,
          detail: <span className="mono">({p.x.toFixed(4)}, {p.y.toFixed(4)})</span>,
          selected: selected !== null && samePoint(selected, p),
          onSelect: () => onFocusPoint(p),
        }))}
      />
    </div>
  );
}

function SlidersTab({ params, setParams, animating, setAnimating }: GraphSideTabsProps) {
  const toggle = (name: ParamName) =>
    setAnimating((set) => {
      const next = new Set(set);
      if (next.has(name)) next.delete(name);
      else next.add(name);
      return next;
    });
  return (
    <div className="grapher__tab">
      <p className="grapher__hint">
        Fonksiyonlarda <span className="mono">a, b, c, k</span> parametrelerini kullanın (örn: <span className="mono">sin(a*x + b)</span>).
      </p>
      {PARAM_NAMES.map((name) => (
        <Slider
          key={name}
          label={`Parametre ${name} = ${params[name].toFixed(2)}`}
          value={params[name]}
          min={-5}
          max={5}
          step={0.05}
          onChange={(value) => setParams((p) => ({ ...p, [name]: Math.round(value * 100) / 100 }))}
          actions={
            <Button variant={animating.has(name) ? "primary" : "secondary"} onClick={() => toggle(name)}>
              {animating.has(name) ? "Durdur" : "Oynat"}
            </Button>
          }
        />
      ))}
    </div>
  );
}

function ToolsTab({ layers, setLayers, getView, area, setArea, onStatus, params }: GraphSideTabsProps) {
  const addToast = useAppStore((s) => s.addToast);
  const notifyFailure = useAppStore((s) => s.notifyFailure);
  const [x1, setX1] = useState("0");
  const [x2, setX2] = useState("3.1416");
  const [areaValue, setAreaValue] = useState<number | null>(null);
  const [tool, setTool] = useState<GeometryTool>("common_tangent");
  const [extX, setExtX] = useState("0");
  const [extY, setExtY] = useState("-2");
  const [busy, setBusy] = useState(false);
  const [geometry, setGeometry] = useState<GeometryResponse | null>(null);

  const visible = layers.filter((l) => l.visible);
  const first = visible[0];

  const measure = () => {
    const a = Number(x1);
    const b = Number(x2);
    if (!first || !Number.isFinite(a) || !Number.isFinite(b)) {
      addToast("error", "Alan Hatası", first ? "Sınırlar sayı olmalıdır." : "Alan için önce bir eğri ekleyin.");
      return;
    }
    const lo = Math.min(a, b);
    const hi = Math.max(a, b);
    const value = areaUnder(first.points, lo, hi);
    setAreaValue(value);
    setArea({ lo, hi });
    onStatus(`✓ Alan hesaplandı: ∫ [${lo.toFixed(2)}, ${hi.toFixed(2)}] = ${value.toFixed(5)}`);
  };

  const addDerived = (op: "derivative" | "integral") => {
    if (!first) {
      addToast("error", "Analitik Katman Hatası", "Önce bir eğri ekleyin.");
      return;
    }
    const derivative = op === "derivative";
    const layer = derivedLayer(`${derivative ? "d" : "i"}_${Date.now()}`, first, op);
    setLayers((all) => [...all, layer]);
    onStatus(`✓ ${derivative ? "Türev" : "İntegral"} katmanı eklendi: ${derivative ? `diff(${first.expression}, x)` : `integral(${first.expression})`}`);
    addToast("info", "Analitik Katman Eklendi");
  };

  const runGeometry = async () => {
    // The geometry command knows only x, so the parameters go in as their values.
    const formulas = visible.filter((l) => l.source.kind === "formula" && !l.isPolar).map((l) => substituteParams(l.expression, params));
    if (formulas.length === 0) {
      addToast("error", "Geometri Hatası", "Önce bir eğri ekleyin.");
      return;
    }
    const external = tool === "external_tangent";
    const view = getView();
    const req: CommandArgs<"compute_graph_geometry">["req"] = { tool, expr1: formulas[0] ?? "", x_min: view.xMin, x_max: view.xMax };
    if (!external) req.expr2 = formulas[1] ?? "x";
    else {
      req.ext_x = Number(extX) || 0;
      req.ext_y = Number(extY) || 0;
    }
    setBusy(true);
    try {
      const result = await invoke("compute_graph_geometry", { req });
      setGeometry(result);
      onStatus(`✓ Geometri aracı tamamlandı: ${result.summary}`);
      addToast("success", "Geometri Aracı Hesaptı");
    } catch (error) {
      setGeometry(null);
      notifyFailure("Geometri Hatası", error);
    } finally {
      setBusy(false);
    }
  };

  const line = geometry?.lines[0];
  return (
    <div className="grapher__tab">
      <section className="grapher__group" aria-label="Eğri altı alan">
        <h3 className="grapher__heading">🌟 Eğri Altı Alan Tarama</h3>
        <FormGrid columns={2}>
          <Field label="x₁">{(id) => <TextInput id={id} mono value={x1} onChange={(e) => setX1(e.target.value)} />}</Field>
          <Field label="x₂">{(id) => <TextInput id={id} mono value={x2} onChange={(e) => setX2(e.target.value)} />}</Field>
        </FormGrid>
        <Toolbar label="Alan">
          <Button variant="primary" onClick={measure}>Alanı Tara & Hesapla</Button>
          <Button
            variant="ghost"
            onClick={() => {
              setArea(null);
              setAreaValue(null);
            }}
          >
            Temizle
          </Button>
        </Toolbar>
        {areaValue !== null && area ? <p className="grapher__result mono" data-testid="graph-area">Alan ≈ {areaValue.toFixed(4)}</p> : null}
      </section>
      <section className="grapher__group" aria-label="Analitik katman">
        <h3 className="grapher__heading">🌟 Analitik Katman Ekle</h3>
        <Toolbar label="Analitik katmanlar">
          <Button onClick={() => addDerived("derivative")}>+ Türev f'(x)</Button>
          <Button onClick={() => addDerived("integral")}>+ İntegral ∫f(x)dx</Button>
        </Toolbar>
      </section>
      <section className="grapher__group" aria-label="Analitik geometri araçları">
        <h3 className="grapher__heading">Analitik Geometri Araçları</h3>
        <Field label="Araç">
          {(id) => <Select id={id} options={GEOMETRY_TOOLS} value={tool} onChange={(e) => setTool(e.target.value as GeometryTool)} />}
        </Field>
        {tool === "external_tangent" ? (
          <FormGrid columns={2}>
            <Field label="x₀">{(id) => <TextInput id={id} mono value={extX} onChange={(e) => setExtX(e.target.value)} />}</Field>
            <Field label="y₀">{(id) => <TextInput id={id} mono value={extY} onChange={(e) => setExtY(e.target.value)} />}</Field>
          </FormGrid>
        ) : null}
        <Toolbar label="Geometri">
          <Button variant="primary" busy={busy} busyLabel="Hesaplanıyor..." onClick={() => void runGeometry()}>
            Geometri Aracını Çalıştır
          </Button>
        </Toolbar>
        {geometry ? (
          <ResultCard title="Sonuç" summary={geometry.summary} tone="success">
            <KeyValueList
              items={[
                ...(line ? [["Doğru", line.equation] as [string, string]] : []),
                ...(line && line.distance !== null ? [["Mesafe", line.distance.toFixed(6)] as [string, string]] : []),
              ]}
            />
          </ResultCard>
        ) : null}
      </section>
    </div>
  );
}

function ShapesTab({ layers, setLayers, onStatus }: GraphSideTabsProps) {
  const addToast = useAppStore((s) => s.addToast);
  const addFixed = (text: string, color: number, points: Layer["points"]) => setLayers((all) => [...all, fixedLayer(`s_${Date.now()}`, text, color, points)]);
  return (
    <div className="grapher__tab">
      <section className="grapher__group" aria-label="Geometrik şekiller">
        <h3 className="grapher__heading">Geometrik Şekiller</h3>
        <div className="grapher__grid-buttons">
          {SHAPES.map((s) => (
            <Button
              key={s.id}
              onClick={() => {
                addFixed(shapeLayerText(s.name), SHAPE_SLOT, s.samples());
                onStatus(`✓ Şekil eklendi: ${s.name}`);
                addToast("success", "Geometrik Şekil Eklendi");
              }}
            >
              {s.name}
            </Button>
          ))}
        </div>
      </section>
      <section className="grapher__group" aria-label="Özel eğriler">
        <h3 className="grapher__heading">Özel Eğriler</h3>
        <div className="grapher__grid-buttons grapher__grid-buttons--single">
          {FAMOUS_CURVES.map((c) => (
            <Button
              key={c.id}
              onClick={() => {
                addFixed(c.name, layers.length, c.samples());
                onStatus(`✓ Özel eğri eklendi: ${c.id}`);
                addToast("success", "Özel Eğri Eklendi");
              }}
            >
              {c.name}
            </Button>
          ))}
        </div>
      </section>
    </div>
  );
}
