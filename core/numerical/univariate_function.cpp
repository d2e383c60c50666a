/*
 * Builds a UnivariateFunction from text by parsing it once and compiling the tree against its
 * single variable.
 */
#include "core/numerical/univariate_function.h"

#include <utility>

#include "core/parser/parser.h"
#include "core/support/equation_text.h"

namespace norva::core {

UnivariateFunction::UnivariateFunction(ParsedExpression parsed, std::string variable)
    : parsed_(std::move(parsed)),
      variable_(std::move(variable)),
      compiled_(compile(parsed_.root, variable_)) {}

Result<UnivariateFunction> UnivariateFunction::parse(std::string_view text,
                                                     std::string_view variable) {
  Result<ParsedExpression> parsed = parse_expression(text);
  if (!parsed) return std::move(parsed).error();
  return UnivariateFunction(std::move(*parsed), variable_or_x(variable));
}

}  // namespace norva::core
