// The keyboard shortcuts card.
export const SHORTCUTS: readonly (readonly [string, string])[] = [
  ["Hızlı Komut & f(x) Başlatıcı", "Ctrl+K"],
  ["Hesap Makinesi", "Alt+1"],
  ["Türev & Analiz", "Alt+2"],
  ["Denklem Sistemleri", "Alt+3"],
  ["Taylor Serisi", "Alt+4"],
  ["Matris Fabrikası", "Alt+5"],
  ["ODE / PDE Simülatörü", "Alt+6"],
  ["Kök & İntegral", "Alt+7"],
  ["Kombinatorik & Özel", "Alt+8"],
  ["2D/3D Grafik Çizici", "Alt+9"],
  ["İşlem Geçmişi", "Alt+0"],
];
