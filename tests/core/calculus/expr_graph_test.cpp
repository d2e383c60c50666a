// The graph the symbolic texts are built in: one node per distinct subtree, the equality of
// the trees, and texts of subtrees printed more than once.
#include "core/calculus/expr_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/calculus/symbolic.h"
#include "core/parser/parser.h"

namespace norva::core {
namespace {

Expr parse(const std::string& text) {
  Result<ParsedExpression> parsed = parse_expression(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed ? std::move(parsed).value().root : Expr{};
}

TEST(ExprGraph, EqualSubtreesAreOneNode) {
  ExprGraph graph;
  const ExprGraph::Id root = graph.add(parse("x^2 + sin(x^2)*x^2"));
  // x, 2, x^2, sin(x^2), the product and the sum.
  EXPECT_EQ(graph.size(), 6u);
  const auto sum = graph.children(root);
  const auto product = graph.children(sum[1]);
  EXPECT_EQ(sum[0], product[1]);
  EXPECT_EQ(graph.children(product[0])[0], sum[0]);
  EXPECT_EQ(graph.add(parse("x^2")), sum[0]);
  // Sizes and heights are those of the tree written out.
  EXPECT_EQ(graph.node(root).tree_size, 12u);
  EXPECT_EQ(graph.node(root).height, 5u);
}

TEST(ExprGraph, EqualityIsThatOfTheTrees) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Expr x = variable("x");
  struct Case {
    Expr a;
    Expr b;
    bool equal;
  };
  const Case cases[] = {
      {binary(BinaryOperator::Mul, number(0), x), binary(BinaryOperator::Mul, number(-0.0), x),
       true},
      {binary(BinaryOperator::Mul, number(nan), x), binary(BinaryOperator::Mul, number(nan), x),
       false},
      {variable("X"), x, false},
      {call("sin", {x}), call("cos", {x}), false},
      {call("max", {x, number(1)}), call("max", {x}), false},
      {unary(UnaryOperator::Neg, x), unary(UnaryOperator::Pos, x), false},
      {parse("sin(x)*exp(-x^2/4)"), parse("sin(x)*exp(-x^2/4)"), true},
  };
  for (const Case& c : cases) {
    ExprGraph graph;
    const ExprGraph::Id a = graph.add(c.a);
    const ExprGraph::Id b = graph.add(c.b);
    EXPECT_EQ(graph.equal(a, b), c.equal) << expr_to_text(c.a) << " vs " << expr_to_text(c.b);
    EXPECT_EQ(graph.equal(a, b), c.a == c.b);
  }
}

TEST(GraphText, ASubtreePrintedTwiceReadsTheSameBothTimes) {
  const Expr y = variable("y");
  const Expr minus_y = unary(UnaryOperator::Neg, y);
  // The sum rewrites "x + -y" to "x - y", moving the text of -y that the product reuses.
  EXPECT_EQ(expr_to_text(binary(BinaryOperator::Mul,
                                binary(BinaryOperator::Add, variable("x"), minus_y), minus_y)),
            "(x - y)·-y");
  // Derivatives full of "+ -" rewrites, and a name holding a "+" of its own.
  for (const Expr& shared :
       {simplify(differentiate(parse("sin(x)*cos(x) + -x*exp(-x) - -2*x/(1 - x^3)"), "x")),
        differentiate(parse("-x*-x*(x - -x) + -(x + -x)"), "x"),
        binary(BinaryOperator::Add, binary(BinaryOperator::Add, variable("a+"), minus_y),
               minus_y)}) {
    const std::string alone = expr_to_text(shared);
    EXPECT_EQ(expr_to_text(call("max", {shared, shared})), "max(" + alone + ", " + alone + ")");
    EXPECT_EQ(expr_to_text(binary(BinaryOperator::Mod, shared, shared)),
              "(" + alone + " mod " + alone + ")");
  }
}

}  // namespace
}  // namespace norva::core
