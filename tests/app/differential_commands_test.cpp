// The five differential equation commands through the envelope: request decoding with its
// optional fields, the answers' layout, and the history entry each success leaves.
#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "app/command_table.h"
#include "tests/support/app_fixture.h"

namespace norva::app {
namespace {

using nlohmann::json;

using DifferentialCommands = norva::testing::AppFixture;

// Besides success, each case fixes the answer's first key and the category, input text and summary
// that its history entry must carry.
TEST_F(DifferentialCommands, EachCommandAnswersAndRecordsItsHistoryEntry) {
  struct Case {
    const char* command;
    json req;
    const char* first_field;
    const char* category;
    const char* input;
    const char* summary;
  };
  // Euler with y' = y from 0 to 1 in steps of 0.5 takes 2 steps: 1 → 1.5 → 2.25, the 2.250000 in
  // the summary. Empty var_t and var_y are accepted. The system case gives 3 trajectory points (t
  // = 0, 0.5, 1). Its input is a count of variables, and the reaction-diffusion input joins both
  // expressions as F=…, G=….
  const Case cases[] = {
      {"solve_single_ode",
       {{"expression", "y"},
        {"var_t", ""},
        {"var_y", ""},
        {"t0", 0},
        {"y0", 1},
        {"t_end", 1},
        {"step_size", 0.5},
        {"method", "euler"}},
       "points",
       "Tek Değişkenli ODE",
       "y",
       "EULER yöntemi ile 2 adımda çözüldü. Başlangıç: y(0.00) = 1.0000, Bitiş: y(1.00) = "
       "2.250000"},
      {"solve_system_ode",
       {{"expr_f", "y"},
        {"expr_g", "-x"},
        {"var_t", "t"},
        {"var_x", "x"},
        {"var_y", "y"},
        {"t0", 0},
        {"x0", 1},
        {"y0", 0},
        {"t_end", 1},
        {"step_size", 0.5}},
       "trajectory",
       "ODE Sistemi & Faz Portresi",
       "2 değişkenli sistem",
       "2 Boyutlu ODE Sistemi (RK4): 3 yörünge noktası, 196 faz oku oluşturuldu."},
      {"solve_pde_heat",
       {{"initial_profile", "sin(pi*x)"},
        {"alpha", 1},
        {"length", 1},
        {"nx", 50},
        {"t_max", 0.2},
        {"nt", 200},
        {"method", nullptr},
        {"boundary_type", nullptr}},
       "x_coords",
       "1D PDE (Isı/Adveksiyon)",
       "sin(pi*x)",
       "1D Isı Denklemi (FTCS Sonlu Farklar): r/CFL = 2.4010 (Alt-adım: 6x), 50 uzamsal nokta, "
       "200 zaman adımı."},
      {"solve_pde_wave",
       {{"initial_pos", "sin(pi*x)"},
        {"initial_vel", "0"},
        {"wave_speed", 1},
        {"length", 1},
        {"t_max", 0.2},
        {"nx", 50},
        {"nt", 200}},
       "x_coords",
       "1D Dalga Denklemi (PDE)",
       "sin(pi*x)",
       "1D Dalga Denklemi (Leapfrog): CFL = 0.0490 (Alt-adım: 1x), 50 uzamsal nokta, 200 zaman "
       "adımı."},
      {"solve_pde_reaction_diffusion",
       {{"expr_f", "-u*v^2 + 0.03*(1 - u)"},
        {"expr_g", "u*v^2 - (0.03 + 0.062)*v"},
        {"init_u", "1 - exp(-120*(x-0.5)^2)"},
        {"init_v", "exp(-120*(x-0.5)^2)"},
        {"du", 2e-5},
        {"dv", 1e-5},
        {"length", 1},
        {"t_max", 60},
        {"nx", 50},
        {"nt", 250}},
       "x_coords",
       "Turing Reaksiyon-Difüzyon PDE",
       "F=-u*v^2 + 0.03*(1 - u), G=u*v^2 - (0.03 + 0.062)*v",
       "1D Reaksiyon-Difüzyon (Turing Sistemi): r_max = 0.0115 (Alt-adım: 1x), 50 nokta, 251 "
       "zaman dilimi."},
  };
  // The PDE summaries agree with dx = 1/49 and dt = t_max/nt. Heat: r = 1·0.001·2401 = 2.4010.
  // Wave: CFL = 1·0.001·49 = 0.0490. Reaction-diffusion: r_max = 2e-5·0.24·2401 ≈ 0.0115, with nt
  // + 1 = 251 time slices.
  for (const Case& c : cases) {
    const CommandReply reply = table.invoke(c.command, {{"req", c.req}});
    ASSERT_TRUE(reply.ok) << c.command << ": " << reply.value;
    // Checking the first key relies on reply.value keeping keys in the order the answer declares
    // them rather than alphabetically, as the next test checks in full.
    EXPECT_EQ(reply.value.begin().key(), c.first_field) << c.command;
    EXPECT_EQ(reply.value["summary"], c.summary) << c.command;
    // Declared after the reply checks, so only failures inside expect_last_history carry the
    // command name; the trace ends with the loop iteration.
    SCOPED_TRACE(c.command);
    expect_last_history(c.category, c.input, c.summary);
  }
  EXPECT_EQ(history_size(), std::size(cases));
}

TEST_F(DifferentialCommands, AnswersKeepTheDeclaredFieldOrder) {
  // Array form with a step of 1 from 0 to 1 is a single Euler step: y goes 1 → 1 + 1·1 = 2, and
  // dydx equals y at each point.
  const CommandReply single = table.invoke(
      "solve_single_ode", {{"req", {"y", "t", "y", 0, 1, 1, 1, "euler"}}});  // array form
  ASSERT_TRUE(single.ok) << single.value;
  EXPECT_EQ(single.value["points"].dump(),
            R"([{"t":0.0,"y":1.0,"dydx":1.0},{"t":1.0,"y":2.0,"dydx":2.0}])");
  EXPECT_TRUE(single.value["elapsed_ms"].is_number());

  const CommandReply heat = table.invoke(
      "solve_pde_heat", {{"req", {"x", 0.01, 1, 10, 1, 20, "CN", "neumann", nullptr, 0}}});
  ASSERT_TRUE(heat.ok) << heat.value;
  std::string keys;
  for (const auto& [key, value] : heat.value.items()) keys += key + " ";
  EXPECT_EQ(keys,
            "x_coords time_snaps profiles r_value substeps_used is_unconditionally_stable "
            "summary ");
  EXPECT_EQ(heat.value["is_unconditionally_stable"], true);

  // The equations, var_names and initial_values lists take over from expr_f/expr_g and x0/y0. The
  // constant slopes 1, 2, 3 from zeros reach 1, 2, 3 after one step of 1, and each
  // multi_trajectory row is [t, a, b, c]. phase_x_idx 2 puts c (3.0) on x; with null phase_y_idx,
  // y shows b (2.0).
  const CommandReply system = table.invoke("solve_system_ode", {{"req",
                                                                 {{"expr_f", "0"},
                                                                  {"expr_g", "0"},
                                                                  {"var_t", ""},
                                                                  {"var_x", ""},
                                                                  {"var_y", ""},
                                                                  {"t0", 0},
                                                                  {"x0", 0},
                                                                  {"y0", 0},
                                                                  {"t_end", 1},
                                                                  {"step_size", 1},
                                                                  {"equations", {"1", "2", "3"}},
                                                                  {"var_names", {"a", "b", "c"}},
                                                                  {"initial_values", {0, 0, 0}},
                                                                  {"method", "euler"},
                                                                  {"phase_x_idx", 2},
                                                                  {"phase_y_idx", nullptr}}}});
  ASSERT_TRUE(system.ok) << system.value;
  EXPECT_EQ(system.value["multi_trajectory"].dump(), "[[0.0,0.0,0.0,0.0],[1.0,1.0,2.0,3.0]]");
  EXPECT_EQ(system.value["trajectory"][1].dump(), R"({"t":1.0,"x":3.0,"y":2.0})");
  EXPECT_EQ(system.value["var_names"].dump(), R"(["a","b","c"])");
  // The history input counts the three listed variables, not the two in var_x/var_y.
  EXPECT_EQ(state.history_snapshot().back().input, "3 değişkenli sistem");
}

TEST_F(DifferentialCommands, FailuresAnswerTheErrorTextAndRecordNothing) {
  struct Case {
    const char* command;
    json req;
    const char* text;
  };
  // Traces: t0 = 1 exceeds t_end = 0. The object lacks y0, the field named first. The system has 1
  // equation, 2 names and 1 value. nx = -10 fails unsigned decoding. Wave speed 1e300 pushes the
  // required substeps to the uint64 maximum, over 1,000,000. dv = -1 breaks Dv >= 0.
  const Case cases[] = {
      {"solve_single_ode",
       {"y", "", "", 1, 0, 0, 0.1, "rk4"},
       "Geçersiz Parametre Girdisi: t_end değeri t0 başlangıç değerinden büyük olmalıdır"},
      {"solve_single_ode",
       {{"expression", "y"}, {"var_t", ""}, {"var_y", ""}, {"t0", 0}},
       "invalid args `req` for command `solve_single_ode`: missing field `y0`"},
      {"solve_system_ode",
       {"x", "y", "", "", "", 0, 0, 0, 1, 0.1, json::array({"x"}), json::array({"a", "b"}),
        json::array({1})},
       "Geçersiz Parametre Girdisi: Sistem denklem sayısı, değişken sayısı ve başlangıç "
       "değerleri eşit olmalıdır"},
      {"solve_pde_heat",
       {"x", 1, 1, -10, 1, 20},
       "invalid args `req` for command `solve_pde_heat`: invalid value: integer `-10`, expected "
       "an unsigned integer (0 to 18446744073709551615) at `nx`"},
      {"solve_pde_wave",
       {"x", "0", 1e300, 1, 1, 250, 20000},
       "Geçersiz Parametre Girdisi: Kararlılık için gereken toplam alt-adım sayısı çok yüksek "
       "(18446744073709551615), en fazla 1.000.000 alt-adıma izin verilir"},
      {"solve_pde_reaction_diffusion",
       {"u", "v", "1", "0", 1, -1, nullptr, 1, 1, 20, 20},
       "Geçersiz Parametre Girdisi: Uzunluk (L > 0), t_max > 0 ve difüzyon katsayıları (Du, Dv "
       ">= 0) geçerli olmalıdır"},
  };
  for (const Case& c : cases) {
    const CommandReply reply = table.invoke(c.command, {{"req", c.req}});
    EXPECT_FALSE(reply.ok) << c.command;
    EXPECT_EQ(reply.value, c.text) << c.command;
  }
  // Decoding refusals and validation failures alike leave no record.
  EXPECT_EQ(history_size(), 0u);
}

}  // namespace
}  // namespace norva::app
