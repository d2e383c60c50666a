// The record codecs: object and array forms, optional and defaulted fields, range-checked
// integers, nested paths in messages, writing in declaration order.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/command_table.h"
#include "app/json/codec.h"

namespace norva::app::json {
namespace {

// Written and read as the texts given in NORVA_JSON_ENUM; any other text fails and the message
// lists the accepted texts in their declared order.
enum class Shade { Light, Dark };

// Nested in Sample so that failure messages show dotted paths such as `inner.label`; x is
// required, label may be absent.
struct Inner {
  double x = 0.0;
  std::optional<std::string> label;
};

// One member for each kind the codec handles: a required unsigned, a defaulted string with its own
// initializer, a double with an explicit default, an optional double, nested vectors, a nested
// record, an enum and a signed 32-bit integer.
struct Sample {
  std::uint64_t count = 0;
  std::string mode = "auto";
  double tolerance = 0.0;
  std::optional<double> scale;
  std::vector<std::vector<double>> rows;
  Inner inner;
  Shade shade = Shade::Light;
  std::int32_t offset = 0;
};

}  // namespace

NORVA_JSON_ENUM(Shade, {Shade::Light, "light"}, {Shade::Dark, "dark"});

// field makes an entry required unless its type is optional: a missing x fails, a missing label
// leaves it empty.
NORVA_JSON_RECORD(Inner, field("x", &R::x), field("label", &R::label));

// The order of this list is the declaration order used for array-form positions and for the key
// order when writing. A defaulted field absent or null keeps the member's initializer, except
// tolerance, which takes 1e-6.
NORVA_JSON_RECORD(Sample, field("count", &R::count), defaulted("mode", &R::mode),
                  defaulted("tolerance", &R::tolerance, 1e-6), field("scale", &R::scale),
                  defaulted("rows", &R::rows), defaulted("inner", &R::inner),
                  defaulted("shade", &R::shade), defaulted("offset", &R::offset));

namespace {

struct Decoded {
  std::optional<Sample> value;
  std::string message;
};

// Decodes into a fresh Sample; on failure the partly filled value is dropped and only the
// context's message is kept.
Decoded decode_sample(const Json& input) {
  Sample sample;
  DecodeContext ctx;
  if (decode_value(input, sample, ctx)) return {sample, {}};
  return {std::nullopt, ctx.message()};
}

// mode null falls back to "auto", scale null stays empty, and the unknown `extra` key is ignored
// without an error.
TEST(RecordCodec, ObjectFormFillsAbsentAndNullFieldsAndIgnoresUnknownKeys) {
  const Decoded decoded = decode_sample(Json::parse(
      R"({"count": 3, "mode": null, "scale": null, "extra": [1, 2], "inner": {"x": 2.5}})"));
  ASSERT_TRUE(decoded.value) << decoded.message;
  const Sample& s = *decoded.value;
  EXPECT_EQ(s.count, 3u);
  EXPECT_EQ(s.mode, "auto");
  EXPECT_EQ(s.tolerance, 1e-6);
  EXPECT_FALSE(s.scale.has_value());
  EXPECT_TRUE(s.rows.empty());
  EXPECT_EQ(s.inner.x, 2.5);
  EXPECT_FALSE(s.inner.label.has_value());
  EXPECT_EQ(s.shade, Shade::Light);
}

// Eight values fill the eight fields by position; inner takes its own array form, [x, label].
TEST(RecordCodec, ArrayFormTakesFieldsInDeclarationOrder) {
  const Decoded decoded = decode_sample(
      Json::parse(R"([7, "manual", 0.5, 2, [[1, 2], [3, 4.5]], [1.5, "p"], "dark", -4])"));
  ASSERT_TRUE(decoded.value) << decoded.message;
  const Sample& s = *decoded.value;
  EXPECT_EQ(s.count, 7u);
  EXPECT_EQ(s.mode, "manual");
  EXPECT_EQ(s.tolerance, 0.5);
  EXPECT_EQ(s.scale, 2.0);
  EXPECT_EQ(s.rows, (std::vector<std::vector<double>>{{1, 2}, {3, 4.5}}));
  EXPECT_EQ(s.inner.label, "p");
  EXPECT_EQ(s.shade, Shade::Dark);
  EXPECT_EQ(s.offset, -4);

  // Trailing positions may be left out: `[7]` sets count and every other field keeps its default.
  const Decoded short_form = decode_sample(Json::parse("[7]"));
  ASSERT_TRUE(short_form.value) << short_form.message;
  EXPECT_EQ(short_form.value->mode, "auto");
}

TEST(RecordCodec, FailuresNameTheReasonAndWhere) {
  struct Case {
    const char* input;
    const char* message;
  };
  // After `at` the message gives the path: a dot for a record field and [i] for an array position,
  // as in rows[1][1]; errors on the whole input carry no path. Nine entries exceed the eight
  // fields of the array form.
  const Case cases[] = {
      {R"({"mode": "x"})", "missing field `count`"},
      {"[]", "missing field `count`"},
      {R"({"count": "3"})",
       "invalid type: string, expected an unsigned integer (0 to "
       "18446744073709551615) at `count`"},
      {R"({"count": null})",
       "invalid type: null, expected an unsigned integer (0 to "
       "18446744073709551615) at `count`"},
      {R"({"count": 1, "rows": [[1], [2, "a"]]})",
       "invalid type: string, expected a number at `rows[1][1]`"},
      {R"({"count": 1, "inner": {"label": "q"}})", "missing field `x` at `inner`"},
      {R"({"count": 1, "inner": {"x": 1, "label": 2}})",
       "invalid type: integer `2`, expected a string at `inner.label`"},
      {R"({"count": 1, "shade": "grey"})",
       "unknown variant `grey`, expected one of `light`, `dark` at `shade`"},
      {"[1, null, null, null, null, null, null, null, 9]",
       "invalid length 9, expected at most 8 fields"},
      {"true", "invalid type: boolean `true`, expected an object or an array"},
  };
  for (const Case& c : cases) {
    const Decoded decoded = decode_sample(Json::parse(c.input));
    EXPECT_FALSE(decoded.value) << c.input;
    EXPECT_EQ(decoded.message, c.message) << c.input;
  }
}

TEST(RecordCodec, IntegersRefuseNegativeFractionalAndOutOfRangeNumbers) {
  struct Case {
    const char* count;
    std::optional<std::uint64_t> expected;
  };
  // 18446744073709551615 is 2^64 − 1, the largest value; one more, 2^64, is read as a float and
  // refused, as are negatives and fractions, while 8.0 passes because it is whole.
  const Case unsigned_cases[] = {
      {"0", 0},
      {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
      {"8.0", 8},  // a whole number, however written
      {"-1", std::nullopt},
      {"1.5", std::nullopt},
      {"18446744073709551616", std::nullopt},  // read as a float beyond the range
      {"1e30", std::nullopt},
      {"-0.5", std::nullopt},
  };
  for (const Case& c : unsigned_cases) {
    const Decoded decoded =
        decode_sample(Json::parse(std::string(R"({"count": )") + c.count + "}"));
    if (c.expected) {
      ASSERT_TRUE(decoded.value) << c.count << ": " << decoded.message;
      EXPECT_EQ(decoded.value->count, *c.expected);
    } else {
      EXPECT_FALSE(decoded.value) << c.count;
      EXPECT_NE(decoded.message.find("at `count`"), std::string::npos) << decoded.message;
    }
  }

  // 2147483648 is one above the int32 maximum and -2147483649 one below its minimum; a fraction
  // and 1e10 fail too, each with the range in the message.
  const char* bad_offsets[] = {"2147483648", "-2147483649", "3.25", "1e10"};
  for (const char* offset : bad_offsets) {
    const Decoded decoded =
        decode_sample(Json::parse(std::string(R"({"count": 1, "offset": )") + offset + "}"));
    EXPECT_FALSE(decoded.value) << offset;
    EXPECT_NE(decoded.message.find("-2147483648 to 2147483647"), std::string::npos)
        << decoded.message;
  }
  // The minimum itself is accepted.
  const Decoded lowest = decode_sample(Json::parse(R"({"count": 1, "offset": -2147483648})"));
  ASSERT_TRUE(lowest.value) << lowest.message;
  EXPECT_EQ(lowest.value->offset, std::numeric_limits<std::int32_t>::min());
}

TEST(RecordCodec, StringsMustBeWellFormedUtf8) {
  // The byte 0xFF never occurs in UTF-8, so the string is refused and the message names its field.
  Json input = Json::object({{"count", 1}, {"mode", "ab\xFF"}});
  const Decoded decoded = decode_sample(input);
  EXPECT_FALSE(decoded.value);
  EXPECT_EQ(decoded.message, "invalid UTF-8 in string at `mode`");
}

// Infinite and NaN doubles are written as null, and the empty optional scale is written as null
// rather than left out.
TEST(RecordCodec, WritesFieldsInDeclarationOrderWithNonFiniteAsNull) {
  Sample sample;
  sample.count = 2;
  sample.tolerance = std::numeric_limits<double>::infinity();
  sample.rows = {{1.5, std::nan("")}};
  sample.inner = {-0.25, "ok"};
  sample.shade = Shade::Dark;
  EXPECT_EQ(dump_compact(encode_value(sample)),
            R"({"count":2,"mode":"auto","tolerance":null,"scale":null,"rows":[[1.5,null]],)"
            R"("inner":{"x":-0.25,"label":"ok"},"shade":"dark","offset":0})");
}

TEST(RecordCodec, WritingIllFormedUtf8NeverThrows) {
  // C3 opens a two-byte sequence but 0x28 is not a continuation byte, so C3 becomes U+FFFD (EF BF
  // BD) and the `(` is kept.
  const OrderedJson written = encode_value(std::string("a\xC3\x28z"));
  EXPECT_EQ(written.get<std::string>(), "a\xEF\xBF\xBD(z");

  // text() applies the same replacement, so a reply whose value holds a bad byte can still be
  // printed.
  CommandReply reply{false, nlohmann::ordered_json(std::string("x\xFFy"))};
  EXPECT_EQ(reply.text(), "\"x\xEF\xBF\xBDy\"");
}

TEST(Utf8, RejectsOverlongSurrogateAndTruncatedSequences) {
  // The valid sample mixes one-, two-, three- and four-byte characters.
  EXPECT_TRUE(is_valid_utf8("Hesap Makinesi İşlem ğüşöç € 𝄞"));
  EXPECT_FALSE(is_valid_utf8("\xC0\xAF"));          // overlong '/'
  EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(is_valid_utf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(is_valid_utf8("\xE2\x82"));          // cut short
}

}  // namespace
}  // namespace norva::app::json
