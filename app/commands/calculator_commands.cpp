// The scientific calculator's command: every success lands in the history.
#include "app/commands/command_groups.h"
#include "app/json/calculator_records.h"
#include "core/calculator/calculator.h"

namespace norva::app {

void register_calculator_commands(CommandRegistry& registry) {
  registry.add("evaluate_expression", {"req"}, core::evaluate_expression)
      .records_history(
          core::kCalculatorCategory, [](const core::EvaluateExpressionRequest& request,
                                        const core::EvaluateExpressionResponse& response) {
            return HistoryEntry{request.expression, core::calculator_history_summary(response)};
          });
}

}  // namespace norva::app
