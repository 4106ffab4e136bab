#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/ZorvEventService.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "home/settings/SettingZorvGenderPage.h"
#include "home/widgets/GoogleHaoPingWindow.h"
#include "outfits/equipment/ZorvMutipleDetailPageControl.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/Stamina.h"
#include "server/net/GameGate.h"
#include "server/user/ZorvRealNameWindows.h"
#include "shop/HomeUiSpecialSaleWindowController.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "testing/RewardPageKit.h"
#include "testing/WidgetTest.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/WindowBase.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/popups/ZorvEventLimitTipsWindow.h"
#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "engine/widgets/AtlasSprite.h"

namespace {

class PopupOpenerTest : public engine::WidgetTest {
 protected:
  PopupOpenerTest() {
    EXPECT_NE(UiPages::Load(UiPages::kCommonPopup, root->transform()), nullptr);
    Step();
    hub = ZorvCommonPopup::zorvCommonPopupInstance();
  }

  // Lines: the log lines of `level` that contain `fragment`.
  int Lines(engine::LogLevel level, const std::string& fragment) const {
    int found = 0;
    for (const engine::LogLine& line : log.lines()) found += line.level == level && line.text.find(fragment) != std::string::npos;
    return found;
  }

  ZorvCommonPopup* hub = nullptr;
};

template <typename T>
bool Has(engine::GameObject& page) {
  return page.GetComponent<T>() != nullptr;
}

struct BuiltOpener {
  const char* opener;
  std::function<void(ZorvCommonPopup&)> open;
  const char* page;  // the built page's name
  std::function<engine::Transform*(ZorvCommonPopup&)> parent;
  bool (*hasController)(engine::GameObject&);
};

engine::Transform* TheHub(ZorvCommonPopup& hub) { return hub.transform(); }

TEST_F(PopupOpenerTest, EachOpenerBuildsItsPageFromItsTemplateWhereThePageBelongs) {
  ASSERT_NE(hub, nullptr);
  const std::vector<BuiltOpener> openers = {
      {"ShowHaoPingWindows", [](ZorvCommonPopup& h) { h.ShowHaoPingWindows(); }, "HAOPING", TheHub, Has<GoogleHaoPingWindow>},
      {"IniteFangChenmi", [](ZorvCommonPopup& h) { (void)h.IniteFangChenmi(); }, "FangChenMi", TheHub, Has<ZorvFanchengmiWindow>},
      {"ShowGobjYinSiWindow", [](ZorvCommonPopup& h) { h.ShowGobjYinSiWindow(); }, "YinSiWindow",
       [](ZorvCommonPopup& h) { return h.UIPopParent->transform(); }, Has<CommonPopupWindow>},
      {"ShowChangeGender", [](ZorvCommonPopup& h) { h.ShowChangeGender(); }, "ChangeGender", TheHub, Has<SettingZorvGenderPage>},
      {"ShowTotalMutiPleDetailPage", [](ZorvCommonPopup& h) { h.ShowTotalMutiPleDetailPage(nullptr); }, "MutiPleDetail",
       [](ZorvCommonPopup& h) { return h.transform()->parent(); }, Has<ZorvMutipleDetailPageControl>},
      {"ShowRudiravMarketWindow", [](ZorvCommonPopup& h) { h.ShowRudiravMarketWindow(nullptr, nullptr); }, "QuenbyMarket", TheHub,
       Has<HomeUiSpecialSaleWindowController>},
  };
  for (const BuiltOpener& row : openers) {
    SCOPED_TRACE(row.opener);
    row.open(*hub);
    engine::Transform* parent = row.parent(*hub);
    ASSERT_NE(parent, nullptr);
    engine::Transform* page = parent->Find(row.page);
    ASSERT_NE(page, nullptr) << "the page stands under its parent";
    EXPECT_TRUE(row.hasController(*page->gameObject()));
    EXPECT_EQ(Lines(engine::LogLevel::Warning, row.opener), 0) << "its template is in this build";
  }
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "cannot be built"));
}

TEST_F(PopupOpenerTest, TheMinorsNoticesShareOnePageUntilItClosesItself) {
  ASSERT_NE(hub, nullptr);
  hub->ShowLimitTime();
  ZorvFanchengmiWindow* page = hub->IniteFangChenmi();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->gameObject()->activeSelf());
  hub->ShowTimesUp();
  EXPECT_EQ(hub->IniteFangChenmi(), page) << "held by the hub";
  page->CloseWindows();
  Step();
  hub->ShowLeftTimes(5);
  ZorvFanchengmiWindow* next = hub->IniteFangChenmi();
  ASSERT_NE(next, nullptr) << "a closed notice is built again, not a dangling one reused";
  EXPECT_TRUE(next->gameObject()->activeSelf());
  EXPECT_NE(next->LabInfo->text().find("5M"), std::string::npos);
}

TEST_F(PopupOpenerTest, TheGotCurrencyPanelShowsTheCountAndItsConfirmRunsTheCallbackOnce) {
  ASSERT_NE(hub, nullptr);
  int confirmed = 0;
  hub->ShowGetCurrencyPopUp("q000", 50, [&] { ++confirmed; });
  engine::Transform* window = hub->getCoinPanel->transform()->Find("Window");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->gameObject()->activeInHierarchy());
  EXPECT_EQ(window->Find("Count")->gameObject()->GetComponent<engine::Label>()->text(), "50");
  window->Find("Confirm")->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(PopupOpenerTest, TheBuyStaminaPageShowsTheFaceThisDeviceCanUse) {
  ASSERT_NE(hub, nullptr);
  auto part = [&](const char* name) {
    engine::GameObject* made = engine::GameObject::Create(name);
    made->transform()->SetParent(hub->transform(), false);
    made->SetActive(false);
    return made;
  };
  hub->BuyStrengthPage = part("Strength");
  hub->BuyStrengthPageCanPay = part("CanPay");
  hub->BuyStrengthPageNoPay = part("NoPay");
  auto* window = part("Window")->AddComponent<UiBuyStrengthWindowManager>();
  hub->UiBuyStrengthCommondWindow = window;
  RewardNeighbours::Recorded().clear();

  hub->showBuyStrengthPage();
  const bool canPay = GameGate::sharedInstance()->CanPay();
  EXPECT_TRUE(hub->BuyStrengthPage->activeSelf());
  EXPECT_EQ(hub->BuyStrengthPageCanPay->activeSelf(), canPay);
  EXPECT_EQ(hub->BuyStrengthPageNoPay->activeSelf(), !canPay);
  EXPECT_TRUE(window->strengthPageShown);
  ASSERT_FALSE(RewardNeighbours::Recorded().empty());
  EXPECT_EQ(RewardNeighbours::Recorded().back().name, "Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times");
  EXPECT_EQ(RewardNeighbours::Recorded().back().args, (std::vector<std::string>{"1", "0", "0"}));
}

TEST_F(PopupOpenerTest, TheRichIconPurchaseGrantsThroughTheRewardPageAndRunsOnlyTheLatestAfterCloseOnce) {
  ASSERT_NE(hub, nullptr);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int coinsBefore = user->GetCoinCount();
  int first = 0;
  int second = 0;
  hub->ShowRichIconBuyWindowsInfoForCoin(nullptr, [&] { ++first; }, false);
  ZorvRichSpecialWindows* window = hub->BuyRichWindows.Get();
  ASSERT_NE(window, nullptr);
  hub->ShowRichIconBuyWindowsInfoForCoin(nullptr, [&] { ++second; }, false);
  EXPECT_EQ(hub->BuyRichWindows.Get(), window) << "one window while it is open";
  EXPECT_TRUE(window->gameObject()->activeSelf());
  EXPECT_TRUE(window->GobjHidePanel->activeSelf()) << "away from home it dims what is behind";
  EXPECT_EQ(window->LabReward1Count->text(), "300");
  EXPECT_EQ(window->LabReward2Count->text(), "3000");

  window->BuyItem();
  Step();
  EXPECT_FALSE(hub->BuyRichWindows) << "bought away from home, the window closes itself";
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  EXPECT_EQ(user->GetCoinCount(), coinsBefore + 3000);
  EXPECT_TRUE(user->GetUserIconIsOwn(ZorvRichSpecialWindows::kRichIcon));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  hub->DoBuyRichCallBackFun();
  EXPECT_EQ(second, 1) << "the after-close action runs once";
}

TEST_F(PopupOpenerTest, AClosedRichWindowIsBuiltAfreshAndAFailedPaymentSaysSo) {
  ASSERT_NE(hub, nullptr);
  int back = 0;
  hub->ShowRichIconBuyWindowsInfoForCoin([&] { ++back; }, nullptr, true);
  engine::Ref<ZorvRichSpecialWindows> shown = hub->BuyRichWindows;
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->GobjHidePanel->activeSelf()) << "at home nothing is dimmed";
  hub->FailBuyCallBack("Fails");
  EXPECT_TRUE(hub->simplePopupContiner->activeSelf()) << "the payment-failed toast";
  hub->CloseRichWindowNotFun();
  Step();
  EXPECT_FALSE(hub->BuyRichWindows);
  EXPECT_FALSE(shown) << "closing destroys it";
  EXPECT_EQ(back, 0) << "the hub's own close is not the player's back button";
  hub->ShowRichIconBuyWindowsInfoForCoin([&] { ++back; }, nullptr, true);
  ASSERT_TRUE(hub->BuyRichWindows);
  hub->BuyRichWindows->CloseTempConfirmBuyWindows();
  EXPECT_EQ(back, 1);
}

TEST_F(PopupOpenerTest, TheEventCapsWarningShowsBothCapsAndItsConfirmStartsTheRunOfThatEvent) {
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->EventTipsWindows);
  engine::GameObject* holder = hub->EventTipsWindows->transform()->parent()->gameObject();
  EXPECT_FALSE(holder->activeSelf()) << "prepared hidden when the hub starts";
  auto* window = hub->EventTipsWindows->GetComponent<ZorvEventLimitTipsWindow>();
  ASSERT_NE(window, nullptr);
  ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
  struct Case {
    std::string rankType;
    std::string infoSprite;
    bool percentShown;
  };
  for (const Case& c : {Case{"0", "Player_Icon_Jiacheng_big", true},
                        Case{"105", tasks != nullptr ? tasks->GetTaskIconByType("105") : "", false}}) {
    SCOPED_TRACE(c.rankType);
    ZorvEventInfo event;
    event.id = 903;
    event.rank_type = c.rankType;
    event.limit_addscroe = 150;
    event.limit_atk = 12;
    int started = -1;
    int backs = 0;
    hub->showtEventLimitTips(event, [&](int id) { started = id; }, [&] { ++backs; });
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(window->gameObject()->activeInHierarchy());
    EXPECT_EQ(window->LabInfo->text(), "150");
    EXPECT_EQ(window->LabInfo2->text(), "12");
    EXPECT_EQ(window->SprInfo->spriteName(), c.infoSprite);
    EXPECT_EQ(window->SprInfo2Icon->spriteName(), "Player_wuqi_pinjie_Bai");
    EXPECT_EQ(window->SprBaifenHao->gameObject()->activeSelf(), c.percentShown);
    window->transform()->Find("Confirm")->gameObject()->GetComponent<MyButton>()->SendMessage();
    EXPECT_EQ(started, 903);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_EQ(backs, 0);
  }
}

// An opener of a page this build does not have: `closed` is the callback that stands for the
// page's closing, `other` every other one.
struct MissingPage {
  const char* opener;
  std::function<void(ZorvCommonPopup&, std::function<void()> closed, std::function<void()> other)> open;
};

TEST_F(PopupOpenerTest, OpenersWithoutTheirPageAnswerAsClosedAndSaySoOnce) {
  ASSERT_NE(hub, nullptr);
  const std::vector<MissingPage> openers = {
      {"ShowEventRewardPageWithRankPrize",
       [](ZorvCommonPopup& h, auto closed, auto) { h.ShowEventRewardPageWithRankPrize({}, 3, "rank", closed); }},
      {"ShowBuyTicksWindows", [](ZorvCommonPopup& h, auto closed, auto other) { h.ShowBuyTicksWindows(901, other, closed); }},
      {"ShowDailyCoffee", [](ZorvCommonPopup& h, auto closed, auto other) { h.ShowDailyCoffee(closed, other, other, 7, true); }},
      {"ShowIOSDingYueWindow",
       [](ZorvCommonPopup& h, auto closed, auto other) { h.ShowIOSDingYueWindow(true, closed, other, [other](std::string) { other(); }); }},
      {"ShowBoWuGuangPage", [](ZorvCommonPopup& h, auto closed, auto) { h.ShowBoWuGuangPage(closed); }},
      {"ShowHuiZhangChange", [](ZorvCommonPopup& h, auto closed, auto) { h.ShowHuiZhangChange(closed); }},
      {"ShowBuySeasonPassWindow", [](ZorvCommonPopup& h, auto closed, auto other) { h.ShowBuySeasonPassWindow(other, closed); }},
  };
  const int childrenBefore = hub->transform()->childCount();
  for (const MissingPage& row : openers) {
    SCOPED_TRACE(row.opener);
    int closed = 0;
    int other = 0;
    row.open(*hub, [&] { ++closed; }, [&] { ++other; });
    row.open(*hub, [&] { ++closed; }, [&] { ++other; });
    EXPECT_EQ(closed, 2) << "each opening answers at once";
    EXPECT_EQ(other, 0) << "nothing was bought, refreshed or failed";
    EXPECT_EQ(Lines(engine::LogLevel::Warning, std::string(row.opener) + " opens a page"), 1);
  }
  // A page of no component whose template is missing answers the same way and builds nothing.
  hub->ShowBuDanTips();
  hub->ShowNotificationPop();
  hub->HideNotificationPop();
  hub->ShowFBPop();
  EXPECT_EQ(hub->transform()->childCount(), childrenBefore);
  EXPECT_EQ(Lines(engine::LogLevel::Warning, "ShowBuDanTips opens a page"), 1);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
