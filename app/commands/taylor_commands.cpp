// The Taylor screen's commands: the one-variable series and the two-variable expansion.
// Each success lands in the history.
#include <fmt/format.h>

#include "app/commands/command_groups.h"
#include "app/json/taylor_records.h"

namespace norva::app {

void register_taylor_commands(CommandRegistry& registry) {
  // Neither Taylor entry reads the response. The summary is built from the request alone, so it
  // names the requested degree and variable, not the computed series.
  registry.add("calculate_taylor_series", {"req"}, core::calculate_taylor_series)
      .records_history([](const core::TaylorRequest& request, const core::TaylorResponse&) {
        return HistoryEntry{
            HistoryCategory::TaylorSeries, request.expression,
            fmt::format("P_{}({}) açılımı hesaplandı", request.degree, request.variable)};
      });
  registry.add("calculate_multivariable_taylor", {"req"}, core::calculate_multivariable_taylor)
      .records_history([](const core::MultivariableTaylorRequest& request,
                          const core::MultivariableTaylorResponse&) {
        // The two-variable entry shows only the degree. The request's variables do not appear in
        // its text.
        return HistoryEntry{HistoryCategory::MultivariableTaylor, request.expression,
                            fmt::format("Çok değişkenli derece {} açılımı", request.degree)};
      });
}

}  // namespace norva::app
