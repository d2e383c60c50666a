import { useEffect, useState } from "react";
import { Button, EmptyState, IconButton, Panel, Screen, Tag } from "../../components";
import { invoke } from "../../lib/invoke";
import { logWarn } from "../../lib/log";
import { localTime } from "../../lib/time";
import { newestFirst, useAppStore, type CalculationRecord } from "../../store/appStore";
import { CALCULATOR_CATEGORY, reopenInCalculator } from "./reopen";
import { copyAndNotify } from "../../lib/copyAndNotify";

export function HistoryScreen() {
  const historyList = useAppStore((s) => s.historyList);
  const setHistoryList = useAppStore((s) => s.setHistoryList);
  const addToast = useAppStore((s) => s.addToast);
  const [loaded, setLoaded] = useState(false);

  useEffect(() => {
    let alive = true;
    invoke("get_history")
      .then((records) => {
        if (alive) setHistoryList(newestFirst(records));
      })
      .catch((error) => logWarn("Geçmiş alınamadı:", error))
      .finally(() => alive && setLoaded(true));
    return () => {
      alive = false;
    };
  }, [setHistoryList]);

  const clear = async () => {
    try {
      await invoke("clear_history");
      setHistoryList([]);
      addToast("info", "Geçmiş Temizlendi", "Tüm hesaplama kayıtları silindi.");
    } catch (error) {
      logWarn("Geçmiş temizlenemedi:", error);
    }
  };

  const copyRow = async (record: CalculationRecord) => {
    const text = `${record.input} → ${record.summary}`;
    await copyAndNotify(text, ["Kopyalandı", text], "info");
  };

  return (
    <Screen
      title="İşlem & Hesaplama Geçmişi"
      subtitle="Modüllerde yapılan hesaplamalar en yenisi üstte olacak şekilde listelenir."
      actions={
        historyList.length > 0 ? (
          <Button variant="danger" icon="trash" onClick={() => void clear()}>
            Geçmişi Temizle
          </Button>
        ) : null
      }
    >
      <Panel ariaLabel="Hesaplama kayıtları" title="Kayıtlar" tag={<span className="count-badge mono">{historyList.length}</span>}>
        {historyList.length === 0 ? (
          loaded ? (
            <EmptyState symbol="🗂️" title="Henüz kayıtlı işlem bulunmuyor." description="Modüllerde yapılan hesaplamalar burada otomatik listelenecektir." />
          ) : (
            <p className="muted">Yükleniyor...</p>
          )
        ) : (
          <ol className="history-list" aria-label="Geçmiş kayıtları">
            {historyList.map((record) => (
              <li key={record.id} className="history-row">
                <Tag tone="accent">{record.category}</Tag>
                <div className="history-row__main">
                  <span className="history-row__input mono">{record.input}</span>
                  <span className="history-row__summary mono">{record.summary}</span>
                </div>
                <time className="history-row__time mono" dateTime={new Date(record.timestamp_ms).toISOString()}>
                  {localTime(record.timestamp_ms)}
                </time>
                <div className="history-row__actions">
                  {record.category === CALCULATOR_CATEGORY ? (
                    <IconButton label="Hesap makinesinde aç" icon="arrowRight" onClick={() => reopenInCalculator(record.input)} />
                  ) : null}
                  <IconButton label="Kaydı kopyala" icon="copy" onClick={() => void copyRow(record)} />
                </div>
              </li>
            ))}
          </ol>
        )}
      </Panel>
    </Screen>
  );
}
