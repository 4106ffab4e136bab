// The sea section with its pipes as the first level map lays it in the run scene: the road chain
// hands the road over to the pipe builder at the sea start, the heroine's lane at the split picks
// the pipe, and the chain takes the road back after two sea roads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "level/pipe/RoadCretor.h"
#include "level/road/Path.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"

namespace {

struct PipeCase {
  const char* name;
  int lanes;  // lane changes on the sea road before the split: -1 left, +1 right, 0 none
  std::vector<std::string> pipe;
  int swipe = -1;  // a swipe (2 up, 3 down) made every half second from the sea start on; -1 none
};

class PipeSectionTest : public engine::EngineTest, public ::testing::WithParamInterface<PipeCase> {
 protected:
  PipeSectionTest() { RoadCretor::leftRightStatus = RoadLeftRightStatus::NORMAL; }
  ~PipeSectionTest() override { RoadCretor::leftRightStatus = RoadLeftRightStatus::NORMAL; }
};

TEST_P(PipeSectionTest, TheLaneAtTheSplitPicksThePipeAndTheLevelRoadComesBack) {
  const PipeCase& c = GetParam();
  engine::testing::PlayFirstLevel("lv_pipe_1");
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(5 * 60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);

  std::vector<std::string> roads;
  bool slopedUp = false;
  bool steered = false;
  for (int frame = 0; frame < 60 * 60 && (roads.empty() || roads.back() != "road-vvv" || roads.size() < 3); ++frame) {
    Step();
    slopedUp = slopedUp || heroine->IsSlopingUp();
    Path* path = heroine->roadFollower->pathScript();
    const std::string name = path != nullptr && path->roadObject() != nullptr ? path->roadObject()->name() : "none";
    if (roads.empty() || roads.back() != name) roads.push_back(name);
    if (c.swipe >= 0 && name != "road-vvv" && frame % 30 == 0) heroine->UserInput(c.swipe);
    if (!steered && name == "road-seaaaa") {
      steered = true;
      if (c.lanes < 0) heroine->turnLeft(false);
      if (c.lanes > 0) heroine->turnRight(false);
    }
  }
  std::vector<std::string> expected = {"road-vvv", "road-sea-start", "road-seaaaa"};
  expected.insert(expected.end(), c.pipe.begin(), c.pipe.end());
  expected.insert(expected.end(), {"road-seaaaa", "road-vvv"});
  EXPECT_EQ(roads, expected);
  EXPECT_TRUE(slopedUp) << "the level's ramp carries a slope";
  EXPECT_TRUE(heroine->isRealLive());
  EXPECT_FALSE(heroine->freezeLeftRight) << "the sea road after the pipes frees her lanes";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PipeSectionTest,
    ::testing::Values(PipeCase{"left", -1, {"pipestraightleftStart", "pipecurveleft", "pipestraightleftEnd"}},
                      PipeCase{"right", 1, {"pipestraightright", "pipecurveright", "pipestraightright"}},
                      PipeCase{"middleTakesTheRight", 0, {"pipestraightright", "pipecurveright", "pipestraightright"}},
                      PipeCase{"jumpingLeft", -1, {"pipestraightleftStart", "pipecurveleft", "pipestraightleftEnd"}, 2},
                      PipeCase{"jumpingRight", 1, {"pipestraightright", "pipecurveright", "pipestraightright"}, 2},
                      PipeCase{"rollingLeft", -1, {"pipestraightleftStart", "pipecurveleft", "pipestraightleftEnd"}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
