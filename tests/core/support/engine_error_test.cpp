/*
 * Pins EngineError's display text for each ErrorKind and the numeric values of three kinds, and
 * checks that Result holds either a value or an error.
 */
#include "core/support/engine_error.h"

#include <gtest/gtest.h>

#include "core/support/result.h"

namespace norva::core {
namespace {

TEST(EngineError, EachKindDisplaysItsOwnPrefix) {
  const std::pair<ErrorKind, const char*> cases[] = {
      {ErrorKind::Parse, "Matematiksel İfade Ayrıştırma Hatası: x"},
      {ErrorKind::DivisionByZero, "Sıfıra Bölme veya Tanımsız Değer Hatası: x"},
      {ErrorKind::Domain, "Tanım Kümesi Hatası: x"},
      {ErrorKind::DimensionMismatch, "Matris Boyut Uyuşmazlığı: x"},
      {ErrorKind::Singular, "Tekil / Ters Alınamaz Matris Hatası: x"},
      {ErrorKind::Convergence, "Yakınsama Hatası (Maksimum İterasyon Aşıldı): x"},
      {ErrorKind::InvalidParameter, "Geçersiz Parametre Girdisi: x"},
      {ErrorKind::System, "Sistem / İşlem Hatası: x"},
  };
  // The display text is the kind's prefix, a colon and a space, then the detail, so every expected
  // string ends in the detail "x".
  for (const auto& [kind, expected] : cases) EXPECT_EQ(EngineError(kind, "x").display(), expected);
}

TEST(EngineError, EmptyDetailDisplaysBarePrefix) {
  // An empty detail leaves the trailing ": " in place rather than dropping it.
  EXPECT_EQ(EngineError(ErrorKind::Domain, "").display(), "Tanım Kümesi Hatası: ");
}

// Parse, Convergence and System must sit at 0, 5 and 7, in the same order as the cases table
// above, so reordering the enum fails here.
TEST(EngineError, KindIndicesFollowTheFixedOrder) {
  EXPECT_EQ(static_cast<int>(ErrorKind::Parse), 0);
  EXPECT_EQ(static_cast<int>(ErrorKind::Convergence), 5);
  EXPECT_EQ(static_cast<int>(ErrorKind::System), 7);
}

TEST(Result, CarriesValueOrError) {
  // Result is built straight from a plain value here and from an EngineError below, with no
  // wrapper call.
  Result<int> good = 4;
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good, 4);
  Result<int> bad = EngineError(ErrorKind::Singular, "s");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().kind, ErrorKind::Singular);
}

}  // namespace
}  // namespace norva::core
