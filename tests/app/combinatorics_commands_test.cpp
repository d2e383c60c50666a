// The combinatorics commands through the table: decoding (object and array forms, optional
// fields), the answers' layout, and which commands leave a history entry.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/command_table.h"
#include "tests/support/app_fixture.h"

namespace norva::app {
namespace {

using nlohmann::json;

class CombinatoricsCommands : public norva::testing::AppFixture {
 protected:
  // Wraps the request under `req`, which may be an object or an array in declaration order.
  CommandReply call(const char* command, const json& req) {
    return table.invoke(command, {{"req", req}});
  }
};

TEST_F(CombinatoricsCommands, CountingRecordsTheOperationAndFormula) {
  // Catalan for n = 4 is C(8, 4) / 5 = 70 / 5 = 14, and the Pascal triangle runs from row 0 to row
  // 4.
  const CommandReply reply = call("calculate_combinatorics", {{"n", 4}, {"operation", "Catalan"}});
  ASSERT_TRUE(reply.ok) << reply.value;
  EXPECT_EQ(reply.text(),
            R"j({"result":14.0,"result_string":"14","formula":"C_4 = 14","binomial_explanation":)j"
            R"j("Catalan sayısı C_4 = C(2n, n) / (n + 1) = 14 (Dengeli parantez ve ikili ağaç )j"
            R"j(sayısı)","pascal_triangle":[[1],[1,1],[1,2,1],[1,3,3,1],[1,4,6,4,1]]})j");
  // The success left exactly one history record, with the operation as sent and the formula.
  ASSERT_EQ(history_size(), 1u);
  expect_last_history("Kombinatorik", "Catalan", "C_4 = 14");

  // Array form; a count beyond the double range is refused, not answered as infinity.
  const CommandReply huge =
      call("calculate_combinatorics", json::array({2000, 1000, "combination"}));
  ASSERT_FALSE(huge.ok) << huge.value;
  EXPECT_EQ(huge.value,
            "Tanım Kümesi Hatası: C(2000, 1000) değeri sayı aralığını aşıyor (taşma): "
            "en büyük sayı yaklaşık 1.8 × 10³⁰⁸");
  // The refused count left no record, so the history still holds one.
  EXPECT_EQ(history_size(), 1u);
}

TEST_F(CombinatoricsCommands, FailuresAndBadArgumentsRecordNothing) {
  // A permutation without r passes decoding and is refused by the command with its own text.
  const CommandReply refused =
      call("calculate_combinatorics", {{"n", 3}, {"operation", "permutation"}});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.value, "Geçersiz Parametre Girdisi: Permütasyon için r parametresi zorunludur");

  // n = -3 is refused while decoding, before the command runs, so the text starts with the table's
  // prefix naming the argument and the command.
  const CommandReply negative = call("calculate_combinatorics", {{"n", -3}, {"operation", "x"}});
  EXPECT_FALSE(negative.ok);
  EXPECT_EQ(negative.value.get<std::string>().rfind(
                "invalid args `req` for command `calculate_combinatorics`: ", 0),
            0u);
  EXPECT_EQ(history_size(), 0u);
}

TEST_F(CombinatoricsCommands, SpecialFunctionRecordsItsDescription) {
  // P_3(x) = (5x³ − 3x) / 2, so at 0.5 it is (0.625 − 1.5) / 2 = −0.4375.
  const CommandReply reply =
      call("calculate_special_function", {{"function_name", "Legendre"}, {"x", 0.5}, {"n", 3}});
  ASSERT_TRUE(reply.ok) << reply.value;
  EXPECT_EQ(reply.value["function_name"], "P_3(x) (Legendre Polinomu)");
  EXPECT_EQ(reply.value["description"], "P_3(0.5000) = -0.43750000");
  EXPECT_EQ(reply.value["report_lines"].size(), 17u);
  // Each report line is a pair of name and value; the first is sinh at x = 0.5.
  EXPECT_EQ(reply.value["report_lines"][0], json::array({"sinh(x)", "0.52109531"}));
  ASSERT_EQ(history_size(), 1u);
  expect_last_history("Özel Fonksiyonlar", "Legendre", "P_3(0.5000) = -0.43750000");

  const CommandReply refused =
      call("calculate_special_function", {{"function_name", "gamma"}, {"x", 0}});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.value,
            "Tanım Kümesi Hatası: Gamma fonksiyonu negatif tam sayılarda "
            "tanımsızdır: z=0");
  EXPECT_EQ(history_size(), 1u);
}

TEST_F(CombinatoricsCommands, SpecialFunctionPlotIsOneRequestAndOneRecord) {
  // Five samples from −1 to 1 are spaced (1 − (−1)) / 4 = 0.5 apart, at −1, −0.5, 0, 0.5 and 1; −1
  // and 0 are poles, and Γ(1) = 1 at the last sample.
  const CommandReply reply = call("calculate_special_function", {{"function_name", "gamma"},
                                                                 {"x", 2.5},
                                                                 {"plot_from", -1},
                                                                 {"plot_to", 1},
                                                                 {"plot_samples", 5}});
  ASSERT_TRUE(reply.ok) << reply.value;
  const json& plot = reply.value["plot"];
  ASSERT_EQ(plot.size(), 5u);
  EXPECT_EQ(plot[0], json({{"x", -1.0}, {"y", nullptr}}));  // a pole: no value, no failure
  EXPECT_EQ(plot[2], json({{"x", 0.0}, {"y", nullptr}}));
  EXPECT_NEAR(plot[1]["y"].get<double>(), -2 * std::sqrt(std::numbers::pi), 1e-9);  // Γ(-1/2)
  EXPECT_NEAR(plot[4]["y"].get<double>(), 1.0, 1e-9);
  EXPECT_EQ(history_size(), 1u);

  // Without the plot fields nothing is sampled; a bad plot range is refused as a whole.
  EXPECT_TRUE(call("calculate_special_function", {{"function_name", "erf"}, {"x", 1}})
                  .value["plot"]
                  .empty());
  // An empty range (from equals to), a single sample and 5000 samples each fail the whole request
  // and leave no record, so the count ends at two.
  for (const json& bad : {json{{"plot_from", 1}, {"plot_to", 1}, {"plot_samples", 5}},
                          json{{"plot_from", 0}, {"plot_to", 1}, {"plot_samples", 1}},
                          json{{"plot_from", 0}, {"plot_to", 1}, {"plot_samples", 5000}}}) {
    json req = bad;
    req["function_name"] = "erf";
    req["x"] = 1;
    EXPECT_FALSE(call("calculate_special_function", req).ok) << bad;
  }
  EXPECT_EQ(history_size(), 2u);
}

TEST_F(CombinatoricsCommands, StringsAndPolarVectorsAnswerWithoutHistory) {
  // Alphabet "ab" and length 2 give 2² = 4 words, which fit on one page of ten.
  const CommandReply words =
      call("generate_string_combinations",
           {{"alphabet", "ab"}, {"length", 2}, {"prefix", ""}, {"page", 1}, {"page_size", 10}});
  ASSERT_TRUE(words.ok) << words.value;
  EXPECT_EQ(words.text(),
            R"j({"total_combinations":4,"total_pages":1,"current_page":1,)j"
            R"j("items":["aa","ab","ba","bb"],"summary":"Alfabe (2 harf), Uzunluk 2, Ön ek '' -> )j"
            R"j(Toplam 4 dizilim (Sayfa 1/1)"})j");

  // page and page_size are required here, so leaving them out fails decoding.
  const CommandReply missing_page =
      call("generate_string_combinations", {{"alphabet", "ab"}, {"length", 2}, {"prefix", ""}});
  EXPECT_FALSE(missing_page.ok);

  // Magnitude 2 at 180 gives x = 2·cos 180° = −2, so the angle is read in degrees.
  const CommandReply vector = call("convert_polar_vector", json::array({"to_cartesian", 2, 180}));
  ASSERT_TRUE(vector.ok) << vector.value;
  EXPECT_EQ(vector.value["x"], -2.0);
  EXPECT_EQ(vector.value["quadrant"], "II. Bölge (-X, +Y)");
  EXPECT_EQ(vector.value.size(), 11u);
  // Neither the string nor the vector command left a record.
  EXPECT_EQ(history_size(), 0u);
}

}  // namespace
}  // namespace norva::app
