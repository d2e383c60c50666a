// The scientific calculator's commands: every evaluation of the calculator lands in the
// history; the number fields of the laboratories are evaluated without a record.
#include "app/commands/command_groups.h"
#include "app/json/calculator_records.h"
#include "core/calculator/calculator.h"

namespace norva::app {

void register_calculator_commands(CommandRegistry& registry) {
  registry.add("evaluate_expression", {"req"}, core::evaluate_expression)
      .quick()
      .records_history(HistoryCategory::Calculator,
                       [](const core::EvaluateExpressionRequest& request,
                          const core::EvaluateExpressionResponse& response) {
                         return HistoryEntry{request.expression,
                                             response.formatted + " (" + response.angle_mode + ")"};
                       });
  registry.add("evaluate_values", {"req"}, core::evaluate_values).quick();
}

}  // namespace norva::app
