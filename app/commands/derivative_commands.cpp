// The derivative screen's commands: one-variable derivative, partial derivatives with the
// gradient, and the Hessian. Each success lands in the history.
#include <fmt/format.h>

#include "app/commands/command_groups.h"
#include "app/json/derivative_records.h"
#include "core/support/number_format.h"

namespace norva::app {

// Each of the three commands records a success; the texts built here are Turkish and are stored as
// they are.
void register_derivative_commands(CommandRegistry& registry) {
  registry.add("calculate_single_derivative", {"req"}, core::calculate_single_derivative)
      .records_history([](const core::SingleDerivativeRequest& request,
                          const core::SingleDerivativeResponse& response) {
        // Order 2, variable x and expression sin(x) give the input "2. derece d/dx [sin(x)] @ "
        // followed by x0 as core::format_plain writes it; the summary shows the value with six
        // decimals and the tangent equation.
        return HistoryEntry{
            HistoryCategory::SingleDerivative,
            fmt::format("{}. derece d/d{} [{}] @ {}", request.order, request.variable,
                        request.expression, core::format_plain(request.x0)),
            fmt::format("Sonuç: {} | Teğet: {}", core::format_fixed(response.value, 6),
                        response.tangent_equation)};
      });
  registry.add("calculate_partial_derivative", {"req"}, core::calculate_partial_derivative)
      .records_history([](const core::PartialDerivativeRequest& request,
                          const core::PartialDerivativeResponse& response) {
        // The input names the target variable, e.g. target y and expression x*y give "∂/∂y [x*y]";
        // the summary is taken from the response.
        return HistoryEntry{HistoryCategory::PartialDerivative,
                            fmt::format("∂/∂{} [{}]", request.target_var, request.expression),
                            response.summary};
      });
  // The Hessian entry stores the expression unchanged and the response's summary.
  registry.add("calculate_hessian", {"req"}, core::calculate_hessian)
      .records_history(
          [](const core::HessianRequest& request, const core::HessianResponse& response) {
            return HistoryEntry{HistoryCategory::Hessian, request.expression, response.summary};
          });
}

}  // namespace norva::app
