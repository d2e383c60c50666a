// The numerical, matrix and equation-system commands through the command table: the answer's
// layout, which calls leave a history record, and failures that leave none.
#include <gtest/gtest.h>

#include "app/command_table.h"
#include "tests/support/app_fixture.h"

namespace norva::app {
namespace {

using nlohmann::json;

// call passes a command name and its JSON arguments straight to the fixture's command table and
// returns the reply unchanged.
class AnalysisCommands : public norva::testing::AppFixture {
 protected:
  CommandReply call(const char* command, const json& args) { return table.invoke(command, args); }
};

// Builds the matrix argument the commands decode: row and column counts next to the nested row
// arrays under data.
json matrix(std::size_t rows, std::size_t cols, json data) {
  return {{"rows", rows}, {"cols", cols}, {"data", std::move(data)}};
}

TEST_F(AnalysisCommands, RootFindingRecordsEvenWithoutConvergence) {
  // x^2 + 1 has no real root, so Newton from 0.5 cannot converge. The cap of 5 iterations must
  // give exactly five step rows of five fields each. A history record is still written, carrying
  // the reply's summary. A null b is accepted for Newton.
  const CommandReply reply = call("calculate_root_finding", {{"req",
                                                              {{"expression", "x^2 + 1"},
                                                               {"variable", "x"},
                                                               {"method", "newton"},
                                                               {"a", 0.5},
                                                               {"b", nullptr},
                                                               {"max_iterations", 5}}}});
  ASSERT_TRUE(reply.ok) << reply.value;
  EXPECT_EQ(reply.value["converged"], false);
  EXPECT_EQ(reply.value["iterations_count"], 5);
  EXPECT_EQ(reply.value["steps"].size(), 5u);
  EXPECT_EQ(reply.value["steps"][0].size(), 5u);
  expect_last_history("Kök Bulma", "x^2 + 1", reply.value["summary"].get<std::string>());
}

TEST_F(AnalysisCommands, IntegrationAnswersInFieldOrderAndRecords) {
  const CommandReply reply = call(
      "calculate_numerical_integration",
      {{"req",
        {{"expression", "x^2"}, {"variable", ""}, {"a", 0}, {"b", 3}, {"method", "trapezoid"}}}});
  ASSERT_TRUE(reply.ok) << reply.value;
  // The trapezoid rule with 200 intervals on x^2 over [0, 3] overestimates the exact 9. With h =
  // 3/200 = 0.015, the error is (b-a)·h²·f''/12 = 3·0.000225·2/12 = 0.0001125, which gives
  // 9.0001125.
  EXPECT_NEAR(reply.value["value"].get<double>(), 9.0001125, 1e-12);
  // rfind at position 0 tests that the text starts with value as its first field. The printed
  // double begins 9.0001124, so only that prefix is fixed.
  EXPECT_EQ(reply.text().rfind(R"({"value":9.0001124)", 0), 0u) << reply.text();
  // This checks field order in the serialised text: method, intervals_used, then a comparison list
  // whose first entry starts with its method_name.
  EXPECT_NE(reply.text().find(R"(,"method":"Yamuk (Trapezoidal) Kuralı","intervals_used":200,)"
                              R"("comparison":[{"method_name":"5-Noktalı Kompozit Gauss-Legendre",)"
                              R"("value":)"),
            std::string::npos)
      << reply.text();
  // The summary prints the bounds with two decimals and the value with eight.
  expect_last_history("Sayısal İntegral", "x^2",
                      "Yamuk kuralı (200 aralık) ile ∫ [0.00, 3.00] = "
                      "9.00011250");
}

TEST_F(AnalysisCommands, EngineFailuresAnswerTheErrorTextAndRecordNothing) {
  struct Case {
    const char* command;
    json args;
    const char* text;
  };
  // Each case fails inside a command or its engine. They are: an unknown integration method;
  // bisection without b; an empty B for add; the inverse of a 1x1 zero matrix (determinant 0);
  // Cholesky of [[1,2],[2,1]], whose determinant 1 - 4 = -3 rules out positive definiteness; a b
  // of length 3 against 2 rows; and a blank equation.
  const Case cases[] = {
      {"calculate_numerical_integration",
       {{"req",
         {{"expression", "x"}, {"variable", "x"}, {"a", 0}, {"b", 1}, {"method", "romberg"}}}},
       "Geçersiz Parametre Girdisi: Desteklenmeyen integral yöntemi: 'romberg'. ('trapezoid', "
       "'simpson13', 'simpson38', 'gauss' seçin)"},
      {"calculate_root_finding",
       {{"req", {{"expression", "x"}, {"variable", "x"}, {"method", "bisection"}, {"a", 0}}}},
       "Geçersiz Parametre Girdisi: Kiriş/Yarıya Bölme (Bisection) yöntemi için b üst sınırı "
       "zorunludur"},
      {"matrix_operation",
       {{"op", "add"}, {"req", {{"matrix_a", matrix(0, 0, json::array())}}}},
       "Geçersiz Parametre Girdisi: B matrisi gereklidir"},
      {"matrix_operation",
       {{"op", "Inverse"}, {"req", {{"matrix_a", matrix(1, 1, {{0}})}}}},
       "Tekil / Ters Alınamaz Matris Hatası: Matris tekildir (determinant ~ 0), tersi alınamaz."},
      {"matrix_cholesky",
       {{"matrix", matrix(2, 2, {{1, 2}, {2, 1}})}},
       "Tanım Kümesi Hatası: Matris pozitif tanımlı (positive definite) değil; Cholesky "
       "uygulanamaz."},
      {"matrix_solve_linear",
       {{"req", {{"a", matrix(2, 2, {{1, 0}, {0, 1}})}, {"b", {1, 2, 3}}}}},
       "Matris Boyut Uyuşmazlığı: b vektörü boyutu (3) ile A satır sayısı (2) eşleşmiyor"},
      {"solve_equation_system",
       {{"req",
         {{"equations", {"x = 1", " "}},
          {"variables", {"x", "y"}},
          {"initial_guesses", json::array()},
          {"method", "lu"}}}},
       "Geçersiz Parametre Girdisi: Denklem boş olamaz"},
  };
  for (const Case& c : cases) {
    const CommandReply reply = call(c.command, c.args);
    EXPECT_FALSE(reply.ok) << c.command;
    // A failed reply carries the plain error text as its value, not an object.
    EXPECT_EQ(reply.value, c.text);
  }
  // After all seven failures no record may have been written.
  EXPECT_EQ(history_size(), 0u);
}

// Decoding failures differ from engine failures: they name the argument and the JSON path of the
// bad entry, here the string "4" at row 1, column 1, counted from zero.
TEST_F(AnalysisCommands, DecodingFailuresNameThePathOfTheBadEntry) {
  const CommandReply bad_entry =
      call("matrix_operation",
           {{"op", "transpose"}, {"req", {{"matrix_a", matrix(2, 2, {{1, 2}, {3, "4"}})}}}});
  EXPECT_FALSE(bad_entry.ok);
  EXPECT_EQ(bad_entry.value,
            "invalid args `req` for command `matrix_operation`: invalid type: "
            "string, expected a number at `matrix_a.data[1][1]`");
  const CommandReply no_op =
      call("matrix_operation", {{"req", {{"matrix_a", matrix(1, 1, {{1}})}}}});
  // An absent op is named as a missing required argument of the command.
  EXPECT_EQ(no_op.value,
            "invalid args `op` for command `matrix_operation`: missing required "
            "argument `op`");
  EXPECT_EQ(history_size(), 0u);
}

// The operation is recorded as received, in upper case, with the input shape 1x3, while the reply
// shows the transposed 3x1 matrix. Fields without a value are written as null, not left out.
TEST_F(AnalysisCommands, MatrixOperationRecordsTheOperationAsReceived) {
  const CommandReply reply =
      call("matrix_operation",
           {{"op", "TRANSPOSE"}, {"req", {{"matrix_a", matrix(1, 3, {{1, 2, 3}})}}}});
  ASSERT_TRUE(reply.ok) << reply.value;
  EXPECT_EQ(reply.text(),
            R"({"result_matrix":{"rows":3,"cols":1,"data":[[1.0],[2.0],[3.0]]},)"
            R"("scalar_result":null,"message":"A^T devriği alındı","properties":null})");
  expect_last_history("Matris Cebiri", "TRANSPOSE (1x3)", "A^T devriği alındı");
}

// The condition number of a singular matrix is infinite. JSON has no infinity, so scalar_result is
// null while the message still spells inf.
TEST_F(AnalysisCommands, InfiniteConditionNumberIsWrittenAsNull) {
  const CommandReply reply =
      call("matrix_operation", {{"op", "cond"}, {"req", {{"matrix_a", matrix(1, 1, {{0}})}}}});
  ASSERT_TRUE(reply.ok) << reply.value;
  EXPECT_TRUE(reply.value["scalar_result"].is_null());
  EXPECT_EQ(reply.value["message"], "κ_2(A) = inf");
}

TEST_F(AnalysisCommands, FactorisationsAndLinearSolveAreNotRecorded) {
  const CommandReply lu = call("matrix_lu", {{"matrix", matrix(2, 2, {{0, 1}, {1, 0}})}});
  ASSERT_TRUE(lu.ok) << lu.value;
  // A is the row swap [[0,1],[1,0]]. With P equal to A, P·A is the identity, so L and U are both
  // the identity and det is -1 from the single swap.
  EXPECT_EQ(lu.text(), R"({"l":{"rows":2,"cols":2,"data":[[1.0,0.0],[0.0,1.0]]},)"
                       R"("u":{"rows":2,"cols":2,"data":[[1.0,0.0],[0.0,1.0]]},)"
                       R"("p":{"rows":2,"cols":2,"data":[[0.0,1.0],[1.0,0.0]]},"det":-1.0})");
  for (const char* command : {"matrix_qr", "matrix_cholesky", "matrix_eigen", "matrix_svd"}) {
    // diag(2, 3) is symmetric positive definite and already diagonal, so QR, Cholesky, eigen and
    // SVD must all succeed on it.
    const CommandReply reply = call(command, {{"matrix", matrix(2, 2, {{2, 0}, {0, 3}})}});
    EXPECT_TRUE(reply.ok) << command << ": " << reply.value;
  }
  // The array form carries the fields in order.
  const CommandReply solved =
      call("matrix_solve_linear", {{"req", json::array({matrix(2, 2, {{0, 1}, {1, 0}}), {2, 3}})}});
  ASSERT_TRUE(solved.ok) << solved.value;
  // Solving [[0,1],[1,0]]·x = [2,3] swaps the entries, giving x = [3, 2].
  EXPECT_EQ(solved.value["solution"], json::array({3.0, 2.0}));
  // None of the factorisations or the linear solve may add a history record.
  EXPECT_EQ(history_size(), 0u);
}

TEST_F(AnalysisCommands, EquationSystemRecordsEquationsAndMethodAsReceived) {
  const CommandReply reply =
      call("solve_equation_system", {{"req",
                                      {{"equations", {"2*x + y = 5", "x - y = 1"}},
                                       {"variables", {"x", "y"}},
                                       {"initial_guesses", json::array()},
                                       {"method", "Gauss_Jordan"},
                                       {"tolerance", nullptr}}}});
  ASSERT_TRUE(reply.ok) << reply.value;
  // The coefficients are read from the equation text: 2*x + y = 5 gives the row [2, 1] and x - y =
  // 1 gives [1, -1]. Row 1 has 2 > 1 and row 2 has 1 ≥ 1, so the matrix counts as diagonally
  // dominant.
  EXPECT_EQ(reply.value["extracted_matrix_a"], json::parse("[[2.0,1.0],[1.0,-1.0]]"));
  EXPECT_EQ(reply.value["diagonal_dominant"], true);
  // The input echoes the method as typed, while the summary shows it upper-cased. x = 2, y = 1
  // satisfies both equations.
  expect_last_history("Denklem Sistemleri", "[2*x + y = 5; x - y = 1] yöntem: Gauss_Jordan",
                      "GAUSS_JORDAN yöntemi ile 1 adımda çözüldü. Çözüm: [x = 2.000000, "
                      "y = 1.000000]");

  const CommandReply newton =
      call("solve_equation_system", {{"req",
                                      {{"equations", {"x^2 + y^2 = 4", "x*y - 1 = 0"}},
                                       {"variables", {"x", "y"}},
                                       {"initial_guesses", {1.5, 0.5}},
                                       {"method", "newton"}}}});
  ASSERT_TRUE(newton.ok) << newton.value;
  // Newton on a nonlinear system has no linear matrix to extract, so all three linear fields are
  // null.
  EXPECT_TRUE(newton.value["extracted_matrix_a"].is_null());
  EXPECT_TRUE(newton.value["extracted_vector_b"].is_null());
  EXPECT_TRUE(newton.value["diagonal_dominant"].is_null());
  // Both solves add a record, two in all.
  EXPECT_EQ(history_size(), 2u);
}

}  // namespace
}  // namespace norva::app
