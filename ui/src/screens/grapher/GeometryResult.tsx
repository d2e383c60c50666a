// The geometry tool's answer beside the canvas: every line it found, numbered as on the canvas.
import { Button, DataTable } from "../../components";
import { geometryRows, type GeometryAnswer } from "./geometry";

export type { GeometryAnswer } from "./geometry";

export function GeometryResult({ answer, onClear }: { answer: GeometryAnswer; onClear: () => void }) {
  const rows = geometryRows(answer);
  return (
    <section className="grapher__geometry" aria-label="Geometri sonucu" data-testid="geometry-result">
      <div className="grapher__geometry-head">
        <p className="grapher__geometry-summary mono">{answer.summary}</p>
        <Button variant="ghost" onClick={onClear}>Kaldır</Button>
      </div>
      <DataTable
        columns={[
          { key: "number", header: "#", align: "end", mono: true },
          { key: "equation", header: "Doğru", mono: true },
          { key: "points", header: "Noktalar", mono: true },
          { key: "distance", header: "Mesafe", align: "end", mono: true, render: (r) => r.distance ?? "—" },
        ]}
        rows={rows}
        maxHeight={220}
      />
    </section>
  );
}
