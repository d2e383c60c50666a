// Counting, special functions, string enumeration and polar vectors. The first two record
// their successes in the history.
#include "app/commands/command_groups.h"
#include "app/json/combinatorics_records.h"

namespace norva::app {

// Only calculate_combinatorics and calculate_special_function chain records_history; the other two
// answer through the same envelope but never add history entries.
void register_combinatorics_commands(CommandRegistry& registry) {
  registry.add("calculate_combinatorics", {"req"}, core::calculate_combinatorics)
      .records_history([](const core::CombinatoricsRequest& request,
                          const core::CombinatoricsResponse& response) {
        // The operation name becomes the history input and the response's formula the summary.
        return HistoryEntry{HistoryCategory::Combinatorics, request.operation, response.formula};
      });
  registry.add("calculate_special_function", {"req"}, core::calculate_special_function)
      .records_history([](const core::SpecialFunctionRequest& request,
                          const core::SpecialFunctionResponse& response) {
        // The function name is stored as input and the response's description as summary, under
        // the SpecialFunction category.
        return HistoryEntry{HistoryCategory::SpecialFunction, request.function_name,
                            response.description};
      });
  // Without records_history a success here is only encoded and returned.
  registry.add("generate_string_combinations", {"req"}, core::generate_string_combinations);
  registry.add("convert_polar_vector", {"req"}, core::convert_polar_vector);
}

}  // namespace norva::app
