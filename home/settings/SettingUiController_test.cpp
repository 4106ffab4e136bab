/*
 * Drives the settings page through the engine: a notification opens it, its public handlers are
 * called, and the checks read the resulting widgets, stored flags and recorded outside calls. The
 * tests share one fixture, which wipes the preferences and drops the old services, so no test
 * starts from another's save. Open has to come before anything is read from the page, because the
 * page is fetched from the manager after the show notification and a Step. Requests that leave the
 * page land in a swapped-in neighbours object, which tests read back or replace with their own.
 */
#include "home/settings/SettingUiController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "core/ui/GameGateFonts.h"
#include "engine/widgets/Label.h"
#include "home/GameDataLocalImpl.h"
#include "home/HomeLinks.h"
#include "home/settings/SDKAIHelp.h"
#include "home/settings/SettingUIManager.h"
#include "home/settings/SettingUiToolBtnItem.h"
#include "home/settings/SettingZorvGenderPage.h"
#include "home/settings/VwDialogs4ShouGanControl.h"
#include "engine/widgets/AtlasSprite.h"
#include "home/settings/SettingsNeighbours.h"
#include "core/SecretKeyFactory.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

using Quillon::PlayerPrefs;

// SettingsPageTest: a fresh save, the popup hub and the home's "SettingUIManager", with the
// settings neighbours recording what the page asks of subsystems still to come.
class SettingsPageTest : public engine::EngineTest {
 protected:
  // The order matters: preferences are wiped and the old service factory destroyed before anything
  // here asks for a service, so services start from the empty save. The neighbours are swapped in
  // before the manager exists, and the closing Step lets the manager settle before a test posts to
  // it.
  SettingsPageTest() {
    PlayerPrefs::DeleteAll();
    ZorvServiceFactory::DestoryServiceFactory();
    auto recorded = std::make_unique<SettingsNeighbours>();
    around = recorded.get();
    previous = SettingsNeighbours::Use(std::move(recorded));
    UiPages::Load(UiPages::kCommonPopup, nullptr);
    manager = engine::GameObject::Create("SettingUIManager")->AddComponent<SettingUIManager>();
    Step();
  }
  ~SettingsPageTest() override { SettingsNeighbours::Use(std::move(previous)); }

  SettingUiController* Open() {
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_SETTING_UI_SHOW);
    Step();
    return manager->_settingUiController.Get();
  }
  static std::string L(std::string_view key) {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
  }
  // Reads the label on the first child of the hub's popup container. The placeholder text makes a
  // missing hub show up as a failed comparison rather than a null dereference.
  static std::string Toast() {
    ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
    if (hub == nullptr || !hub->simplePopupContiner) return "(no popup hub)";
    return hub->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text();
  }
  static ZorvUserInfoServiceImpl* User() { return ZorvUserInfoServiceImpl::SharedZorvUserInfoService(); }

  // Not owned: the recorder belongs to SettingsNeighbours while it is installed, so this pointer
  // is good only until its owner lets it go.
  SettingsNeighbours* around = nullptr;
  std::unique_ptr<SettingsNeighbours> previous;
  SettingUIManager* manager = nullptr;
};

TEST_F(SettingsPageTest, TheToolGridComesFromTheTableThreeARowAndTheFixedBlockSitsUnderIt) {
  SettingUiController* page = Open();
  ASSERT_NE(page, nullptr);
  const std::vector<ToolBtnItem>& rows = page->ToolButtonList();
  // This channel's build has no follow-us button although the table has its row.
  for (const ToolBtnItem& row : rows) EXPECT_NE(row.GameObjName, "Followus");
  ASSERT_EQ(rows.size(), 10u);
  engine::Transform* grid = page->ToolButtonParent->transform();
  ASSERT_EQ(grid->childCount(), 10);
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* item = grid->GetChild(i)->gameObject();
    EXPECT_EQ(item->name(), rows[i].GameObjName);
    // Columns are 205 apart and rows 70 down: item 4 is column 1 of row 1, at (205, -70), and item
    // 9 starts the fourth row at (0, -210).
    EXPECT_EQ(item->transform()->localPosition(), (engine::Vector3{static_cast<float>(i % 3 * 205), static_cast<float>(i / 3 * -70), 0.0f}));
    // Every row names one of the page's own handlers.
    EXPECT_EQ(item->GetComponent<MyButton>()->onClickName, rows[i].OnClickName);
    EXPECT_TRUE(SettingUiController::HasHandler(rows[i].OnClickName)) << rows[i].OnClickName;
  }
  // Ten items need four rows, the last at 3 * -70 = -210, and the fixed block takes that same y
  // while the other block stays at 0.
  EXPECT_EQ(page->GobjSetbutton->transform()->localPosition().y, -210.0f);
  EXPECT_EQ(page->GobjToolbutton->transform()->localPosition().y, 0.0f);

  // Closing destroys the page with everything opened under it; the next show builds a new one.
  page->ShowShouGanWindow();
  // A Ref held across the close turns false once its object is destroyed, which is how the window
  // is seen to go with the page.
  engine::Ref<VwDialogs4ShouGanControl> sensitivity = page->ShowGanWindow;
  ASSERT_TRUE(sensitivity);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_SETTING_UI_HIDE);
  Step();
  EXPECT_FALSE(sensitivity);
  EXPECT_FALSE(manager->SettingUI);
}

// The expected y is that of the last occupied row, (count - 1) / 3 * -70 in whole numbers: 6
// buttons give 1 * -70 = -70 and 7 give 2 * -70 = -140. An empty list is its own case, at -95.
TEST_F(SettingsPageTest, TheFixedBlockFollowsTheLastRowAndSizesFollowTheLanguage) {
  struct Case {
    int rows;
    float y;
  };
  for (const Case& c : {Case{0, -95}, Case{3, 0}, Case{4, -70}, Case{6, -70}, Case{7, -140}}) {
    EXPECT_EQ(SettingUiController::ToolBlockY(c.rows, 3, -70), c.y) << c.rows << " rows";
  }
  ToolBtnItem row;
  row.FontSize_En = 26;
  row.FontSize_AR = 30;
  row.FontSize_CnT = 28;
  EXPECT_EQ(SettingUiToolBtnItem::GetFontSize(row, "English"), 26);
  EXPECT_EQ(SettingUiToolBtnItem::GetFontSize(row, "Arabic"), 30);
  EXPECT_EQ(SettingUiToolBtnItem::GetFontSize(row, "ChineseTraditional"), 28);
  EXPECT_EQ(SettingUiToolBtnItem::GetFontSize(row, "Italian"), 27);
}

TEST_F(SettingsPageTest, ARowNamingNoHandlerKeepsAnInertButton) {
  SettingUiController* page = Open();
  // Child 0 was already filled from the table with a known handler, so the empty name checked
  // below shows that InitItem removes an old handler and does not merely refuse the new one.
  auto* item = page->ToolButtonParent->transform()->GetChild(0)->gameObject()->GetComponent<SettingUiToolBtnItem>();
  ToolBtnItem row;
  row.GameObjName = "Btn_Old";
  row.OnClickName = "OnClickSound";
  item->InitItem(row, page->gameObject());
  EXPECT_TRUE(item->Button->onClickName.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OnClickSound"));
}

TEST_F(SettingsPageTest, TheConfirmationRunsItsActionOnceAndClosingDropsIt) {
  SettingUiController* page = Open();
  int runs = 0;
  page->ShowWarningWindow("a", "b", [&runs] { ++runs; }, "");
  EXPECT_TRUE(page->GobjWarningWindow->activeSelf());
  page->ConfirmWarningWindow();
  page->ConfirmWarningWindow();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(page->GobjWarningWindow->activeSelf());
  page->ShowWarningWindow("a", "b", [&runs] { ++runs; }, "Arabic");
  EXPECT_EQ(page->LabWarningTips1->font(), GameGateFonts::Shared().commNormalAR);
  // Closing must forget the pending action, or the confirm that follows would raise the count to
  // 2.
  page->CloseWarningWindow();
  page->ConfirmWarningWindow();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(page->LabWarningTips1->text().empty());
}

TEST_F(SettingsPageTest, TheHeaderShowsTheDecodedNicknameAndAForeignIconFallsBackToTheFirst) {
  // The stored nickname is encoded and carries a line break, which the header drops: Ze, break, d
  // becomes Zed. The record is set before Open because the page fills its header when shown.
  User()->SetZorvUserInfo(R"({"nickName":")" + SecretKeyFactory::DESEnCode("Ze\nd") + R"(","picString":"icon_x"})");
  SettingUiController* page = Open();
  EXPECT_EQ(page->LabUserNickName->text(), "Zed");
  const std::string first = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICON().front().ICONName;
  EXPECT_EQ(page->SprUserIcon->spriteName(), first);
  EXPECT_EQ(SettingUiController::GetUserIconName("a101"), "a101");
  // This record has no nickname, so the header falls back to a default name; calling the show
  // method directly refreshes the open page without a new notification.
  User()->SetZorvUserInfo(R"({"picString":"a101"})");
  page->ZorvSettingUIShow();
  EXPECT_EQ(page->LabUserNickName->text(), "Nerith");
  EXPECT_EQ(page->SprUserIcon->spriteName(), "a101");
  EXPECT_EQ(SettingUiController::GetUserIconName("touxiang_moren"), "touxiang_moren");
}

TEST_F(SettingsPageTest, TheNicknameChangesOnceAndAGenderIsChosenOnce) {
  SettingUiController* page = Open();
  // With the change already marked as used, the request must end in a toast and leave the rename
  // window shut.
  User()->SetNickNameIsChange(true);
  page->ChangeNickName();
  EXPECT_EQ(Toast(), L("ZorvCommonPopup_Simptips_Not_ChangeName"));
  EXPECT_FALSE(page->ChangeNickNameWindow->activeSelf());

  // A guest is sent to the sign-up first.
  page->ShowChangeGender();
  EXPECT_TRUE(page->SignUpAndLogInPage->activeSelf());
}

TEST_F(SettingsPageTest, TheIconPageLaysOutFourARowAndGreysWhatIsNotOwned) {
  SettingUiController* page = Open();
  page->ChangeUserIcon();
  EXPECT_TRUE(page->UserIconPage->activeSelf());
  EXPECT_TRUE(User()->GetEntryChangeUseIcon());
  const auto& icons = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICON();
  engine::Transform* list = page->UserICONItemList->transform();
  ASSERT_EQ(list->childCount(), static_cast<int>(icons.size()));
  // The first nine: two full rows of four and one in the third, from x -165.
  for (int i = 0; i < 9; ++i) {
    // Four columns 110 apart, starting at -165: icon 5 is column 1 of row 1, at (-55, -110), and
    // icon 8 opens the third row at (-165, -220).
    EXPECT_EQ(list->GetChild(i)->localPosition(),
              (engine::Vector3{static_cast<float>(i % 4 * 110 - 165), static_cast<float>(i / 4 * -110), -10.0f}))
        << i;
  }
  auto colour = [&](int i) { return list->GetChild(i)->gameObject()->GetComponent<engine::AtlasSprite>()->color(); };
  EXPECT_EQ(colour(0), engine::Color::FromColor32({255, 255, 255, 255})) << "a default icon";
  EXPECT_EQ(colour(2), engine::Color::FromColor32({54, 54, 54, 255})) << "a coin icon not bought";
  EXPECT_EQ(page->LabOwnCount->text(), "2 / " + std::to_string(icons.size()));
}

TEST_F(SettingsPageTest, TheCustomerServiceBridgePreparesTheLanguageCodeAndTheNickname) {
  EXPECT_EQ(SDKAIHelp::GetLanguage("Chinese"), "zh_CN");
  EXPECT_EQ(SDKAIHelp::GetLanguage("ChineseSimplified"), "zh_CN");
  EXPECT_EQ(SDKAIHelp::GetLanguage("Svenska"), "sv_SE");
  // A name outside the map comes back unchanged: Svenska is known and gives sv_SE, while Swedish
  // is not and stays Swedish.
  EXPECT_EQ(SDKAIHelp::GetLanguage("Swedish"), "Swedish");
  EXPECT_EQ(SDKAIHelp::GetNickName(), "") << "no record";
  User()->SetZorvUserInfo(R"({"nickName":")" + SecretKeyFactory::DESEnCode("Ru\nnner\n") + R"("})");
  EXPECT_EQ(SDKAIHelp::GetNickName(), "Runner");
  User()->SetZorvUserInfo("not json");
  EXPECT_EQ(SDKAIHelp::GetNickName(), "");
}

TEST_F(SettingsPageTest, TheFollowUsRewardIsPaidOnceOnTheNextPause) {
  struct Pages : SettingsNeighbours {
    // Only the reward page is overridden; it stores the rewards in place of showing them and does
    // not run the action it is handed.
    void ShowRewardPage(const std::vector<ZorvReward>& rewards, Action) override { shown.push_back(rewards); }
    std::vector<std::vector<ZorvReward>> shown;
  };
  auto pages = std::make_unique<Pages>();
  Pages* recorded = pages.get();
  auto before = SettingsNeighbours::Use(std::move(pages));
  SettingUiController* page = Open();
  page->VisitFaceBookPage();
  // Two visits before one pause must still pay a single reward of 100 q001.
  page->VisitFaceBookPage();
  engine::Loop::SetApplicationPaused(true);
  engine::Loop::SetApplicationPaused(false);
  ASSERT_EQ(recorded->shown.size(), 1u);
  EXPECT_EQ(recorded->shown[0], (std::vector<ZorvReward>{{"q001", 100}}));
  // The flag now records the reward: opening the page again pays nothing.
  page->VisitFaceBookPage();
  engine::Loop::SetApplicationPaused(true);
  engine::Loop::SetApplicationPaused(false);
  EXPECT_EQ(recorded->shown.size(), 1u);
  // Puts the fixture's recorder back so that its destructor finds the usual arrangement; recorded
  // dangles from here on.
  SettingsNeighbours::Use(std::move(before));
}

}  // namespace

namespace {

// Each sub-page shows its own title, and the title leaves with it: back on the button page, or
// under a window the page opens over its buttons, no title of an earlier sub-page stays up.
TEST_F(SettingsPageTest, EachSubPageShowsItsOwnTitleAndTheButtonPageNone) {
  SettingUiController* page = Open();
  ASSERT_NE(page, nullptr);
  engine::Label* title = page->WindowTittle->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>();
  // Pairs a page handler with the language key its title must show, so one loop can call each
  // handler through a member pointer on the same page; a title left over from one case would be
  // seen in the next.
  struct Case {
    void (SettingUiController::*open)();
    std::string_view key;
  };
  for (const Case& c : {Case{&SettingUiController::ShowLanguageList, "LANGUAGE"},
                        Case{&SettingUiController::ShowServerListPage, "Server_line"},
                        Case{&SettingUiController::ShowFeedbackList, "Message_Windows_MessageList_FeedBackButton_Name"},
                        Case{&SettingUiController::ClickSignUp, "NewSettingWindowTittle_SignUp"},
                        Case{&SettingUiController::ChangeUserIcon, "ChangeUserIconPage_title"}}) {
    (page->*c.open)();
    EXPECT_TRUE(page->WindowTittle->activeSelf()) << c.key;
    EXPECT_EQ(title->text(), L(c.key));
    page->ReturnToButtonPage();
    EXPECT_FALSE(page->WindowTittle->activeSelf()) << "the button page after " << c.key;
  }
  page->ShowLanguageList();
  page->ReturnToButtonPage();
  page->ShowShouGanWindow();
  EXPECT_FALSE(page->WindowTittle->activeSelf()) << "the sensitivity window shows no sub-page's title";
}

// "Rate us" opens the game's store page through the platform's Open URL.
TEST_F(SettingsPageTest, TheRateButtonOpensTheStorePage) {
  SettingUiController* page = Open();
  ASSERT_NE(page, nullptr);
  engine::Transform* rate = page->ToolButtonParent->transform()->Find("Btn_Rate");
  ASSERT_NE(rate, nullptr);
  // Clicking through the button covers the whole path: the row's handler name, its lookup on the
  // page and the outside call.
  rate->gameObject()->GetComponent<MyButton>()->SendMessage();
  ASSERT_FALSE(around->opened.empty());
  EXPECT_EQ(around->opened.back(), "OpenURL " + HomeLinks::StorePage());
}

TEST_F(SettingsPageTest, ThePrivacyButtonOpensThePopupHubsPrivacyWindow) {
  SettingUiController* page = Open();
  ASSERT_NE(page, nullptr);
  page->ShowYingSiWindows();
  // The recorder notes the request, and the object lookup below then proves that a real window was
  // opened as well.
  EXPECT_EQ(around->opened.back(), "ShowYinSiPopWindowInGame");
  engine::GameObject* notice = engine::GameObject::Find("YinSiWindow");
  ASSERT_NE(notice, nullptr) << "the window opens, not a silent closed answer";
  EXPECT_TRUE(notice->activeInHierarchy());
}

}  // namespace
