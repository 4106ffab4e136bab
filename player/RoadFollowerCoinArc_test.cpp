/*
 * Runs CreateSkipCoin on the follower of an arena heroine and checks the coin positions it
 * records. The fixture fixes speed at 24 and gravity at -40, so flight times and spacings can be
 * worked out by hand, and each test passes start, which names the current road, together with the
 * coins list. CreateSkipCoin appends to that list, so a test that makes a second call clears it
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "player/Player.h"
#include "player/RoadFollower.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class CoinArcTest : public engine::EngineTest {
 protected:
  CoinArcTest() : heroine(arena.Run(24.0f)), follower(heroine->roadFollower) {
    Step();
    heroine->SetGravity(-40.0f);
    start.path = follower->pathScript();
  }

  engine::testing::HeroineArena arena;
  Player* heroine;
  RoadFollower* follower;
  CoinSkipGenerationResult start;
  std::vector<engine::Vector3> coins;
};

TEST_F(CoinArcTest, CoinsFollowTheFlightOfTheJumpAndOneMarksTheLanding) {
  const engine::Vector3 here = follower->pathScript()->GetPathElement(0);
  std::optional<CoinSkipGenerationResult> end = follower->CreateSkipCoin(start, 1, {20}, 0, &coins);
  ASSERT_TRUE(end.has_value());
  // Up at 20 under -40: about 1 s in the air at 24 ahead, a coin every ~10 units.
  ASSERT_EQ(coins.size(), 3u);
  const float sea = Player::seaHeight;
  // Steps of 1/45 s that speed up before they move: h = v t + g t (t + 1/45) / 2.
  for (std::size_t k = 0; k + 1 < coins.size(); ++k) {
    const float t = (coins[k].z - here.z) / 24.0f;
    EXPECT_NEAR(coins[k].y - sea, 20.0f * t - 20.0f * t * (t + 1.0f / 45.0f), 0.05f) << "coin " << k << " on the flight curve";
    EXPECT_NEAR(coins[k].x, coins.back().x, 1e-4f) << "all along one line beside the waypoints";
  }
  EXPECT_NEAR(coins[1].z - coins[0].z, 10.0f, 0.6f);
  EXPECT_LT(coins.back().y, sea + 1.0f) << "the landing coin, once she is back within 1 of the sea height";
  // 0.947 s is when 20t - 20t² falls back to 1; the stepped flight lands at step 42, 22.4 units
  // on, inside the tolerance.
  EXPECT_NEAR(coins.back().z - here.z, 24.0f * 0.947f, 0.6f);
  EXPECT_GT(end->index, 1) << "where a next arc goes on from";
}

TEST_F(CoinArcTest, NoSectionsIsOneJumpAndAJumpWithoutSpeedLandsAtOnce) {
  ASSERT_TRUE(follower->CreateSkipCoin(start, 0, {0, 20}, 0, &coins).has_value());
  EXPECT_EQ(coins.size(), 1u) << "only the landing coin";
  coins.clear();
  ASSERT_TRUE(follower->CreateSkipCoin(start, 2, {0, 0}, 0, &coins).has_value());
  EXPECT_EQ(coins.size(), 2u) << "two jumps, two landings";
}

TEST_F(CoinArcTest, AJumpThatNeverLandsGivesUpAfterAThousandSteps) {
  // 500 up under -40 takes 25 s to come back, while a thousand steps cover about 22 s.
  EXPECT_FALSE(follower->CreateSkipCoin(start, 1, {500}, 0, &coins).has_value());
  EXPECT_FALSE(coins.empty()) << "the coins laid stay";
}

}  // namespace
