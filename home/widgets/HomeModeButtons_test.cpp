// The shortcut jumps' ranking lock, the mode buttons' looks and lock popups, the shop button's grey.
#include "home/widgets/HomeModeButtons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "services/rewards/RewardNeighbours.h"
#include "home/widgets/HomeUIJump.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "testing/ServerClientFixture.h"
#include "testing/StatisticsTransport.h"

namespace {

// Runs each test on a new service factory and a new record of opened pages and popups, so progress
// made in one test cannot unlock a mode in the next. Widgets write their calls as plain strings
// into around->opened, which the tests compare.
class ModeButtonsTest : public ServerClientFixture {
 protected:
  ModeButtonsTest() {
    ZorvServiceFactory::DestoryServiceFactory();
    // A fresh record of what the widgets open.
    HomeWidgetNeighbours::Use(nullptr);
    // Taken after Use(nullptr), so that it points at the record used during this test and not at
    // an earlier one.
    around = &HomeWidgetNeighbours::Shared();
  }
  // The modes a test opened stay open on the services only: the next test's are new.
  ~ModeButtonsTest() override {
    HomeWidgetNeighbours::Use(nullptr);
    ZorvServiceFactory::DestoryServiceFactory();
  }
  // The modes open as a player opens them: a weapon at the dark mode's level, a run far enough.
  static void OpenDarkMode() {
    // kUnlockDarkModeATK serves as a weapon level here, while the dark button's lock text shows
    // the same number as the attack needed.
    WeaponService* weapons = Factory().GetWeaponService();
    weapons->SetWeaponToOwn(weapons->GetDefaultWeaponId());
    weapons->SetWeaponLevel(weapons->GetDefaultWeaponId(), GameLevelModeStatisticsService::kUnlockDarkModeATK);
  }
  static void OpenGoldCity() { Factory().GetGameStatisticsService()->SetMaxTravel(GameLevelModeStatisticsService::kUnlockGoldCityLessTravl); }
  static ZorvServiceFactory& Factory() { return *ZorvServiceFactory::SharedZorvServiceFactory(); }
  // Expected texts are built from the same language table the widgets read, so a reworded
  // translation does not break a test.
  static std::string Text(std::string_view key) { return Factory().GetZorvGameDataService()->GetLanguage(key); }
  // Children are appended in call order, and that order becomes their index; the shop button test
  // depends on it.
  static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
  }
  HomeWidgetNeighbours* around = nullptr;
};

TEST_F(ModeButtonsTest, ABestScoreOfExactly3000KeepsTheRankingLockedAndItsPopupNames3001) {
  // 3000 is the edge: the ranking is still locked at that score, so the popup names 3000 + 1 =
  // 3001.
  Factory().GetGameStatisticsService()->RefreshHistoryMaxScore(3000);
  HomeUIJump* jump = engine::GameObject::Create("Jump")->AddComponent<HomeUIJump>();
  jump->ShowRank();
  const std::string expected = "ShowSimplePopup " + Text("Rank_UnlockTypeTips_HIGHESTSCORE") + " [00FFFD]3001[FFFFFFFF] - " + Text("UNLOCK");
  // The whole list is compared, so a second popup or a page opened beside it fails the test too.
  ASSERT_EQ(around->opened, std::vector<std::string>{expected});
  // In Arabic the unlock word leads and the title ends the line, but the colour tag stays directly
  // in front of the number.
  EXPECT_EQ(HomeUIJump::RankLockText("H", "U", true), "U - [00FFFD]3001 [FFFFFFFF]H");
}

TEST_F(ModeButtonsTest, TheDarkButtonShowsTheUnlockAttackAndOnlyItsClickMarksTheFirstUse) {
  engine::GameObject* root = engine::GameObject::Create("Dark");
  HomePageQianChong* dark = root->AddComponent<HomePageQianChong>();
  dark->LabUnlock = engine::Ref<engine::Label>(Child(root, "Unlock")->AddComponent<engine::Label>());
  dark->Root = engine::Ref<engine::GameObject>(Child(root, "Root"));
  // Only LabUnlock and Root are set, so ChangeColor has to cope with empty references for the
  // other sprites and labels.
  dark->ChangeColor();
  const std::string attack = std::to_string(GameLevelModeStatisticsService::kUnlockDarkModeATK);
  EXPECT_EQ(dark->LabUnlock->text(), Text("DarkUnlock_BTH_TIPS") + attack + " " + Text("UNLOCK"));
  EXPECT_EQ(HomePageQianChong::PopupLockText(120, "M", "U", true), "U[808080FF]  |  [FFE163FF]120[00F4FFFF]M");

  OpenDarkMode();
  // The mode is started directly before it is clicked, because the click marks guide 10500 and
  // nothing in this test clears it again.
  dark->StartGuanQiaMode();
  EXPECT_FALSE(Factory().GetNewbieGuideService()->IsGuideOccured(10500)) << "the hub's opening is not a first use";
  dark->HomeToQianChong();
  EXPECT_TRUE(Factory().GetNewbieGuideService()->IsGuideOccured(10500));
}

TEST_F(ModeButtonsTest, TheGoldCityTestSwitchDrawsItUnlockedWhateverTheModeStatisticsSay) {
  // The setter hands back the creators it replaces, which is how the test gets a copy to change.
  // The dereference below needs a set to have been installed before.
  std::optional<ZorvServiceCreators> before = ZorvServiceFactory::SetServiceCreators(std::nullopt);
  ZorvServiceCreators testing = *before;
  testing.isTestFirstGoldCity = [] { return true; };
  ZorvServiceFactory::SetServiceCreators(testing);
  // EXPECT lets the test go on after a failure, so the creators are still put back below; an
  // ASSERT here could leave the switch on for later tests.
  EXPECT_TRUE(HomePageGoldCity::Unlocked());
  ZorvServiceFactory::SetServiceCreators(before);
  // The progress is the same as before, so the earlier true came from the switch alone.
  EXPECT_FALSE(HomePageGoldCity::Unlocked());
}

// The first unlock and first entry are reported once however often the button is drawn; the
// page, which carries no mode-page component in this build, is shown without a list reset.
TEST_F(ModeButtonsTest, TheGoldCityReportsItsFirstUnlockOnceAndOpensItsPageUnderRoot) {
  InstalledStatisticsTransport transport;
  OpenGoldCity();
  engine::GameObject* root = engine::GameObject::Create("GoldCity");
  HomePageGoldCity* gold = root->AddComponent<HomePageGoldCity>();
  gold->Root = engine::Ref<engine::GameObject>(Child(root, "Root"));
  // Drawing and opening are each done twice; the second call of each pair must add no report.
  gold->ChangeColor();
  gold->ChangeColor();
  gold->StartGoldCityMode();
  gold->StartGoldCityMode();
  std::vector<std::string> reported;
  // Other events may be reported along the way, so only names with the first-time prefix are kept.
  for (const std::string& name : transport->Names()) {
    if (name.starts_with("Guide_FirstTime")) reported.push_back(name);
  }
  // The names must match the reported strings letter for letter, and the order shows that the
  // unlock is reported before the entry.
  EXPECT_EQ(reported, (std::vector<std::string>{"Guide_FirstTimeUnlockGoldCity", "Guide_FirstTimeEnterGodlCityPage"}));
  engine::Transform* page = gold->Root->transform()->Find("GoldCityPage");
  // ASSERT stops the test here, since the next line uses the pointer.
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->gameObject()->activeSelf());
  for (const std::string& call : around->opened) EXPECT_EQ(call.find("ResetGoldCityList"), std::string::npos) << call;
}

// The mystery shop follows the default character's level as it is now.
TEST_F(ModeButtonsTest, TheMysteryShopOpensFromTheDefaultCharactersSecondLevel) {
  HomeUIJump* jump = engine::GameObject::Create("Jump")->AddComponent<HomeUIJump>();
  Factory().GetZorvRoleService()->GetDefaultCharacter()->level = 1;
  jump->HomeToMisteryShop();
  ASSERT_EQ(around->opened, std::vector<std::string>{"ShowSimplePopup UNLOCK AT GIRL Lv.2"});
  // The character is already set after the refused click at level 1, not only once the shop opens.
  EXPECT_EQ(HomeUIJump::roleDetailData(), Factory().GetZorvRoleService()->GetDefaultCharacter());
  Factory().GetZorvRoleService()->GetDefaultCharacter()->level = 2;
  jump->HomeToMisteryShop();
  // The one entry is the popup from the first click, so the second click added nothing.
  EXPECT_EQ(around->opened.size(), 1u) << "no lock popup at level 2";
}

TEST_F(ModeButtonsTest, TheShopButtonIsGreyAtLevelOneAndDrawnNormallyWhenEnabledAfterALevelUp) {
  engine::GameObject* root = engine::GameObject::Create("Shop");
  // The order fixes the indexes: Bg 0, Separator 1, Label 2, Icon 3. The button's references are
  // not set by the test, so it has to find its parts among these children.
  for (const char* name : {"Bg", "Separator", "Label", "Icon"}) Child(root, name);
  root->transform()->GetChild(1)->gameObject()->AddComponent<engine::AtlasSprite>();
  root->transform()->GetChild(2)->gameObject()->AddComponent<engine::Label>();
  engine::AtlasSprite* icon = root->transform()->GetChild(3)->gameObject()->AddComponent<engine::AtlasSprite>();
  // Added only after the children carry their sprites and label, so that they are there to be
  // found.
  HomePageRimeShopButton* button = root->AddComponent<HomePageRimeShopButton>();
  button->Start();
  // No level is set first, so this relies on a new default character being below level 2. The grey
  // changes the colour channels only; alpha stays 255.
  EXPECT_EQ(icon->color().ToColor32(), (engine::Color32{107, 107, 107, 255}));
  Factory().GetZorvRoleService()->GetDefaultCharacter()->level = 2;
  button->OnEnable();
  EXPECT_EQ(icon->color().ToColor32(), (engine::Color32{255, 255, 255, 255}));
}

}  // namespace
