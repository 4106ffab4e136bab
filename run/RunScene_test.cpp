// The run scene "SC_Game" from its scene file and the heroine's template: preloaded, started and
// run along the road chain of the first level map.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "level/road/RoadConnector.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "testing/EngineTest.h"

namespace {

class RunSceneTest : public engine::EngineTest {};

TEST_F(RunSceneTest, TheHeroineRunsTheFirstLevelMapByHerself) {
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  EXPECT_TRUE(heroine->GetInited());
  EXPECT_TRUE(heroine->isStarted);
  Step(4 * 60);  // the start sequence is over after about 4 s
  RoadFollower* follower = heroine->roadFollower.Get();
  ASSERT_NE(follower, nullptr);
  EXPECT_GT(follower->speed, 0.0f);
  EXPECT_TRUE(heroine->basicMovement->GetIsMove());

  const float startZ = heroine->transform()->position().z;
  std::size_t mostPast = 0, mostTriggers = 0;
  // The level's speed gates change her speed on the way: she covers what her speeds add up to.
  float expected = 0.0f;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    expected += follower->speed / 60.0f;
    Step();
    mostPast = std::max(mostPast, follower->pastPathCount());
    mostTriggers = std::max(mostTriggers, follower->pathRoadTriggerCount());
  }
  const float run = heroine->transform()->position().z - startZ;
  EXPECT_NEAR(run, expected, 2.0f * follower->speed) << "she never stalled";
  EXPECT_NEAR(heroine->totalDist, heroine->transform()->position().z, 30.0f);
  EXPECT_GT(RoadConnector::Index, static_cast<int>(run / 116.0f));
  EXPECT_TRUE(heroine->isRealLive());
  EXPECT_FLOAT_EQ(heroine->transform()->localPosition().y, 1.0f);
  // The level's lane triggers may put her on another lane: she stands on a lane's centre.
  const float x = heroine->transform()->localPosition().x;
  EXPECT_NEAR(x, 3.0f * std::round(x / 3.0f), 1e-4f);
  EXPECT_LE(mostPast, 3u);
  EXPECT_LE(mostTriggers, 6u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
