/*
 * Checks name lookups in both directions, mask building and the refusal of layer numbers out of
 * range.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(LayerMask, NamesMapBothWaysAndBuildMasks) {
  LayerMask::SetLayerName(8, "Player");
  LayerMask::SetLayerName(31, "Top");
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  // Layer 31 is the sign bit of the int mask.
  EXPECT_EQ(LayerMask::GetMask({"Player", "UI", "nothing", "Top"}), static_cast<int>(0x80000120u));
  EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Top"})).Contains(31));
  // A mask of -1 has all 32 bits set, so these two results come from the range check alone.
  EXPECT_FALSE(LayerMask(-1).Contains(32));
  EXPECT_FALSE(LayerMask(-1).Contains(-1));

  LogCapture capture(true);
  LayerMask::SetLayerName(40, "Far");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "outside 0..31"));
  // Emptying the names frees both layers again; the table outlives this test, so later tests in
  // the same process would otherwise see them.
  LayerMask::SetLayerName(8, "");
  LayerMask::SetLayerName(31, "");
  EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
}

}  // namespace
}  // namespace engine
