/*
 * Exercises the byte helpers on in-memory streams, plus one artificial stream that delivers less
 * than asked so that the limit on reads can be reached. Integers and enciphered text are also
 * written and read back, which ties both directions to one format.
 */
#include "core/cipher/StreamHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>

namespace {

using Core::Kernel::StreamHelper;

std::istringstream BytesIn(std::initializer_list<unsigned char> bytes) {
  // The iterator pair keeps zero bytes, where a C string would end at the first one.
  return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

// Trickle: an endless stream that hands out one byte per read.
class Trickle : public std::streambuf {
 protected:
  // sgetn forwards to this function, so returning 1 whatever the count makes each read a short
  // one.
  std::streamsize xsgetn(char* into, std::streamsize count) override {
    if (count < 1) return 0;
    *into = 'z';
    return 1;
  }
  int_type underflow() override { return traits_type::to_int_type('z'); }
};

TEST(StreamHelperTest, ReadIntIsBigEndianAndZeroWhenShort) {
  auto a = BytesIn({0x00, 0x00, 0x01, 0x02});
  EXPECT_EQ(StreamHelper::ReadInt(a), 258);
  auto b = BytesIn({0xFF, 0xFF, 0xFF, 0xFE});
  EXPECT_EQ(StreamHelper::ReadInt(b), -2);
  // Three bytes must give 0, not the partial value 0x010203.
  auto c = BytesIn({0x01, 0x02, 0x03});
  EXPECT_EQ(StreamHelper::ReadInt(c), 0);

  std::ostringstream out;
  ASSERT_TRUE(StreamHelper::WriteInt(out, -2));
  std::istringstream back(out.str());
  EXPECT_EQ(StreamHelper::ReadInt(back), -2);
}

TEST(StreamHelperTest, ReadByteGivesMinusOneAtTheEnd) {
  auto in = BytesIn({0xC8});
  EXPECT_EQ(StreamHelper::ReadByte(in), 200);
  EXPECT_EQ(StreamHelper::ReadByte(in), -1);
}

TEST(StreamHelperTest, ReadBytesStopsAfterAThousandReads) {
  Trickle trickle;
  std::istream in(&trickle);
  engine::Bytes filled = StreamHelper::ReadBytes(in, 1500);
  EXPECT_EQ(std::count(filled.begin(), filled.end(), 'z'), 1000);
  // The 500 bytes beyond the thousandth read keep the zero they were created with.
  EXPECT_EQ(filled[1000], 0);

  auto shortStream = BytesIn({1, 2});
  // The 9s mark untouched places: index 0 lies before the offset, and index 3 is never reached
  // because the stream holds two bytes.
  engine::Bytes partly(4, 9);
  StreamHelper::ReadBytes(shortStream, partly, 1, 3);
  EXPECT_EQ(partly, (engine::Bytes{9, 1, 2, 9}));
}

TEST(StreamHelperTest, WriteAndReadEncipheredText) {
  std::stringstream pipe;
  ASSERT_TRUE(StreamHelper::WriteByAES(pipe, "row\t1\n", "secret"));
  Core::Kernel::Cipher::AESCode::Result back = StreamHelper::ReadByAES(pipe, "secret");
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.text, "row\t1\n");
}

}  // namespace
