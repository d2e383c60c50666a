// The diagnostics report as copied to the clipboard.
import { localDateTime } from "../../lib/time";
import type { CommandResult } from "../../api/commands";

export type DiagnosticsReport = CommandResult<"get_diagnostics_report">;

const RULE = "========================================";

export function reportText(report: DiagnosticsReport, formatDate: (ms: number) => string = localDateTime): string {
  return [
    RULE,
    "NORVA CALCULATOR STUDIO - TANILAMA RAPORU",
    RULE,
    `Uygulama: ${report.app_name} v${report.app_version}`,
    `İşletim Sistemi: ${report.os} (${report.arch})`,
    `Rapor Tarihi: ${formatDate(report.generated_at_ms)}`,
    `Log Dizini: ${report.log_dir}`,
    `Hesap Kayıt Sayısı: ${report.history_count}`,
    "",
    "--- AKTİF KONFİGÜRASYON ---",
    JSON.stringify(report.config, null, 2),
    "",
    "--- SON LOG KAYITLARI (SON 50) ---",
    ...report.recent_logs,
    RULE,
  ].join("\n");
}
