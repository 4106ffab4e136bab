/*
 * Loads a map whose small-group indices have gaps and draws the first level under sixty seeds.
 */
#include "run/LevelManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/math/Random.h"
#include "testing/EngineTest.h"

namespace {

class LevelManagerTest : public engine::EngineTest {};

TEST_F(LevelManagerTest, TheWalkDrawsEveryFilledSmallGroupAndNoEmptyOne) {
  // Small groups 0, 2 and 4 are left empty by the skipping indices.
  LevelManagerImpl levels;
  levels.LoadLevelDataFromString("0\t1\tga\n0\t3\tgb\n0\t5\tgc\n", "ga la\ngb lb\ngc lc\n", "la r\nlb r\nlc r\n");
  std::set<std::string> drawn;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    engine::Random::InitState(seed);
    levels.FirstLevelLoad();
    drawn.insert(levels.GetCurrentLevel());
  }
  // Equality checks both sides: a filled group never drawn leaves its level out, and an empty
  // group drawn adds a foreign entry.
  EXPECT_EQ(drawn, (std::set<std::string>{"la", "lb", "lc"}));
}

}  // namespace
