/*
 * Compares ReadFlatRecord with the general JSON parser on accepted texts, then checks that a list
 * of other texts is refused.
 */
#include "app/zorv-server/FlatRecord.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace {

using zorv_server::ReadFlatRecord;

// Whatever the quick reader takes, it reads as the JSON library does; what it leaves, the library decides.
TEST(FlatRecordTest, ReadsTextMembersAsTheJsonLibraryDoes) {
  const char* taken[] = {
      R"({})",
      R"( {"id":null,"third_id":"","userData":"a=1;b=\"2\"\\\/\b\f\n\r\t"} )",
      R"({"u":"\u00e9\u4E2D\uD83D\uDE00 plain"})",
      R"({"a":"1","a":"2"})",
      "\xEF\xBB\xBF{\"k\":\"v\"}",
  };
  for (const char* text : taken) {
    SCOPED_TRACE(text);
    const std::optional<zorv_server::FlatRecord> flat = ReadFlatRecord(text);
    const engine::JsonParseResult json = engine::ParseJsonObject(text);
    ASSERT_TRUE(flat);
    ASSERT_TRUE(json.ok()) << json.error;
    for (const auto& [name, value] : flat->members) {
      const std::optional<std::string>* last = flat->Find(name);
      // Compares Find's answer, not the loop's own value: for {"a":"1","a":"2"} the loop meets "1"
      // first, while the parser holds "2".
      EXPECT_EQ(*last, engine::JsonString(json.value, name)) << name;
      if (!value) {
        EXPECT_TRUE(json.value[name].is_null());
      }
    }
  }
  // Some of these are valid JSON, such as a number member or raw UTF-8, and are refused because
  // the quick reader leaves them to the general one; others are malformed.
  const char* left[] = {
      R"({"n":1})",          R"({"o":{"a":"b"}})",   R"({"s":"\uDE00"})", R"({"s":"\uD83Dx"})", R"({"s":"\x"})",
      R"({"s":"open)",       "{\"s\":\"\xC3\xA9\"}", "{\"s\":\"a\tb\"}",  R"({"a":"b"} x)",     R"(["a"])",
      R"({"a":"b",})",       R"({"a" "b"})",         "",
  };
  for (const char* text : left) EXPECT_FALSE(ReadFlatRecord(text)) << text;
}

}  // namespace
