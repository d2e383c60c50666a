import { Button, Dialog } from "../components";
import { formatMegabytes } from "../lib/updateProgress";
import { updateServerName } from "../lib/updates";
import { useAppStore } from "../store/appStore";
import { installFromDialog } from "./updateFlow";

export function UpdateDialog() {
  const open = useAppStore((s) => s.isUpdateModalOpen);
  const info = useAppStore((s) => s.updateInfo);
  const busy = useAppStore((s) => s.isUpdating);
  const progress = useAppStore((s) => s.updateProgress);
  const error = useAppStore((s) => s.updateError);
  const setOpen = useAppStore((s) => s.setUpdateModalOpen);
  if (!open || !info) return null;

  const close = busy ? undefined : () => setOpen(false);
  return (
    <Dialog
      title="Yeni Sürüm Hazır!"
      {...(close ? { onClose: close } : {})}
      footer={
        <>
          {!busy ? <Button onClick={() => setOpen(false)}>Daha Sonra</Button> : null}
          <Button variant="primary" icon="download" busy={busy} busyLabel="Yükleniyor..." onClick={() => void installFromDialog()}>
            Şimdi Güncelle ve Yeniden Başlat
          </Button>
        </>
      }
    >
      <p className="update-versions mono">
        v{info.currentVersion} <span aria-label="yeni sürüm">→</span> v{info.newVersion}
      </p>
      <h3 className="dialog__section">Sürüm Notları</h3>
      <div className="update-notes">{info.notes}</div>
      {busy ? (
        <div className="update-progress" aria-live="polite">
          <p className="update-progress__status">
            {progress.percent >= 100 ? "Güncelleme tamamlandı, yeniden başlatılıyor..." : "Yeni paket indiriliyor ve doğrulanıyor..."}
            <span className="mono update-progress__percent">%{progress.percent}</span>
          </p>
          <div className="progress" role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={progress.percent}>
            <div className="progress__bar" style={{ width: `${progress.percent}%` }} />
          </div>
          <p className="mono muted">
            İndirilen: {formatMegabytes(progress.downloadedBytes)} / {formatMegabytes(progress.totalBytes)}
          </p>
          <p className="muted">Sunucu: {updateServerName()}</p>
        </div>
      ) : null}
      {error !== null ? (
        <div className="alert alert--error" role="alert">
          <strong>İndirme Başarısız</strong>
          <p>{error || "Güncelleme indirilirken bir sorun oluştu."}</p>
        </div>
      ) : null}
    </Dialog>
  );
}
