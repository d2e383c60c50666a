// The scientific calculator's commands: every evaluation of the calculator lands in the
// history; the number fields of the laboratories are evaluated without a record.
#include "app/commands/command_groups.h"
#include "app/json/calculator_records.h"
#include "core/calculator/calculator.h"

namespace norva::app {

void register_calculator_commands(CommandRegistry& registry) {
  registry.add("evaluate_expression", {"req"}, core::evaluate_expression)
      .records_history([](const core::EvaluateExpressionRequest& request,
                          const core::EvaluateExpressionResponse& response) {
        return HistoryEntry{core::kCalculatorCategory, request.expression,
                            core::calculator_history_summary(response)};
      });
  registry.add("evaluate_values", {"req"}, core::evaluate_values);
}

}  // namespace norva::app
