#include "engine/crypto/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  // A kept text takes each encoding in place of what it held, the empty one too.
  std::string kept = "a longer text held before";
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
    Base64::EncodeTo(AsBytes(plain), kept);
    EXPECT_EQ(kept, encoded);
    std::optional<Bytes> decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(ToText(*decoded), plain);
  }
  EXPECT_EQ(Base64::Encode(Bytes{0xFB, 0xFF, 0xBF}), "+/+/");
  // The 4 little-endian bytes of the int 1, as the save store keeps them.
  EXPECT_EQ(Base64::Encode(Bytes{1, 0, 0, 0}), "AQAAAA==");
}

// The encoder looks characters up by 12 bits at a time: every 12-bit value in both halves of a
// group, and the last group short by one or two bytes, come back whole.
TEST(Base64, EveryTwelveBitValueComesBack) {
  Bytes all;
  for (int v = 0; v < 4096; ++v) {
    all.push_back(static_cast<std::uint8_t>(v >> 4));
    all.push_back(static_cast<std::uint8_t>((v & 15) << 4 | (v >> 8)));
    all.push_back(static_cast<std::uint8_t>(v));
  }
  EXPECT_EQ(Base64::Encode(ByteView(all).first(6)), "AAAAABAB");
  for (std::size_t from = 0; from < 3; ++from) {
    const ByteView bytes = ByteView(all).subspan(from);
    const std::string text = Base64::Encode(bytes);
    ASSERT_EQ(text.size(), Base64::EncodedSize(bytes.size()));
    std::optional<Bytes> decoded = Base64::Decode(text);
    ASSERT_TRUE(decoded) << from;
    EXPECT_TRUE(std::equal(decoded->begin(), decoded->end(), bytes.begin(), bytes.end())) << from;
  }
}

TEST(Base64, SkipsBlanksAndLineBreaksInside) {
  std::optional<Bytes> decoded = Base64::Decode(" Zm9v\r\nYmFy\t");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(ToText(*decoded), "foobar");
}

TEST(Base64, RejectsTextsThatAreNotBase64) {
  for (const char* text : {"Zm9", "Zm9vY", "Zm9v!", "Zg=", "Z===", "Zg==Zg==", "Zm=v", "=Zm9", "Zg== x",
                           "Zm9v-_", "\xC3\xA9\xC3\xA9", "Alice", "hello world"}) {
    EXPECT_FALSE(Base64::Decode(text)) << text;
  }
  // Four letters are valid Base64 even when meant as a word.
  EXPECT_TRUE(Base64::Decode("Word"));
}

TEST(Base64, DecodeIntoChecksTheWholeTextAndKeepsItsFirstBytes) {
  std::array<std::uint8_t, 4> first{};
  // "foobar": six bytes, of which the first four are kept and the whole length is told.
  EXPECT_EQ(Base64::DecodeInto("Zm9vYmFy", first), std::optional<std::size_t>(6));
  EXPECT_EQ(std::string(first.begin(), first.end()), "foob");
  first.fill(0);
  EXPECT_EQ(Base64::DecodeInto("Zg==", first), std::optional<std::size_t>(1));
  EXPECT_EQ(first[0], 'f');
  EXPECT_EQ(first[1], 0);
  // A fault after the kept bytes still fails the whole text.
  EXPECT_FALSE(Base64::DecodeInto("Zm9vYmF!", first));
}

}  // namespace
}  // namespace engine
