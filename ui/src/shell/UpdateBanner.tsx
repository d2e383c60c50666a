import { IconButton } from "../components";
import { useAppStore } from "../store/appStore";

export function UpdateBanner() {
  const show = useAppStore((s) => s.showUpdateBanner);
  const info = useAppStore((s) => s.updateInfo);
  const openDialog = useAppStore((s) => s.setUpdateModalOpen);
  const hide = useAppStore((s) => s.setShowUpdateBanner);
  if (!show || !info) return null;
  return (
    <div className="update-banner" role="region" aria-label="Güncelleme">
      <strong>Yeni Güncelleme!</strong>
      <span>Norva Calculator Studio v{info.newVersion} yayınlandı.</span>
      <button type="button" className="link-btn" onClick={() => openDialog(true)}>
        Sürüm notlarını gör & Güncelle
      </button>
      <IconButton label="Bildirimi gizle" icon="close" onClick={() => hide(false)} />
    </div>
  );
}
