/*
 * Checks the JSON reader and writer through their public functions. Writer tests build values in
 * code and compare the text with a literal or with the library's own dump; reader tests parse
 * literals and look at the tree, the error text and the captured log lines. Two reader tests also
 * write a value back, since member order and number kinds must survive a round trip. The tests
 * share no values, and the one that counts warnings starts its capture before it parses.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>

#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(JsonWriter, WritesCompactAsciiWithUpperCaseEscapes) {
  Json value = Json::object();
  value["name"] = "\xC3\xA9";                       // é
  value["clef"] = "\xF0\x9D\x84\x9E";               // U+1D11E, outside the BMP
  // Control bytes from either side of the printable range: 0x01 lies below the space and 0x7F just
  // above "~". Either one makes IsPlain fail, so the string takes the escaping path.
  value["ctl"] = std::string("\x01\x7F", 2);
  value["short"] = "q\"b\\s/\n\t\r\f\b";
  // The writer must step over the escaped backslash as a pair; otherwise it would take the "u00e9"
  // after it for an escape and turn the "e" into "E".
  value["literal"] = "\\u00e9";                     // a backslash and "u00e9" as plain text
  value["k\xC3\xA9y"] = 1;
  value["list"] = Json::array({true, nullptr, -3, 1.5});
  EXPECT_EQ(WriteJsonAscii(value),
            R"({"name":"\u00E9","clef":"\uD834\uDD1E","ctl":"\u0001\u007F","short":"q\"b\\s/\n\t\r\f\b",)"
            R"("literal":"\\u00e9","k\u00E9y":1,"list":[true,null,-3,1.5]})");
}

// The writer spells plain strings itself; every value must come out as the library writes it.
TEST(JsonWriter, WritesWhatTheLibraryWrites) {
  Json value = Json::object();
  value["plain"] = std::string(5000, 'Q') + "+/=";
  value["mixed"] = "ab\xC3\xA9\"\\\x01z";
  value["bad"] = "x\xFFy";
  value[""] = Json::array();
  value["empty"] = Json::object();
  // UINT64_MAX gets here only because the value is built in code; the parser would read it as 0 or
  // refuse it. Doubles go through the library's text, which keeps 3.0 as "3.0".
  value["numbers"] = Json::array({0, -1, INT64_MIN, INT64_MAX, UINT64_MAX, 0.1, -2.5e-300, 1e300, 3.0});
  value["nested"] = Json::array({Json::object({{"k\ty", nullptr}, {"b", false}}), Json::array({Json::array()}), ""});
  // AppendValue has no case for binary, so this covers its fallback to LibraryText.
  value["binary"] = Json::binary({1, 2, 3});
  for (const Json& each : {value, Json("top"), Json(7), Json(nullptr), value["nested"]}) {
    std::string expected = each.dump(-1, ' ', true, Json::error_handler_t::replace);
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
      if (expected[i] != '\\') continue;
      if (expected[i + 1] == 'u') {
        for (std::size_t j = i + 2; j < i + 6; ++j) expected[j] = static_cast<char>(std::toupper(expected[j]));
        i += 5;
      } else {
        ++i;
      }
    }
    EXPECT_EQ(WriteJsonAscii(each), expected);
  }
}

TEST(JsonWriter, ReplacesIllFormedUtf8InsteadOfThrowing) {
  // The literal is in two pieces because a hex escape takes every hex digit after it: "\xFFb"
  // would be read as one escape, too large for a char.
  EXPECT_EQ(WriteJsonAscii(Json("a\xFF" "b")), R"("a\uFFFDb")");
}

TEST(JsonReader, KeepsNumberKindsApart) {
  LogCapture log(true);
  JsonParseResult parsed = ParseJsonObject(
      R"({"i":1,"neg":-2147483648,"wide":2147483648,"minus":-2147483649,"max64":9223372036854775807,)"
      R"("d":1.0,"e":1e3,"E":2E-1,"huge":123456789012345678901234,"big":18446744073709551615,)"
      R"("s":"1","b":true,"n":null,"a":[1],"o":{}})");
  ASSERT_TRUE(parsed) << parsed.error;
  // The integers sit on the borders: -2147483648 is the lowest Int32 and one less is Int64. "huge"
  // and "big" are Int32 because the 0 put in their place is.
  const std::pair<const char*, JsonKind> expected[] = {
      {"i", JsonKind::Int32},     {"neg", JsonKind::Int32},   {"wide", JsonKind::Int64},
      {"minus", JsonKind::Int64}, {"max64", JsonKind::Int64}, {"d", JsonKind::Double},
      {"e", JsonKind::Double},    {"E", JsonKind::Double},    {"huge", JsonKind::Int32},
      {"big", JsonKind::Int32},   {"s", JsonKind::String},    {"b", JsonKind::Bool},
      {"n", JsonKind::Null},      {"a", JsonKind::Array},     {"o", JsonKind::Object}};
  for (const auto& [name, kind] : expected) {
    ASSERT_NE(JsonMember(parsed.value, name), nullptr) << name;
    EXPECT_EQ(JsonKindOf(*JsonMember(parsed.value, name)), kind) << name;
  }
  // Integers beyond 64 bits have no faithful value: they read as 0 and say so.
  EXPECT_EQ(JsonInt32(parsed.value, "huge"), 0);
  EXPECT_EQ(JsonInt32(parsed.value, "big"), 0);
  // One line each for "huge", which overflows even unsigned 64 bits and reaches the builder as a
  // float without a point or exponent, and "big", which fits unsigned but not signed.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  // Input from outside asks for them to be refused, since 0 would pass for a real value.
  for (const char* text : {R"({"a":[1,{"huge":123456789012345678901234}]})", R"({"big":18446744073709551615})"}) {
    const JsonParseResult strict = ParseJsonObject(text, JsonIntegers::RefuseOutOfRange);
    EXPECT_FALSE(strict) << text;
    EXPECT_NE(strict.error.find("out of range"), std::string::npos) << strict.error;
  }
  // The largest signed value is still in range, and 1e300 is a double by its exponent, so strict
  // mode accepts both.
  EXPECT_TRUE(ParseJsonObject(R"({"max64":9223372036854775807,"d":1e300})", JsonIntegers::RefuseOutOfRange));
  EXPECT_EQ(JsonInt64(parsed.value, "max64"), INT64_MAX);
  // A double read back keeps its decimal point, so it is a double again after a round trip.
  EXPECT_EQ(WriteJsonAscii(*JsonMember(parsed.value, "d")), "1.0");
}

TEST(JsonReader, KeepsDocumentOrder) {
  JsonParseResult parsed = ParseJsonObject(R"({"z":1,"a":{"y":2,"b":3},"m":3,"z":4})");
  ASSERT_TRUE(parsed);
  std::string order;
  for (const auto& [name, member] : parsed.value.items()) order += name;
  // The second "z" finds the slot of the first and overwrites it, so it keeps first place while
  // its value becomes 4.
  EXPECT_EQ(order, "zam");
  EXPECT_EQ(WriteJsonAscii(parsed.value), R"({"z":4,"a":{"y":2,"b":3},"m":3})");
}

TEST(JsonReader, ReportsBadTextsWithoutThrowing) {
  for (const char* text : {"", "   ", "{\"a\":1", "{\"a\":}", "{'a':1}", "[1,2", "nul", "{\"a\":1}x",
                           "\"unterminated", "{\"a\":\"\xFF\"}"}) {
    JsonParseResult parsed = ParseJson(text);
    EXPECT_FALSE(parsed) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
  // These are valid texts with another top level: only ParseJsonObject refuses them.
  for (const char* text : {"[1,2]", "\"text\"", "3", "null"}) {
    JsonParseResult parsed = ParseJsonObject(text);
    EXPECT_FALSE(parsed) << text;
    EXPECT_EQ(parsed.error, "JSON top level is not an object");
    EXPECT_TRUE(ParseJson(text)) << text;
  }
  // The brackets balance, so nothing but the depth limit can refuse this text; the builder stops
  // at the 513th open array.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(ParseJson(deep));
  EXPECT_TRUE(ParseJson("\xEF\xBB\xBF{}"));
}

TEST(JsonReader, MemberReadsAreTypeStrict) {
  JsonParseResult parsed = ParseJsonObject(
      R"({"sv_zth":3,"long":4294967296,"isSync":true,"flag":"true","name":"Ann","none":null,"ratio":2})");
  ASSERT_TRUE(parsed);
  const Json& o = parsed.value;
  EXPECT_EQ(JsonInt32(o, "sv_zth"), 3);
  // 4294967296 is 2^32, whose low 32 bits are all zero: a plain narrowing would give 0 instead of
  // nothing.
  EXPECT_EQ(JsonInt32(o, "long"), std::nullopt);
  EXPECT_EQ(JsonInt64(o, "long"), 4294967296LL);
  EXPECT_EQ(JsonInt64(o, "sv_zth"), 3);
  EXPECT_EQ(JsonInt32(o, "name"), std::nullopt);
  EXPECT_EQ(JsonBool(o, "isSync"), true);
  EXPECT_EQ(JsonBool(o, "flag"), std::nullopt);
  EXPECT_EQ(JsonString(o, "name"), "Ann");
  // A null member is present but not a string, so it reads the same as an absent one.
  EXPECT_EQ(JsonString(o, "none"), std::nullopt);
  EXPECT_EQ(JsonString(o, "absent"), std::nullopt);
  EXPECT_EQ(JsonDouble(o, "ratio"), 2.0);
  // An array is turned away before any lookup; "0" is not taken as an index.
  EXPECT_EQ(JsonInt32(Json::array({1}), "0"), std::nullopt);
}

}  // namespace
}  // namespace engine
