// The chest and tool markets from their templates, on the game as composed.
#include "shop/ZorvMarketChestTool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvToolService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/Label.h"
#include "shop/ShopNeighbours.h"
#include "core/services/RevealQueues.h"
#include "shop/ShopPurchaseFixture.h"
#include "shop/ShopWindows.h"
#include "shop/ZorvMarketSale.h"
#include "shop/ZorvMarketSaleItem.h"
#include "core/RewardCode.h"
#include "core/services/RoleService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "ui/UiPages.h"
#include "shop/BuyCoinPanel.h"
#include "testing/StopSweep.h"
#include "ui/controls/MyButton.h"

namespace {

// PayPanel: the buy-coin panel as the chest sees it: the ask, and the answer the test gives.
struct PayPanel : ShopNeighbours {
  // Records the ask as "have need @source" and keeps the callback instead of calling it, so the
  // test decides when and how the panel answers.
  void ShowPayPopup(int have, int need, std::function<void(bool)> callBack, int source) override {
    asked.push_back(std::to_string(have) + " " + std::to_string(need) + " @" + std::to_string(source));
    answer = std::move(callBack);
  }
  std::vector<std::string> asked;
  std::function<void(bool)> answer;
};

// Opens the market pages from their templates, with a recording pay panel and a clock that stands
// still until a test moves `now`.
class MarketPagesTest : public ShopPurchaseFixture {
 protected:
  // The raw pointer is taken before ownership moves to ShopNeighbours, and serves until Use puts
  // another panel in.
  MarketPagesTest() {
    engine::DateTime::SetClock([this] { return now.ticks(); });
    auto owned = std::make_unique<PayPanel>();
    panel = owned.get();
    ShopNeighbours::Use(std::move(owned));
  }
  // The clock's function reads this fixture, so it must not outlive it. The freeze is static and a
  // chest purchase can leave it set, so it is cleared for the next test.
  ~MarketPagesTest() override {
    ShopNeighbours::Use(nullptr);
    engine::DateTime::SetClock({});
    MyButton::SetIsFreeze(false);
  }
  // InitItem runs before the first step, so the slots hold their texts when that step comes. A
  // template that fails to load is reported and gives null.
  template <class Page>
  Page* Open(std::string_view path) {
    auto made = engine::Resources::LoadTemplate(path);
    EXPECT_TRUE(made) << path;
    Page* page = made ? made->Instantiate()->GetComponent<Page>() : nullptr;
    if (page != nullptr) page->InitItem();
    Step();
    return page;
  }
  static engine::Transform* Slot(engine::Component* page, int i) { return page->transform()->GetChild(0)->GetChild(0)->GetChild(i); }
  static ZorvUserInfoService* User() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }
  static ZorvToolService* Tools() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService(); }
  // The balance is set by adding the difference: going from 500 to 300 adds -200.
  static void SetCoins(int coins) { User()->AddCoinCount(coins - User()->GetCoinCount()); }
  static void SetDiamonds(int diamonds) { User()->AddDiamondCount(diamonds - User()->GetDiamondCount(), false); }
  // Held: coins and gems together, whichever a good is priced in.
  static int Held() { return User()->GetCoinCount() + User()->GetDiamondCount(); }
  static std::string LabelOf(engine::Transform* object) { return object->gameObject()->GetComponent<engine::Label>()->text(); }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  PayPanel* panel = nullptr;
};

// Takes the shortage path twice with a price of 500: first the panel is closed, then it sells. The
// price is taken by the retry inside the success callback, not by the first tap.
TEST_F(MarketPagesTest, AChestShortOfCoinsAsksThePanelForTheRestAndIsBoughtWithWhatItSold) {
  auto* chests = Open<ZorvMarketChest>("UI/Market/MarketChest");
  ASSERT_NE(chests, nullptr);
  EXPECT_EQ(LabelOf(Slot(chests, 0)->GetChild(1)->GetChild(0)), "Wooden chest") << "the name's text, \"_\" as blanks";
  auto* buy = Slot(chests, 0)->GetChild(0)->gameObject()->GetComponent<ZorvMarketChestBuy>();
  ASSERT_NE(buy, nullptr);
  SetCoins(300);
  buy->BuyButton();
  EXPECT_EQ(panel->asked, std::vector<std::string>{"300 200 @4"});
  EXPECT_EQ(User()->GetCoinCount(), 300) << "nothing is taken before the panel sells the coins";
  panel->answer(false);
  EXPECT_EQ(User()->GetCoinCount(), 300) << "a closed panel buys nothing";

  buy->BuyButton();
  // More than the 200 asked for arrives, so the retried purchase leaves 700 - 500 = 200.
  SetCoins(700);  // the panel's coins arrived
  panel->answer(true);
  EXPECT_EQ(User()->GetCoinCount(), 200);
  EXPECT_TRUE(MyButton::isFreeze()) << "a second tap meets the frozen buttons";
  Step(20);
  EXPECT_FALSE(MyButton::isFreeze()) << "lifted 0.2 s later";
}

// Two clocks take part: the countdown reads `now`, while the label's routine waits by frames.
// Moving `now` by 1 s leaves 21599 of 21600 s, and 70 steps outlast the routine's wait, so the
// label is written again.
TEST_F(MarketPagesTest, TheTimerShowsTheFreeChestCountdownASecondAfterItRestarted) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService()->UseAbsoluteCount(ZorvMarketChest::CD_CHEST_0_KEY, 1,
                                                                                      ZorvMarketChest::CHEST_0_CD, 1);
  auto* chests = Open<ZorvMarketChest>("UI/Market/MarketChest");
  now = now.AddSeconds(1);
  Step(70);
  EXPECT_EQ(chests->timeText->text(), "05:59:59");
}

TEST_F(MarketPagesTest, TheBundleAddsOneOfEachBasicToolAndTheLockWaitsForItsFunction) {
  auto* tools = Open<ZorvMarketTool>("UI/Market/MarketTool");
  ASSERT_NE(tools, nullptr);
  UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
  // The function as a save from before it opened holds it (this build opens it from the start).
  Quillon::PlayerPrefs::SetInt(std::string(GMKeys::KF_O_()) + std::string(ZorvMarketTool::kLockFunction), 0, false);
  // Guards the set-up: with the function still open, the lock checks below would fail for the
  // wrong reason.
  ASSERT_FALSE(functions->GetFunctionIsOpen(ZorvMarketTool::kLockFunction));
  // Fills the same page again, as a slot's locked look is decided while InitItem runs.
  tools->InitItem();
  for (int row : {3, 4}) {
    EXPECT_TRUE(Slot(tools, row)->GetChild(4)->gameObject()->activeSelf()) << row;
    EXPECT_FALSE(Slot(tools, row)->GetChild(2)->gameObject()->activeSelf());
    EXPECT_EQ(LabelOf(Slot(tools, row)->GetChild(1)).rfind("Unlock on Girl Lv.", 0), 0u);
  }
  functions->SetFunctionOpenStatus(ZorvMarketTool::kLockFunction);
  // The new filling has to undo the locked look on slots that already had it.
  tools->InitItem();
  Step();
  EXPECT_FALSE(Slot(tools, 4)->GetChild(4)->gameObject()->activeSelf());
  EXPECT_FALSE(Slot(tools, 4)->GetChild(3)->GetChild(11)->gameObject()->activeSelf()) << "the bundle shows no count";

  int before[4];
  for (int type = 0; type < 4; ++type) before[type] = Tools()->GetPregameToolCount(static_cast<ZORV_TOOL_TYPE>(type));
  // The bundle costs 30 diamonds, so 100 leave 70.
  SetDiamonds(100);
  Slot(tools, 4)->GetChild(0)->gameObject()->GetComponent<ZorvMarketToolBuy>()->BuyButton();
  EXPECT_EQ(User()->GetDiamondCount(), 70);
  // No step lies between the purchase and these checks, so the refresh notification must reach the
  // four slots within BuyButton itself.
  for (int type = 0; type < 4; ++type) {
    EXPECT_EQ(Tools()->GetPregameToolCount(static_cast<ZORV_TOOL_TYPE>(type)), before[type] + 1) << type;
    EXPECT_EQ(LabelOf(Slot(tools, type)->GetChild(3)->GetChild(11)), std::to_string(before[type] + 1)) << type;
  }
  Step(30);
  EXPECT_FLOAT_EQ(Slot(tools, 0)->GetChild(3)->GetChild(10)->localScale().x, 1.0f) << "the pulse ends at scale 1";

  // Five diamonds are below this tool's price. The expected count still includes the one that came
  // with the bundle.
  SetDiamonds(5);
  Slot(tools, 3)->GetChild(0)->gameObject()->GetComponent<ZorvMarketToolBuy>()->BuyButton();
  EXPECT_EQ(Tools()->GetPregameToolCount(ZORV_TOOL_TYPE::ATTACK_ACCURATE), before[3] + 1) << "too few diamonds grant nothing";
}

// Depends on the step counts: 40 steps outlast the 0.5 s of typing but not the 1 s hold, and 80
// steps land after the hold but before the name's return is over.
TEST_F(MarketPagesTest, ASecondPressTypesTheNameBackASecondLaterAndAPressThenTypesTheTipAgain) {
  auto* tools = Open<ZorvMarketTool>("UI/Market/MarketTool");
  auto* tip = Slot(tools, 1)->GetChild(3)->GetChild(12)->gameObject()->GetComponent<ZorvMarketTip>();
  ASSERT_NE(tip, nullptr);
  engine::Label* name = Slot(tools, 1)->GetChild(1)->gameObject()->GetComponent<engine::Label>();
  const std::string base = name->text();
  tip->OnPress();
  Step(40);
  EXPECT_EQ(name->text(), "EXTRA COIN ON EACH \nENEMY DEFEATED");
  tip->OnPress();
  Step(40);
  EXPECT_EQ(name->text(), "EXTRA COIN ON EACH \nENEMY DEFEATED") << "the tip stays a second";
  Step(40);
  // The name is being typed back at this point, so the next press must stop that and type the tip
  // from its beginning.
  EXPECT_TRUE(tip->startClosing);
  tip->OnPress();
  Step(40);
  EXPECT_EQ(name->text(), "EXTRA COIN ON EACH \nENEMY DEFEATED") << "a press while closing types the tip in again";
  tip->OnPress();
  // 120 steps cover both the 1 s hold and the 0.5 s in which the name is typed.
  Step(120);
  EXPECT_EQ(name->text(), base);
}

}  // namespace

// A stop between any two writes of a good bought with coins or gems: the price is taken exactly
// when what it buys is in the save (the chest waiting on the reveal's queue, the tool in the
// stock, the coins of the buy-coin panel, a market good, a pack marked bought).
TEST_F(MarketPagesTest, AStopBetweenAnyTwoWritesOfAPurchaseKeepsThePriceAndTheGoodTogether) {
  auto* chests = Open<ZorvMarketChest>("UI/Market/MarketChest");
  auto* tools = Open<ZorvMarketTool>("UI/Market/MarketTool");
  ASSERT_NE(chests, nullptr);
  ASSERT_NE(tools, nullptr);
  // A bare object is enough here, as the cases call Onclick directly.
  auto* market = engine::GameObject::Create("SalePage")->AddComponent<ZorvMarketSale>();
  // A pack sold for gems: the starter pack's rewards at a gem price.
  ZorvMarketSaleData gemPack = *ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->FindMarketsaleByID("Starter");
  // Changes a copy, so the table's own starter pack keeps its cost type and price.
  gemPack.costType = RewardCode::DIAMONDS;
  gemPack.price = "50";
  auto coins = [] { return User()->GetCoinCount(); };
  auto gems = [] { return User()->GetDiamondCount(); };
  // `goods` measures what the case buys and `paidIn` what it costs; the check compares both with
  // their values from before the purchase.
  struct Case {
    const char* what;
    std::function<void()> buy;
    std::function<int()> goods;
    std::function<int()> paidIn;
  };
  // Held suits the cases that do not fix a currency. Where coins are the good, `paidIn` has to be
  // gems alone, since a sum of both would mix the price with what it bought.
  const Case cases[] = {
      {"a chest for coins", [&] { Slot(chests, 0)->GetChild(0)->gameObject()->GetComponent<ZorvMarketChestBuy>()->BuyButton(); },
       [] { return static_cast<int>(RevealQueues::ReadChestList().size()); }, Held},
      {"a tool", [&] { Slot(tools, 0)->GetChild(0)->gameObject()->GetComponent<ZorvMarketToolBuy>()->BuyButton(); },
       [] { return Tools()->GetPregameToolCount(static_cast<ZORV_TOOL_TYPE>(0)); }, Held},
      {"coins for gems on the buy-coin panel",
       [] { ShopWindows::ShowPayPopup(nullptr, 0, 200, [](bool) {}, 9)->BuyCoinComfirm_Diamand(); }, coins, gems},
      {"a market good for coins", [&] { market->Onclick("2", "Event_GoldenTicks_GOODS_2"); },
       [] { return User()->GetEventGoldTicksCount(); }, coins},
      {"a market good for gems", [&] { market->Onclick("2000", "COIN_GOODS_2000"); }, coins, gems},
      {"a pack for gems",
       [&] {
         engine::GameObject* made = UiPages::Load("UI/EN_CN/EN/" + gemPack.PerfeabName, nullptr);
         ZorvMarketSaleItem* pack = made->GetComponent<ZorvMarketSaleItem>();
         pack->IniteSaleItem(gemPack, false, nullptr, nullptr, false, false);
         pack->BuyItem();
       },
       [] { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetMarketSaleisOwnByPlayerPrefs("Starter") ? 1 : 0; },
       gems},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    int held = 0, goods = 0;
    engine::testing::StopAfterEveryWrite({
        .prepare =
            [&] {
              // A chest's routine stopped here no longer lifts its freeze, so the freeze is
              // cleared by hand after it.
              page->StopAllPageRoutines();
              MyButton::SetIsFreeze(false);
              // The queue and the pack's owned mark are what two of the cases measure. A pack
              // already owned reads 1 and could not rise, so both are reset.
              RevealQueues::RemoveAllChest(false);
              ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->SetMarketSaleisOwn("Starter", false);
              // Ample balances keep the purchases off the shortage paths, which take nothing and
              // grant nothing.
              SetCoins(5000);
              SetDiamonds(5000);
              // Both readings come after the resets, so the check measures the purchase alone.
              held = one.paidIn();
              goods = one.goods();
            },
        .act = [&] { one.buy(); Step(); },
        .check = [&] { EXPECT_EQ(one.goods() > goods, one.paidIn() < held) << held - one.paidIn() << " taken"; },
    });
  }
}
