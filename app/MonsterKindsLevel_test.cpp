// A level whose patterns place every monster kind ("lv_monster_1"), played in the run scene from
// its start to past its end: each kind is laid and steps through its own rules without an error,
// the summoner meets the walls the level places on its way, and the camera rig plays its start
// clip.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>

#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/LevelManager.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/anim/Animation.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "monsters/MagicMonster.h"
#include "monsters/Monster.h"
#include "monsters/MonsterLifeBar.h"
#include "player/Player.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"

namespace {

class MonsterKindsLevelTest : public engine::EngineTest {
 protected:
  ~MonsterKindsLevelTest() override {
    VwDialogs4BattleRebrith::onOpened = nullptr;
    ZorvServiceFactory::SharedZorvServiceFactory()->ZiDongPao = false;
  }
};

TEST_F(MonsterKindsLevelTest, ALevelPlacingEveryKindRunsToItsEndWithoutAnError) {
  engine::testing::PlayFirstLevel("lv_monster_1");
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // The auto-run switch stops the deadly obstacles and a long invincibility the hurting ones and
  // the monsters' blows: she runs the whole level whatever stands in it.
  factory->ZiDongPao = true;
  // A player far enough on to meet every kind as it is placed (beginners meet plain monsters in
  // place of shield monsters), who answers the huge monster's lethal strike with a revive item.
  factory->GetGameStatisticsService()->SetMaxTravel(20);
  factory->GetNewbieGuideService()->BanGuideOccurrence(0);
  factory->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  VwDialogs4BattleRebrith::onOpened = [](VwDialogs4BattleRebrith& dialog) {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->AddRebirthItemCount(1);
    dialog.RebirthItemPayReborn();
  };
  // The summoners draw their call-ups from their own stream: one that starts with three running
  // call-ups sends the level's summoners running on to the walls laid on their way (the others
  // summon standing and wait).
  std::uint32_t seed = 1;
  auto runsThrice = [](engine::Random summons) {
    for (int i = 0; i < 3; ++i) {
      if (summons.NextRange(0, 2) != 1) return false;
    }
    return true;
  };
  while (!runsThrice(engine::Random::ForStream(seed, RandomStreams::kSummons))) ++seed;
  engine::Random::Stream(RandomStreams::kSummons) = engine::Random::ForStream(seed, RandomStreams::kSummons);
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(2 * 60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  heroine->InvincibleStart(3600.0f, false);
  LevelManager* levels = factory->GetLevelManager();
  ASSERT_EQ(levels->GetCurrentLevel(), "lv_monster_1");

  // The start placed the camera rig and plays its start clip on it.
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const auto* startClip = camera->transform()->parent()->gameObject()->GetComponent<engine::Animation>();
  ASSERT_NE(startClip, nullptr);
  EXPECT_NE(startClip->GetClip("StartCamera"), nullptr);
  EXPECT_TRUE(startClip->isPlaying());

  std::set<std::string> kinds;
  std::set<std::pair<std::string, MonsterState>> states;
  std::map<const Monster*, int> waitingPlaces;
  bool stoppedTwice = false, blueBar = false;
  bool left = false;
  for (int frame = 0; frame < 60 * 60 && !left; ++frame) {
    Step();
    for (const Monster* monster : engine::Object::FindObjectsOfType<Monster>()) {
      if (monster->transform()->position().y <= -1000.0f) continue;  // asleep in the pool
      kinds.insert(std::string(monster->MonsterTypeName()));
      states.insert({std::string(monster->MonsterTypeName()), monster->mosterState});
      if (const auto* magic = dynamic_cast<const MagicMonster*>(monster)) {
        // The stop wall counts a waiting place on top of the one the stop itself counts.
        if (auto at = waitingPlaces.find(monster); at != waitingPlaces.end() && magic->resetIdleCount - at->second == 2) {
          stoppedTwice = true;
        }
        waitingPlaces[monster] = magic->resetIdleCount;
        blueBar |= monster->GetComponentInChildren<MagicLifeBar>() != nullptr;
      }
    }
    left = levels->GetCurrentLevel() != "lv_monster_1" && levels->GetLastLevel() != "lv_monster_1" && frame > 600;
  }
  EXPECT_TRUE(left) << "she ran past the level";
  const std::set<std::string> expected = {"Monster",        "FlyMonster",      "ShieldMonster", "MagicMonster",
                                          "ThiefMonster",   "SpecialMonster",  "HugeMonster",   "BombToolMonster",
                                          "FerverMonster", "FerverFlyMonster"};
  for (const std::string& kind : expected) EXPECT_TRUE(kinds.contains(kind)) << kind << " was never laid";
  // Whichever variant the summoner drew, it summoned at its first waiting place.
  EXPECT_TRUE(states.contains({"MagicMonster", MonsterState::IDLECALLUP}) ||
              states.contains({"MagicMonster", MonsterState::RUNCALLUP}));
  EXPECT_TRUE(stoppedTwice) << "the summoner never met the stop wall";
  EXPECT_TRUE(blueBar) << "the summoner wears no magic life bar";
  EXPECT_FALSE(heroine->isInResult);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
