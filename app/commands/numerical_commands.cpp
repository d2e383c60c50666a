// Root finding and numerical integration: every success, converged or not, lands in the
// history with the expression as received.
#include "app/commands/command_groups.h"
#include "app/json/numerical_records.h"
#include "core/numerical/integration.h"
#include "core/numerical/root_finding.h"

namespace norva::app {

void register_numerical_commands(CommandRegistry& registry) {
  registry.add("calculate_root_finding", {"req"}, core::find_root)
      .records_history(
          [](const core::RootFinderRequest& request, const core::RootFinderResponse& response) {
            return HistoryEntry{HistoryCategory::RootFinding, request.expression, response.summary};
          });
  registry.add("calculate_numerical_integration", {"req"}, core::integrate)
      .records_history(
          [](const core::IntegrationRequest& request, const core::IntegrationResponse& response) {
            return HistoryEntry{HistoryCategory::Integration, request.expression, response.summary};
          });
}

}  // namespace norva::app
