/*
 * Turns an EngineError into user text. error_prefix maps each kind to a fixed prefix, display
 * appends the detail unchanged, and overflow_error builds a Domain error whose detail names the
 * value and quotes kLargestNumberText.
 */
#include "core/support/engine_error.h"

namespace norva::core {

std::string_view error_prefix(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::Parse:
      return "Matematiksel İfade Ayrıştırma Hatası: ";
    case ErrorKind::DivisionByZero:
      return "Sıfıra Bölme veya Tanımsız Değer Hatası: ";
    case ErrorKind::Domain:
      return "Tanım Kümesi Hatası: ";
    case ErrorKind::DimensionMismatch:
      return "Matris Boyut Uyuşmazlığı: ";
    case ErrorKind::Singular:
      return "Tekil / Ters Alınamaz Matris Hatası: ";
    case ErrorKind::Convergence:
      return "Yakınsama Hatası (Maksimum İterasyon Aşıldı): ";
    case ErrorKind::InvalidParameter:
      return "Geçersiz Parametre Girdisi: ";
    case ErrorKind::System:
      return "Sistem / İşlem Hatası: ";
  }
  // Reached only when kind holds a value outside the eight enumerators; it falls back to the
  // System prefix.
  return "Sistem / İşlem Hatası: ";
}

EngineError overflow_error(std::string_view what) {
  std::string detail(what);
  detail += " değeri sayı aralığını aşıyor (taşma): en büyük sayı yaklaşık ";
  detail += kLargestNumberText;
  return make_error(ErrorKind::Domain, std::move(detail));
}

std::string EngineError::display() const {
  std::string text(error_prefix(kind));
  text += detail;
  return text;
}

}  // namespace norva::core
