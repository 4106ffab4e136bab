/*
 * Checks the serializer against bytes spelled out in hexadecimal, so a change to the stored format
 * fails even if encoder and decoder still agree with each other. The level map supplies lists
 * nested in lists, and AllKinds supplies one member of each storable kind. The damaged inputs are
 * variations on the level-map bytes, and their expected errors give the member path, the offset
 * and the bytes left.
 */
#include "level/data/Serializer.h"

#include <gtest/gtest.h>

#include "level/data/LevelDataForBytes.h"

namespace {

// Spaces may stand anywhere, as digits are paired across them. The digit count must be even,
// because a single last digit adds no byte.
engine::Bytes Hex(std::string_view hex) {
  engine::Bytes out;
  std::string digits;
  for (char c : hex) {
    if (c == ' ') continue;
    digits += c;
    if (digits.size() == 2) {
      out.push_back(static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16)));
      digits.clear();
    }
  }
  return out;
}

std::string HexOf(const engine::Bytes& bytes) { return Serializer::BytesToString(bytes, 0, bytes.size()); }

// The stored level map with one pattern (10002), one child index 0 and no nodes.
constexpr std::string_view kWorkedExample =
    "00002711 00000018 00000014 00002712 00000008 00000004 00000000 00000000";

LevelMapDataForBytes WorkedExampleRecord() {
  LevelDataForBytes pattern;
  pattern.patternNodeName = 10002;
  pattern.childsIndedices.push_back(ChildIndiceForBytes{});
  LevelMapDataForBytes map;
  map.name = 10001;
  map.datas.push_back(pattern);
  return map;
}

// Takes four bytes when stored, so a block holding one has length 4.
struct Inner : Serializable {
  std::int32_t a = 0;
  static constexpr auto Members() { return std::tuple{SerialMember{"a", &Inner::a}}; }
};

// Every member kind the format knows, in one record.
struct AllKinds : Serializable {
  std::int32_t number = 0;
  float real = 0.0f;
  engine::DateTime when;
  std::string text;
  std::optional<Inner> nested;
  std::vector<Inner> list;
  // Stands after the variable-size members, so a cursor left at the wrong place by one of them
  // shows up as a wrong value here.
  std::int32_t last = 0;
  // The order of this list, not that of the declarations above, decides the byte order of the
  // record.
  static constexpr auto Members() {
    return std::tuple{SerialMember{"number", &AllKinds::number}, SerialMember{"real", &AllKinds::real},
                      SerialMember{"when", &AllKinds::when},     SerialMember{"text", &AllKinds::text},
                      SerialMember{"nested", &AllKinds::nested}, SerialMember{"list", &AllKinds::list},
                      SerialMember{"last", &AllKinds::last}};
  }
};

TEST(SerializerTest, WorkedExampleEncodesDecodesAndReencodesToTheSameBytes) {
  // The outer total 0x18 is 24: a 4-byte element length plus an element of 0x14, or 20, bytes.
  // Those 20 are the name, the inner total 8, one child's length 4 and index 0, and the zero
  // length of the empty childsDada.
  const engine::Bytes expected = Hex(kWorkedExample);
  ASSERT_EQ(expected.size(), 32u);
  EXPECT_EQ(HexOf(Serializer::ObjectToBytes(WorkedExampleRecord())), HexOf(expected));

  auto back = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(expected);
  ASSERT_TRUE(back) << back.error;
  // A result can be free of error and still hold no record, so the value needs its own check
  // before it is used.
  ASSERT_TRUE(back.value);
  EXPECT_EQ(back.value->name, 10001);
  ASSERT_EQ(back.value->datas.size(), 1u);
  EXPECT_EQ(back.value->datas[0].patternNodeName, 10002);
  ASSERT_EQ(back.value->datas[0].childsIndedices.size(), 1u);
  EXPECT_EQ(back.value->datas[0].childsIndedices[0].index, 0);
  EXPECT_TRUE(back.value->datas[0].childsDada.empty());
  EXPECT_EQ(Serializer::ObjectToBytes(*back.value), expected);
}

TEST(SerializerTest, EveryMemberKindHasItsBigEndianFormAndComesBack) {
  AllKinds record;
  record.number = -1;
  // This value is exact in binary, so the decoded float can be compared with plain equality.
  record.real = -2.5f;
  record.when = engine::DateTime(1970, 1, 1, 8, 0, 0, 7);
  // One character but two UTF-8 bytes, which shows that the stored length counts bytes.
  record.text = "é";
  record.nested = Inner{};
  // 258 is 0x0102, whose two low bytes differ, so swapped bytes would not go unnoticed.
  record.nested->a = 258;
  record.list = {Inner{}, Inner{}};
  record.list[1].a = 3;
  record.last = 0x01020304;

  const engine::Bytes bytes = Serializer::ObjectToBytes(record);
  EXPECT_EQ(HexOf(bytes),
            "FFFFFFFF"                  // -1
            "C0200000"                  // -2.5
            "0000000000000007"          // 7 ms after 1970-01-01 08:00
            "00000002C3A9"              // UTF-8 text
            "0000000400000102"          // nested record
            "000000100000000400000000"  // list: total 16, element 1
            "0000000400000003"          //       element 2
            "01020304");
  auto back = Serializer::BytesToObjectFastNew<AllKinds>(bytes);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.value->number, -1);
  EXPECT_EQ(back.value->real, -2.5f);
  EXPECT_EQ(back.value->when.ticks(), record.when.ticks());
  EXPECT_EQ(back.value->text, "é");
  ASSERT_TRUE(back.value->nested);
  EXPECT_EQ(back.value->nested->a, 258);
  ASSERT_EQ(back.value->list.size(), 2u);
  EXPECT_EQ(back.value->list[1].a, 3);
  EXPECT_EQ(back.value->last, 0x01020304);
}

TEST(SerializerTest, AbsentMembersAreLengthZeroAndTheStartOfTheWireClockIsEightOClock) {
  AllKinds record;  // empty text, no nested record, empty list
  record.when = engine::DateTime(1970, 1, 1, 0, 0, 0, 0);
  const engine::Bytes bytes = Serializer::ObjectToBytes(record);
  // Midnight lies eight hours before the wire clock's zero, and -28,800,000 in 64-bit two's
  // complement is FFFFFFFFFE488C00.
  EXPECT_EQ(HexOf(bytes), "00000000" "00000000" "FFFFFFFFFE488C00" "00000000" "00000000" "00000000" "00000000");
  auto back = Serializer::BytesToObjectFastNew<AllKinds>(bytes);
  ASSERT_TRUE(back) << back.error;
  EXPECT_TRUE(back.value->text.empty());
  EXPECT_FALSE(back.value->nested);
  EXPECT_TRUE(back.value->list.empty());
  EXPECT_EQ(back.value->when.ticks(), record.when.ticks());

  // Decoding keeps only whole milliseconds.
  record.when = engine::DateTime(engine::DateTime(2024, 5, 6, 7, 8, 9, 10).ticks() + 9'999);
  // 9,999 ticks is one short of a full millisecond, so rounding to the nearest would give 11 ms
  // where cutting gives 10.
  back = Serializer::BytesToObjectFastNew<AllKinds>(Serializer::ObjectToBytes(record));
  EXPECT_EQ(back.value->when.ticks(), engine::DateTime(2024, 5, 6, 7, 8, 9, 10).ticks());
}

TEST(SerializerTest, ANestedBlockLongerThanItsRecordIsSkippedByItsLength) {
  // nested block of 8 bytes whose record reads 4; the list and `last` follow the block.
  const engine::Bytes bytes = Hex("00000001 00000000 0000000000000000 00000000 00000008 00000005 AAAAAAAA"
                                  "00000000 00000009");
  // The nested reader takes the 5 and leaves AAAAAAAA unread. Were the outer cursor to go on from
  // there, those four bytes would be taken for the list's length.
  auto back = Serializer::BytesToObjectFastNew<AllKinds>(bytes);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.value->nested->a, 5);
  EXPECT_TRUE(back.value->list.empty());
  EXPECT_EQ(back.value->last, 9);
}

TEST(SerializerTest, AnEmptyBufferIsNoRecordAndNoError) {
  auto back = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(engine::Bytes{});
  EXPECT_TRUE(back);
  EXPECT_FALSE(back.value);
}

TEST(SerializerTest, EveryTruncationOfAFileIsRejected) {
  const engine::Bytes whole = Hex(kWorkedExample);
  // Size 0 is left out because an empty buffer is accepted as no record. Cuts of 1 to 7 bytes end
  // inside or before the list total, and from 8 to 31 bytes the total of 24 exceeds the 0 to 23
  // bytes that follow it.
  for (std::size_t size = 1; size < whole.size(); ++size) {
    const engine::Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    auto back = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(cut);
    EXPECT_FALSE(back) << size << " bytes decoded";
    // A failed decoding hands out no partly filled record.
    EXPECT_FALSE(back.value);
  }
}

TEST(SerializerTest, LyingLengthsAreRejectedWithWhereAndWhat) {
  struct Case {
    const char* what;
    std::string_view hex;
    std::string_view error;
  };
  // Limits come from the innermost block, not from the buffer. In the element of length 2, four
  // bytes do follow at offset 12, but the reader may use only two of them, hence "2 bytes left".
  const Case cases[] = {
      {"list total past the end", "00002711 7FFFFFF0 00000014 00002712",
       "datas at byte 4: list length 2147483632 (7FFFFFF0) runs past its block, 8 bytes left"},
      {"negative list total", "00002711 FFFFFFFF", "datas at byte 4: list length 4294967295"},
      {"element longer than its list", "00002711 00000008 00000014 00002712",
       "datas[0] at byte 8: element length 20 (00000014) runs past its block, 4 bytes left"},
      {"element too short for its record", "00002711 00000008 00000002 00002712",
       "datas[0].patternNodeName at byte 12: needs 4 bytes for an integer, 2 bytes left"},
      {"empty element of a record with members", "00002711 00000004 00000000",
       "datas[0].patternNodeName at byte 12: needs 4 bytes for an integer, 0 bytes left"},
      {"inner list past its element",
       "00002711 00000018 00000014 00002712 0000000D 00000004 00000000 00000000",
       "datas[0].childsIndedices at byte 16: list length 13 (0000000D) runs past its block, 12 bytes left"},
      {"list ends inside an element length", "00002711 00000002 0000",
       "datas[0] at byte 8: needs 4 bytes for the element length, 2 bytes left"},
  };
  for (const Case& c : cases) {
    auto back = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(Hex(c.hex));
    EXPECT_FALSE(back) << c.what;
    // A substring search lets a case give just the start of its message, as the negative total
    // does.
    EXPECT_NE(back.error.find(c.error), std::string::npos) << c.what << ": " << back.error;
  }
}

TEST(SerializerTest, TheLengthReaderStopsAtTheEnd) {
  const engine::Bytes bytes = Hex("00000018 FFFF");
  EXPECT_EQ(Serializer::GetLengthFromBytes(bytes, 0), 24);
  // The index needs no alignment: bytes 2 to 5 are 00 18 FF FF.
  EXPECT_EQ(Serializer::GetLengthFromBytes(bytes, 2), 0x0018FFFF);
  // Index 3 leaves three of the six bytes, one too few, and index 100 lies past the end. Both give
  // nothing.
  EXPECT_FALSE(Serializer::GetLengthFromBytes(bytes, 3));
  EXPECT_FALSE(Serializer::GetLengthFromBytes(bytes, 100));
}

}  // namespace
