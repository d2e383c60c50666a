// The matrix laboratory: one operation per call (recorded in the history), the five
// factorisations and the linear solve (not recorded).
#include <fmt/format.h>

#include "app/commands/command_groups.h"
#include "app/json/matrix_records.h"
#include "core/linalg/decompositions.h"
#include "core/linalg/linear_solve.h"
#include "core/linalg/matrix_operation.h"

namespace norva::app {

void register_matrix_commands(CommandRegistry& registry) {
  // The operation's name arrives as its own argument "op" beside "req", so one command covers
  // every operation. The lambda passes both to core::matrix_operation.
  registry
      .add("matrix_operation", {"op", "req"},
           [](const std::string& op, const core::MatrixOpRequest& request) {
             return core::matrix_operation(op, request);
           })
      .records_history([](const std::string& op, const core::MatrixOpRequest& request,
                          const core::MatrixOpResponse& response) {
        // The input text pairs the operation with the first operand's shape. An op named add on a
        // 2-by-3 matrix_a gives "add (2x3)".
        return HistoryEntry{
            HistoryCategory::Matrix,
            fmt::format("{} ({}x{})", op, request.matrix_a.rows, request.matrix_a.cols),
            response.message};
      });
  // The factorisations take the bare matrix under the key "matrix" rather than a request record,
  // and they record no history.
  registry.add("matrix_lu", {"matrix"}, core::lu);
  registry.add("matrix_qr", {"matrix"}, core::qr);
  registry.add("matrix_cholesky", {"matrix"}, core::cholesky);
  registry.add("matrix_eigen", {"matrix"}, core::eigen);
  registry.add("matrix_svd", {"matrix"}, core::svd);
  registry.add("matrix_solve_linear", {"req"}, core::solve_linear);
}

}  // namespace norva::app
