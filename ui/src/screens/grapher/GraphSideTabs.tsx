// The side tabs of the graph studio: curves, points, sliders, tools and shapes.
import { memo, useState, type Dispatch, type SetStateAction } from "react";
import { Button, Field, FormGrid, ItemList, Panel, paletteVar, Select, Slider, Swatch, Tabs, TextInput, Toolbar, type ListHeading, type ListItem } from "../../components";
import { invoke } from "../../lib/invoke";
import { useAppStore } from "../../store/appStore";
import { areaUnder, PARAM_NAMES, substituteParams, type ParamName, type Params, type View } from "./graphMath";
import { pointGroups, sameMark, type Mark } from "./evaluation";
import type { GeometryAnswer, GeometryTool } from "./geometry";
import { derivedLayer, fixedLayer, layerDetail, layerTitle, MARKER_GLYPHS, SHAPE_SLOT, type Layer } from "./layers";
import { pointText } from "./markLayout";
import { FAMOUS_CURVES, SHAPES, shapeLayerText } from "./shapes";
import type { CommandArgs } from "../../api/commands";

export type SideTab = "curves" | "points" | "sliders" | "tools" | "shapes";

const TABS = [
  { value: "curves", label: "Eğriler" },
  { value: "points", label: "Noktalar" },
  { value: "sliders", label: "Sürgüler" },
  { value: "tools", label: "Araçlar" },
  { value: "shapes", label: "Şekiller" },
] as const;

const GEOMETRY_TOOLS = [
  { value: "common_tangent", label: "f₁ ve f₂ Ortak Teğet Doğrusu" },
  { value: "nearest_points", label: "f₁ ve f₂ Arası En Yakın Noktalar" },
  { value: "external_tangent", label: "Dış Noktadan (x₀, y₀) Teğetler" },
] as const;

export interface GraphSideTabsProps {
  tab: SideTab;
  onTab: (tab: SideTab) => void;
  layers: Layer[];
  setLayers: Dispatch<SetStateAction<Layer[]>>;
  clearMarks: () => void;
  onLoad: (layer: Layer) => void;
  /** Every analysis point of the visible curves, grouped by curve and pair in the list. */
  marks: readonly Mark[];
  selected: Mark | null;
  onFocusPoint: (p: Mark) => void;
  params: Params;
  setParams: Dispatch<SetStateAction<Params>>;
  animating: ReadonlySet<ParamName>;
  setAnimating: Dispatch<SetStateAction<ReadonlySet<ParamName>>>;
  /** The current view, read when a tool runs (so panning does not re-render the tabs). */
  getView: () => View;
  area: { lo: number; hi: number } | null;
  setArea: (area: { lo: number; hi: number } | null) => void;
  onStatus: (text: string) => void;
  /** A geometry tool's answer (null when it failed), drawn on the canvas and listed beside it. */
  onGeometry: (answer: GeometryAnswer | null) => void;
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

/** The glyph of a point type, the shape drawn on the canvas. */
const pointGlyph = (type: string) => (type === "Kök" ? "●" : type === "Yerel Max" ? "▲" : type === "Yerel Min" ? "▼" : type === "Kesişim" ? "■" : "◆");

function PointsTab({ marks, layers, selected, onFocusPoint }: GraphSideTabsProps) {
  const items: Array<ListItem | ListHeading> = [];
  for (const group of pointGroups(marks, layers)) {
    items.push({
      key: `h-${group.key}`,
      heading: (
        <>
          {group.colours.map((c, i) => (
            <Swatch key={i} color={paletteVar(c)} glyph={MARKER_GLYPHS[c] ?? "●"} />
          ))}
          <span className="mono">{group.title}</span>
          <span>({group.marks.length})</span>
        </>
      ),
    });
    group.marks.forEach((p, i) => {
      items.push({
        key: `${group.key}-${i}`,
        leading: <Swatch color={paletteVar(group.colours[group.colours.length - 1]!)} glyph={pointGlyph(p.type)} />,
        title: p.type,
        detail: <span className="mono">{pointText(p.x, p.y)}</span>,
        selected: selected !== null && sameMark(selected, p),
        onSelect: () => onFocusPoint(p),
      });
    });
  }
  return (
    <div className="grapher__tab">
      <h3 className="grapher__heading">Otomatik Kritik Noktalar ({marks.length})</h3>
      <ItemList label="Kritik noktalar" emptyText="Görünen eğriler için kök, ekstremum veya kesişim noktası bulunamadı." items={items} />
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

function ToolsTab({ layers, setLayers, getView, area, setArea, onStatus, onGeometry, params }: GraphSideTabsProps) {
  const addToast = useAppStore((s) => s.addToast);
  const notifyFailure = useAppStore((s) => s.notifyFailure);
  const [x1, setX1] = useState("0");
  const [x2, setX2] = useState("3.1416");
  const [areaValue, setAreaValue] = useState<number | null>(null);
  const [tool, setTool] = useState<GeometryTool>("common_tangent");
  const [extX, setExtX] = useState("0");
  const [extY, setExtY] = useState("-2");
  const [busy, setBusy] = useState(false);
  const [found, setFound] = useState<number | null>(null);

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
      onGeometry({ ...result, tool });
      setFound(result.lines.length);
      onStatus(`✓ Geometri aracı tamamlandı: ${result.summary}`);
      addToast("success", "Geometri Aracı Hesaptı");
      revealCanvas();
    } catch (error) {
      onGeometry(null);
      setFound(null);
      notifyFailure("Geometri Hatası", error);
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="grapher__tab">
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
        {found !== null ? <p className="grapher__hint">{found} doğru grafikte numaralı çizildi; listesi grafiğin altında.</p> : null}
      </section>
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
    </div>
  );
}

/** Brings the canvas (and the result under it) into view when the layout put it out of sight. */
function revealCanvas() {
  const canvas = document.querySelector("canvas.chart-canvas--graph");
  if (!canvas) return;
  const box = canvas.getBoundingClientRect();
  if (box.top < 0 || box.bottom > window.innerHeight) canvas.scrollIntoView({ block: "start", behavior: "smooth" });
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
