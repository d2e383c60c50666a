import { Button, EmptyState, Panel } from "../../components";
import type { TapeEntry } from "./calculatorLogic";

/** The angle mode of an entry in Turkish (the entry keeps the engine's name). */
const TAPE_ANGLE_LABEL: Record<string, string> = { RADIAN: "RADYAN", DEGREE: "DERECE", GRADIAN: "GRAD" };

export function Tape({ entries, onRestore, onClear }: { entries: readonly TapeEntry[]; onRestore: (e: TapeEntry) => void; onClear: () => void }) {
  return (
    <Panel
      className="tape"
      title="Hesaplama Bandı"
      tag={<span className="count-badge mono">{entries.length}</span>}
      actions={
        entries.length > 0 ? (
          <Button variant="ghost" icon="trash" onClick={onClear}>
            Bandı Temizle
          </Button>
        ) : null
      }
    >
      {entries.length === 0 ? (
        <EmptyState
          symbol="🧾"
          title="Henüz bir hesaplama yapılmadı."
          description="Yaptığınız işlemler burada listelenir. Tek tıkla ekrana geri yükleyebilirsiniz."
        />
      ) : (
        <ol className="tape__list" aria-label="Hesaplama bandı">
          {entries.map((e) => (
            <li key={e.id}>
              <button type="button" className="tape__entry" onClick={() => onRestore(e)} title="Ekrana geri yükle">
                <span className="tape__meta">
                  <span className="tape__mode">{TAPE_ANGLE_LABEL[e.angleMode] ?? e.angleMode}</span>
                  <span className="mono">{e.time}</span>
                </span>
                <span className="tape__expr mono">{e.expression} =</span>
                <span className="tape__values">
                  {e.fraction ? <span className="tape__fraction mono">{e.fraction}</span> : null}
                  <span className="tape__result mono">{e.formatted}</span>
                </span>
              </button>
            </li>
          ))}
        </ol>
      )}
    </Panel>
  );
}
