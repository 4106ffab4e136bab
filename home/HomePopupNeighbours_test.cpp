// The home seams' base forms, as the game runs them, open the scene's popup hub.
#include <gtest/gtest.h>

#include "services/payment/ZorvIosSubscriptionManager.h"

#include <functional>
#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "guide/pages/ZorvGuideTipsPopup.h"
#include "home/hub/HomeNeighbours.h"
#include "home/settings/SettingsNeighbours.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "shop/BuyCoinPanel.h"
#include "shop/ShopPageOpeners.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "testing/WidgetTest.h"
#include "ui/UiPages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// Fixture that runs the three neighbour seams in their base form against a popup hub loaded from
// its template, so a request made to a seam can be checked on the page it opens.
class HomeSeamHubTest : public engine::WidgetTest {
 protected:
  HomeSeamHubTest() {
    HomeNeighbours::Use(nullptr);
    HomeWidgetNeighbours::Use(nullptr);
    // Use returns the settings neighbours that were installed before; they are kept here and
    // handed back in the destructor, so later tests find them again.
    settingsBefore = SettingsNeighbours::Use(nullptr);
    EXPECT_NE(UiPages::Load(UiPages::kCommonPopup, root->transform()), nullptr);
    // One frame runs before the hub's instance is read; the tests assert that it is not null.
    Step();
    hub = ZorvCommonPopup::zorvCommonPopupInstance();
  }
  ~HomeSeamHubTest() override {
    HomeNeighbours::Use(nullptr);
    HomeWidgetNeighbours::Use(nullptr);
    SettingsNeighbours::Use(std::move(settingsBefore));
  }

  // Said: the hub said once that `opener`'s page has no template in this build.
  int Said(const std::string& opener) const {
    int found = 0;
    for (const engine::LogLine& line : log.lines()) {
      // The comparison adds 1 for a matching warning and 0 for any other line, so a result of 0
      // means the opener never reported a missing template.
      found += line.level == engine::LogLevel::Warning && line.text.find(opener + " opens a page") != std::string::npos;
    }
    return found;
  }

  ZorvCommonPopup* hub = nullptr;
  std::unique_ptr<SettingsNeighbours> settingsBefore;
};

TEST_F(HomeSeamHubTest, TheOrderRepairCheckShowsItsNoticeAndTheGuideTipsTheGuidePopup) {
  ASSERT_NE(hub, nullptr);
  HomeNeighbours::Shared().ShowBuDanTips();
  engine::GameObject* notice = nullptr;
  // The notice is not a direct child of the hub's transform, so the search starts at the root and
  // takes in inactive objects too.
  for (engine::Transform* each : hub->transform()->root()->GetComponentsInChildren<engine::Transform>(true)) {
    // rfind with position 0 is a prefix test, so a name with something after "HuaWeiBuDan" also
    // matches.
    if (each->name().rfind("HuaWeiBuDan", 0) == 0) notice = each->gameObject();
  }
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeInHierarchy());
  EXPECT_EQ(Said("ShowBuDanTips"), 0);
  // The guide tips of the home tips and of the settings page open the guide popup.
  HomeWidgetNeighbours::Shared().ShowGuideTipsPopup();
  auto* popup = hub->gameObject()->GetComponentInChildren<ZorvGuideTipsPopup>(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->container->gameObject()->activeSelf());
  // The popup is closed between the two requests; otherwise the next check would pass on the state
  // the first request left behind.
  popup->CloseTheGuideTipsPopup();
  SettingsNeighbours::Get().ShowGuideTipsWindows();
  EXPECT_TRUE(popup->container->gameObject()->activeSelf());
  EXPECT_EQ(Said("ShowGuideTipsPopup"), 0);
  // Each seam records only its own request under its own method name, although both end in the
  // same guide popup.
  EXPECT_EQ(HomeWidgetNeighbours::Shared().opened,
            (std::vector<std::string>{"ShowGuideTipsPopup"}))
      << "the base still records what it was asked";
  EXPECT_EQ(SettingsNeighbours::Get().opened, std::vector<std::string>{"ShowGuideTipsWindows"});
}

TEST_F(HomeSeamHubTest, TheHomeSeamsOpenTheHubsPagesAndTheCoinTipPays) {
  ASSERT_NE(hub, nullptr);
  HomeNeighbours& around = HomeNeighbours::Shared();
  // Counts calls of the close callback; it has to stay 0 while the sale window is open.
  int closed = 0;
  around.ShowRudiravMarketWindow([&] { ++closed; });
  EXPECT_NE(hub->transform()->Find("QuenbyMarket"), nullptr) << "the holiday market's sale window";
  EXPECT_EQ(closed, 0) << "it stays open";

  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  // The balance is read first and compared as a difference, so the test holds for any starting
  // number of coins: 7 more than before.
  const int coins = user->GetCoinCount();
  around.ShowADCoinsTips(7);
  EXPECT_EQ(user->GetCoinCount(), coins + 7) << "the advert-coins tip grants its coins";

  around.ShowSimplePopupCheckNetwork();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ShowSimplePopupCheckNetwork"));

  // Both naming pages are the hub's: the home hub's and the home widgets'.
  around.ShowNewGiveName(false);
  engine::Transform* naming = hub->transform()->Find("ChangeData");
  ASSERT_NE(naming, nullptr);
  // The first naming page is destroyed and a frame is run before the second request, so the later
  // Find can only succeed on a page the widgets' seam opened.
  engine::Object::Destroy(naming->gameObject());
  Step();
  HomeWidgetNeighbours::Shared().ShowNewGiveName(true);
  EXPECT_NE(hub->transform()->Find("ChangeData"), nullptr);

  HomeWidgetNeighbours::Shared().OpenURL("https://example.invalid/zorv");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Open URL: https://example.invalid/zorv")) << "handed to the platform";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(HomeSeamHubTest, TheSettingsSeamOpensTheHubsPurchaseWindows) {
  ASSERT_NE(hub, nullptr);
  SettingsNeighbours& around = SettingsNeighbours::Get();
  int done = 0;
  // Showing the panel must not report a result: the callback may run only after the player has
  // decided, so the counter stays 0.
  around.ShowPayPopup(300, 700, [&](bool) { ++done; }, 111);
  EXPECT_NE(hub->GetComponentInChildren<BuyCoinPanel>(), nullptr) << "the buy-coins panel, shown";
  EXPECT_EQ(done, 0) << "it waits for the player";

  int paid = 0;
  int failed = 0;
  int back = 0;
  int byCoin = 0;
  // Each of the four callbacks has its own counter, which shows exactly which one a button
  // triggers.
  around.ShowRichIconBuyWindowsInfo(ZorvRichSpecialWindows::kRichIcon, [&] { ++paid; }, [&] { ++failed; }, [&] { ++back; },
                                    [&] { ++byCoin; });
  ASSERT_NE(RichIconWindow(), nullptr);
  EXPECT_TRUE(RichIconWindow()->gameObject()->activeSelf());
  EXPECT_TRUE(RichIconWindow()->GobjHidePanel->activeSelf()) << "away from the home sale";
  RichIconWindow()->CloseTempConfirmBuyWindows();
  EXPECT_EQ(back, 1) << "its back button is the caller's";
  // The counters only ever go up, so a sum of 0 proves that none of the three ran.
  EXPECT_EQ(paid + failed + byCoin, 0);
  // The window is closed here so that the null check after the unknown icon tells whether that
  // request opened a new one.
  hub->Open(pages::kCloseRichIcon, {false, false});

  // Only the back callback is given. The count goes from 1 to 2, so an unknown icon reports back
  // once, logs an error and leaves no window open.
  around.ShowRichIconBuyWindowsInfo("no-such-icon", nullptr, nullptr, [&] { ++back; }, nullptr);
  EXPECT_EQ(back, 2) << "an icon the table does not hold goes back";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no-such-icon"));
  EXPECT_EQ(RichIconWindow(), nullptr);

  int close = 0;
  around.ShowIOSDingYueWindow([&] { ++close; }, [&] { ++paid; }, [&] { ++failed; });
  ZorvIosSubscriptionManager* subscription = engine::Object::FindObjectOfType<ZorvIosSubscriptionManager>();
  ASSERT_NE(subscription, nullptr) << "the subscription page opens as a window";
  EXPECT_EQ(close, 0);
  // Closing the page runs the close callback once, and neither the paid nor the failed one.
  subscription->CloseWindow();
  EXPECT_EQ(close, 1);
  EXPECT_EQ(paid + failed, 0);
}

}  // namespace
