// The scientific calculator's command: every success lands in the history.
#include "app/commands/command_groups.h"
#include "app/json/calculator_records.h"
#include "core/calculator/calculator.h"

namespace norva::app {

// The history summary adds the angle mode in parentheses: formatted "0.5" with angle_mode "deg" is
// stored as "0.5 (deg)", and the raw expression is stored as the input.
void register_calculator_commands(CommandRegistry& registry) {
  registry.add("evaluate_expression", {"req"}, core::evaluate_expression)
      .records_history([](const core::EvaluateExpressionRequest& request,
                          const core::EvaluateExpressionResponse& response) {
        return HistoryEntry{HistoryCategory::Calculator, request.expression,
                            response.formatted + " (" + response.angle_mode + ")"};
      });
}

}  // namespace norva::app
