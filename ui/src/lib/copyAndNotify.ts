import { useAppStore } from "../store/appStore";
import { copyText } from "./clipboard";

/**
 * Puts `text` on the clipboard and says so with `note`; a refused clipboard is reported under
 * "Kopyalama Hatası". Resolves with whether the text was copied.
 */
export async function copyAndNotify(text: string, note: readonly [title: string, message?: string] = ["Panoya Kopyalandı"], type: "success" | "info" = "success"): Promise<boolean> {
  const { addToast, notifyFailure } = useAppStore.getState();
  try {
    await copyText(text);
    addToast(type, note[0], note[1]);
    return true;
  } catch (error) {
    notifyFailure("Kopyalama Hatası", error);
    return false;
  }
}
