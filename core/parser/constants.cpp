/*
 * Holds the fixed table of named constants and answers lookups by a linear scan over it; several
 * entries share one value under different names, so each spelling resolves by itself.
 */
#include "core/parser/constants.h"

#include <array>

namespace norva::core {

namespace {

struct NamedConstant {
  std::string_view name;
  double value;
};

constexpr std::array<NamedConstant, 15> kConstants{{
    {"e", 2.718281828459045},
    {"pi", 3.141592653589793},
    {"\u03C0", 3.141592653589793},
    {"phi", 1.618033988749895},
    {"golden", 1.618033988749895},
    {"c_light", 299792458.0},
    {"g_earth", 9.80665},
    {"h_planck", 6.62607015e-34},
    {"k_boltzmann", 1.380649e-23},
    {"kb", 1.380649e-23},
    {"n_avogadro", 6.02214076e+23},
    {"na", 6.02214076e+23},
    {"r_gas", 8.314462618},
    {"eps0", 8.8541878128e-12},
    {"mu0", 1.25663706212e-06},
}};

}  // namespace

// Returns the first entry whose name equals the argument byte for byte; the table is all lower
// case, so a name that was not folded first, such as "PI", gets nullopt.
std::optional<double> lookup_constant(std::string_view lower_case_name) {
  for (const NamedConstant& constant : kConstants) {
    if (constant.name == lower_case_name) return constant.value;
  }
  return std::nullopt;
}

}  // namespace norva::core
