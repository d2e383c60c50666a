// The bounds on the work one request may ask for. Every request arrives from outside and runs
// to its end once started (there is no cancellation), so each size that drives time or
// memory is refused up front, before anything is allocated from it. The values are chosen so
// that a request at its limit costs at most about one second of CPU and 256 MB on a small
// machine; the README lists the measured cost at each limit and bench/ measures them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/support/result.h"

namespace norva::core::limits {

// Formulas. Nesting counts parentheses, call argument lists, minus signs and powers; a flat
// chain such as 1+1+...+1 nests nothing but still makes a tall tree, which every later walk
// recurses through, so the tree height and the node count are bounded as well.
inline constexpr int kMaxNestingDepth = 256;
inline constexpr int kMaxTreeHeight = 1024;
inline constexpr std::size_t kMaxFormulaNodes = 4096;  // about 4 KB of the densest text
// The calculator's input text, read before it is rewritten and parsed.
inline constexpr std::size_t kMaxCalculatorText = 64 * 1024;
// Formula nodes times the evaluations a command makes of them (steps × stages × equations,
// grid points × sub-steps, ...): one node evaluation costs a few nanoseconds.
inline constexpr std::uint64_t kMaxFormulaWork = 100'000'000;

// Matrices. Derived matrices are those built beyond the inputs' sizes (a column times a row,
// AᵀA of a wide matrix, the coefficients of n equations).
inline constexpr std::size_t kMaxDerivedEntries = std::size_t{1} << 20;  // 8 MiB of doubles
// Largest dimension for the cubic direct methods (LU, QR, Cholesky, inverse, rref,
// determinant, rank, solves) and the inner size of a product.
inline constexpr std::size_t kMaxDirectMatrixSize = 500;
// Largest dimension for the iterative decompositions (eigen, SVD) and everything built on
// them (2-norm, condition number, all properties).
inline constexpr std::size_t kMaxSpectralMatrixSize = 300;

// Equation systems given as text: Newton's Jacobian costs n² evaluations and n³ per step.
inline constexpr std::size_t kMaxSystemEquations = 20;

// ODE systems keep every step of every equation for the answer.
inline constexpr std::uint64_t kMaxOdeSystemStoredValues = 500'000;

// Legendre polynomials run a recurrence once per degree.
inline constexpr std::uint64_t kMaxLegendreDegree = 1'000'000;

// Curves per 2D graph: intersections are searched for every pair.
inline constexpr std::size_t kMaxGraphCurves = 20;

// "{what} çok büyük ({actual}); en fazla {limit} {unit} desteklenir", InvalidParameter; the
// unit may be empty.
EngineError limit_error(std::string_view what, std::uint64_t actual, std::uint64_t limit,
                        std::string_view unit);

// Refuses `actual` above `limit` with limit_error.
Status check_limit(std::string_view what, std::uint64_t actual, std::uint64_t limit,
                   std::string_view unit);

// Refuses a run whose formula nodes times evaluations exceed kMaxFormulaWork (saturating).
Status check_formula_work(std::uint64_t nodes, std::uint64_t evaluations);

}  // namespace norva::core::limits
