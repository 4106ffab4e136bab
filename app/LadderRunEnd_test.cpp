// A ladder run on the composed game, from the home screen's mode button to the run's end: the
// page asks its start as its cells do, the run starter loads the run scene, the heroine dies, the
// settlement's continue leads to the result page with its buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/HomeSceneArrival.h"
#include "app/stages/RecordedRun.h"
#include "core/NotificationCenter.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/platform/PluginBridge.h"
#include "events/ladder/LadderMode.h"
#include "home/widgets/HomeModeButtons.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "player/Player.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "results/settlement/VwDialogs4SettleMent.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/TapOn.h"
#include "ui/controls/MyButton.h"

namespace {

class LadderRunEndTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    previousPlugin_ = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
    ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
    // A returning player whose weapon opens the dark mode and whose travel opens the gold city;
    // she gives up the revive the dialog offers.
    for (int guide : {0, 1, kLevelTaskGuide}) factory->GetNewbieGuideService()->BanGuideOccurrence(guide);
    WeaponService* weapons = factory->GetWeaponService();
    weapons->SetWeaponLevel(weapons->GetDefaultWeaponId(), GameLevelModeStatisticsService::UnlockDarkModeATK);
    factory->GetGameStatisticsService()->SetMaxTravel(GameLevelModeStatisticsService::kUnlockGoldCityLessTravl);
    VwDialogs4BattleRebrith::onOpened = [](VwDialogs4BattleRebrith& dialog) { dialog.Quit(); };
    ASSERT_TRUE(ArriveInTheHomeScene([this](int frames) { Step(frames); }));
    // The home's play button opens the choose-game page that holds the mode buttons.
    engine::GameObject* home = engine::GameObject::Find("UIRoot_Home/HomeUi");
    ASSERT_NE(home, nullptr);
    home->SetActive(true);
    engine::Transform* container = home->transform()->Find("HomeUIManager/container");
    ASSERT_NE(container, nullptr);
    container->gameObject()->SetActive(true);
    Step();
    engine::Transform* play = container->Find("Play");
    MyButton* button = play != nullptr ? play->gameObject()->GetComponent<MyButton>() : nullptr;
    ASSERT_TRUE(button != nullptr && button->target);
    button->SendMessage();
    Step(30);
  }
  void TearDown() override {
    VwDialogs4BattleRebrith::onOpened = nullptr;
    engine::PluginBridge::Use(previousPlugin_);
  }

 public:
  void Play(int frames) { Step(frames); }

 private:
  std::shared_ptr<engine::PluginBridge::Plugin> previousPlugin_;
};

// PlayToTheResult: the page opened by `openFromHome` asks to start its current level, as its
// start button and its cells do; she dies and the settlement's continue leads to the result page.
void PlayToTheResult(LadderRunEndTest& test, const char* page, const LadderMode& mode, const std::function<void()>& openFromHome,
                     bool (GameLevelModeStatisticsService::*inMode)() const) {
  openFromHome();
  test.Play(30);
  ASSERT_NE(engine::GameObject::Find(page), nullptr) << "the mode button opens its page";
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, mode.StartName(), LadderMode::StartData(mode.CurrentLevel()));
  for (int frame = 0; frame < 20 * 60 && Player::sharedPlayer() == nullptr; ++frame) test.Play(1);
  test.Play(5 * 60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr) << "no run scene after the start";
  EXPECT_TRUE((Factory()->GetGameLevelModeStatisticsService()->*inMode)());
  // A trophy chest won on the way: the settlement hands over to the chest page first.
  ASSERT_NE(TemporarySavePointDataManager::OfTheRun(), nullptr);
  TemporarySavePointDataManager::OfTheRun()->GainTrophyTreasureChest("b001");
  heroine->Die(nullptr, false);
  for (int frame = 0; frame < 20 * 60 && !heroine->isInResult; ++frame) test.Play(1);
  ASSERT_TRUE(heroine->isInResult) << "her death never reached the settlement";
  // The settlement's continue hands over to the chest page, whose buttons a tap reaches.
  auto* settlement = engine::Object::FindObjectOfType<VwDialogs4SettleMent>();
  ASSERT_NE(settlement, nullptr);
  for (int frame = 0; frame < 10 * 60 && !settlement->entranceDone(); ++frame) test.Play(1);
  settlement->NomarlGameOver();
  test.Play(30);
  chestPlayingUIManager* chests = chestPlayingUIManager::chestPlayingUIManagerInstance();
  ASSERT_NE(chests, nullptr);
  const auto shownButton = [chests]() -> engine::GameObject* {
    for (std::string_view path : {"OpenButton", "resultInfo/resultInfoContral/ContinueButton"}) {
      engine::GameObject* button = chests->widget(path);
      if (button != nullptr && button->activeInHierarchy()) return button;
    }
    return nullptr;
  };
  int taps = 0;
  for (int frame = 0; frame < 30 * 60 && chestPlayingUIManager::chestPlayingUIManagerInstance() != nullptr &&
                      chests->pageUI() != nullptr;
       ++frame) {
    if (engine::GameObject* button = shownButton(); button != nullptr && !MyButton::isFreeze()) {
      engine::testing::TapOn(button, [&test](int frames) { test.Play(frames); });
      ASSERT_LT(++taps, 10) << "the chest page does not answer its taps";
    }
    test.Play(1);
  }
  EXPECT_GT(taps, 0);
  EXPECT_TRUE(RecordedRun::ThroughTheResultPage()) << "no result page after the chest page";
}

TEST_F(LadderRunEndTest, AGoldCityRunEndsOnTheResultPage) {
  PlayToTheResult(*this, "GoldCityPage", LadderMode::Gold(),
                  [] { engine::Object::FindObjectOfType<HomePageGoldCity>()->HomeToGoldCity(); },
                  &GameLevelModeStatisticsService::GetisGoldCityMode);
}

TEST_F(LadderRunEndTest, ADarkRunEndsOnTheResultPage) {
  PlayToTheResult(*this, "DarkPage", LadderMode::Dark(), [] { engine::Object::FindObjectOfType<HomePageQianChong>()->HomeToQianChong(); },
                  &GameLevelModeStatisticsService::GetisDarkMode);
}

}  // namespace
