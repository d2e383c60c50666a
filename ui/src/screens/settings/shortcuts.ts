// The keyboard shortcuts card: the palette key, then each Alt digit's screen (from the screen
// table). A function, since the table imports this screen: it is read when the card is drawn.
import { ALT_SCREENS } from "../registry";

export function shortcuts(): readonly (readonly [string, string])[] {
  return [
    ["Hızlı Komut & f(x) Başlatıcı", "Ctrl+K"],
    ...ALT_SCREENS.flatMap((s) => (s.alt ? [[s.alt.shortcutLabel, `Alt+${s.alt.digit}`] as const] : [])),
  ];
}
