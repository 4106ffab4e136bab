// The alley as the level map lays it in the run scene: beside the main road lies the alley's own
// road, a swipe to its side in the lane next to it takes her onto it and into the alley level,
// and the chain takes her back onto the main road and the level map after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "level/moving/MovingRoadPieces.h"
#include "level/road/Path.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/LevelManagerImpl.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"

namespace {

struct AlleyCase {
  const char* name;
  bool besideTheAlley;  // her lane moved left, next to the alley, at the start
  bool swipe;           // a left swipe once the alley's trigger offers its road
  bool intoTheAlley;
};

struct Walk {
  std::vector<std::string> roads;   // the road objects she ran on, in order, repeats merged
  std::vector<std::string> levels;  // the levels the level manager stood on, in order
  bool offered = false;             // the alley's trigger gave her its road
  float endX = 0.0f;                // where she runs at the end, across the road
};

class AlleyRunTest : public engine::EngineTest {
 protected:
  // RunPastTheAlley: 40 s of a run that starts on the alley's entry level, `eachFrame` called
  // after every frame.
  Walk RunPastTheAlley(const AlleyCase& c, const std::function<void()>& eachFrame = {}) {
    // A player past the first battle and the guides of the levels after it.
    INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
    for (int guide : {0, 1, kLevelTaskGuide, 16, 17, 18}) guides->BanGuideOccurrence(guide);
    guides->SetGuideIndex(-1);
    engine::testing::PlayFirstLevel("lv_alley_entry");
    engine::SceneFiles::Use();
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step(5 * 60);
    Walk walk;
    Player* heroine = Player::sharedPlayer();
    EXPECT_NE(heroine, nullptr);
    if (heroine == nullptr) return walk;
    heroine->InvincibleStart(3600.0f, false);
    if (c.besideTheAlley) heroine->turnLeft(false);
    bool swiped = false;
    for (int frame = 0; frame < 40 * 60; ++frame) {
      Step();
      if (eachFrame) eachFrame();
      if (heroine->xiangPath) walk.offered = true;
      if (c.swipe && !swiped && heroine->xiangPath) {
        heroine->UserInput(0);
        swiped = true;
      }
      const Path* path = heroine->roadFollower->pathScript();
      const std::string road = path != nullptr && path->roadObject() != nullptr ? path->roadObject()->name() : "none";
      if (walk.roads.empty() || walk.roads.back() != road) walk.roads.push_back(road);
      const std::string& level = heroine->levelManager->GetCurrentLevel();
      if (walk.levels.empty() || walk.levels.back() != level) walk.levels.push_back(level);
    }
    EXPECT_TRUE(heroine->isRealLive());
    walk.endX = heroine->transform()->position().x;
    return walk;
  }
};

class AlleyTest : public AlleyRunTest, public ::testing::WithParamInterface<AlleyCase> {};

TEST_P(AlleyTest, OnlyASwipeBesideTheAlleyRunsHerThroughItAndTheChainTakesHerBack) {
  const AlleyCase& c = GetParam();
  const Walk walk = RunPastTheAlley(c);
  const std::string roads = ::testing::PrintToString(walk.roads);
  const std::string levels = ::testing::PrintToString(walk.levels);
  auto alley = std::find(walk.roads.begin(), walk.roads.end(), "road-xiang-start");
  auto alleyLevel = std::find(walk.levels.begin(), walk.levels.end(), "lv_alley_1");
  if (!c.intoTheAlley) {
    EXPECT_EQ(alley, walk.roads.end()) << roads;
    EXPECT_EQ(alleyLevel, walk.levels.end()) << levels;
    return;
  }
  EXPECT_TRUE(walk.offered);
  ASSERT_NE(alley, walk.roads.end()) << roads;
  EXPECT_NE(std::find(alley, walk.roads.end(), "road-vvv"), walk.roads.end()) << "back on the main road: " << roads;
  EXPECT_NEAR(walk.endX, -3.0f, 0.5f) << "in her lane of the main road, not the alley's";
  ASSERT_NE(alleyLevel, walk.levels.end()) << levels;
  EXPECT_NE(alleyLevel + 1, walk.levels.end()) << "the level map goes on after the alley: " << levels;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlleyTest,
                         ::testing::Values(AlleyCase{"swipeBeside", true, true, true},
                                           AlleyCase{"noSwipe", true, false, false},
                                           AlleyCase{"swipeFromTheMiddle", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The entry level lays a ramp and a descent after it: she climbs, goes down the descent and is
// back on the ground at its end volume.
TEST_F(AlleyRunTest, TheEntrysDescentLetsHerDownAndItsEndVolumeEndsIt) {
  bool descended = false, endedDown = false;
  float highest = 0.0f;
  (void)RunPastTheAlley(AlleyCase{"past", false, false, false}, [&] {
    const Player* heroine = Player::sharedPlayer();
    if (heroine == nullptr) return;
    highest = std::max(highest, heroine->HeightAboveGround());
    if (heroine->IsSlopingDown()) descended = true;
    if (descended && !heroine->IsSlopingDown()) endedDown = true;
  });
  EXPECT_GT(highest, 2.0f) << "the ramp lifts her";
  EXPECT_TRUE(descended);
  EXPECT_TRUE(endedDown);
}

// The entry level lays a plank beside the road that trembles up and down and one that trembles
// sideways, each showing its dust while it does, as she comes near.
TEST_F(AlleyRunTest, ThePlanksBesideTheEntryTrembleAsSheNears) {
  bool fell = false, shook = false, dustShown = false;
  auto watch = [&](auto* piece, bool& trembled) {
    trembled = trembled || piece->effectStarted;
    dustShown = dustShown || (piece->effect && piece->effect->activeSelf());
  };
  (void)RunPastTheAlley(AlleyCase{"past", false, false, false}, [&] {
    for (RoadFallDown* piece : engine::Object::FindObjectsOfType<RoadFallDown>()) watch(piece, fell);
    for (RoadShakeDown* piece : engine::Object::FindObjectsOfType<RoadShakeDown>()) watch(piece, shook);
  });
  EXPECT_TRUE(fell);
  EXPECT_TRUE(shook);
  EXPECT_TRUE(dustShown);
}

}  // namespace
