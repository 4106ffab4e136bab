/*
 * Runs the road selector over a small level set and checks the names it returns, the level changes
 * it causes and the tollgates it counts. The fixture loads the levels from text, hangs them on a
 * player, where the selector finds them, and offers Next to make one request readable as strings.
 * Position is kept per selector while the tollgate count is static, so tests use a fresh selector
 * for a fresh position and reset the count themselves.
 */
#include "level/road/RoadSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "core/services/INewbieGuideService.h"
#include "player/Player.h"
#include "run/LevelManagerImpl.h"
#include "testing/EngineTest.h"

namespace {

class RoadSelectorTest : public engine::EngineTest {
 protected:
  RoadSelectorTest() {
    // lv_one has three roads, lv_two two and lv_short one. No group lists lv_short, so the test
    // has to switch to it by name.
    levels.LoadLevelDataFromString("0\t0\tg1\n0\t0\tg2\n", "g1 lv_one\ng2 lv_two\n",
                                   "lv_one first road-split third\nlv_two two_a two_b\nlv_short only\n");
    levels.FirstLevelLoad();
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    // The player keeps the address of a fixture member, so levels must stay in place while a
    // selector is asked.
    player->levelManager = &levels;
    selector = engine::GameObject::Create("follower")->AddComponent<RoadSelector>();
  }

  // Next: the names of the next request, "name:slot" each.
  std::vector<std::string> Next(RoadSelector* from = nullptr) {
    std::vector<std::string> names;
    for (const RoadSelectResult& r : (from != nullptr ? from : selector)->GetNextRoads()) {
      // The view is copied into a string, so the names stay valid whatever happens to the level
      // lists later.
      names.push_back(std::string(r.roadName) + ":" + std::to_string(r.roadPosX));
    }
    return names;
  }
  static void IntroductionDone() {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
    ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  }

  LevelManagerImpl levels;
  RoadSelector* selector = nullptr;
};

TEST_F(RoadSelectorTest, WalksTheLevelsRoadListsFromTheSecondName) {
  IntroductionDone();
  RoadSelector::ReSetCurrentTollgate();
  ASSERT_EQ(levels.GetCurrentLevel(), "lv_one");
  EXPECT_EQ(Next(), (std::vector<std::string>{"road-split:-1", "road-split-right:1"}));
  // This was index 2 of three, so the position wraps to 0 and the level changes within the same
  // call.
  EXPECT_EQ(Next(), (std::vector<std::string>{"third:0"}));
  EXPECT_EQ(levels.GetCurrentLevel(), "lv_two") << "the level ends with its last road";
  EXPECT_EQ(RoadSelector::GetCurrentTollgate(), 1 + levels.GetStartGroupindex());
  EXPECT_EQ(Next(), (std::vector<std::string>{"two_a:0"}));
  // Position was 1 after two_a; setting it to 0 gives the same road again.
  selector->OnSwitchToXiang();
  EXPECT_EQ(Next(), (std::vector<std::string>{"two_a:0"})) << "an alley starts at the list's first road";

  // A fresh selector reads index 1 first: on a two-road level that ends the level at once.
  auto* fresh = engine::GameObject::Create("other")->AddComponent<RoadSelector>();
  EXPECT_EQ(Next(fresh), (std::vector<std::string>{"two_b:0"}));
  // lv_two was the last level of the sequence, which starts over.
  EXPECT_EQ(levels.GetCurrentLevel(), "lv_one");
  EXPECT_EQ(RoadSelector::GetCurrentTollgate(), 2 + levels.GetStartGroupindex());
}

TEST_F(RoadSelectorTest, FunctionLevelsAndTheFeverLevelAreNoTollgates) {
  IntroductionDone();
  RoadSelector::ReSetCurrentTollgate();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  std::vector<FunctionLevel>& functions = factory->GetZorvGameDataService()->GetFunctionLevelDic();
  // The service hands out its own list by reference, so the test saves the contents and puts them
  // back at the end.
  const std::vector<FunctionLevel> kept = functions;
  const std::string fever(factory->feverlevelName());
  const int start = RoadSelector::GetCurrentTollgate();

  functions = {{"g024", "lv_NHTutorial_01"}, {"g027", "lv_FYZBNFTutorial_01"}};
  // The two function levels match by name; the fever level is caught because the list is not
  // empty.
  for (const std::string& level : {std::string("lv_NHTutorial_01"), std::string("lv_FYZBNFTutorial_01"), fever}) {
    selector->SetCurrentTollgate(level);
  }
  EXPECT_EQ(RoadSelector::GetCurrentTollgate(), start) << "function levels and the fever level are not counted";
  selector->SetCurrentTollgate("lv_city_03");
  EXPECT_EQ(RoadSelector::GetCurrentTollgate(), start + 1);

  functions.clear();
  selector->SetCurrentTollgate(fever);
  // One for the city level and one for the fever level, whose name is not compared when the list
  // is empty.
  EXPECT_EQ(RoadSelector::GetCurrentTollgate(), start + 2) << "with no function level the fever level counts";
  functions = kept;
}

TEST_F(RoadSelectorTest, CountsNoTollgateBeforeTheIntroductionAndSkipsShortLists) {
  RoadSelector::startIndex = 4;
  RoadSelector::ReSetCurrentTollgate();
  EXPECT_EQ(RoadSelector::GetCurrentTollgate(), 3) << "-1 + the start index";
  Next();
  // The second request ends lv_one, the point where a tollgate would be counted after the
  // introduction.
  Next();
  EXPECT_EQ(RoadSelector::GetCurrentTollgate(), 3);

  levels.SwitchToLevel("lv_short");
  // The old selector has wrapped to index 0, which lv_short does have; a new one starts at 1 and
  // finds nothing.
  auto* fresh = engine::GameObject::Create("other")->AddComponent<RoadSelector>();
  EXPECT_TRUE(Next(fresh).empty()) << "a one-road level has no index 1";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level lv_short has no road at index"));
  levels.SwitchToLevel("lv_missing");
  // Here the level itself is absent from the table, so the index does not matter.
  EXPECT_TRUE(Next().empty());

  auto* sea = engine::GameObject::Create("sea")->AddComponent<SeaRoadSelector>();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Next(sea), (std::vector<std::string>{"road-seaaaa:0"}));
  // Three sea requests have not moved the level sequence.
  EXPECT_EQ(levels.GetCurrentLevel(), "lv_missing");
  // Static, so the value would carry over into later tests.
  RoadSelector::startIndex = 0;
}

}  // namespace
