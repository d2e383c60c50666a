/*
 * Parses a token list by recursive descent, one method per precedence level (sum, product,
 * signed_operand, power, primary), each returning a Subtree that carries its height. Every node is
 * built through checked, which bounds the tree height and counts nodes, while Nested guards bound
 * how deeply the text nests. Any failure records the byte offset of the offending token in
 * stopped_at_, and parse_expression shifts that offset by the blanks trimmed from the front so it
 * points into the caller's text.
 */
#include "core/parser/parser.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/parser/constants.h"
#include "core/parser/tokenizer.h"
#include "core/support/unicode.h"

namespace norva::core {

namespace {

EngineError parse_error(std::string detail) {
  return make_error(ErrorKind::Parse, std::move(detail));
}

// A parsed subtree and its height (edges on its longest path down to a leaf).
struct Subtree {
  Expr expr;
  int height = 0;
};

class Parser {
 public:
  // Holds references only; parse_expression keeps the trimmed text and the tokens alive for the
  // parser's whole life.
  Parser(std::string_view text, const std::vector<Token>& tokens) : text_(text), tokens_(tokens) {}

  Result<Expr> parse_all() {
    Result<Subtree> root = sum();
    if (!root) return std::move(root).error();
    // A complete sum followed by more tokens, as in "2)", is refused at the first leftover token;
    // the message quotes its token index while stopped_at gets its byte offset.
    if (position_ < tokens_.size()) {
      return fail_at(position_, "Beklenmeyen fazladan karakter veya belirteç konumu: " +
                                    std::to_string(position_));
    }
    return std::move(root->expr);
  }

  // Byte offset in the text where the last failure was found: the token at fault, or the end
  // of the text when it ended too early.
  std::size_t stopped_at() const { return stopped_at_; }

 private:
  // Keeps the nesting level for the lifetime of one nested construct.
  class Nested {
   public:
    // The count goes up even when the level is too deep, so the destructor always restores it; a
    // depth equal to the limit is allowed and one more is refused.
    explicit Nested(int& depth) : depth_(depth) { ++depth_; }
    ~Nested() { --depth_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    bool too_deep() const { return depth_ > kMaxNestingDepth; }

   private:
    int& depth_;
  };

  EngineError fail_at(std::size_t token_index, std::string detail) {
    // An index past the last token means the text ended early, so the offset becomes the end of
    // the text.
    stopped_at_ = token_index < tokens_.size() ? tokens_[token_index].offset : text_.size();
    return parse_error(std::move(detail));
  }
  EngineError fail_here(std::string detail) { return fail_at(position_, std::move(detail)); }

  EngineError unexpected_end() { return fail_here("Beklenmeyen girdi sonu (ifade eksik)"); }

  EngineError too_deep_error() {
    return fail_here(fmt::format("İfade çok derin iç içe geçmiş (en fazla {} seviye)",
                                 limits::kMaxNestingDepth));
  }

  // Every walk over the tree recurses once per level, and a chain such as 1+1+...+1 adds a
  // level per operator without nesting anything in the text; the height and the node count
  // keep those walks (and every evaluation loop) bounded.
  Result<Subtree> checked(Expr expr, int height) {
    if (height > limits::kMaxTreeHeight) {
      return fail_here(
          fmt::format("İfade çok uzun (en fazla {} ardışık işlem)", limits::kMaxTreeHeight));
    }
    // Pre-increment: the node that would make the count exceed the limit is refused, so exactly
    // kMaxFormulaNodes nodes are allowed; a node already refused for height is not counted.
    if (++nodes_ > limits::kMaxFormulaNodes) {
      return fail_here(
          fmt::format("İfade çok büyük (en fazla {} sayı, değişken, işlem ve fonksiyon çağrısı)",
                      limits::kMaxFormulaNodes));
    }
    return Subtree{std::move(expr), height};
  }

  Result<Subtree> make_binary(BinaryOperator op, Subtree left, Subtree right) {
    // A leaf has height 0, so 1+2 has height 1 and (1+2)*3 has height 2.
    const int height = 1 + std::max(left.height, right.height);
    return checked(binary(op, std::move(left.expr), std::move(right.expr)), height);
  }

  bool at_end() const { return position_ >= tokens_.size(); }
  bool next_is(TokenKind kind) const { return !at_end() && tokens_[position_].kind == kind; }

  Result<Subtree> sum() {
    Result<Subtree> tree = product();
    // Left-associative: 1-2-3 builds (1-2)-3, and each pass adds one level of height, which is how
    // a long flat chain reaches kMaxTreeHeight.
    while (tree && (next_is(TokenKind::Plus) || next_is(TokenKind::Minus))) {
      const BinaryOperator op =
          tokens_[position_].kind == TokenKind::Plus ? BinaryOperator::Add : BinaryOperator::Sub;
      ++position_;
      Result<Subtree> right = product();
      if (!right) return right;
      tree = make_binary(op, std::move(tree).value(), std::move(right).value());
    }
    return tree;
  }

  Result<Subtree> product() {
    Result<Subtree> tree = signed_operand();
    while (tree && !at_end()) {
      BinaryOperator op = BinaryOperator::Mul;
      Result<Subtree> right = Subtree{};
      switch (tokens_[position_].kind) {
        case TokenKind::Star:
        case TokenKind::Slash:
        case TokenKind::Percent:
          op = tokens_[position_].kind == TokenKind::Star    ? BinaryOperator::Mul
               : tokens_[position_].kind == TokenKind::Slash ? BinaryOperator::Div
                                                             : BinaryOperator::Mod;
          ++position_;
          right = signed_operand();
          break;
        case TokenKind::Number:
        case TokenKind::Ident:
        case TokenKind::LParen:
          // Implicit multiplication: nothing is consumed, the operand starts here.
          right = power();
          break;
        default:
          // Any other token, such as + or ), ends the product and is left for the caller.
          return tree;
      }
      if (!right) return right;
      tree = make_binary(op, std::move(tree).value(), std::move(right).value());
    }
    return tree;
  }

  // Leading signs: any number of '+', then a '-' negating the signed operand after it,
  // or a power.
  Result<Subtree> signed_operand() {
    while (next_is(TokenKind::Plus)) ++position_;
    if (at_end()) return unexpected_end();
    // Each '-' adds a Neg node and a nesting level, so --x is -(-x) and a long run of minus signs
    // is refused as too deep.
    if (next_is(TokenKind::Minus)) {
      ++position_;
      const Nested level(depth_);
      if (level.too_deep()) return too_deep_error();
      Result<Subtree> operand = signed_operand();
      if (!operand) return operand;
      const int height = operand->height + 1;
      return checked(unary(UnaryOperator::Neg, std::move(operand->expr)), height);
    }
    return power();
  }

  // A primary, and after '^' a signed operand (which may itself be a power).
  Result<Subtree> power() {
    Result<Subtree> base = primary();
    // Only one '^' is taken here; right associativity comes from the exponent being a
    // signed_operand that reaches power again, so 2^3^2 is 2^(3^2) and 2^-1 is accepted.
    if (!base || !next_is(TokenKind::Caret)) return base;
    ++position_;
    const Nested level(depth_);
    if (level.too_deep()) return too_deep_error();
    Result<Subtree> exponent = signed_operand();
    if (!exponent) return exponent;
    return make_binary(BinaryOperator::Pow, std::move(base).value(), std::move(exponent).value());
  }

  Result<Subtree> primary() {
    if (at_end()) return unexpected_end();
    const Token& token = tokens_[position_++];
    switch (token.kind) {
      case TokenKind::Number:
        return checked(number(token.number), 0);
      case TokenKind::Ident:
        // An identifier followed by '(' is a call; its name is kept as typed and is not checked
        // against any function here.
        if (next_is(TokenKind::LParen)) {
          ++position_;
          return call_arguments(token.text);
        }
        // Constant names are matched after full lower-casing and become number nodes, so they
        // never reach the evaluators as variables.
        if (const auto constant = lookup_constant(to_lower_full(token.text))) {
          return checked(number(*constant), 0);
        }
        return checked(variable(token.text), 0);
      case TokenKind::LParen: {
        const Nested level(depth_);
        if (level.too_deep()) return too_deep_error();
        // A parenthesised group returns the inner subtree itself, so parentheses add nesting depth
        // but no node and no height.
        Result<Subtree> inner = sum();
        if (!inner) return inner;
        if (!next_is(TokenKind::RParen)) return fail_here("Kapanış parantezi ')' eksik");
        ++position_;
        return inner;
      }
      default:
        // The symbol as the user typed it ("·" stays "·"), not the token's internal name.
        return fail_at(
            position_ - 1,
            "Beklenmeyen sembol: '" + std::string(text_.substr(token.offset, token.length)) + "'");
    }
  }

  // Called after the opening parenthesis of a call has been consumed.
  Result<Subtree> call_arguments(const std::string& name) {
    std::vector<Expr> args;
    // An empty list such as f() becomes a call with no arguments and takes no nesting level.
    if (next_is(TokenKind::RParen)) {
      ++position_;
      return checked(call(name, std::move(args)), 0);
    }
    const Nested level(depth_);
    if (level.too_deep()) return too_deep_error();
    int height = 0;
    while (true) {
      Result<Subtree> argument = sum();
      if (!argument) return argument;
      height = std::max(height, argument->height + 1);
      args.push_back(std::move(argument->expr));
      if (next_is(TokenKind::Comma)) {
        ++position_;
      } else if (next_is(TokenKind::RParen)) {
        ++position_;
        return checked(call(name, std::move(args)), height);
      } else {
        return fail_here("'" + name + "' fonksiyon çağrısında ')' veya ',' bekleniyordu");
      }
    }
  }

  std::string_view text_;
  const std::vector<Token>& tokens_;
  std::size_t position_ = 0;
  std::size_t stopped_at_ = 0;
  int depth_ = 0;
  std::size_t nodes_ = 0;
};

}  // namespace

Result<ParsedExpression> parse_expression(std::string_view text, std::size_t* stopped_at) {
  // trimmed views into text, so the pointer difference is the count of leading blank bytes.
  const std::string_view trimmed = trim_white_space(text);
  const std::size_t leading_blanks = static_cast<std::size_t>(trimmed.data() - text.data());
  // Maps an offset in the trimmed text back to the caller's text: for "  2+" the parser stops at
  // offset 2 of the trimmed "2+" and the caller receives 4.
  const auto stop = [&](std::size_t offset_in_trimmed) {
    if (stopped_at != nullptr) *stopped_at = leading_blanks + offset_in_trimmed;
  };
  if (trimmed.empty()) {
    stop(0);
    return parse_error("İfade boş olamaz, lütfen geçerli bir fonksiyon girin.");
  }
  std::size_t tokenizer_stop = 0;
  Result<std::vector<Token>> tokens = tokenize(trimmed, &tokenizer_stop);
  if (!tokens) {
    stop(tokenizer_stop);
    return std::move(tokens).error();
  }
  Parser parser(trimmed, *tokens);
  Result<Expr> root = parser.parse_all();
  if (!root) {
    stop(parser.stopped_at());
    return std::move(root).error();
  }
  return ParsedExpression{std::string(trimmed), std::move(root).value()};
}

}  // namespace norva::core
