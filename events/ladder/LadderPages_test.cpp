#include "events/ladder/LadderPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/AnalyticsSink.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "events/GameLevelModeStatisticsServiceImpl.h"
#include "events/ladder/DarkJoinTimes.h"
#include "events/ladder/LadderCells.h"
#include "events/ladder/LadderRows.h"
#include "testing/PopupHubTest.h"
#include "testing/SaveInFolder.h"
#include "testing/StatisticsTransport.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

using Quillon::PlayerPrefs;
using State = TiaoZhanZhuangTai;

GameStatisticsService* LadderStats() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

// The shipped ladders on a fresh save, with the popup hub for the toasts.
class LadderPageTest : public PopupHubTest {
 protected:
  LadderPageTest() {
    engine::testing::UseSaveIn(folder);
    LadderStats()->SetMaxTravel(0);
    modes = GameLevelModeStatisticsServiceImpl::SharedGameStatisticsService();
    FlurryStatisticsGame::ResetForTesting();
    AnalyticsSink::Clear();
  }
  ~LadderPageTest() override {
    for (engine::GameObject* page : pages) {
      if (page != nullptr) engine::Object::DestroyImmediate(page);
    }
    MyButton::SetIsFreeze(false);
    GameGate::sharedInstance()->_CurResolution = ResolutionType::iphone;
    FlurryStatisticsGame::ResetForTesting();
    PlayerPrefs::ResetForTesting();
  }

  // The statistics events sent since the last Clear, in order; Sent, IndexOf: one of them.
  void Clear() {
    transport->posts.clear();
    AnalyticsSink::Clear();
  }
  bool Sent(std::string_view name) const { return IndexOf(name) >= 0; }
  int IndexOf(std::string_view name) const {
    const std::vector<std::string> names = transport->Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
  bool Attributed(std::string_view token) const {
    for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
      if (call.sink == "SDKADJust" && !call.args.empty() && call.args[0] == token) return true;
    }
    return false;
  }

  template <class Page>
  Page* Open(std::string_view path, std::string_view message, int level) {
    engine::GameObject* built = UiPages::Load(path, root->transform());
    if (built == nullptr) return nullptr;
    pages.push_back(built);
    Step();
    built->SendMessage(std::string(message), level);
    return built->GetComponent<Page>();
  }
  ZorvDarkPageContral* OpenDark() { return Open<ZorvDarkPageContral>("UI/EN_CN/EN/DarkPage_NeiGou", "ResetDarkList", modes->GetcurDarkModeLevel()); }
  ZorvGoldCityPageContral* OpenGold() {
    return Open<ZorvGoldCityPageContral>("UI/EN_CN/EN/Golden_city", "ResetGoldCityList", modes->GetcurGoldCityModeLevel());
  }
  static engine::GameObject* Row(engine::GameObject* list, int index) { return list->transform()->GetChild(index)->gameObject(); }
  std::string Toast() const {
    return hub->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text();
  }
  static void Request(const LadderMode& mode, int level) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, mode.StartName(), LadderMode::StartData(level));
  }

  engine::testing::TempFolder folder;
  GameLevelModeStatisticsServiceImpl* modes = nullptr;
  std::vector<engine::GameObject*> pages;
  InstalledStatisticsTransport transport;
};

TEST_F(LadderPageTest, TheHeaderTellsTheLevelOrTheTravelStillToReach) {
  const LadderMode& dark = LadderMode::Dark();
  struct Case {
    int level, best;
    const char *number, *travel, *name;
    bool fight, unlock, max;
  };
  const Case cases[] = {
      {0, 4, "00", "", "", true, false, false},
      {37, 5, "", "12", "???", false, true, false},
      {28, 3, "", "09", "DarkTravelName6", false, true, false},
      {39, 12, "39", "", "", false, false, true},
      {100, 12, "--", "", "", false, false, true},
  };
  for (const Case& c : cases) {
    const LadderHeader header = LadderHeaderFor(dark, c.level, c.best);
    EXPECT_EQ(header.levelNumber, c.number) << c.level;
    EXPECT_EQ(header.unlockTravel, c.travel) << c.level;
    EXPECT_EQ(header.levelName, std::string(c.name).empty() ? "" : c.name == std::string("???") ? "???" : LadderText(c.name)) << c.level;
    EXPECT_EQ(header.showFight, c.fight) << c.level;
    EXPECT_EQ(header.showTravelUnlock, c.unlock) << c.level;
    EXPECT_EQ(header.showMaxButton, c.max) << c.level;
  }
  EXPECT_EQ(LadderHeaderFor(LadderMode::Gold(), 13, 0).levelName, "???") << "the gold city's last travel is 6";
  EXPECT_EQ(LadderHeaderFor(LadderMode::Gold(), 7, 0).levelName, LadderText("LightTravelName3"));

  const LadderMode& gold = LadderMode::Gold();
  EXPECT_EQ(LadderOpenY(dark, 0, 230, ResolutionType::iphone), -200);
  EXPECT_EQ(LadderOpenY(dark, 0, 230, ResolutionType::iPX), -280);
  EXPECT_EQ(LadderOpenY(dark, 0, 230, ResolutionType::SBSamsun), -383);
  EXPECT_EQ(LadderOpenY(gold, 0, 230, ResolutionType::Gpad), -182);
  EXPECT_EQ(LadderOpenY(gold, 0, 230, ResolutionType::Samsun), -262);
  EXPECT_EQ(LadderOpenY(gold, 0, 230, ResolutionType::SonyXperia1), -361);
  EXPECT_EQ(LadderOpenY(dark, 3, 231, ResolutionType::iphone), -(3 * 231) - 115);
}

TEST_F(LadderPageTest, TheDarkPageOpensWithItsRowsGuideAndJoins) {
  GameGate::sharedInstance()->isSetFenBianLv = true;
  GameGate::sharedInstance()->_CurResolution = ResolutionType::SBSamsun;
  ZorvDarkPageContral* page = OpenDark();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->normal, (engine::Vector4{0, 0.088f, 1, 0.823f})) << "an SBSamsun keeps the default rectangle";
  EXPECT_EQ(page->openY, -383);

  // Rows: the special row alone, the numbered rows from travel 4, the last travel's name hidden.
  engine::GameObject* list = page->GobjList.Get();
  ASSERT_EQ(list->transform()->childCount(), 10);
  auto* special = Row(list, 0)->GetComponent<ZorvTiaoZhanArenItem>();
  EXPECT_FALSE(special->GobjNorRewardList->activeSelf());
  EXPECT_TRUE(special->GobjWeapon->activeSelf()) << "level 0's big reward is a weapon";
  auto* first = Row(list, 1)->GetComponent<ZorvTiaoZhanArenItem>();
  EXPECT_EQ(first->LabTravelName->text(), LadderText("DarkTravelName1"));
  EXPECT_EQ(Row(list, 9)->GetComponent<ZorvTiaoZhanArenItem>()->LabTravelName->text(), "???");
  auto* cell = first->GobjNorRewardList->transform()->GetChild(0)->gameObject()->GetComponent<ZorvDarkTiaoZhanNormalItem>();
  EXPECT_EQ(cell->LevelIndex, 13);
  EXPECT_TRUE(cell->GobjFeature->activeSelf());
  EXPECT_TRUE(Row(list, 2)->GetComponent<ZorvTiaoZhanArenItem>()->GobjEquipmentAndIcon->activeSelf()) << "travel 5's part";
  EXPECT_EQ(Row(list, 0)->transform()->localPosition().y, -169.0f);
  EXPECT_EQ(Row(list, 2)->transform()->localPosition().y, -169.0f + 2 * 230);

  // The first opening's guide: its close answers only after 11.5 s.
  EXPECT_TRUE(page->GobjGuideTips->activeSelf());
  EXPECT_EQ(page->LabGuidIntro->text(), LadderText("Dark_Guide_intro"));
  auto* ok = page->GobjGuideTips->GetComponentInChildren<MyButton>(true);
  EXPECT_FALSE(ok->enabled());
  Step(112, 0.1f);
  EXPECT_FALSE(ok->enabled());
  Step(5, 0.1f);
  EXPECT_TRUE(ok->enabled());
  EXPECT_TRUE(page->GobjGuideIntro->activeSelf());
  page->CloseGuideTips();
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(10501));
  EXPECT_TRUE(page->GobjDarkTimeInfo->activeSelf()) << "the joins stay in view";
}

// Opened at the first level, each page scrolls to where its special row stands wholly inside the
// list's clip, above the page's start button.
TEST_F(LadderPageTest, EachPageOpensWithItsFirstLevelsRowWhollyInView) {
  const auto rowInView = [](engine::GameObject* scroll, engine::GameObject* list, float openY) {
    const engine::Vector4 clip = scroll->GetComponent<engine::Panel>()->baseClipRegion();
    const float centre = openY + list->transform()->localPosition().y + list->transform()->GetChild(0)->localPosition().y;
    constexpr float kHalfRow = 105;
    EXPECT_LE(centre + kHalfRow, clip.y + clip.w / 2);
    EXPECT_GE(centre - kHalfRow, clip.y - clip.w / 2);
  };
  GameGate::sharedInstance()->isSetFenBianLv = true;
  GameGate::sharedInstance()->_CurResolution = ResolutionType::iphone;
  ZorvDarkPageContral* dark = OpenDark();
  ASSERT_NE(dark, nullptr);
  {
    SCOPED_TRACE("dark");
    rowInView(dark->GobjscrollViewClose.Get(), dark->GobjList.Get(), float(dark->openY));
  }
  ZorvGoldCityPageContral* gold = OpenGold();
  ASSERT_NE(gold, nullptr);
  SCOPED_TRACE("gold city");
  rowInView(gold->GobjscrollViewClose.Get(), gold->GobjList.Get(), float(gold->openY));
}

TEST_F(LadderPageTest, ADarkStartSpendsItsJoinsOnceAndATooFarLevelToastsItsOwnTravel) {
  LadderStats()->SetMaxTravel(5);
  ZorvDarkPageContral* page = OpenDark();
  ASSERT_NE(page, nullptr);
  // Level 37 needs travel 12; the toast names it, whatever the current level.
  Request(LadderMode::Dark(), 37);
  EXPECT_NE(Toast().find("12"), std::string::npos) << Toast();
  EXPECT_FALSE(modes->GetisDarkMode());

  const int before = DarkJoins::Count();
  ASSERT_GE(before, DarkJoins::Record().JoinUseTimes);
  Clear();
  Request(LadderMode::Dark(), 13);
  EXPECT_TRUE(modes->GetisDarkMode());
  EXPECT_EQ(modes->GetDarkModeIndex(), 13);
  EXPECT_EQ(DarkJoins::Count(), before - DarkJoins::Record().JoinUseTimes);
  EXPECT_EQ(modes->GetDarkModeLevelStartTimes(13), 1) << "the run starter counted the start";
  EXPECT_TRUE(Sent("ClickButton_LevelMode_startDetail13"));

  // Short of joins: the buy-times window opens and nothing starts; its confirm starts once.
  while (DarkJoins::Spend()) {
  }
  modes->SetisDarkMode(false);
  page->RealStartDarkMode(13);
  EXPECT_FALSE(modes->GetisDarkMode());
  auto* window = hub->gameObject()->GetComponentInChildren<ZorvBuyDarkCiShuWindow>(true);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->gameObject()->activeInHierarchy());
  LadderStats()->GetDarkCanJoinTimesByWatchAD();
  window->OnClickComfir();
  window->OnClickComfir();
  EXPECT_TRUE(MyButton::isFreeze()) << "the delayed start freezes every button";
  Step(40, 0.02f);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_TRUE(modes->GetisDarkMode());
  EXPECT_EQ(modes->GetDarkModeLevelStartTimes(13), 2);
}

TEST_F(LadderPageTest, CellsClaimOnlyACompletedLevelOnceAndSkipFromTheFrontier) {
  LadderStats()->SetMaxTravel(12);
  ZorvDarkPageContral* page = OpenDark();
  ASSERT_NE(page, nullptr);
  engine::GameObject* list = page->GobjList.Get();
  auto* row = Row(list, 1)->GetComponent<ZorvTiaoZhanArenItem>();  // travel 4: levels 13, 14 and big 15
  auto* coins = row->GobjNorRewardList->transform()->GetChild(0)->gameObject()->GetComponent<ZorvDarkTiaoZhanNormalItem>();
  ASSERT_EQ(coins->LevelIndex, 13);

  struct Case {
    State state;
    bool claims;
  };
  // Completing 1..12 moves the frontier to 13; 13 is then open, not completed.
  for (int level = 1; level <= 12; ++level) modes->SetDarkModeLevelisCompelet(level);
  Clear();
  coins->GetReward();
  EXPECT_FALSE(modes->GetDarkModeRewardisGet(13)) << "an open level claims nothing";
  modes->SetDarkModeLevelisCompelet(13);
  ASSERT_EQ(modes->GetTiaoZhanZhuangTai(13), State::COMPLETED);
  coins->GetReward();
  coins->GetReward();
  EXPECT_TRUE(modes->GetDarkModeRewardisGet(13));
  int coinEvents = 0;
  for (const std::string& name : transport->Names()) coinEvents += name == "Coin_Get_Way_DarkReward";
  EXPECT_EQ(coinEvents, 1) << "a double tap grants once";

  // The big cell claims without reporting an advert; a weapon reward reports the weapon.
  modes->SetDarkModeLevelisCompelet(14);
  modes->SetDarkModeLevelisCompelet(15);
  auto* big = row->GobjEquipmentAndIcon->GetComponentInChildren<ZorvDarkTiaoZhanBigRewardItem>(true);
  ASSERT_EQ(big->LevelNum, 15);
  Clear();
  big->GetReward();
  EXPECT_TRUE(modes->GetDarkModeRewardisGet(15));
  EXPECT_FALSE(Sent("WatchAD_GetDarkModeReward"));
  EXPECT_FALSE(row->GobjCompleteBiaoZhi->activeSelf()) << "the big reward claimed, small reward 14 not";
  modes->SetDarkModeRewardisGet(14);
  big->GetRewardCallBack();
  EXPECT_TRUE(row->GobjCompleteBiaoZhi->activeSelf()) << "every reward of travel 4 claimed";

  // The claim's statistics by reward code.
  Clear();
  LadderMode::Dark().ReportClaim({"q000", 500}, 3, true);
  EXPECT_TRUE(Sent("Coin_Get_Way_DarkReward"));
  Clear();
  LadderMode::Dark().ReportClaim({"w12", 1}, 3, true);
  EXPECT_FALSE(Sent("Coin_Get_Way_DarkReward"));
  EXPECT_FALSE(Sent("Diamond_Get_Way_DarkReward"));

  // Skip: only the frontier level started twice shows it; a skip moves the frontier and hides it.
  modes->SetDarkModeLevelStartTimes(16);
  modes->SetDarkModeLevelStartTimes(16);
  ASSERT_EQ(modes->GetDarkModeUnlcokIndex(), 16);
  auto* next = Row(list, 2)->GetComponent<ZorvTiaoZhanArenItem>()->GobjNorRewardList->transform()->GetChild(0)->gameObject()
                   ->GetComponent<ZorvDarkTiaoZhanNormalItem>();
  next->RefreshDarkNomalItem(*LadderMode::Dark().Record(16));
  EXPECT_TRUE(next->GobjWatchADSkip->activeSelf());
  next->ClickWatchADUnlockLevel();
  EXPECT_EQ(modes->GetDarkModeUnlcokIndex(), 17);
  EXPECT_FALSE(next->GobjWatchADSkip->activeSelf());
  EXPECT_TRUE(Attributed("dk7skp")) << "the skip's attribution event";
}

TEST_F(LadderPageTest, TheGoldCityCountsBeforeTheStarterAndMarksATooLowTravel) {
  LadderStats()->SetMaxTravel(1);
  ZorvGoldCityPageContral* page = OpenGold();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->GobjGuideTips->activeSelf()) << "no guide on opening";
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(10511));
  EXPECT_EQ(page->openY, -182);
  auto* row = Row(page->GobjList.Get(), 3)->GetComponent<ZorvGoldTiaoZhanArenItem>();
  EXPECT_EQ(row->LabTravelName->text(), LadderText("LightTravelName3"));

  Request(LadderMode::Gold(), 9);  // travel 4
  EXPECT_NE(Toast().find("4"), std::string::npos) << Toast();
  EXPECT_TRUE(page->isUnLockTravelNeedTips());
  EXPECT_TRUE(page->GobjGuideCloseToUpWeapon->activeSelf());
  EXPECT_TRUE(LadderStats()->GetisNeedClickChooseGame());

  Clear();
  Request(LadderMode::Gold(), 3);
  EXPECT_TRUE(modes->GetisGoldCityMode());
  EXPECT_EQ(modes->GetGoldCityModeIndex(), 3);
  EXPECT_TRUE(Sent("ClickButton_GoldCityLevelMode_startDetail3"));
  EXPECT_EQ(modes->GetGoldCityModeLevelStartTimes(3), 1) << "the run starter counted the start";
  // A gold-city cell's unlock tip shows the same mark through its notification.
  page->GobjGuideCloseToUpWeapon->SetActive(false);
  auto* cell = row->GobjNorRewardList->transform()->GetChild(0)->gameObject()->GetComponent<ZorvGoldCityTiaoZhanNormalItem>();
  cell->ShowUnlockLevel();
  EXPECT_TRUE(page->GobjGuideCloseToUpWeapon->activeSelf());
}

}  // namespace
