import { useCallback, useEffect, useState } from "react";
import { Button, Dialog, Kbd, KeyValueList, Panel, Screen, Switch, Tag } from "../../components";
import { copyText } from "../../lib/clipboard";
import { invoke } from "../../lib/invoke";
import { logWarn } from "../../lib/log";
import { checkForUpdates, updateServerName } from "../../lib/updates";
import { useAppStore } from "../../store/appStore";
import { reportText } from "./diagnosticsReport";
import { shortcuts } from "./shortcuts";
import type { CommandResult } from "../../api/commands";

type AppInfo = CommandResult<"get_app_info">;

type LogState = { status: "loading" } | { status: "ready"; lines: string[] } | { status: "failed" };

export function SettingsScreen() {
  const addToast = useAppStore((s) => s.addToast);
  const autoUpdate = useAppStore((s) => s.autoUpdateOnStartup);
  const setAutoUpdate = useAppStore((s) => s.setAutoUpdateOnStartup);
  const setUpdateInfo = useAppStore((s) => s.setUpdateInfo);
  const setUpdateModalOpen = useAppStore((s) => s.setUpdateModalOpen);
  const setHistoryList = useAppStore((s) => s.setHistoryList);

  const [info, setInfo] = useState<AppInfo | null>(null);
  const [logs, setLogs] = useState<LogState>({ status: "loading" });
  const [checking, setChecking] = useState(false);
  const [checkStatus, setCheckStatus] = useState("");
  const [reportCopied, setReportCopied] = useState(false);
  const [confirmReset, setConfirmReset] = useState(false);

  const loadLogs = useCallback(async () => {
    try {
      const report = await invoke("get_diagnostics_report");
      setLogs({ status: "ready", lines: report.recent_logs });
    } catch (error) {
      logWarn("Loglar yüklenemedi:", error);
      setLogs({ status: "failed" });
    }
  }, []);

  useEffect(() => {
    invoke("get_app_info")
      .then(setInfo)
      .catch((error) => logWarn("Uygulama bilgisi alınamadı:", error));
    void loadLogs();
  }, [loadLogs]);

  const checkNow = async () => {
    setChecking(true);
    const summary = await checkForUpdates();
    setChecking(false);
    if (summary.available) {
      setUpdateInfo(summary);
      setUpdateModalOpen(true);
      setCheckStatus(`Yeni sürüm bulundu: v${summary.newVersion}`);
      addToast("success", "Yeni Güncelleme Bulundu", `v${summary.newVersion} sürümü yayında. Sürüm notlarını inceleyebilirsiniz.`);
    } else if (summary.failed) {
      setCheckStatus("Sunucuya ulaşılamadı (çevrimdışı veya askıda).");
      addToast("info", "Bağlantı Bilgisi", "Güncelleme sunucusuna şu an ulaşılamıyor. Daha sonra tekrar deneyebilirsiniz.");
    } else {
      setCheckStatus("Uygulamanız güncel. En son sürümü kullanıyorsunuz.");
      addToast("info", "Sürüm Güncel", `Norva Calculator Studio v${summary.currentVersion} en güncel sürümdür.`);
    }
  };

  const openLogs = async () => {
    try {
      const path = await invoke("open_log_directory");
      addToast("success", "Log Dizini Açıldı", path);
    } catch {
      addToast("error", "Klasör Açılamadı", "Log dizini açılırken hata oluştu.");
    }
  };

  const copyReport = async () => {
    try {
      const report = await invoke("get_diagnostics_report");
      await copyText(reportText(report));
      setReportCopied(true);
      setTimeout(() => setReportCopied(false), 2500);
      addToast("success", "Rapor Kopyalandı", "Sistem tanılama raporu panoya kopyalandı.");
    } catch {
      addToast("error", "Hata", "Tanılama raporu alınamadı.");
    }
  };

  const reset = async () => {
    setConfirmReset(false);
    try {
      await invoke("reset_app_config");
      await invoke("clear_history");
      setHistoryList([]);
      await loadLogs();
      addToast("success", "Sıfırlandı", "Tüm ayarlar ve hesaplama geçmişi varsayılana döndürüldü.");
    } catch {
      addToast("error", "Hata", "Ayarlar sıfırlanamadı.");
    }
  };

  return (
    <Screen title="Uygulama Mimarisi & Ayarlar" subtitle="Sürüm bilgisi, otomatik güncellemeler, tanılama araçları ve klavye kısayolları.">
      <div className="settings-grid">
        <Panel title="Hakkında" className="settings-about">
          <div className="about">
            <div className="about__logo" aria-hidden="true">
              ƒ(x)
            </div>
            <div>
              <p className="about__name">{info?.name || "Norva Calculator Studio"}</p>
              <p className="about__version mono">{info?.version ?? ""}</p>
            </div>
          </div>
          <p className="about__text">
            Bilimsel hesap makinesi, fonksiyon çizimi ve eğri analizi ile türev, Taylor serisi, kök bulma, integral,
            matris ayrışımları, denklem sistemleri ve diferansiyel denklem laboratuvarlarını tek bir masaüstü
            stüdyosunda birleştirir. Tüm hesaplamalar yerel olarak, kendi motorumuzla yapılır.
          </p>
          <KeyValueList
            items={[
              ["Geliştirici", info?.author ?? ""],
              ["İşletim Sistemi", `${info?.os || "Windows"} (${info?.arch || "x86_64"})`],
            ]}
          />
        </Panel>

        <Panel title="Otomatik Güncellemeler (Self-Hosted OTA)" tag={<Tag tone="accent">Özel Sunucu Dağıtımı</Tag>}>
          <div className="setting-row">
            <div className="setting-row__text">
              <p className="setting-row__title" id="auto-update-label">
                Uygulama açılırken otomatik güncelle {autoUpdate ? <Tag tone="success">Aktif</Tag> : null}
              </p>
              <p className="setting-row__hint">Yeni sürüm çıktığında arka planda denetler; otomatik indirme veya anlık bildirim sağlar.</p>
            </div>
            <Switch checked={autoUpdate} onChange={setAutoUpdate} label="Uygulama açılırken otomatik güncelle" />
          </div>
          <KeyValueList
            items={[
              ["Kanal", updateServerName()],
              ["Son kontrol", checkStatus || "Bu oturumda henüz kontrol edilmedi."],
            ]}
          />
          <div className="panel-actions">
            <Button variant="primary" icon="refresh" busy={checking} busyLabel="Kontrol Ediliyor..." onClick={() => void checkNow()}>
              Güncellemeleri Şimdi Kontrol Et
            </Button>
          </div>
        </Panel>

        <Panel
          title="Gözlemlenebilirlik, Tanılama & Sistem Günlüğü"
          tag={<Tag tone="neutral">Dönen Loglar (Rotating File)</Tag>}
          className="settings-wide"
        >
          <div className="panel-actions">
            <Button icon="folder" onClick={() => void openLogs()}>
              Log Klasörünü Aç
            </Button>
            <Button icon={reportCopied ? "check" : "clipboard"} onClick={() => void copyReport()}>
              {reportCopied ? "Rapor Kopyalandı!" : "Sistem Raporunu Kopyala"}
            </Button>
            <Button variant="danger" icon="trash" onClick={() => setConfirmReset(true)}>
              Verileri & Ayarları Sıfırla
            </Button>
          </div>
          <div className="log-view mono" role="log" aria-label="Son log kayıtları" tabIndex={0}>
            {logs.status === "loading" ? (
              <p className="muted">Log kayıtları yükleniyor...</p>
            ) : logs.status === "ready" && logs.lines.length > 0 ? (
              logs.lines.map((line, i) => (
                <div key={i} className="log-view__line">
                  {line}
                </div>
              ))
            ) : (
              <p className="muted">Henüz kaydedilmiş log bulunmuyor.</p>
            )}
          </div>
        </Panel>

        <Panel title="Klavye Kısayolları" className="settings-wide">
          <dl className="shortcut-list">
            {shortcuts().map(([label, keys]) => (
              <div key={keys} className="shortcut-list__row">
                <dt>{label}</dt>
                <dd>
                  {keys.split("+").map((k, i) => (
                    <span key={k}>
                      {i > 0 ? <span className="shortcut-list__plus">+</span> : null}
                      <Kbd>{k}</Kbd>
                    </span>
                  ))}
                </dd>
              </div>
            ))}
          </dl>
        </Panel>
      </div>

      {confirmReset ? (
        <Dialog
          title="Verileri & Ayarları Sıfırla"
          role="alertdialog"
          onClose={() => setConfirmReset(false)}
          footer={
            <>
              <Button onClick={() => setConfirmReset(false)} data-autofocus>
                Vazgeç
              </Button>
              <Button variant="danger" onClick={() => void reset()}>
                Evet, Sıfırla
              </Button>
            </>
          }
        >
          <p>Tüm uygulama ayarlarını ve hesaplama geçmişini sıfırlamak istediğinize emin misiniz?</p>
        </Dialog>
      ) : null}
    </Screen>
  );
}
