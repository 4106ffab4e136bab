/*
 * Loads a run scene, steps the engine frame by frame until the preloader sets `done`, then judges
 * the run by the lists the preloader recorded, the log and the state of the buttons. The fixture
 * puts its own neighbour object in place and marks the guides as occurred; a test then changes
 * modes, guides or trophies before it loads the scene, because the preloader reads them while it
 * runs. That state outlives a scene, so the fixture's destructor puts back the neighbours, the
 * button freeze, the modes and the event switch.
 */
#include "services/scenes/ObjectPreloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analytics/AnalyticsSink.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "services/scenes/PreloadNeighbours.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"

namespace {

// Around: the dark-mode and gold-city levels' object lists and the event's trophies of a test's
// own; the run's mode, the guides and the equipped weapon are the game's, set through their
// services.
class Around : public PreloadNeighbours {
 public:
  // Read at the time of the call, so a test may fill `trophies` after the fixture is built, as
  // long as it does so before the scene runs.
  std::vector<std::string> EventRankTrophyIds() override { return trophies; }
  std::vector<std::string> DarkModeLevelObjects() override { return {"f_dark_a", "f_dark_b"}; }
  std::vector<std::string> GoldCityLevelObjects() override { return {"f_gold_a"}; }
  bool NurseChestGlows() override { return false; }

  std::vector<std::string> trophies;
};

class ObjectPreloaderTest : public engine::EngineTest {
 protected:
  ObjectPreloaderTest() {
    auto around = std::make_unique<Around>();
    // The plain pointer is taken before the move, which leaves the local `unique_ptr` empty.
    // PreloadNeighbours owns the object from then on, so `around` must not be used after the
    // destructor's `Use(nullptr)`.
    this->around = around.get();
    PreloadNeighbours::Use(std::move(around));
    GuidesOccurred({0, 8, 24, 27});
  }
  // The guides are not put back here: the constructor sets all four afresh for each test of this
  // fixture.
  ~ObjectPreloaderTest() override {
    PreloadNeighbours::Use(nullptr);
    MyButton::SetIsFreeze(false);
    SetModes(false, false);
    Factory()->GetZorvEventService()->SetEventModeStatus(false);
  }

  // GuidesOccurred: of the guides the preload asks about, those given have occurred, the rest not.
  static void GuidesOccurred(const std::set<int>& occurred) {
    INewbieGuideService* guides = Factory()->GetNewbieGuideService();
    // All four ids are written on every call, so nothing carries over from an earlier case: {0,
    // 24, 27} bans 0, 24 and 27 and activates 8. An id outside the four is ignored.
    for (int guide : {0, 8, 24, 27}) occurred.count(guide) != 0 ? guides->BanGuideOccurrence(guide) : guides->activateGuideOccurrence(guide);
  }
  // Both switches are written together, so going from a dark case to a gold one also turns dark
  // mode off.
  static void SetModes(bool dark, bool gold) {
    GameLevelModeStatisticsService* modes = Factory()->GetGameLevelModeStatisticsService();
    modes->SetisDarkMode(dark);
    modes->SetisGoldCityMode(gold);
  }

  // RunScene: the run scene as authored, stepped until its preloader is done.
  ObjectPreloader* RunScene() {
    engine::SceneManager::RegisterScene("SC_Game", [] {
      if (auto scene = engine::Resources::LoadTemplate("Scenes/SC_Game")) scene->InstantiateRoots();
    });
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step();
    ObjectPreloader* preloader = engine::GameObject::Find("RunScene")->GetComponent<ObjectPreloader>();
    // The bound of 600 steps makes a routine that never ends fail at the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 600 && !preloader->done; ++frame) Step();
    EXPECT_TRUE(preloader->done);
    return preloader;
  }

  // A `count` of 0 accepts any number. Otherwise one single entry must carry exactly that number;
  // entries of the same name are not added up, so 20 and 20 do not pass for 40.
  static bool Warmed(const ObjectPreloader& preloader, std::string_view name, int count = 0) {
    return std::any_of(preloader.warmed.begin(), preloader.warmed.end(), [&](const auto& entry) {
      return entry.first == name && (count == 0 || entry.second == count);
    });
  }

  Around* around = nullptr;
};

// Loads the scene itself instead of calling RunScene, because the observer has to be added between
// the load and the first step.
TEST_F(ObjectPreloaderTest, ReportsTheFixedProgressAndSetsHerOffBeforeTheInitCompleteAndThawsAFrameLater) {
  // Both flags start false and are set only inside the observer, so the checks at the end also
  // fail when the notification is never posted.
  bool movingAtInit = false;
  bool frozenAtInit = false;
  engine::SceneManager::RegisterScene("SC_Game", [] {
    if (auto scene = engine::Resources::LoadTemplate("Scenes/SC_Game")) scene->InstantiateRoots();
  });
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  // The scene's own centre: subscribed once the scene is loaded.
  NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_GAME_INIT_COMPLETE, [&] {
    const Player* heroine = Player::sharedPlayer();
    movingAtInit = heroine != nullptr && heroine->basicMovement != nullptr && heroine->basicMovement->GetIsMove();
    frozenAtInit = MyButton::isFreeze();
  });
  Step();
  ObjectPreloader* preloader = engine::GameObject::Find("RunScene")->GetComponent<ObjectPreloader>();
  bool frozenMidway = false;
  for (int frame = 0; frame < 600 && !preloader->done; ++frame) {
    Step();
    // The size must be exactly 20 at the end of at least one step. By the list below, that is
    // after 0.43 is reported and before 0.49.
    if (preloader->progressReported.size() == 20) frozenMidway = frozenMidway || MyButton::isFreeze();
  }
  ASSERT_TRUE(preloader->done);

  // Written out by hand as 43 values: 6, then 12 (0.28 to 0.39), 8, 13 (0.60 to 0.84 by 0.02) and
  // 4. The runs count in whole hundredths, so no rounding error builds up from one value to the
  // next.
  std::vector<float> expected{0.12f, 0.16f, 0.2f, 0.24f, 0.26f, 0.27f};
  for (int p = 28; p <= 39; ++p) expected.push_back(static_cast<float>(p) / 100.0f);
  for (float p : {0.41f, 0.43f, 0.49f, 0.51f, 0.52f, 0.54f, 0.56f, 0.58f}) expected.push_back(p);
  for (int p = 60; p <= 84; p += 2) expected.push_back(static_cast<float>(p) / 100.0f);
  for (float p : {0.9f, 0.92f, 0.99f, 1.0f}) expected.push_back(p);
  // Stops the test on a wrong length, since the loop below indexes both lists by the same `i`.
  ASSERT_EQ(preloader->progressReported.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(preloader->progressReported[i], expected[i], 1e-6) << i;

  EXPECT_TRUE(frozenMidway);
  EXPECT_TRUE(movingAtInit);
  EXPECT_TRUE(frozenAtInit);
  EXPECT_FALSE(MyButton::isFreeze());
}

// `guides` holds the guides that have occurred; one left out is pending. `warmed` and `notWarmed`
// are samples that must or must not appear, in any number, not the whole list.
struct ModeCase {
  const char* what;
  bool dark, gold;
  std::set<int> guides;
  std::vector<std::string> warmed, notWarmed;
};

// A run revived at every death records device events at each death and wraps the analytics
// journal within hours: every place it writes into has its texts' room from the run's preload
// (only the first 2,048 had it, and a place past them allocated at its first call).
TEST_F(ObjectPreloaderTest, ThePreloadGivesEveryPlaceOfTheAnalyticsJournalItsRoom) {
  AnalyticsSink::Clear();
  RunScene();
  // Fills the journal exactly once. The texts are one character long, so a capacity of 192 cannot
  // come from them and must have been reserved beforehand.
  for (std::size_t call = 0; call < AnalyticsSink::kCapacity; ++call) AnalyticsSink::Record("t", "o", {"a", "b"});
  const AnalyticsCalls& calls = AnalyticsSink::Calls();
  ASSERT_EQ(calls.size(), AnalyticsSink::kCapacity);
  // Counted rather than checked inside the loop, so a failure gives one figure instead of a
  // message for each place.
  std::size_t withoutRoom = 0;
  for (const AnalyticsCall& call : calls) {
    const bool room = call.args.capacity() >= 2 && call.args[1].capacity() >= 192;
    if (!room) ++withoutRoom;
  }
  EXPECT_EQ(withoutRoom, 0u);
  AnalyticsSink::Clear();
}

TEST_F(ObjectPreloaderTest, TheModeAndTheGuidesChooseWhatIsWarmed) {
  // The cases also fix which condition wins. Guide 8 is pending in the dark case and in the fever
  // case, yet only the normal run warms LVL_preLevel_fever. In the first run 24 and 27 are pending
  // too, but guide 0 comes first and their end triggers stay out.
  const std::vector<ModeCase> cases{
      {"normal, guides done", false, false, {0, 8, 24, 27},
       {"CheckPoint", "Energy", "IO_SlD_w3_h1_TVRI", "LVL_bridge_1"},
       {"CheckPoint_true", "LVL_preLevel_fever", "particles/DarkHudun", "LVL_Tutorial01_1", "GuideTriggerHugeMonsterEND"}},
      {"dark mode", true, false, {0, 24, 27},
       {"CheckPoint_true", "CheckPoint_false", "COIN", "particles/DarkHudun", "particles/hudunbeiji_part2",
        "IO_SlD_TVRI_XP_Dark", "f_dark_a", "f_dark_b"},
       {"CheckPoint", "Energy", "LVL_preLevel_fever", "LVL_bridge_1", "Sidebox_LightBoxL10"}},
      {"gold city", false, true, {0, 24, 27},
       {"CheckPoint_GoldCityTrue", "COIN", "f_gold_a", "Sidebox_LightBoxL10"}, {"CheckPoint", "CheckPoint_true", "f_dark_a"}},
      {"fever guide pending", false, false, {0, 24, 27}, {"LVL_preLevel_fever"}, {}},
      {"first run", false, false, {},
       {"LVL_Tutorial01_1", "LVL_TutorialFinal01_1", "CheckPointForGuide", "forntGuideTrigger_s", "GuideBattleEnd"},
       {"GuideTriggerFlyMonsterAndFYZBEND", "GuideTriggerHugeMonsterEND"}},
      {"huge-monster guide pending", false, false, {0, 8, 27},
       {"GuideTriggerHugeMonsterEND", "LVL_NHTutorial01_1"}, {"GuideTriggerFlyMonsterAndFYZBEND", "CheckPointForGuide"}},
      {"fly-monster guide pending", false, false, {0, 8, 24},
       {"GuideTriggerFlyMonsterAndFYZBEND", "LVL_FYZBNFTutorial01_1"}, {"GuideTriggerHugeMonsterEND"}},
  };
  for (const ModeCase& c : cases) {
    SetModes(c.dark, c.gold);
    GuidesOccurred(c.guides);
    ObjectPreloader* preloader = RunScene();
    for (const std::string& name : c.warmed) EXPECT_TRUE(Warmed(*preloader, name)) << c.what << ": " << name;
    for (const std::string& name : c.notWarmed) EXPECT_FALSE(Warmed(*preloader, name)) << c.what << ": " << name;
    const bool special = c.dark || c.gold;
    // Asks for the number 40, not just the name: a normal run may still warm COIN in another
    // number.
    EXPECT_EQ(Warmed(*preloader, "COIN", 40), special) << c.what << ": forty coins or forty energy";
    EXPECT_EQ(Warmed(*preloader, "Energy", 40), !special) << c.what;
    // The equipped weapon (before the first guide, the guide's own) brings its blade set.
    const Weapon* equipped = Factory()->GetWeaponService()->GetDefaultWeapon();
    ASSERT_NE(equipped, nullptr) << c.what;
    // The stem is worked out from whatever weapon is equipped after the run, so the check holds
    // for the guide's weapon as well. The last argument is false because this test leaves the
    // event off.
    const std::string blade = ObjectPreloader::BladeEffectBase(equipped->Daoguang, equipped->huodongDaoGuang,
                                                               equipped->attackEffectType, false);
    // An empty stem would turn the next two checks into searches for "_Caitou" and "", so the test
    // stops here.
    ASSERT_FALSE(blade.empty()) << c.what << ": the shipped weapon has a blade set";
    EXPECT_TRUE(Warmed(*preloader, blade + "_Caitou", 2)) << c.what;
    EXPECT_TRUE(Warmed(*preloader, blade, 3)) << c.what;
  }
}

TEST_F(ObjectPreloaderTest, TheBladeSetFollowsTheWeaponsEffectOrItsEventSetOrItsAttackType) {
  struct Case { const char* daoguang; const char* huodong; const char* type; bool special; const char* base; };
  // A `daoguang` of "0" means no effect of its own, and the attack type decides: 2, 0 and 4 have a
  // set, 9 has none. The event set "yr" counts only with `special` true; the fifth case passes it
  // with false and still gets "hong".
  for (const Case& c : std::vector<Case>{{"0", "", "2", false, "particles/lan/Daoguang_Lan"},
                                          {"0", "", "0", false, "particles/bai/Daoguang_Bai"},
                                          {"0", "", "4", false, "particles/jin/Daoguang_Jin"},
                                          {"0", "", "9", false, ""},
                                          {"hong", "yr", "2", false, "particles/hong/Daoguang_hong"},
                                          {"0", "yr", "2", true, "particles/yr/Daoguang_yr"}}) {
    EXPECT_EQ(ObjectPreloader::BladeEffectBase(c.daoguang, c.huodong, c.type, c.special), c.base) << c.daoguang << c.type;
  }
}

TEST_F(ObjectPreloaderTest, TheEventTrophyIsTheFourthRankRewardsWeaponAndAShortListWarmsNone) {
  // The fourth id loses its first character, whatever it is, and goes behind "Weapon/W": "W015"
  // becomes "015", then "Weapon/W015".
  EXPECT_EQ(ObjectPreloader::EventTrophyWeapon({"t001", "t002", "t003", "W015"}), "Weapon/W015");
  EXPECT_EQ(ObjectPreloader::EventTrophyWeapon({"t001", "t002", "t003"}), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fewer than four"));

  // Switch and trophies are both set before RunScene loads the scene, as the trophy is looked up
  // during the preload.
  Factory()->GetZorvEventService()->SetEventModeStatus(true);
  around->trophies = {"a", "b", "c", "W001"};
  EXPECT_TRUE(Warmed(*RunScene(), "Weapon/W001"));
}

TEST_F(ObjectPreloaderTest, ASceneWithoutCarrierOrFirstRoadStillPostsTheInitCompleteAndThaws) {
  engine::SceneManager::RegisterScene("Bare", [] {
    // The scene holds nothing but the preloader, and both fallback templates name nothing that
    // exists, so neither the search nor the template can supply a carrier or a road. The fields
    // are set during the load, before the preloader's first steps.
    auto* preloader = engine::GameObject::Create("RunScene")->AddComponent<ObjectPreloader>();
    preloader->heroineTemplate = "Player/NoSuchCarrier";
    preloader->firstRoadTemplate = "PrimitiveObjects/NoSuchRoad";
  });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Bare"));
  // A counter rather than a flag, so that a second post fails the test as well as a missing one.
  int posted = 0;
  NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_GAME_INIT_COMPLETE, [&] { ++posted; });
  Step();
  ObjectPreloader* preloader = engine::GameObject::Find("RunScene")->GetComponent<ObjectPreloader>();
  for (int frame = 0; frame < 600 && !preloader->done; ++frame) Step();
  EXPECT_EQ(posted, 1);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no heroine"));
  // The error must name road-vvv although the template field here says NoSuchRoad.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "road-vvv"));
}

}  // namespace
