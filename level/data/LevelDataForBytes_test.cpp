/*
 * Pins the stored form of level numbers and level nodes: a table of values goes through the
 * fixed-point conversion both ways, and a nested node is written to bytes, measured and read back.
 * The two tests share no state.
 */
#include "level/data/LevelDataForBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelDataForBytesTest, FixedPointTruncatesTowardZeroInSinglePrecision) {
  struct Case {
    float value;
    std::optional<std::int32_t> stored;
    float back;
  };
  // 1.23456 × 10000 is 12345.6, stored as 12345 and read back as 1.2345. 300000 × 10000 is
  // 3,000,000,000, above the int32 maximum of 2,147,483,647, so nothing is stored and `back` goes
  // unused.
  const Case cases[] = {
      {1.5f, 15000, 1.5f},         {-2.25f, -22500, -2.25f},      {1.23456f, 12345, 1.2345f},
      {0.00005f, 0, 0.0f},         {-0.00005f, 0, 0.0f},          {-0.00009f, 0, 0.0f},
      {12.34567f, 123456, 12.3456f}, {-200000.0f, -2000000000, -200000.0f}, {300000.0f, std::nullopt, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToFixedPoint(c.value), c.stored) << c.value;
    if (c.stored) {
      EXPECT_FLOAT_EQ(FromFixedPoint(*c.stored), c.back) << c.value;
    }
  }
}

TEST(LevelDataForBytesTest, ANodeIsThirteenIntegersThenItsSecondLayer) {
  LevelNodeForBytes leaf;
  leaf.childName = 10003;
  leaf.childScaleX = leaf.childScaleY = leaf.childScaleZ = 10000;
  LevelNodeForBytes composite = leaf;
  composite.childName = 10002;
  composite.childPostionZ = -1;
  composite.childs = {leaf, leaf};

  const engine::Bytes bytes = Serializer::ObjectToBytes(composite);
  // 13 × 4, then the list: total, and per leaf its length and 13 × 4 + an empty list.
  ASSERT_EQ(bytes.size(), 52u + 4u + 2u * (4u + 56u));
  // Offset 12 is the fourth integer, the Z position set to -1 above; its four bytes are FF in
  // either byte order.
  EXPECT_EQ(Serializer::BytesToString(bytes, 12, 4), "FFFFFFFF");

  auto back = Serializer::BytesToObjectFastNew<LevelNodeForBytes>(bytes);
  ASSERT_TRUE(back) << back.error;
  ASSERT_EQ(back.value->childs.size(), 2u);
  EXPECT_EQ(back.value->childs[1].childName, 10003);
  EXPECT_EQ(back.value->childs[1].childScaleZ, 10000);
  EXPECT_TRUE(back.value->childs[1].childs.empty());
}

}  // namespace
