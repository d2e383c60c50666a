// Every category a history entry can carry: the texts stored in history.json and shown on
// the history screen. One row per recording command; programs (the interface contract, the
// tests) enumerate kHistoryCategories rather than repeating the texts.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace norva::app {

enum class HistoryCategory {
  Calculator,
  SingleDerivative,
  PartialDerivative,
  Hessian,
  TaylorSeries,
  MultivariableTaylor,
  RootFinding,
  Integration,
  Matrix,
  EquationSystem,
  SingleOde,
  SystemOde,
  Heat,
  Wave,
  ReactionDiffusion,
  Combinatorics,
  SpecialFunction,
};

struct HistoryCategoryRow {
  HistoryCategory category;
  std::string_view text;
};

// In the order of the enumeration.
inline constexpr std::array kHistoryCategories = std::to_array<HistoryCategoryRow>({
    {HistoryCategory::Calculator, "Hesap Makinesi"},
    {HistoryCategory::SingleDerivative, "Tek Değişkenli Türev"},
    {HistoryCategory::PartialDerivative, "Kısmi Türev"},
    {HistoryCategory::Hessian, "Hessian & Ekstremum"},
    {HistoryCategory::TaylorSeries, "Taylor Serisi"},
    {HistoryCategory::MultivariableTaylor, "Çok Değişkenli Taylor"},
    {HistoryCategory::RootFinding, "Kök Bulma"},
    {HistoryCategory::Integration, "Sayısal İntegral"},
    {HistoryCategory::Matrix, "Matris Cebiri"},
    {HistoryCategory::EquationSystem, "Denklem Sistemleri"},
    {HistoryCategory::SingleOde, "Tek Değişkenli ODE"},
    {HistoryCategory::SystemOde, "ODE Sistemi & Faz Portresi"},
    {HistoryCategory::Heat, "1D PDE (Isı/Adveksiyon)"},
    {HistoryCategory::Wave, "1D Dalga Denklemi (PDE)"},
    {HistoryCategory::ReactionDiffusion, "Turing Reaksiyon-Difüzyon PDE"},
    {HistoryCategory::Combinatorics, "Kombinatorik"},
    {HistoryCategory::SpecialFunction, "Özel Fonksiyonlar"},
});

// Rows in enumeration order, so a category finds its text by index, and no text twice, so a
// stored entry names one category.
constexpr bool history_category_table_is_sound() {
  for (std::size_t i = 0; i < kHistoryCategories.size(); ++i) {
    if (static_cast<std::size_t>(kHistoryCategories[i].category) != i) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kHistoryCategories[j].text == kHistoryCategories[i].text) return false;
    }
  }
  return true;
}
static_assert(history_category_table_is_sound());

constexpr std::string_view history_category_text(HistoryCategory category) {
  return kHistoryCategories[static_cast<std::size_t>(category)].text;
}

}  // namespace norva::app
