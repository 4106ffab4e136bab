/*
 * Drives sale pack widgets loaded from their real templates, with the game's own tables and
 * services. The first fixture checks the pop-up animation and how windows and banners close; the
 * second buys packs under a clock the test controls and checks price, ownership, rotation, coins
 * and callbacks. Taps go through the template's buttons by handler name, so the bindings are
 * tested along with the code.
 */
#include "shop/ZorvMarketSaleItem.h"

#include <gtest/gtest.h>

#include <string>

#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/widgets/Label.h"
#include "shop/ShopPurchaseFixture.h"
#include "testing/RewardPageKit.h"
#include "ui/controls/DaoJishiTool.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetTween.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;

namespace {

// Gives each test its own save folder and new services. The folder is set before the service
// factory is dropped, so services created afterwards start from the empty save, and the static
// button freeze is cleared in case an earlier test left it on.
class SaleItemTest : public engine::EngineTest {
 protected:
  SaleItemTest() {
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
  }
  // The body runs before the folder member is destroyed, so pending writes finish while their
  // folder still exists.
  ~SaleItemTest() override { (void)PlayerPrefs::WaitForPendingWrites(); }
  static ZorvGameDataService* Data() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }
  // Returns null both when the template does not load and when it carries no pack component;
  // callers either skip the row or fail on it.
  static ZorvMarketSaleItem* Make(const ZorvMarketSaleData& row) {
    engine::GameObject* made = UiPages::Load("UI/EN_CN/EN/" + row.PerfeabName, nullptr);
    return made != nullptr ? made->GetComponent<ZorvMarketSaleItem>() : nullptr;
  }
  // Press: the item's control whose button calls `name`.
  static bool Press(ZorvMarketSaleItem* item, const std::string& name) {
    // Sends the message of the first button with that handler name, and returns false if the
    // template has none, so a lost binding fails the test.
    for (MyButton* button : item->gameObject()->GetComponentsInChildren<MyButton>(true)) {
      if (button->onClickName != name) continue;
      button->SendMessage();
      return true;
    }
    return false;
  }

  engine::testing::TempFolder folder;
};

TEST_F(SaleItemTest, EveryPackTemplateBindsItsPopUpWhichRunsOnlyWhenAsked) {
  int templates = 0;
  for (const ZorvMarketSaleData& row : Data()->GetAllMarketSaleData()) {
    ZorvMarketSaleItem* item = Make(row);
    if (item == nullptr) continue;  // some rows' templates are not built as pack items
    SCOPED_TRACE(row.PerfeabName);
    ++templates;
    ASSERT_TRUE(item->TanTanTan) << "the template binds its pop-up";
    engine::Transform* body = item->GobjWindows->transform();
    for (const bool tanTan : {true, false}) {
      // Lets the tween the template starts by itself finish first; otherwise the small scale
      // checked below could come from that run and not from IniteSaleItem.
      Step(60);  // the template's own tween has run out: a pop-up must start it over
      item->IniteSaleItem(row, true, nullptr, nullptr, tanTan, false);
      Step();
      if (tanTan) {
        // One frame after the restart the body is still well below full size, and 30 frames later
        // it has reached 1. With tanTan false it must be at 1 after the first frame.
        EXPECT_LT(body->localScale().x, 0.9f);
        Step(30);
      }
      EXPECT_FLOAT_EQ(body->localScale().x, 1.0f);
      EXPECT_FALSE(item->TanTanTan->enabled());
    }
    engine::Object::Destroy(item->gameObject());
  }
  // Rows without a usable template are skipped above, so this lower bound keeps the test from
  // passing with hardly anything checked.
  EXPECT_GE(templates, 10);
}

TEST_F(SaleItemTest, TheNewcomerAndPandaWindowsCloseThroughTheOpenersCallback) {
  for (const char* id : {"XinShouMaoZhua", "PANDA"}) {
    SCOPED_TRACE(id);
    const ZorvMarketSaleData* row = Data()->FindMarketsaleByID(id);
    ASSERT_NE(row, nullptr) << "the pack has its row";
    ZorvMarketSaleItem* item = Make(*row);
    ASSERT_NE(item, nullptr) << "its template is a pack item";
    int closes = 0;
    item->IniteSaleItem(*row, true, nullptr, nullptr, true, false);
    item->SetCloseWindowCallBack([&] { ++closes; });
    // Passing true also keeps the item marked as a window, which the destruction checked below
    // depends on.
    item->ShowWindows(true);
    EXPECT_FALSE(item->state().product.empty());
    // Taken before the press, because the item pointer must not be used once the window is
    // destroyed; the Ref then reads as empty.
    engine::Ref<engine::GameObject> window(item->gameObject());
    ASSERT_TRUE(Press(item, "CloseTempConfirmBuyWindows")) << "the window has a close control";
    EXPECT_EQ(closes, 1);
    // The destroyed object is checked one frame later, not straight after the press.
    Step();
    EXPECT_FALSE(window) << "a window is destroyed when closed";
  }
  // As a list banner the same control only hides the body.
  ZorvMarketSaleItem* banner = Make(*Data()->FindMarketsaleByID("PANDA"));
  ASSERT_NE(banner, nullptr);
  // ShowWindows is not called here, so isWindow stays false from the fill and closing takes the
  // hiding branch.
  banner->IniteSaleItem(*Data()->FindMarketsaleByID("PANDA"), false, nullptr, nullptr, false, false);
  ASSERT_TRUE(Press(banner, "CloseTempConfirmBuyWindows"));
  Step();
  ASSERT_TRUE(banner->GobjWindows);
  EXPECT_FALSE(banner->GobjWindows->activeSelf());
  engine::Object::Destroy(banner->gameObject());
}

// Serves the tests below, whose fixture does not derive from SaleItemTest; inside that fixture its
// own member of the same name is found first.
bool Press(ZorvMarketSaleItem* item, const std::string& name) {
  for (MyButton* button : item->gameObject()->GetComponentsInChildren<MyButton>(true)) {
    if (button->onClickName != name) continue;
    button->SendMessage();
    return true;
  }
  return false;
}

// ---- buying packs on the game as composed -------------------------------------------------

class SalePackBuyTest : public ShopPurchaseFixture {
 protected:
  // The clock reads the now member on each call, so a test moves time on by assigning to it. The
  // destructor removes the clock, since the function points into this fixture.
  SalePackBuyTest() { engine::DateTime::SetClock([this] { return now.ticks(); }); }
  ~SalePackBuyTest() override { engine::DateTime::SetClock({}); }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  static GameStatisticsService* Stats() { return Factory()->GetGameStatisticsService(); }
  static const ZorvMarketSaleData& Row(const char* id) {
    const ZorvMarketSaleData* row = Factory()->GetZorvGameDataService()->FindMarketsaleByID(id);
    EXPECT_NE(row, nullptr) << id;
    return *row;
  }
  // By default fills a list banner with no pop-up animation and no failure callback, and hands
  // back null when the template has no pack component.
  static ZorvMarketSaleItem* Banner(const char* id, bool window = false, std::function<void()> success = nullptr) {
    engine::GameObject* made = UiPages::Load("UI/EN_CN/EN/" + Row(id).PerfeabName, nullptr);
    ZorvMarketSaleItem* item = made != nullptr ? made->GetComponent<ZorvMarketSaleItem>() : nullptr;
    if (item != nullptr) item->IniteSaleItem(Row(id), window, std::move(success), nullptr, false, false);
    return item;
  }
  // Treats a list that was never stored like an empty one, a difference that AdvanceRotation does
  // make.
  static std::vector<std::string> Pushed() { return Stats()->GetPushLimitSpecailPriceSaleIDS().value_or(std::vector<std::string>{}); }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  void FinishPage() { engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); }); }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(SalePackBuyTest, ThePackShowsItsRewardsAndAnOwnedPackItsOwnedButtonAlsoAsAWindow) {
  ZorvMarketSaleItem* zombie = Banner("Zombie");
  ASSERT_NE(zombie, nullptr);
  EXPECT_TRUE(Shown(zombie->GobjReward1));
  EXPECT_EQ(zombie->LabReward1Count->text(), "x1");
  EXPECT_EQ(zombie->LabReward2Count->text(), "x5000");
  EXPECT_TRUE(Shown(zombie->GobjClickBth));
  ZorvMarketSaleItem* free = Banner("FreeGift");
  EXPECT_FALSE(Shown(free->GobjReward2)) << "\"-1\" names no second reward";

  // Ownership is set before the items are made, because a fill reads it once to pick the button.
  Factory()->GetZorvRoleService()->SetMarketSaleisOwn("PANDA", true);
  for (const bool window : {false, true}) {
    ZorvMarketSaleItem* panda = Banner("PANDA", window);
    ASSERT_NE(panda, nullptr);
    EXPECT_TRUE(Shown(panda->GobjGotBth)) << window;
    EXPECT_FALSE(Shown(panda->GobjClickBth));
    EXPECT_FALSE(Shown(panda->GobjClickBth2));
    EXPECT_EQ(Shown(panda->GobjHidePanel), window);
  }
}

TEST_F(SalePackBuyTest, ALimitedPackSellsItsSpecialPriceWhilePushedAndItsNormalOneOnceItsTimePassed) {
  Stats()->AddPushLimitSpecailPriceSaleIDS("LimitA");
  ZorvMarketSaleItem* pushed = Banner("LimitA");
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(pushed->state().product, "zorv_limit_a_6");
  EXPECT_TRUE(pushed->DaoJishi->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(pushed->GobjYuanjia)) << "the full price shows beside the special one";
  // The first fill of a pushed pack starts its time: 12:00 plus 3600 seconds gives 13:00.
  EXPECT_EQ(Stats()->GetSaleEndTime("LimitA"), now.AddSeconds(3600).ticks());

  // Moves to the exact end, which already counts as passed. The new fill must then switch from the
  // special product to the normal one.
  now = now.AddSeconds(3600);
  ZorvMarketSaleItem* late = Banner("LimitA");
  EXPECT_EQ(late->state().product, "zorv_limit_a_12");
  EXPECT_FALSE(late->DaoJishi->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(late->GobjYuanjia));
  EXPECT_TRUE(Pushed().empty()) << "the expired pack leaves the rotation";

  // Bought at its normal price, the pack is owned and the next one is pushed as today's.
  ASSERT_TRUE(Press(late, "BuyItem"));
  FinishPage();
  EXPECT_TRUE(Factory()->GetZorvRoleService()->GetMarketSaleisOwn("LimitA"));
  EXPECT_EQ(Pushed(), std::vector<std::string>{"LimitB"});
  EXPECT_EQ(Stats()->GetTodayNeedShowLimitSpecailPriceSaleID(), "LimitB");
}

TEST_F(SalePackBuyTest, BuyingTheLastLimitedOfferWrapsToTheFirstUnowned) {
  RoleService* roles = Factory()->GetZorvRoleService();
  // With LimitA and LimitB owned and LimitC bought last, nothing unowned follows, so the search
  // has to wrap past the owned packs to LimitCoin.
  roles->SetMarketSaleisOwn("LimitA", true);
  roles->SetMarketSaleisOwn("LimitB", true);
  Stats()->AddPushLimitSpecailPriceSaleIDS("LimitC");
  ZorvMarketSaleItem* last = Banner("LimitC");
  ASSERT_TRUE(Press(last, "BuyItem"));
  FinishPage();
  EXPECT_EQ(Pushed(), std::vector<std::string>{"LimitCoin"});
}

// A paid pack's rewards are delivered once by the payment; the page only reveals them.
TEST_F(SalePackBuyTest, APaidPackGrantsItsRewardsOnceAndRunsTheOpenersSuccessWhenThePageCloses) {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int coins = user->GetCoinCount();
  int successes = 0;
  ZorvMarketSaleItem* starter = Banner("Starter", false, [&] { ++successes; });
  ASSERT_TRUE(Press(starter, "BuyItem"));
  // The purchase alone must not run the callback; it waits for the reward page to close.
  EXPECT_EQ(successes, 0);
  FinishPage();
  // An exact sum catches a double grant: if the page granted the delivered rewards again, the
  // balance would rise by 6000 and not 3000.
  EXPECT_EQ(user->GetCoinCount(), coins + 3000);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(Shown(starter->GobjGotBth));
}

TEST_F(SalePackBuyTest, AGiftPackageRunsNoSuccessAndAFreePackGoesOnceToPayingPlayersOnly) {
  int successes = 0;
  ZorvMarketSaleItem* zombie = Banner("Zombie", false, [&] { ++successes; });
  ASSERT_TRUE(Press(zombie, "BuyItem"));
  FinishPage();
  EXPECT_EQ(successes, 0) << "the gift-package path runs no success";
  EXPECT_TRUE(Factory()->GetZorvRoleService()->GetMarketSaleisOwn("Zombie"));

  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // Set explicitly, so this part does not depend on whether the purchase above marked the player
  // as paying.
  Stats()->SetPlayerIsPayRealMoney(false);
  // Read after the gift pack was bought, so its rewards do not count in the differences checked
  // below.
  const int coins = user->GetCoinCount();
  ZorvMarketSaleItem* free = Banner("FreeGift", true);
  EXPECT_TRUE(Shown(free->GobjClickBth2)) << "a window offers its second button to a player who never paid";
  ASSERT_TRUE(Press(free, "BuyItem"));
  FinishPage();
  EXPECT_EQ(user->GetCoinCount(), coins) << "a player who never paid gets the toast only";

  Stats()->SetPlayerIsPayRealMoney(true);
  // The item is filled again because the buttons are chosen at fill time from the paid mark, which
  // has just changed.
  free = Banner("FreeGift");
  ASSERT_TRUE(Stats()->GetPlayerIsPayRealMoney());
  // The first tap grants 500 coins and the second stops at the stored mark, so the total rises by
  // 500 and not 1000.
  for (int tap = 0; tap < 2; ++tap) {
    Press(free, "BuyItem");
    FinishPage();
  }
  EXPECT_EQ(user->GetCoinCount(), coins + 500) << "the free pack is owned once given";
}

}  // namespace
