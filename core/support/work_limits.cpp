/*
 * Refuses request sizes above their bounds with InvalidParameter errors whose Turkish messages
 * print numbers with dot-grouped digits.
 */
#include "core/support/work_limits.h"

#include <string>

#include <fmt/format.h>

namespace norva::core::limits {
namespace {

// Turkish digit grouping: 1000000 → "1.000.000".
std::string grouped(std::uint64_t value) {
  std::string digits = std::to_string(value);
  // Inserts a dot every three digits from the right. For 1234567 the loop inserts at 4 and then at
  // 1, giving 1.234.567, and it stops once three or fewer digits remain in front.
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, 1, '.');
  return digits;
}

}  // namespace

EngineError limit_error(std::string_view what, std::uint64_t actual, std::uint64_t limit,
                        std::string_view unit) {
  // An empty unit also drops the separating space, so the message ends in the bare grouped limit.
  return make_error(ErrorKind::InvalidParameter,
                    fmt::format("{} çok büyük ({}); en fazla {}{}{} desteklenir", what,
                                grouped(actual), grouped(limit), unit.empty() ? "" : " ", unit));
}

Status check_limit(std::string_view what, std::uint64_t actual, std::uint64_t limit,
                   std::string_view unit) {
  if (actual <= limit) return ok_status();
  return limit_error(what, actual, limit, unit);
}

Status check_formula_work(std::uint64_t nodes, std::uint64_t evaluations) {
  std::uint64_t work = 0;
  // On overflow the product saturates to UINT64_MAX, which exceeds the limit, so a wrapped small
  // product cannot pass.
  if (__builtin_mul_overflow(nodes, evaluations, &work)) work = UINT64_MAX;
  if (work <= kMaxFormulaWork) return ok_status();
  return make_error(
      ErrorKind::InvalidParameter,
      fmt::format("Hesaplama çok büyük: {} formül düğümü × {} değerlendirme = {} "
                  "işlem; en fazla {} işlem desteklenir (formülü kısaltın ya da "
                  "adım veya nokta sayısını azaltın)",
                  grouped(nodes), grouped(evaluations), grouped(work), grouped(kMaxFormulaWork)));
}

}  // namespace norva::core::limits
