import { expect, it } from "vitest";
import { reportText, type DiagnosticsReport } from "./diagnosticsReport";

it("builds the clipboard report line by line", () => {
  const text = reportText(
    {
      app_name: "Norva Calculator Studio",
      app_version: "4.0.0",
      os: "linux",
      arch: "x86_64",
      log_dir: "/veri/logs",
      history_count: 3,
      // Only two settings, to keep the expected text short.
      config: { theme: "dark", precision: 8 } as DiagnosticsReport["config"],
      recent_logs: ["satır 1", "satır 2"],
      generated_at_ms: 0,
    },
    () => "01.01.1970 00:00:00",
  );
  expect(text.split("\n")).toEqual([
    "========================================",
    "NORVA CALCULATOR STUDIO - TANILAMA RAPORU",
    "========================================",
    "Uygulama: Norva Calculator Studio v4.0.0",
    "İşletim Sistemi: linux (x86_64)",
    "Rapor Tarihi: 01.01.1970 00:00:00",
    "Log Dizini: /veri/logs",
    "Hesap Kayıt Sayısı: 3",
    "",
    "--- AKTİF KONFİGÜRASYON ---",
    "{",
    '  "theme": "dark",',
    '  "precision": 8',
    "}",
    "",
    "--- SON LOG KAYITLARI (SON 50) ---",
    "satır 1",
    "satır 2",
    "========================================",
  ]);
});
