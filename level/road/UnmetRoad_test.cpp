// The road chain of the run scene as authored, under a heroine revived at every death: it grows
// as she meets each road's trigger volume at the road's start, and it goes on growing when she
// takes a road without meeting it (a revive's flight to a point on the next road carries her over
// the volume between two trigger steps), near the origin and three million units out.
#include <gtest/gtest.h>

#include <memory>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "level/road/Path.h"
#include "level/road/RoadConnector.h"
#include "level/road/RoadManager.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"

namespace {

class PaysEveryRevive : public RunNeighbours {
 public:
  void OpenRevivePage() override { PayRevive(); }
};

struct ChainCase {
  const char* name;
  // out: how far along the chain lays its roads from the first one placed after the start on.
  float out;
};

class RoadTakenUnmetTest : public engine::EngineTest, public ::testing::WithParamInterface<ChainCase> {
 protected:
  RoadTakenUnmetTest() { RunNeighbours::Use(std::make_unique<PaysEveryRevive>()); }
  ~RoadTakenUnmetTest() override { RunNeighbours::Use(nullptr); }

  // StepUntil: frames until `done` holds, at most `seconds` of them; whether it held.
  template <class Done>
  bool StepUntil(Done done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) Step();
    return done();
  }
};

TEST_P(RoadTakenUnmetTest, ARoadTakenWithoutMeetingItsTriggerStillLaysTheRoadsAfterIt) {
  // A returning player's run: a first run (the battle guide not finished) ends at its first death.
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  guides->BanGuideOccurrence(0);
  guides->BanGuideOccurrence(kLevelTaskGuide);
  engine::testing::PlayFirstLevel("lv_start_1");
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(5 * 60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  heroine->ingamedatamanager->MaxRebirthTimes = 1 << 30;
  RoadConnector::Index += static_cast<int>(GetParam().out / 116.0f);
  RoadFollower* follower = heroine->roadFollower.Get();
  const RoadManager* chain = follower->GetComponent<RoadManager>();
  ASSERT_NE(chain, nullptr);

  // The road she will take unmet: the newest of the chain once it lies out there, with her still
  // on the road before it and its trigger switched off until she is on it.
  ASSERT_TRUE(StepUntil(
      [&] {
        const Path* newest = chain->newestRoad.Get();
        return newest != nullptr && newest != follower->pathScript() && follower->nextPathScript() == newest &&
               newest->transform()->position().z >= GetParam().out;
      },
      60.0f));
  Path* unmet = chain->newestRoad.Get();
  engine::Transform* volume = unmet->roadObject()->transform()->Find("RoadTrigger");
  ASSERT_NE(volume, nullptr);
  auto* trigger = volume->gameObject()->GetComponent<engine::Collider>();
  ASSERT_NE(trigger, nullptr);
  trigger->SetEnabled(false);
  const float unmetZ = unmet->transform()->position().z;
  // Switched on again once she is past it (inside it, she would meet it then).
  const bool tookIt = StepUntil(
      [&] { return follower->pathScript() == unmet && heroine->transform()->position().z > unmetZ + 4.0f; }, 60.0f);
  trigger->SetEnabled(true);
  ASSERT_TRUE(tookIt);
  const int laidBefore = RoadConnector::Index;

  // A minute on: the chain laid roads past it and she ran on along them.
  Step(60 * 60);
  EXPECT_GE(RoadConnector::Index, laidBefore + 3) << "roads laid since she took the unmet road";
  EXPECT_GT(heroine->transform()->position().z, unmetZ + 2.0f * 116.0f);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "the heroine's road ends with no road after it"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoadTakenUnmetTest,
                         ::testing::Values(ChainCase{"nearTheOrigin", 0.0f}, ChainCase{"threeMillionOut", 3.0e6f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
