/*
 * Covers the expression evaluator from text preparation through display forms, snapping and error
 * reports. prepare_calculator_text rewrites " mod " to %, postfix n! to fact(n), and, in degree or
 * gradian mode, trigonometric calls into radian form; evaluate_expression then returns either a
 * result with its display strings or an error whose display() joins a category and a detail.
 * evaluate_values evaluates a list of texts and gives each its own value, error and, for
 * unreadable text, a column. The reference namespace restates the rewrite rules plainly and is
 * compared with the production rewrite on random and very long texts.
 */
#include "core/calculator/calculator.h"
#include "core/support/unicode.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/support/unicode.h"

namespace norva::core {
namespace {

// Radian is the default mode, in which no angle rewrite is made.
EvaluateExpressionRequest request(std::string expression, std::string angle_mode = "radian") {
  EvaluateExpressionRequest r;
  r.expression = std::move(expression);
  r.angle_mode = std::move(angle_mode);
  return r;
}

TEST(CalculatorText, RewritesSignsModFactorialAndAngles) {
  // The factorial operand is a parenthesised group or a run of letters, digits and dots: "2^3!"
  // takes only 3, and "a_b!" takes only b because _ ends the run. In "3!!" the second ! has an
  // empty operand, giving fact(). For "1)!" no opening parenthesis exists, so everything before
  // the ! becomes the operand. Plain sin( preceded by a letter (arcsin, xsin) and the upper-case
  // SIN are left alone. An unclosed call stays as typed.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      // The typographic signs are the parser's own operators: they stay as typed, so a message
      // quotes the sign the user wrote.
      {"2 × 3 ÷ 4 − 1", "radian", "2 × 3 ÷ 4 − 1"},
      {"7 mod 3", "radian", "7%3"},
      {"mod(7, 3)", "radian", "mod(7, 3)"},
      {"5!", "radian", "fact(5)"},
      {"(2+3)!", "radian", "fact((2+3))"},
      {"x!", "radian", "fact(x)"},
      {"2^3!", "radian", "2^fact(3)"},
      {"!", "radian", "fact()"},
      {"3!!", "radian", "fact(3)fact()"},
      {"a_b!", "radian", "a_fact(b)"},
      {"2.5şx!", "radian", "fact(2.5şx)"},
      {"((1)!", "radian", "(fact((1))"},
      {"1)!", "radian", "fact(1))"},
      {"sin(30)", "degree", "sin((30)*pi/180.0)"},
      {"asin(0.5)", "degree", "((asin(0.5))*180.0/pi)"},
      {"sin(sin(30))", "degree", "sin((sin(30))*pi/180.0)"},
      {"cos(sin(30))", "degree", "cos((sin((30)*pi/180.0))*pi/180.0)"},
      {"arcsin(1)+xsin(2)", "degree", "arcsin(1)+xsin(2)"},
      {"SIN(30)+sinh(1)", "degree", "SIN(30)+sinh(1)"},
      {"sin(100)", "gradian", "sin((100)*pi/200.0)"},
      {"acot(1)", "gradian", "((acot(1))*200.0/pi)"},
      {"sin(30", "degree", "sin(30"},
      {"sin(30", "degree", "sin(30"},
      {"tan(1)+sin(2", "degree", "tan((1)*pi/180.0)+sin(2"},
      {"sin(30)", "radian", "sin(30)"},
  };
  for (const auto& [input, mode, expected] : cases) {
    EXPECT_EQ(prepare_calculator_text(input, mode), expected) << input;
  }
}

// The raw result 0.49999999999999994 is kept, since only near-whole and near-zero values snap,
// while the display rounds it to 0.5 and 1/2. The mode is matched case-insensitively ("DEGREE").
// arcsin is not rewritten, so it answers in radians. tan(90) fails, and the message quotes the
// argument after conversion to radians.
TEST(Calculator, DegreeModeExamples) {
  auto sin30 = evaluate_expression(request("sin(30)", "degree"));
  ASSERT_TRUE(sin30.ok()) << sin30.error().display();
  EXPECT_EQ(sin30->result, 0.49999999999999994);
  EXPECT_EQ(sin30->formatted, "0.5");
  EXPECT_EQ(sin30->fraction, "1/2");
  EXPECT_EQ(sin30->scientific, "5.000000 × 10^-1");
  EXPECT_EQ(sin30->engineering, "500.000000 × 10^-3");

  EXPECT_EQ(evaluate_expression(request("cos(90)", "degree"))->formatted, "0");
  EXPECT_EQ(evaluate_expression(request("asin(1)", "DEGREE"))->formatted, "90");
  EXPECT_EQ(evaluate_expression(request("arcsin(1)", "degree"))->formatted, "1.5707963268");
  EXPECT_EQ(evaluate_expression(request("sin(100)", "gradian"))->result, 1.0);

  auto tan90 = evaluate_expression(request("tan(90)", "degree"));
  ASSERT_FALSE(tan90.ok());
  EXPECT_EQ(tan90.error().display(),
            "Tanım Kümesi Hatası: tan(1.5707963267948966) asimptot / tanımsız değer");
}

// An unknown mode is echoed lower-cased, and the text is evaluated without angle rewrites, that
// is, in radians: sin(1) gives 0.8414709848.
TEST(Calculator, AngleModeIsEchoedLowerCased) {
  EXPECT_EQ(evaluate_expression(request("sin(1)", "RADIAN"))->angle_mode, "radian");
  auto unknown = evaluate_expression(request("sin(1)", "Turns"));
  EXPECT_EQ(unknown->angle_mode, "turns");
  EXPECT_EQ(unknown->formatted, "0.8414709848");
}

// fraction is nullopt where the evaluator offers no fraction form, as for pi or 2^40.
struct DisplayCase {
  const char* expression;
  const char* formatted;
  std::optional<std::string> fraction;
  const char* scientific;
  const char* engineering;
};

TEST(Calculator, DisplayForms) {
  // Engineering form keeps the exponent a multiple of three: -0.00012 becomes -120.000000 × 10^-6.
  // Formatted text switches to an exponent with eight decimals for 1e-7 and 2^40, but 1e-6 still
  // prints as 0.000001. 1e-7 has the fraction "0" while 1e-6 has none.
  const DisplayCase cases[] = {
      {"2 × 3 ÷ 4", "1.5", "3/2", "1.500000 × 10^0", "1.500000 × 10^0"},
      {"0.1+0.2", "0.3", "3/10", "3.000000 × 10^-1", "300.000000 × 10^-3"},
      {"1/3", "0.3333333333", "1/3", "3.333333 × 10^-1", "333.333333 × 10^-3"},
      {"2^40", "1.09951163e12", std::nullopt, "1.099512 × 10^12", "1.099512 × 10^12"},
      {"1e-7", "1.00000000e-7", "0", "1.000000 × 10^-7", "100.000000 × 10^-9"},
      {"1e-6", "0.000001", std::nullopt, "1.000000 × 10^-6", "1.000000 × 10^-6"},
      {"12345", "12345", "12345", "1.234500 × 10^4", "12.345000 × 10^3"},
      {"-0.00012", "-0.00012", "-1/8333", "-1.200000 × 10^-4", "-120.000000 × 10^-6"},
      {"1e-15", "1.00000000e-15", "0", "1.000000 × 10^-15", "1.000000 × 10^-15"},
      {"7 mod 3", "1", "1", "1.000000 × 10^0", "1.000000 × 10^0"},
      {"5!", "120", "120", "1.200000 × 10^2", "120.000000 × 10^0"},
      {"pi", "3.1415926536", std::nullopt, "3.141593 × 10^0", "3.141593 × 10^0"},
      // A mantissa that rounds up shows as 10.000000 (no renormalising).
      {"999999.99999999", "999999.99999999", "1000000", "10.000000 × 10^5", "1000.000000 × 10^3"},
  };
  for (const auto& c : cases) {
    auto r = evaluate_expression(request(c.expression));
    ASSERT_TRUE(r.ok()) << c.expression << ": " << r.error().display();
    EXPECT_EQ(r->formatted, c.formatted) << c.expression;
    EXPECT_EQ(r->fraction, c.fraction) << c.expression;
    EXPECT_EQ(r->scientific, c.scientific) << c.expression;
    EXPECT_EQ(r->engineering, c.engineering) << c.expression;
  }
}

TEST(Calculator, SnapsNearIntegersAndNearZero) {
  // sin(pi) and 0.1+0.2-0.3 land next to zero and become exactly 0, and 3 + 1e-13 becomes exactly
  // 3. 1e14 + 0.5 is kept unrounded.
  EXPECT_EQ(evaluate_expression(request("sin(pi)"))->result, 0.0);
  EXPECT_EQ(evaluate_expression(request("0.1+0.2-0.3"))->result, 0.0);
  EXPECT_EQ(evaluate_expression(request("cos(90)", "degree"))->result, 0.0);
  EXPECT_EQ(evaluate_expression(request("3 + 1e-13"))->result, 3.0);
  EXPECT_EQ(evaluate_expression(request("1e14 + 0.5"))->result, 1e14 + 0.5);  // too large to snap
}

TEST(Calculator, OverflowAndUndefinedResultsAreRefused) {
  // Results that are infinite (10^400, 1e308*10) or undefined (inf minus inf) are refused with a
  // Domain error instead of being returned.
  for (const char* text : {"10^400", "-10^400", "exp(1000)-exp(1000)", "1e308*10"}) {
    auto r = evaluate_expression(request(text));
    ASSERT_FALSE(r.ok()) << text;
    EXPECT_EQ(r.error().kind, ErrorKind::Domain) << text;
  }
}

TEST(Calculator, PreviousAnswersAreBoundCaseInsensitively) {
  // Both ans and pre_ans are bound, in any letter case and with or without the underscore: 5*2+2 =
  // 12, then 2+5 = 7. An unset ans is an undefined variable, not zero.
  auto r = request("ans*2+preans");
  r.ans = 5;
  r.pre_ans = 2;
  EXPECT_EQ(evaluate_expression(r)->result, 12.0);
  r.expression = "PRE_ANS + Ans";
  EXPECT_EQ(evaluate_expression(r)->result, 7.0);

  auto unbound = evaluate_expression(request("ans+1"));
  ASSERT_FALSE(unbound.ok());
  EXPECT_EQ(unbound.error().display(), "Geçersiz Parametre Girdisi: Tanımlanmamış değişken: 'ans'");
}

TEST(Calculator, Failures) {
  const std::pair<const char*, const char*> cases[] = {
      {"   ", "Geçersiz Parametre Girdisi: İfade boş olamaz"},
      {"", "Geçersiz Parametre Girdisi: İfade boş olamaz"},
      {"171!", "Geçersiz Parametre Girdisi: Faktöriyel taşmasını önlemek için n <= 170 olmalıdır."},
      {"3!!",
       "Matematiksel İfade Ayrıştırma Hatası: 'fact' fonksiyonu 1 parametre bekler, 0 sağlandı"},
      {"1/0", "Sıfıra Bölme veya Tanımsız Değer Hatası: Sıfıra bölme hatası tespit edildi"},
  };
  for (const auto& [expression, text] : cases) {
    auto r = evaluate_expression(request(expression));
    ASSERT_FALSE(r.ok()) << expression;
    EXPECT_EQ(r.error().display(), text) << expression;
  }
  // The text is bounded before it is rewritten; white space around it does not count.
  const std::string longest = "1" + std::string(65533, ' ') + "+1";
  EXPECT_TRUE(evaluate_expression(request("  " + longest + "  ")).ok());
  EXPECT_EQ(evaluate_expression(request("1" + longest)).error().display(),
            "Geçersiz Parametre Girdisi: İfade metni çok büyük (65.537); en fazla 65.536 bayt "
            "desteklenir");
}

// A text that cannot be read is answered with the column where reading stopped, counted in
// UTF-16 units of the text as typed (before the calculator's rewrites and trimming).
TEST(Calculator, ParseFailureGivesTheColumnInTheTypedText) {
  struct Case {
    const char* expression;
    const char* angle_mode;
    std::size_t column;
  };
  // Columns are zero-based. In "  1+  " the formula ends after "+", at 2 in the trimmed text plus
  // 2 leading spaces = 4. In "a𝑥+*" a is 0, 𝑥 is 1 and 2, + is 3, * is 4. In "sin(30)+)" the stray
  // ) sits at 8 in the typed text, although the rewritten text is longer.
  const Case cases[] = {
      {"2+*3", "radian", 2},
      {"  1+  ", "radian", 4},                           // the end of the formula
      {"\u03C0\u00B7\u03C0\u00F7\u00F72", "radian", 4},  // π·π÷÷2
      // 𝑥 takes two UTF-16 units; without the system's Unicode data (Windows without ICU) it is
      // not a letter and reading stops at it.
      {"a\U0001D465+*", "radian", is_alphanumeric(U'\U0001D465') ? 4u : 1u},
      {"sin(30)+)", "degree", 8},  // after the degree rewrite
      {"sin()", "degree", 4},
      {"7 mod * 2", "radian", 6},  // after " mod " became "%"
      {"4!+)", "radian", 3},       // after n! became fact(n)
      {"(2+3", "degree", 4},
      {"1 $ 2", "radian", 2},  // a character the tokenizer refuses
  };
  for (const Case& c : cases) {
    // The overall answer succeeds even when its single text fails; the failure sits in the value's
    // error and error_column.
    const auto answer = evaluate_values({{c.expression}, c.angle_mode});
    ASSERT_TRUE(answer.ok());
    const EvaluatedValue& value = answer->values.at(0);
    EXPECT_FALSE(value.value.has_value()) << c.expression;
    EXPECT_TRUE(value.error.starts_with("Matematiksel İfade Ayrıştırma Hatası: ")) << value.error;
    EXPECT_EQ(value.error_column, c.column) << c.expression;
  }
  // The detail quotes ÷ as typed, because the typographic signs are not rewritten before parsing.
  const auto divided_twice = evaluate_expression(request("2 ÷ ÷ 3"));
  ASSERT_FALSE(divided_twice.ok());
  EXPECT_EQ(divided_twice.error().detail, "Beklenmeyen sembol: '÷'");
  // Only a text that cannot be read has a column.
  const auto others = evaluate_values({{"1/0", "2+2", ""}, "radian"});
  ASSERT_TRUE(others.ok());
  for (const EvaluatedValue& value : others->values) EXPECT_FALSE(value.error_column.has_value());
}

// Tiny inputs make a tiny answer the true one: no snapping to zero by either rule.
TEST(Calculator, TinyInputsKeepTinyAnswers) {
  struct Case {
    const char* expression;
    std::optional<double> ans;
    double expected;
  };
  // Planck and Boltzmann sized values, ans/2 with ans = 1e-30, and pre_ans = 2e-16 all stay as
  // computed. 1+1e-15 still snaps to the whole number 1.
  const Case cases[] = {
      {"h_planck", std::nullopt, 6.62607015e-34},
      {"k_boltzmann*2", std::nullopt, 2 * 1.380649e-23},
      {"h_planck*c_light", std::nullopt, 6.62607015e-34 * 299792458.0},
      {"1e-15", std::nullopt, 1e-15},
      {"-1e-20*3", std::nullopt, -3e-20},
      {"ans/2", 1e-30, 5e-31},
      {"1+1e-15", std::nullopt, 1.0},  // snapping to a non-zero whole number stays
  };
  for (const Case& c : cases) {
    EvaluateExpressionRequest r = request(c.expression);
    r.ans = c.ans;
    const auto response = evaluate_expression(r);
    ASSERT_TRUE(response.ok()) << c.expression;
    EXPECT_DOUBLE_EQ(response->result, c.expected) << c.expression;
  }
  EvaluateExpressionRequest with_pre_ans = request("pre_ans*1");
  with_pre_ans.pre_ans = 2e-16;
  EXPECT_EQ(evaluate_expression(with_pre_ans)->result, 2e-16);
  EXPECT_EQ(evaluate_expression(request("h_planck"))->formatted, "6.62607015e-34");
}

// The text preparation as first written (quadratic, but plainly following the rules): the
// linear one must produce exactly the same texts.
namespace reference {

// Works on decoded code points, so a non-ASCII letter such as ş counts as one operand character
// through is_alphanumeric. Before ")!" it scans back to the matching "(", or to the start of the
// text if none matches; otherwise it takes the run of ASCII letters, digits and dots, or Unicode
// letters and digits. That many characters are then dropped from the end of out, clamped at zero,
// and fact(operand) is appended. Each backward scan can cover the whole text, hence quadratic
// time.
std::string rewrite_postfix_factorial(std::string_view text) {
  const std::u32string in = decode_utf8(text);
  std::u32string out;
  for (std::size_t j = 0; j < in.size(); ++j) {
    if (in[j] != U'!') {
      out.push_back(in[j]);
      continue;
    }
    std::size_t start = j;
    if (j > 0 && in[j - 1] == U')') {
      int depth = 0;
      start = 0;
      for (std::size_t i = j; i-- > 0;) {
        if (in[i] == U')') ++depth;
        if (in[i] == U'(' && --depth == 0) {
          start = i;
          break;
        }
      }
    } else {
      const auto operand_char = [](char32_t c) {
        return c < 0x80 ? (std::isalnum(static_cast<int>(c)) != 0 || c == '.') : is_alphanumeric(c);
      };
      while (start > 0 && operand_char(in[start - 1])) --start;
    }
    const std::u32string operand = in.substr(start, j - start);
    out.resize(out.size() >= operand.size() ? out.size() - operand.size() : 0);
    out += U"fact(" + operand + U")";
  }
  return encode_utf8(out);
}

// Skips a match preceded by an ASCII letter, so the sin inside asin(, arcsin( and xsin( is not
// touched. The closing parenthesis is found by depth counting; if it is missing, the function
// returns, and later calls of that name stay as typed. An inverse call is wrapped whole and
// multiplied by the factor; a forward call has its argument wrapped. The search resumes after the
// replacement, so a same-name call nested inside is not rewritten again.
void rewrite_angle_calls(std::string& text, const std::string& name, bool inverse,
                         const std::string& factor) {
  std::size_t search_from = 0;
  while (true) {
    const std::size_t at = text.find(name + "(", search_from);
    if (at == std::string::npos) return;
    if (at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1])) != 0) {
      search_from = at + 1;
      continue;
    }
    const std::size_t open = at + name.size();
    std::size_t close = std::string::npos;
    int depth = 0;
    for (std::size_t i = open; i < text.size() && close == std::string::npos; ++i) {
      if (text[i] == '(') ++depth;
      if (text[i] == ')' && --depth == 0) close = i;
    }
    if (close == std::string::npos) return;
    const std::string replacement =
        inverse ? "((" + text.substr(at, close + 1 - at) + ")*" + factor + ")"
                : name + "((" + text.substr(open + 1, close - open - 1) + ")*" + factor + ")";
    text.replace(at, close + 1 - at, replacement);
    search_from = at + replacement.size();
  }
}

// " mod " needs its spaces, so "mod(7, 3)" stays. Inverse names run first, and then the forward
// passes run in list order: in "cos(sin(30))" the sin pass converts the inner 30, and the cos pass
// then wraps sin's result. Modes other than exactly "degree" or "gradian" return after the
// factorial step.
std::string prepare(std::string text, const std::string& mode) {
  for (const auto& [from, to] : {std::pair<std::string, std::string>{" mod ", "%"}}) {
    // Resuming after the inserted "%" lets adjacent matches be found without rescanning.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
      text.replace(at, from.size(), to);
    }
  }
  text = rewrite_postfix_factorial(text);
  if (mode != "degree" && mode != "gradian") return text;
  const std::string forward = mode == "degree" ? "pi/180.0" : "pi/200.0";
  const std::string inverse = mode == "degree" ? "180.0/pi" : "200.0/pi";
  for (const char* name : {"asin", "acos", "atan", "acot"}) {
    rewrite_angle_calls(text, name, true, inverse);
  }
  for (const char* name : {"sin", "cos", "tan", "cot", "sec", "csc"}) {
    rewrite_angle_calls(text, name, false, forward);
  }
  return text;
}

}  // namespace reference

// The pieces are picked to reach each rule's edge: unmatched parentheses, ")!", underscore, the
// two-byte ş, and names that must not be rewritten (xsin(, arcsin(, SIN(). The generator has a
// fixed seed, so any failing text recurs on every run. The shortest texts are empty, and each text
// is checked in three modes.
TEST(CalculatorText, LinearPreparationMatchesTheRulesOnRandomTexts) {
  const std::vector<std::string> pieces = {
      "(",    ")",     "!",    ")!",    "a",       "1",    ".",    "_",     "ş",
      "7",    " mod ", "×",    "−",     "+",       "*",    "sin(", "asin(", "cos(",
      "tan(", "acot(", "sec(", "xsin(", "arcsin(", "SIN(", "2^"};
  std::mt19937 random(20261213);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
    for (const char* mode : {"radian", "degree", "gradian"}) {
      ASSERT_EQ(prepare_calculator_text(text, mode), reference::prepare(text, mode))
          << "text: " << text << " mode: " << mode;
    }
  }
}

// The shapes that were slow before still come out whole; their timing is in the benchmark.
TEST(CalculatorText, LongHostileTextsArePreparedWhole) {
  // Each ! follows ")", and its rewrite adds "fact(" and ")" while dropping the !, so the text
  // grows by 5 per pair: 100000 characters become 350000.
  std::string parens;
  for (int i = 0; i < 50000; ++i) parens += ")!";
  const std::string factorials = prepare_calculator_text(parens, "radian");
  EXPECT_EQ(factorials.size(), parens.size() + 50000 * 5);
  EXPECT_TRUE(factorials.starts_with("fact(fact(")) << factorials.substr(0, 40);

  // Each "sin(1)" becomes "sin((1)*pi/180.0)", 17 characters instead of 6; the difference of 11 is
  // the length of "(*pi/180.0)".
  std::string sines;
  for (int i = 0; i < 50000; ++i) sines += "sin(1)+";
  sines += "1";
  const std::string degrees = prepare_calculator_text(sines, "degree");
  EXPECT_EQ(degrees.size(), sines.size() + 50000 * std::string("(*pi/180.0)").size());
}

}  // namespace
}  // namespace norva::core
