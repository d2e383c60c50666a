// The result of a PDE screen: summary, heat map, profile animation and text report.
import { useEffect, useMemo, useRef, useState } from "react";
import { Button, HeatMap, KeyValueList, Panel, ProfileAnimation, ResultArea, ResultCard, SegmentedControl, Select, Tag, Toolbar } from "../../components";
import type { RunFailure } from "../../lib/useRunner";
import { frameInterval, nextFrame } from "../../components/fieldPlot";
import { saveCanvasPng } from "../../lib/savePng";
import { useAppStore } from "../../store/appStore";
import { reportText, type PdeSolution, type ReportInput } from "./pdeForm";
import { copyAndNotify } from "../../lib/copyAndNotify";

type View = "heatmap" | "animation" | "report";

const VIEWS = [
  { value: "heatmap", label: "Isı Haritası" },
  { value: "animation", label: "Animasyon" },
  { value: "report", label: "Metin Raporu" },
] as const;

const SPEEDS = [
  { value: "0.25", label: "0.25×" },
  { value: "0.5", label: "0.5×" },
  { value: "1", label: "1×" },
  { value: "2", label: "2×" },
  { value: "4", label: "4×" },
] as const;

export interface PdeResultViewProps {
  solution: PdeSolution;
  report: ReportInput;
  /** Prefix of the chart titles (and so of the saved file names). */
  titlePrefix: string;
  /** Where a new solution's animation starts. */
  startAt: "first" | "last";
}

export function PdeResultView({ solution, report, titlePrefix, startAt }: PdeResultViewProps) {
  const addToast = useAppStore((s) => s.addToast);
  const notifyFailure = useAppStore((s) => s.notifyFailure);
  const [view, setView] = useState<View>("heatmap");
  const [fieldIndex, setFieldIndex] = useState(0);
  const [frame, setFrame] = useState(0);
  const [playing, setPlaying] = useState(false);
  const [speed, setSpeed] = useState("1");
  const canvasHost = useRef<HTMLDivElement>(null);
  const count = solution.times.length;

  useEffect(() => {
    setFrame(startAt === "last" ? Math.max(0, solution.times.length - 1) : 0);
  }, [solution, startAt]);

  useEffect(() => {
    if (!playing || count === 0) return;
    const timer = setInterval(() => setFrame((i) => nextFrame(i, count)), frameInterval(Number(speed)));
    return () => clearInterval(timer);
  }, [playing, speed, count]);

  const field = solution.fields[Math.min(fieldIndex, solution.fields.length - 1)]!;
  const heatTitle = `${titlePrefix} Isı Haritası ${field.name}(x,t)`;
  const animationTitle = `${titlePrefix} Profil Animasyonu`;
  const text = useMemo(() => reportText(solution, report), [solution, report]);

  const savePng = async () => {
    const canvas = canvasHost.current?.querySelector("canvas");
    if (!canvas) return;
    try {
      const name = await saveCanvasPng(canvas, view === "heatmap" ? heatTitle : animationTitle);
      if (name !== undefined) addToast("success", "PNG Kaydedildi", name);
    } catch (error) {
      notifyFailure("PNG Kaydetme Hatası", error);
    }
  };

  const copyReport = () => void copyAndNotify(text, ["Panoya Kopyalandı", "PDE çözüm raporu panoya kopyalandı."]);

  return (
    <Panel title="Çözüm" tag={solution.unconditionallyStable ? <Tag tone="success">Koşulsuz Kararlı</Tag> : undefined}>
      <ResultCard title="Özet" summary={solution.summary} tone="success">
        <KeyValueList
          items={[
            ["CFL / r Değeri", solution.r.toFixed(6)],
            ["Alt-Adım", `${solution.substeps}x`],
            ["Uzamsal Nokta", solution.x.length],
            ["Zaman Dilimi", count],
          ]}
        />
      </ResultCard>
      <div className="field-view">
        <Toolbar label="Görünüm" align="between">
          <SegmentedControl label="Görünüm" options={VIEWS} value={view} onChange={setView} />
          {view !== "report" ? (
            <Button icon="download" onClick={savePng}>
              PNG Kaydet
            </Button>
          ) : (
            <Button icon="copy" onClick={copyReport}>
              Raporu Kopyala
            </Button>
          )}
        </Toolbar>
        {view === "heatmap" && solution.fields.length > 1 ? (
          <Toolbar label="Alan">
            <SegmentedControl
              label="Gösterilen alan"
              options={solution.fields.map((f, i) => ({ value: String(i), label: `${f.name}(x,t)` }))}
              value={String(fieldIndex)}
              onChange={(v) => setFieldIndex(Number(v))}
            />
          </Toolbar>
        ) : null}
        {view === "animation" ? (
          <Toolbar label="Animasyon">
            <Button variant="primary" icon={playing ? undefined : "arrowRight"} onClick={() => setPlaying((p) => !p)}>
              {playing ? "Duraklat" : "Oynat"}
            </Button>
            <input
              type="range"
              className="field-view__slider"
              aria-label="Zaman dilimi"
              min={0}
              max={Math.max(0, count - 1)}
              value={frame}
              onChange={(e) => setFrame(Number(e.target.value))}
            />
            <span className="field-view__time mono" aria-live="off">
              {frame + 1} / {count}
            </span>
            <Select className="field-view__speed" aria-label="Oynatma hızı" options={SPEEDS} value={speed} onChange={(e) => setSpeed(e.target.value)} />
          </Toolbar>
        ) : null}
        {view === "report" ? (
          <pre className="text-report mono" data-testid="pde-report">
            {text}
          </pre>
        ) : (
          <div className="field-view__canvas" ref={canvasHost}>
            {view === "heatmap" ? (
              <HeatMap x={solution.x} times={solution.times} profiles={field.profiles} title={heatTitle} />
            ) : (
              <ProfileAnimation x={solution.x} times={solution.times} series={solution.fields} index={frame} title={animationTitle} />
            )}
          </div>
        )}
      </div>
    </Panel>
  );
}

/** The PDE screens' result area: the failure, the solution, or the screen's own hint before the first one. */
export function PdeResultArea({
  failure,
  solved,
  empty,
  ...view
}: Omit<PdeResultViewProps, "solution" | "report"> & {
  failure: RunFailure | null;
  solved: { solution: PdeSolution; report: ReportInput } | null;
  empty: { symbol: string; description: string };
}) {
  return (
    <ResultArea failure={failure} idle={{ ...empty, title: "Henüz çözüm yok" }}>
      {solved ? <PdeResultView solution={solved.solution} report={solved.report} {...view} /> : null}
    </ResultArea>
  );
}
