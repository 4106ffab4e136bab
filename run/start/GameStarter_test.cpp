#include "run/start/GameStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/StaminaService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvDailyTaskService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "run/start/GameModeService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/SceneLoader.h"
#include "run/start/RunNeighbours.h"
#include "run/start/UIStartGameCountDown.h"
#include "testing/EngineTest.h"
#include "testing/ProgressTables.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

// Recorder: the character level the run start reads, and what the ladders, the stamina and the
// scene loader below were asked.
class Recorder : public RunNeighbours {
 public:
  int DefaultCharacterLevel() override { return level; }

  int Count(std::string_view call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  bool dark = false;
  bool gold = false;
  int stamina = 0;
  int level = 60;
  std::vector<std::string> calls;
};

// The services the run start asks, answering from the recorder and telling it what they were
// asked (none with the recorder gone).
class LaddersSeen : public GameLevelModeStatisticsService {
 public:
  explicit LaddersSeen(Recorder*& seen) : seen_(seen) {}
  bool GetisDarkMode() const override { return seen_ != nullptr && seen_->dark; }
  bool GetisGoldCityMode() const override { return seen_ != nullptr && seen_->gold; }
  int GetDarkModeIndex() const override { return 1; }
  int GetGoldCityModeIndex() const override { return 1; }
  void SetDarkModeLevelStartTimes(int level) override { Tell("dark start " + std::to_string(level)); }
  void SetGoldCityModeLevelStartTimes(int level) override { Tell("gold start " + std::to_string(level)); }

 private:
  void Tell(std::string call) {
    if (seen_ != nullptr) seen_->calls.push_back(std::move(call));
  }
  Recorder*& seen_;
};

class StaminaSeen : public StaminaService {
 public:
  StaminaSeen(Recorder*& seen, std::function<StaminaService*()> game) : seen_(seen), game_(std::move(game)) {}
  int GetCurrentCount() override {
    if (answersAsTheGame) return game_()->GetCurrentCount();
    return seen_ != nullptr ? seen_->stamina : 0;
  }
  void UseCount(int count) override {
    if (answersAsTheGame) return game_()->UseCount(count);
    if (seen_ != nullptr) seen_->stamina -= count;
  }
  void ShowBuyPage() override {
    if (answersAsTheGame) return game_()->ShowBuyPage();
    if (seen_ != nullptr) seen_->calls.push_back("buy stamina");
  }
  // answersAsTheGame: the game's own stamina, made by the composed creator, answers from now on.
  bool answersAsTheGame = false;

 private:
  Recorder*& seen_;
  std::function<StaminaService*()> game_;
};

class ScenesSeen : public SceneLoader {
 public:
  explicit ScenesSeen(Recorder*& seen) : seen_(seen) {}
  void GoGameScene() override {
    if (seen_ != nullptr) seen_->calls.push_back("run scene");
  }
  void GoHomeScene() override {}

 private:
  Recorder*& seen_;
};

class GameStarterTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    auto recorder = std::make_unique<Recorder>();
    seen = recorder.get();
    RunNeighbours::Use(std::move(recorder));
    // The ladders, the stamina and the scene loader come from the locator, which looks them up on
    // every request: the fixture's own answer from here to the test's end.
    composed = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    ZorvServiceCreators creators = *composed;
    creators.staminaService = [this]() -> StaminaService* { return &stamina; };
    creators.sceneLoader = [this]() -> SceneLoader* { return &scenes; };
    creators.gameLevelModeStatisticsService = [this]() -> GameLevelModeStatisticsService* { return &ladders; };
    ZorvServiceFactory::SetServiceCreators(creators);
    NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_PLAY_TVRI_LIGHT, [this] { ++starts; });
    tables.emplace(std::vector<ProgressTables::Measure>{{MissionType::JoinEvent, ZorvDailyTaskType::JoinEvent},
                                                        {MissionType::JoinNormal, ZorvDailyTaskType::JoinNormal}});
  }
  void TearDown() override {
    tables.reset();
    ZorvServiceFactory::SetServiceCreators(composed);
    RunNeighbours::Use(nullptr);
    engine::EngineTest::TearDown();
  }
  // TheGamesStamina: the game's stamina service answers in place of the recorder's.
  void TheGamesStamina() { stamina.answersAsTheGame = true; }
  std::optional<ZorvServiceCreators> composed;
  Recorder* seen = nullptr;
  StaminaSeen stamina{seen, [this] { return composed->staminaService(); }};
  ScenesSeen scenes{seen};
  LaddersSeen ladders{seen};
  static GameStatisticsService* Statistics() {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  }
  static INewbieGuideService* Guides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }

  // OpenDailyTasks: the user record made (as after a launch), then the default weapon raised to the
  // level the next daily-task weapon starts at, so the daily tasks count.
  static void OpenDailyTasks() {
    ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
    factory->GetZorvUserInfoService();
    WeaponService* weapons = factory->GetWeaponService();
    for (const Weapon* weapon : weapons->GetDailyMissionWeaponList()) {
      if (weapon != nullptr && !weapon->isOwned) {
        if (weapons->getOwnWeaponmaxlevel() < weapon->startlevel) weapons->SetWeaponLevel(0, weapon->startlevel);
        break;
      }
    }
    factory->GetDailyTaskService()->CheskIsUnlockDailyTaskWeapon();
  }

  // The run starts the starter made: each one lights the home's TV.
  int starts = 0;
  // The progress a start reports, read off the game's own daily tasks and battle pass (the
  // start's task-tree reports carry an empty rule text, which no task-tree task holds).
  std::optional<ProgressTables> tables;
};

TEST_F(GameStarterTest, ANormalStartRecordsItsWayAndCountersAndLoadsTheRunSceneHalfASecondAfterTheCover) {
  struct Case {
    bool dark, gold;
    int way;
    std::vector<std::string> counted;
    int joinNormal;  // the normal-run measure the start counts on the battle pass
  };
  int covers = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_SHOW,
                                                   [&] { ++covers; });
  for (const Case& c : {Case{true, true, 3, {"dark start 1"}, 0}, Case{false, true, 1, {"gold start 1"}, 0},
                        Case{false, false, 0, {}, 1}}) {
    SCOPED_TRACE(c.way);
    seen->calls.clear();
    seen->dark = c.dark;
    seen->gold = c.gold;
    covers = 0;
    const int pass = tables->Pass(MissionType::JoinNormal);
    GameStarter::SharedGameStarter()->StartZorvNormalGame();
    EXPECT_EQ(Statistics()->GetLastStartGameByWay(), c.way);
    for (const std::string& call : c.counted) EXPECT_EQ(seen->Count(call), 1) << call;
    EXPECT_EQ(seen->Count("dark start 1") + seen->Count("gold start 1"), 1 - c.joinNormal);
    EXPECT_EQ(tables->Pass(MissionType::JoinNormal) - pass, c.joinNormal);
    EXPECT_EQ(covers, 1);
    Step(29);
    EXPECT_EQ(seen->Count("run scene"), 0);
    Step(2);
    EXPECT_EQ(seen->Count("run scene"), 1);
  }
  EXPECT_TRUE(Guides()->IsGuideOccured(10510)) << "a gold-city start bans its guide";
}

TEST_F(GameStarterTest, StartEventsFollowTheFirstAndSecondStartFlags) {
  Guides()->BanGuideOccurrence(1);
  GameStarter* starter = GameStarter::SharedGameStarter();
  bool& firstRun = ::FlurryStatisticsGame::isFeverLevel;
  bool& secondRun = ::FlurryStatisticsGame::isSecondTimePlayGame;
  firstRun = secondRun = false;
  // The event start before any first start: no second-start event, both flags stay.
  starter->StartZorvEventGame(4321);
  EXPECT_EQ(Statistics()->GetLastStartGameByWay(), 4321);
  EXPECT_FALSE(secondRun) << "no second-start forms";
  EXPECT_FALSE(Statistics()->GetisFirstTimeStartGame());
  EXPECT_EQ(tables->Daily(ZorvDailyTaskType::JoinEvent), 1);
  EXPECT_EQ(tables->Pass(MissionType::JoinEvent), 1);

  starter->StartZorvNormalGame();  // first start
  EXPECT_TRUE(Statistics()->GetisFirstTimeStartGame());
  EXPECT_TRUE(firstRun) << "the statistics' first-run forms report this run";
  firstRun = false;  // as the result page's ranking step leaves it
  starter->StartZorvNormalGame();  // second start
  EXPECT_TRUE(Statistics()->GetisSecondTimeStartGame());
  EXPECT_TRUE(secondRun && !firstRun) << "the second-run forms, not the first-run ones";
  secondRun = false;
  starter->StartZorvNormalGame();  // later starts: only the start itself
  EXPECT_FALSE(firstRun || secondRun);
  EXPECT_EQ(starts, 4);
  EXPECT_EQ(tables->Pass(MissionType::JoinNormal), 3);
  EXPECT_EQ(tables->Pass(MissionType::JoinEvent), 1);
}

// The play request: stamina equal to the record's use starts; one below opens the buy page and
// spends nothing; a free character starts at once and counts the daily start; a paid start asks
// the starter 0.5 s later with the buttons frozen meanwhile, and a second request in that wait
// neither spends nor asks again.
TEST_F(GameStarterTest, ThePlayRequestChecksAndSpendsStaminaOnce) {
  const int use = ZorvGameDataServiceImpl::SharedGameDataService()->GetStrengthData().useCount;
  ASSERT_GT(use, 0);
  Statistics()->SetMaxTravel(10);
  struct Case {
    const char* name;
    int level;
    int stamina;
    int requests;
    int staminaLeft;
    int starts;
    bool buyPage;
    bool dailyCounted;
  };
  OpenDailyTasks();
  for (const Case& c : {Case{"just enough", 60, use, 1, 0, 1, false, false},
                        Case{"one short", 60, use - 1, 1, use - 1, 0, true, false},
                        Case{"free character", 10, 0, 1, 0, 1, false, true},
                        Case{"second request in the wait", 60, 2 * use, 2, use, 1, false, false}}) {
    SCOPED_TRACE(c.name);
    seen->calls.clear();
    seen->level = c.level;
    seen->stamina = c.stamina;
    const int startsBefore = starts;
    const int dailyBefore = tables->Daily(ZorvDailyTaskType::JoinNormal);
    auto* start = engine::GameObject::Create("Start")->AddComponent<UIStartGameCountDown>();
    const bool paid = c.level >= UIStartGameCountDown::kFreeLevelBelow;
    start->StartGame();
    const int startsAtOnce = starts - startsBefore;
    for (int i = 1; i < c.requests; ++i) {
      Step(10);
      NotificationCenter::Post(nullptr, ZorVNotificationConstant::START_GAME);
    }
    EXPECT_EQ(MyButton::isFreeze(), paid && c.starts > 0);
    Step(40);
    EXPECT_EQ(startsAtOnce, paid ? 0 : c.starts);
    EXPECT_EQ(starts - startsBefore, c.starts);
    EXPECT_EQ(seen->stamina, c.staminaLeft);
    EXPECT_EQ(seen->Count("buy stamina"), c.buyPage ? 1 : 0);
    EXPECT_EQ(tables->Daily(ZorvDailyTaskType::JoinNormal) - dailyBefore, c.dailyCounted ? 1 : 0);
    EXPECT_FALSE(MyButton::isFreeze());
    engine::Object::Destroy(start->gameObject());
    Step(40);
  }
}

// The game's own run seam (no recorder): a paid start short of stamina asks the stamina service
// for its buy page, which the game's service opens in the popup hub.
TEST_F(GameStarterTest, AStartShortOfStaminaAsksForTheBuyStaminaPage) {
  class ShortOfStamina : public StaminaService {
   public:
    explicit ShortOfStamina(StaminaService* game) : game_(game) {}
    int GetCurrentCount() override { return 0; }
    void UseCount(int /*count*/) override { ++charges; }
    void ShowBuyPage() override {
      ++pages;
      game_->ShowBuyPage();
    }
    int charges = 0;
    int pages = 0;

   private:
    StaminaService* game_;
  };
  RunNeighbours::Use(nullptr);
  seen = nullptr;
  Statistics()->SetMaxTravel(10);
  RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  const int level = std::exchange(role->level, 60);
  // The game's stamina behind the fake, made by the composed creator, so its buy page is the game's.
  ASSERT_TRUE(composed.has_value());
  ShortOfStamina shortOfStamina(composed->staminaService());
  ShortOfStamina* stamina = &shortOfStamina;
  ZorvServiceCreators creators = *composed;
  creators.staminaService = [stamina]() -> StaminaService* { return stamina; };
  ZorvServiceFactory::SetServiceCreators(creators);
  ASSERT_EQ(Factory()->GetStaminaService(), stamina);
  engine::GameObject* hub = UiPages::Load(UiPages::kCommonPopup, nullptr);
  ASSERT_NE(hub, nullptr);
  Step();
  engine::Transform* page = hub->transform()->Find("BuyStrengthPage/Page");
  ASSERT_NE(page, nullptr) << "the buy page is in the hub's template";
  EXPECT_FALSE(page->gameObject()->activeInHierarchy());
  auto* start = engine::GameObject::Create("Start")->AddComponent<UIStartGameCountDown>();
  start->StartGame();
  EXPECT_EQ(stamina->pages, 1);
  EXPECT_TRUE(page->gameObject()->activeInHierarchy()) << "the hub shows it";
  EXPECT_EQ(stamina->charges, 0);
  EXPECT_FALSE(MyButton::isFreeze()) << "no start waits";
  role->level = level;
}

// The game's own run seam on the real role service and stamina: the current character's level
// decides, so from level 52 on a start is paid from the stamina in the save, and below it is free.
TEST_F(GameStarterTest, TheCurrentCharactersLevelDecidesWhetherAStartSpendsTheStaminaInTheSave) {
  RunNeighbours::Use(nullptr);
  seen = nullptr;  // the scene stays put
  TheGamesStamina();
  // The user record is there before the start, as after a launch: made by the start's first
  // statistics event instead, its first run would fill the stamina in the middle of the count.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  Step(10);  // its first-run check runs a moment after it is made
  Statistics()->SetMaxTravel(10);
  RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  const int before = role->level;
  const int use = ZorvGameDataServiceImpl::SharedGameDataService()->GetStrengthData().useCount;
  for (const auto& [level, spent] : {std::pair{52, use}, std::pair{51, 0}, std::pair{60, use}}) {
    SCOPED_TRACE(level);
    role->level = level;
    StaminaService& stamina = *Factory()->GetStaminaService();
    if (stamina.GetCurrentCount() < use) stamina.UseCount(-use);
    const int held = stamina.GetCurrentCount();
    auto* start = engine::GameObject::Create("Start")->AddComponent<UIStartGameCountDown>();
    start->StartGame();
    Step(40);
    EXPECT_EQ(held - stamina.GetCurrentCount(), spent);
    engine::Object::Destroy(start->gameObject());
    Step();
  }
  role->level = before;
}

TEST_F(GameStarterTest, APaidStartCutShortLiftsTheButtonFreeze) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetMaxTravel(10);
  seen->stamina = 100;
  auto* start = engine::GameObject::Create("Start")->AddComponent<UIStartGameCountDown>();
  start->StartGame();
  EXPECT_TRUE(MyButton::isFreeze());
  engine::Object::Destroy(start->gameObject());
  Step(40);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(starts, 0) << "the page that asked is gone";
}

TEST_F(GameStarterTest, GameModesDefaultToTheUiModeAndKeepTheLastOne) {
  GameModeService modes;
  engine::Prefs& prefs = engine::Prefs::Shared();
  prefs.DeleteKey(GameModeService::GAME_MODE_KEY);
  prefs.DeleteKey(GameModeService::LAST_GAME_MODE_KEY);
  EXPECT_EQ(modes.GetCurrentGameMode(), IGameModeService::UI_MODE);
  EXPECT_EQ(prefs.GetInt(GameModeService::GAME_MODE_KEY, 0), 1) << "the default is written back";
  modes.SetCurrentGameMode(IGameModeService::PUSH_MAP_MODE);
  EXPECT_EQ(modes.GetCurrentGameMode(), 16);
  EXPECT_EQ(modes.GetLastGameMode(), 1);
  EXPECT_FALSE(modes.GetIsLastGameModeNotSave());
  modes.SetIstOpushMap(true);
  EXPECT_TRUE(modes.GetIsLastGameModeNotSave());
}

}  // namespace
