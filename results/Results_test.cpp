// The run's end in the run scene "SC_Game" as authored: the revive dialog the battle HUD opens,
// its diamond offers, the settlement dialog and the result page with its experience panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsRecords.h"
#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/PlayerPrefs.h"
#include "testing/StopSweep.h"
#include "core/GMKeys.h"
#include "core/ServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/ITaskService.h"
#include "core/services/ITimeService.h"
#include "core/services/Store.h"
#include "core/services/ZorvEventService.h"
#include "core/services/HairService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvToolService.h"
#include "engine/time/Time.h"
#include "hud/pretools/VwCells4PreUseBuff.h"
#include "hud/pretools/VwDialogs4ToolActivePage.h"
#include "hud/VwCtrls4Battle.h"
#include "outfits/equipment/ZorvMutipleDetailPageControl.h"
#include "services/payment/PaymentDelivery.h"
#include "player/Player.h"
#include "player/BasicMovement.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "results/ResultsNeighbours.h"
#include "results/result/ResultExpPanel.h"
#include "results/result/ResultPage.h"
#include "results/result/ResultPageDetail.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "results/revive/VwDialogs4DiamondOffers.h"
#include "results/settlement/VwDialogs4SettleMent.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/RunNeighbours.h"
#include "services/store/ZorvBillingService.h"
#include "testing/EngineTest.h"
#include "testing/LookupStandIn.h"
#include "testing/SceneRequests.h"
#include "testing/TapOn.h"
#include "ui/controls/MyButton.h"
#include "ui/helpers/ViewHelpers.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

using Names = ZorVNotificationConstant;

// PayingStore: the game's store with a payment the test sets: every purchase answers at once
// (these tests are about the revive dialog, not the purchase road: services/payment/Purchase_test.cpp
// buys on the road itself). A paid diamond pack is delivered as the road delivers it: its diamonds
// wait on the reward queue for the dialog to take.
struct PayingStore : ZorvBillingService {
  bool CanPay() override { return canPay; }
  void Purchase(std::string_view product, PayCallback success, PayCallback failure, int /*source*/) override {
    purchases.emplace_back(product);
    if (pays) {
      for (const DiamondPack& pack : packs) {
        if (pack.realmoneytype == product) PaymentDeliveries::QueueRewards({{"q001", std::stoi(pack.count)}});
      }
      if (PaymentDelivery::IsRegistered(product)) (void)PaymentDelivery::Deliver(product);
    }
    if (pays && success) success("");
    if (!pays && failure) failure("");
  }
  bool canPay = false;
  bool pays = false;
  std::vector<std::string> purchases;
  std::vector<DiamondPack> packs;
};

// Market: the results seam with the market's diamond packs the test sets, and its role in memory.
struct Market : RoleInMemory {
  Market() { maxLevel = 30; }
  std::vector<DiamondPack> MarketSaleDiamonds() override { return packs; }
  std::vector<DiamondPack> packs{{"60", "6", "diamond_60"}, {"300", "30", "diamond_300"}, {"680", "68", "diamond_680"}};
};

// RunSeam: the run's seam with the role's coin and diamond bonus.
struct RunSeam : RunNeighbours {
  float AddZhanChangCoinBuff() override { return coinBonus; }
  float AddZhanChangGemBuff() override { return gemBonus; }
  float coinBonus = 0.0f;
  float gemBonus = 0.0f;
};

// Modes: a dark-mode run at a chosen level.
struct DarkMode : GameLevelModeStatisticsService {
  bool GetisDarkMode() const override { return true; }
  bool GetisGoldCityMode() const override { return false; }
  int GetDarkModeIndex() const override { return index; }
  int GetGoldCityModeIndex() const override { return 0; }
  bool GetDarkModeLevelisCompelet(int level) const override { return level == completedLevel; }
  int index = 4;
  int completedLevel = -1;
};

class ResultsTest : public engine::EngineTest {
 protected:
  ResultsTest() {
    auto market = std::make_unique<Market>();
    this->market = market.get();
    auto paying = std::make_unique<PayingStore>();
    paying->packs = market->packs;
    store = paying.get();
    payments.emplace(&ZorvServiceCreators::store, std::move(paying));
    ResultsNeighbours::Use(std::move(market));
    auto run = std::make_unique<RunSeam>();
    this->run = run.get();
    RunNeighbours::Use(std::move(run));
    Factory()->GetGameStatisticsService()->ClearCurrentData();
    Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);  // a returning player: revives are offered
    Factory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
    engine::SceneFiles::Use();
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Seconds(5.0f);
    heroine = Player::sharedPlayer();
    tallies = TemporarySavePointDataManager::OfTheRun();
  }
  ~ResultsTest() override {
    ResultsNeighbours::Use(nullptr);
    RunNeighbours::Use(nullptr);
    ladders.reset();
    payments.reset();
    Factory()->GetZorvEventService()->SetEventModeStatus(false);
  }

  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  std::optional<LookupStandIn<GameLevelModeStatisticsService>> ladders;
  std::optional<LookupStandIn<Store>> payments;
  static ZorvUserInfoService* User() { return Factory()->GetZorvUserInfoService(); }
  static int Revives() { return Factory()->GetGameStatisticsService()->GetRebirthTimeInThisRound(); }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void SetDiamonds(int count) { User()->AddDiamondCount(count - User()->GetDiamondCount(), false); }
  void SetCoins(int count) { User()->AddCoinCount(count - User()->GetCoinCount()); }

  // Death: the heroine dies; 0.6 s later the HUD opens the revive dialog. She stops as a crash
  // stops her: one left running under the dialog meets the next obstacle and dies again in the
  // middle of its count-down (where depends on the level laid so far).
  VwDialogs4BattleRebrith* Death() {
    heroine->alive = false;
    heroine->crashDie = true;
    heroine->isControl = false;
    if (heroine->basicMovement != nullptr) heroine->basicMovement->PauseMove();
    NotificationCenter::Post(nullptr, Names::ZORV_REBIRTH_PAGE_SHOW);
    Seconds(0.7f);
    return VwDialogs4BattleRebrith::instance();
  }
  // Shown: the dialog's button at `path` (normal-run layout) is up.
  static bool Shown(const VwDialogs4BattleRebrith* dialog, std::string_view path) {
    const engine::GameObject* button = dialog->Part(path, path);
    return button != nullptr && button->activeSelf();
  }
  static VwDialogs4SettleMent* Settlement() {
    VwCtrls4Battle* hud = VwCtrls4Battle::instance();
    return hud != nullptr ? dynamic_cast<VwDialogs4SettleMent*>(hud->dialogSettleMent.Get()) : nullptr;
  }
  // ResultOf: the run ends with `score` and the result page plays until its buttons show, or its
  // unlock screen waits for its confirm.
  // ResultOf: the result page of a run ending with `score`, played until its buttons show; an
  // unlock screen on the way is confirmed, or the page is handed back there (`stopAtUnlock`).
  ResultPage* ResultOf(int score, bool stopAtUnlock = false) {
    heroine->ingamedatamanager->SetcurrentScore(score);
    heroine->GoToReultPage();
    ResultPage* page = ResultPage::instance();
    for (int frame = 0; frame < 60 * 20 && page != nullptr && !page->buttonsShown(); ++frame) {
      if (page->unlockScreenWaits()) {
        if (stopAtUnlock) break;
        page->CloseUnlockScreenNow();
      }
      if (auto* settlement = Settlement()) {
        if (settlement->gameObject()->activeInHierarchy() && settlement->entranceDone()) settlement->NomarlGameOver();
      }
      // The scene's popup hub asks the player to confirm a level-up's multiplier gain.
      auto* multiplier = engine::Object::FindObjectOfType<ScoreMultiplierPanel>();
      if (multiplier != nullptr && multiplier->transform()->GetChild(0)->gameObject()->activeSelf() && !MyButton::isFreeze()) {
        multiplier->ComfirmClicle();
      }
      Step(1);
    }
    return page;
  }

  Market* market = nullptr;
  PayingStore* store = nullptr;
  RunSeam* run = nullptr;
  SceneRequests scenes;
  Player* heroine = nullptr;
  TemporarySavePointDataManager* tallies = nullptr;
};

TEST_F(ResultsTest, TheReviveDialogOffersTheWaysOfTheRevivesUsed) {
  ASSERT_NE(heroine, nullptr);
  tallies->difficultLevel = 3;
  struct Case {
    int used;
    bool canPay;
    std::string_view shown;
    int price;
  };
  const Case cases[] = {{0, false, "RebirthParent/RebirthButton/DIA", 100},
                        {1, false, "RebirthParent/RebirthButton/DIA", 200},
                        {2, true, "RebirthParent/RebirthButton/BUY", 200},
                        {2, false, "RebirthParent/RebirthButton/DIA", 200}};
  for (const Case& c : cases) {
    Factory()->GetGameStatisticsService()->ClearCurrentData();
    for (int i = 0; i < c.used; ++i) Factory()->GetGameStatisticsService()->RebirthInThisRound();
    store->canPay = c.canPay;
    VwDialogs4BattleRebrith* dialog = Death();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    for (std::string_view button : {"RebirthParent/RebirthButton/DIA", "RebirthParent/RebirthButton/BUY", "RebirthParent/RebirthButton/AD"}) {
      EXPECT_EQ(Shown(dialog, button), button == c.shown) << c.used << " used: " << button;
    }
    if (c.shown.ends_with("DIA")) {
      EXPECT_EQ(dialog->diamondCost(), c.price) << c.used;
    }
    EXPECT_TRUE(dialog->counting());
    dialog->DoHide();
  }
  // A deep travel caps the first price at 200 (8 x 25 + 25 = 225).
  Factory()->GetGameStatisticsService()->ClearCurrentData();
  tallies->difficultLevel = 8;
  EXPECT_EQ(Death()->diamondCost(), 200);
}

TEST_F(ResultsTest, ADiamondReviveTakesThePriceOrOpensTheOfferThatCoversTheShortage) {
  ASSERT_NE(heroine, nullptr);
  tallies->difficultLevel = 3;
  SetDiamonds(250);
  VwDialogs4BattleRebrith* dialog = Death();
  ASSERT_NE(dialog, nullptr);
  dialog->RebirthClicle();
  EXPECT_EQ(User()->GetDiamondCount(), 150);
  EXPECT_EQ(Revives(), 1);
  EXPECT_FALSE(dialog->counting());
  EXPECT_FALSE(dialog->payCoverShown()) << "a revive leaves no cover over the screen";
  Seconds(6.0f);
  EXPECT_FALSE(heroine->isInResult);

  // Second death: 200 wanted, 150 held: with today's daily pack gone, the normal offer opens
  // with the first pack covering the 50 missing.
  User()->SetCanGetDailyDiamondTimes(0);
  dialog = Death();
  Seconds(1.0f);
  const float waited = dialog->waited();
  dialog->RebirthClicle();
  auto* offer = dialog->FindGobj("MarketDiamondNormal")->GetComponent<VwDialogs4NormalDiamond>();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->gameObject()->activeSelf());
  EXPECT_EQ(offer->RebirthDiamond.count, "60");
  EXPECT_FALSE(dialog->counting());
  // Closing it resumes the revive count-down where it stopped.
  offer->NormalDiamondHide();
  EXPECT_TRUE(dialog->counting());
  EXPECT_FLOAT_EQ(dialog->waited(), waited);
  // A bought pack closes the offer (the close callback first) and pays the revive.
  dialog->RebirthClicle();
  store->pays = true;
  offer->DiamondNormalOnclick();
  EXPECT_EQ(store->purchases.back(), "diamond_60");
  EXPECT_EQ(User()->GetDiamondCount(), 10);
  EXPECT_EQ(Revives(), 2);
  EXPECT_FALSE(offer->gameObject()->activeSelf());

  // The pack choice: 150 short takes the 300 pack; nothing covers 1000.
  offer->SetRebirthDiamond(150);
  EXPECT_EQ(offer->RebirthDiamond.count, "300");
  offer->SetRebirthDiamond(1000);
  EXPECT_TRUE(offer->RebirthDiamond.count.empty());
}

// A stop after any write of the day's watched-advert diamonds: the diamonds and the day's offer
// used are kept together, so a restart neither loses the diamonds nor offers the pack again.
TEST_F(ResultsTest, AStopAtAnyWriteOfTheDaysAdvertDiamondsKeepsThemWithTheOfferUsed) {
  ASSERT_NE(heroine, nullptr);
  SetDiamonds(0);
  User()->SetCanGetDailyDiamondTimes(1);
  VwDialogs4BattleRebrith* dialog = Death();
  ASSERT_NE(dialog, nullptr);
  auto* daily = dialog->FindGobj("MarketDiamondDaliy")->GetComponent<VwDialogs4DailyDiamond>();
  ASSERT_NE(daily, nullptr);
  daily->DailyRebirthDiamond = VwDialogs4DailyDiamond::Record{"", "", "60", "SALE_DiamondDaily", "6", 0.5f};
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            SetDiamonds(0);
            User()->SetCanGetDailyDiamondTimes(1);
          },
      .act = [&] { daily->DiamondDailyWatchSuccess(""); },
      .check =
          [&] {
            const bool granted = User()->GetDiamondCount() == 60;
            EXPECT_TRUE(granted || User()->GetDiamondCount() == 0) << User()->GetDiamondCount() << " diamonds";
            EXPECT_EQ(User()->GetCanGetDailyDiamondTimes(), granted ? 0 : 1) << "the offer is used with its diamonds";
          },
  });
}

// The monsters' life bars hang from the 3D interface's first layer, which the result page hides
// as it opens (the layer's listener sits on the 3D interface root of the run scene).
TEST_F(ResultsTest, TheResultPageHidesTheMonstersLifeBars) {
  ASSERT_NE(heroine, nullptr);
  QuickGet3DUiRoot* ui3d = QuickGet3DUiRoot::sharedRoot();
  ASSERT_NE(ui3d, nullptr);
  ASSERT_GT(ui3d->transform()->childCount(), 0);
  engine::GameObject* bars = ui3d->transform()->GetChild(0)->gameObject();
  EXPECT_TRUE(bars->activeSelf()) << "shown while she runs";
  ASSERT_NE(ResultOf(500), nullptr);
  EXPECT_FALSE(bars->activeSelf()) << "hidden at the result page";
}

// Bought, the daily pack may still leave her short: the normal offer that opens then must hand
// the dialog back when it closes, not leave its panel hidden and its count-down stopped.
TEST_F(ResultsTest, TheNormalOfferAfterABoughtDailyPackHandsTheDialogBack) {
  ASSERT_NE(heroine, nullptr);
  Factory()->GetGameStatisticsService()->RebirthInThisRound();  // the second revive: 200 diamonds
  SetDiamonds(0);
  User()->SetCanGetDailyDiamondTimes(1);
  VwDialogs4BattleRebrith* dialog = Death();
  ASSERT_NE(dialog, nullptr);
  dialog->RebirthClicle();
  auto* daily = dialog->FindGobj("MarketDiamondDaliy")->GetComponent<VwDialogs4DailyDiamond>();
  auto* normal = dialog->FindGobj("MarketDiamondNormal")->GetComponent<VwDialogs4NormalDiamond>();
  ASSERT_NE(daily, nullptr);
  ASSERT_NE(normal, nullptr);
  ASSERT_TRUE(daily->gameObject()->activeSelf());
  // The table's real-money daily pack (120 diamonds): its delivery also uses the day's offer.
  daily->DailyRebirthDiamond = VwDialogs4DailyDiamond::Record{"", "", "120", "SALE_DiamondDaily", "6", 0.5f};
  store->pays = true;
  daily->DiamondDailyOnclick();
  EXPECT_EQ(store->purchases.back(), "SALE_DiamondDaily");
  EXPECT_EQ(User()->GetDiamondCount(), 120);
  ASSERT_TRUE(normal->gameObject()->activeSelf()) << "still 80 short: the normal offer";
  normal->NormalDiamondHide();
  EXPECT_TRUE(dialog->counting());
  EXPECT_TRUE(Shown(dialog, "RebirthParent/RebirthButton/DIA")) << "the dialog's panel is back";
  // Bought there, the pack pays the revive.
  dialog->RebirthClicle();
  normal->DiamondNormalOnclick();
  EXPECT_EQ(Revives(), 2);
}

// The game's own store: it allows the payments, prices them and buys; revives count on the task
// service.
TEST_F(ResultsTest, TheDialogsPayThroughTheGamesStore) {
  ASSERT_NE(heroine, nullptr);
  struct Billing : ZorvBillingService {
    void Purchase(std::string_view id, PayCallback success, PayCallback /*fail*/, int source) override {
      bought.emplace_back(std::string(id) + "@" + std::to_string(source));
      if (success) success("Success");
    }
    std::string GetLocalizedPriceString(std::string_view id, std::string_view) override { return "$" + std::string(id.substr(0, 1)); }
    std::string GetLocalizedYuanjiaPriceString(std::string_view, std::string_view, float zhekou) override {
      return "before " + std::to_string(static_cast<int>(zhekou * 10));
    }
    std::string GetPurchaseStringByRealmoneytype(std::string_view code) override { return "store." + std::string(code); }
    std::vector<std::string> bought;
  };
  auto owned = std::make_unique<Billing>();
  Billing* billing = owned.get();
  ZorvBillingService::Use(std::move(owned));
  payments.reset();
  ResultsNeighbours::Use(nullptr);
  ASSERT_EQ(Factory()->GetStore(), billing);
  ASSERT_TRUE(Factory()->GetStore()->CanPay()) << "the simulated device can pay";

  // The third revive of a normal run is one purchase of the revive product.
  Factory()->GetGameStatisticsService()->RebirthInThisRound();
  Factory()->GetGameStatisticsService()->RebirthInThisRound();
  VwDialogs4BattleRebrith* dialog = Death();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog, "RebirthParent/RebirthButton/BUY"));
  dialog->RebirthClicle();
  ASSERT_FALSE(billing->bought.empty());
  EXPECT_EQ(billing->bought.back(), "Rebirth_UseRealMoney_Types_1@-1");
  EXPECT_EQ(Revives(), 3);
  const AnalyticsRecords& sent = Analytics::Recorded();
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const AnalyticsRecord& r) {
    return r.name == "Game_ReBirthe_detail" && r.args == std::vector<std::string>{"rmb"};
  })) << "reports reach the analytics sink";
  // A new day gives the daily pack back when paying is allowed: the question says so and writes
  // nothing; the dialog's set-up at a death puts the pack back.
  User()->SetCanGetDailyDiamondTimes(0);
  ASSERT_TRUE(Factory()->GetTimeService()->IsAfterLastTime("K_T_BDD"));
  EXPECT_TRUE(dialog->CanBuyDailyDimaond());
  EXPECT_EQ(User()->GetCanGetDailyDiamondTimes(), 0) << "the question wrote the save";
  dialog->ReSetData();
  EXPECT_EQ(User()->GetCanGetDailyDiamondTimes(), VwDialogs4BattleRebrith::eventGetDailyDiamondMaxTimes);

  // The daily offer's labels and product come from the store.
  auto* daily = dialog->FindGobj("MarketDiamondDaliy")->GetComponent<VwDialogs4DailyDiamond>();
  ASSERT_NE(daily, nullptr);
  daily->DailyRebirthDiamond = VwDialogs4DailyDiamond::Record{"", "", "60", "SALE_DiamondDaily", "6", 0.5f};
  daily->SetDiamondItem();
  EXPECT_EQ(daily->itemPrice->text(), "$S");
  EXPECT_EQ(daily->labYuanjia->text(), "before 5");
  daily->DiamondDailyOnclick();
  EXPECT_EQ(billing->bought.back(), "store.SALE_DiamondDaily@10001");
  ZorvBillingService::Use(nullptr);
}

// The revive reports of a watched advert name the run's mode.
TEST(ResultsReports, TheWatchedAdvertReportsNameTheRunsMode) {
  auto dark = std::make_unique<DarkMode>();
  dark->index = 6;
  LookupStandIn<GameLevelModeStatisticsService> ladders(&ZorvServiceCreators::gameLevelModeStatisticsService, std::move(dark));
  struct Case {
    RunMode mode;
    std::string report;
  };
  const Case cases[] = {{{true, false, false}, "WatchAD_Rebirth_FromDarkMode:6"},
                        {{false, true, false}, "WatchAD_Rebirth_FromGoldCityMode:0"},
                        {{false, false, true}, "WatchAD_Rebirth_FromEvent:" + std::to_string(Factory()->GetZorvEventService()->GetNewStartEventId())},
                        {{false, false, false}, "WatchAD_Rebirth_FromNormal:1"}};
  for (const Case& c : cases) {
    const std::size_t before = Analytics::Recorded().size();
    ResultsNeighbours::ReportByMode(kRebirthAdReports, c.mode);
    ASSERT_EQ(Analytics::Recorded().size(), before + 1);
    const AnalyticsRecord& sent = Analytics::Recorded().back();
    ASSERT_EQ(sent.args.size(), 1u);
    EXPECT_EQ(sent.name + ":" + sent.args[0], c.report);
  }
  EXPECT_TRUE(ResultsNeighbours::CurrentMode().dark) << "the run's mode from the level-mode progress";
}

TEST_F(ResultsTest, TheCountDownEndsTheRunAndAGiveUpToo) {
  struct Shown {
    float left;
    const char* text;
  };
  // Whole seconds, then sixtieths of the second under way.
  for (const Shown& c : {Shown{5.0f, "05:00"}, Shown{4.5f, "04:30"}, Shown{3.75f, "03:45"}, Shown{0.0f, "00:00"}, Shown{-0.2f, "00:00"}}) {
    EXPECT_EQ(VwDialogs4BattleRebrith::CountdownText(c.left), c.text) << c.left << " s left";
  }
  VwDialogs4BattleRebrith* dialog = Death();
  ASSERT_NE(dialog, nullptr);
  Seconds(4.0f);
  EXPECT_FALSE(heroine->isInResult);
  Seconds(1.5f);
  EXPECT_TRUE(heroine->isInResult) << "the 5 s are up";
  EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "the result road hides the dialog";
}

// The pre-run tool page slows the game to a quarter while it is open; a crash then still leaves
// the revive dialog five seconds, which the page's slow motion does not stretch.
TEST_F(ResultsTest, ADeathWhileThePreRunToolPageIsOpenStillCountsFiveSeconds) {
  ASSERT_NE(heroine, nullptr);
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(VwDialogs4ToolActivePage::kGuideNumber);
  WeaponService* weapons = Factory()->GetWeaponService();
  weapons->SetWeaponToOwn(weapons->GetDefaultWeaponId());
  weapons->SetWeaponLevel(weapons->GetDefaultWeaponId(), 5);
  ZorvToolService* stock = Factory()->GetToolService();
  stock->AddPregameToolCount(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP, 1);
  NotificationCenter::Post(nullptr, Names::ZORV_PREGAME_TOOL_ACTIVE_PANEL_SHOW);
  Step(20);  // the page's slide
  auto* page = dynamic_cast<VwDialogs4ToolActivePage*>(VwCtrls4Battle::instance()->dialogActivePage.Get());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->gameObject()->activeInHierarchy());
  VwCells4PreUseBuff* cell = nullptr;
  for (engine::Transform* at : page->PreGameToolParent->children()) {
    auto* item = at->gameObject()->GetComponent<VwCells4PreUseBuff>();
    if (item != nullptr && item->toolType == ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP && at->gameObject()->activeSelf()) cell = item;
  }
  ASSERT_NE(cell, nullptr);
  cell->Call4OnClickTool();
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), VwDialogs4ToolActivePage::kSlowTimeScale);
  heroine->Die(nullptr, false);
  VwDialogs4BattleRebrith* dialog = nullptr;
  for (int frame = 0; frame < 60 * 10 && dialog == nullptr; ++frame) {
    Step(1);
    dialog = VwDialogs4BattleRebrith::instance();
  }
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->counting());
  const float counted = dialog->waited();
  int frames = 0;
  while (!heroine->isInResult && frames < 60 * 30) {
    Step(1);
    ++frames;
  }
  EXPECT_TRUE(heroine->isInResult);
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f + counted, 5.0f, 0.1f) << "five seconds of real time from the dialog's opening";
}

TEST_F(ResultsTest, ACoinReviveChecksTheBalanceAndItsPriceNeverWraps) {
  tallies->difficultLevel = 3;
  VwDialogs4BattleRebrith* dialog = Death();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->reliveCoinCost(), 400);
  SetCoins(300);
  dialog->CoinPaySuccess();
  EXPECT_EQ(User()->GetCoinCount(), 300) << "too few coins: nothing taken";
  EXPECT_EQ(Revives(), 0);
  EXPECT_TRUE(dialog->counting()) << "as a declined payment: the count-down goes on";
  SetCoins(500);
  dialog->CoinPaySuccess();
  EXPECT_EQ(User()->GetCoinCount(), 100);
  EXPECT_EQ(Revives(), 1);
  tallies->difficultLevel = 40;
  EXPECT_GT(dialog->reliveCoinCost(), 0) << "2^39 x 100 saturates instead of wrapping";
}

TEST_F(ResultsTest, AThirdDiamondPressInALevelModeLeavesNoCoverSwallowingTouches) {
  auto modes = std::make_unique<DarkMode>();
  ladders.emplace(&ZorvServiceCreators::gameLevelModeStatisticsService, std::move(modes));
  for (int i = 0; i < 2; ++i) Factory()->GetGameStatisticsService()->RebirthInThisRound();
  VwDialogs4BattleRebrith* dialog = Death();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->levelMode());
  dialog->RebirthClicle();
  EXPECT_FALSE(dialog->payCoverShown());
  EXPECT_TRUE(dialog->counting());
}

// A dark-mode run shows its level on the badge, its own next button with the not-completed mark
// of a level never completed, and no best-score line even when the best was beaten.
TEST_F(ResultsTest, ADarkModeResultShowsItsLevelItsNextButtonAndNoBestLine) {
  auto modes = std::make_unique<DarkMode>();
  modes->index = 7;
  DarkMode* dark = modes.get();
  ladders.emplace(&ZorvServiceCreators::gameLevelModeStatisticsService, std::move(modes));
  ResultPage* page = ResultOf(900);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->buttonsShown());
  engine::Transform* at = page->page()->transform();
  EXPECT_EQ(at->Find("14/0")->gameObject()->GetComponent<engine::Label>()->text(), "07");
  EXPECT_EQ(at->Find("14/1")->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), "Dark");
  EXPECT_TRUE(at->GetChild(17)->gameObject()->activeSelf());
  EXPECT_FALSE(at->GetChild(16)->gameObject()->activeSelf()) << "no normal next button";
  EXPECT_TRUE(at->Find("17/1")->gameObject()->activeSelf()) << "level 7 was never completed";
  EXPECT_FALSE(at->Find("17/4")->gameObject()->activeSelf());
  EXPECT_EQ(at->Find("17/0")->gameObject()->GetComponent<MyButton>()->onClickName, "ShowGameOverRank");
  EXPECT_FALSE(at->GetChild(2)->gameObject()->activeSelf()) << "no best-score line in a level mode";
  EXPECT_EQ(Factory()->GetGameStatisticsService()->GetHistoryMaxScore(), 900) << "the new best is stored all the same";
  dark->completedLevel = 7;
  page->ShowNextBth();
  EXPECT_FALSE(at->Find("17/1")->gameObject()->activeSelf());
  // Its next-level button plays on behind the loading cover.
  at->Find("17/2")->gameObject()->GetComponent<MyButton>()->SendMessage();
  Seconds(0.6f);
  EXPECT_EQ(scenes.runScenes, 1);
}

// A normal run's best-score line, written again at every showing of the page: the shipped text and
// the best score in thousands, nothing left of the showing before.
TEST_F(ResultsTest, ANormalResultsBestLineShowsTheBestScoreInThousands) {
  const std::string tips = Factory()->GetZorvGameDataService()->GetLanguage("ResultPage_BESTScore_Tips");
  ResultPage* page = ResultOf(1234567);
  ASSERT_NE(page, nullptr);
  const auto line = [page] { return page->page()->transform()->Find("2/0")->gameObject()->GetComponent<engine::Label>()->text(); };
  EXPECT_TRUE(page->page()->transform()->GetChild(2)->gameObject()->activeSelf());
  EXPECT_EQ(line(), tips + "1,234,567");
  NotificationCenter::Post(nullptr, Names::ZORV_RESULT_PAGE_HIDE);
  Step(1);
  page->ReallyGoToResult();
  ASSERT_NE(page->page(), nullptr);
  EXPECT_EQ(line(), tips + "1,234,567");
}

TEST_F(ResultsTest, ARoleAtItsCapShowsItsOwnLevelsNeedAndANewPlayerGetsTheNextHint) {
  Analytics::Recorded().clear();
  auto reports = std::make_unique<Market>();
  Market* seen = reports.get();
  seen->role.level = 3;
  seen->role.topLevel = 3;
  seen->role.exp = 0;
  ResultsNeighbours::Use(std::move(reports));
  market = seen;
  ResultPage* page = ResultOf(500);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->buttonsShown());
  engine::Transform* at = page->page()->transform();
  // Level 3 needs 150; the row of level 4 (200) is beyond the cap and not shown.
  const std::string expText = at->Find("3/5")->gameObject()->GetComponent<engine::Label>()->text();
  EXPECT_TRUE(expText.ends_with("150 / 150")) << expText;
  EXPECT_EQ(at->Find("3/6")->gameObject()->GetComponent<engine::Label>()->text(), "0");
  EXPECT_EQ(seen->role.level, 3);
  EXPECT_TRUE(at->Find("16/0/1")->gameObject()->activeSelf());
  std::vector<std::vector<std::string>> hints;
  for (const AnalyticsRecord& sent : Analytics::Recorded()) {
    if (sent.name == AnalyticsEvent::Guide_NewbieTravel_ClickResultNext) hints.push_back(sent.args);
  }
  EXPECT_EQ(hints, std::vector<std::vector<std::string>>{{"false"}}) << "the hint's showing is reported";
}

TEST_F(ResultsTest, TheSettlementLinesTheItemsUpAndPaysTheRecordOnceWithItsBonuses) {
  ASSERT_NE(tallies, nullptr);
  run->coinBonus = 50.0f;
  run->gemBonus = 20.0f;
  tallies->finalTrophyData.coinCount = 120;
  tallies->finalTrophyData.diamondCount = 4;
  const int coinsBefore = User()->GetCoinCount(), diamondsBefore = User()->GetDiamondCount();
  auto* settlement = Settlement();
  ASSERT_NE(settlement, nullptr);
  NotificationCenter::Post(nullptr, Names::ZORV_TROPHY_SETTLEMENT_SHOW);
  Seconds(1.0f);
  EXPECT_TRUE(settlement->entranceDone());
  EXPECT_EQ(settlement->shownItems(), 2);
  EXPECT_FLOAT_EQ(settlement->Row(0)->transform()->localPosition().x, -65.0f);
  EXPECT_FLOAT_EQ(settlement->Row(2)->transform()->localPosition().x, 65.0f);
  EXPECT_EQ(VwDialogs4SettleMent::DiamondBonus(20.0f, 4), 1) << "trunc(4 x 0.2) is 0: the label shows 1";
  EXPECT_FLOAT_EQ(VwDialogs4SettleMent::Slot(6, 5).x, 650.0f);
  // The tripled amount's row, its coin and its number, stays centred on its group as the number
  // grows.
  engine::Transform* group = settlement->transform()->Find("3TimesWatchAD");
  ASSERT_NE(group, nullptr);
  group->gameObject()->SetActive(true);
  for (const char* amount : {"9", "540", "1234567"}) {
    SCOPED_TRACE(amount);
    auto* number = group->Find("JIN_E/settings_TITTLE")->gameObject()->GetComponent<engine::Label>();
    number->SetText(amount);
    Step(2);
    const auto* coin = group->Find("JIN_E/icon")->gameObject()->GetComponent<engine::Widget>();
    const float left = group->InverseTransformPoint(coin->worldCorners()[0]).x;
    const float right = group->InverseTransformPoint(number->worldCorners()[2]).x;
    EXPECT_GT(right - left, static_cast<float>(number->width()));
    EXPECT_NEAR(left + right, 0.0f, 1.0f) << "from " << left << " to " << right;
  }
  settlement->NomarlGameOver();
  settlement->NomarlGameOver();
  const int doubled = tallies->DoubleReward();
  EXPECT_EQ(User()->GetCoinCount() - coinsBefore, doubled * (120 + 60)) << "paid into the purse once, with the coin bonus";
  EXPECT_EQ(User()->GetDiamondCount() - diamondsBefore, doubled * (4 + 1));
}

// The settlement keeps its copy of the run's items from one run's end to the next: a later run's
// items replace an earlier run's, chests included.
TEST_F(ResultsTest, EachSettlementShowsItsOwnRunsItems) {
  auto* settlement = Settlement();
  ASSERT_NE(settlement, nullptr);
  struct Case {
    int coins;
    std::vector<std::string> chests;
    int shown;
  };
  for (const Case& c : {Case{40, {"101", "102"}, 2}, Case{15, {}, 1}}) {
    SCOPED_TRACE(c.coins);
    tallies->finalTrophyData.coinCount = c.coins;
    tallies->finalTrophyData.trophyTreasureChest = c.chests;
    NotificationCenter::Post(nullptr, Names::ZORV_TROPHY_SETTLEMENT_SHOW);
    Seconds(1.0f);
    EXPECT_EQ(settlement->shownItems(), c.shown);
    EXPECT_EQ(settlement->finalTrophy().coinCount, c.coins);
    EXPECT_EQ(settlement->finalTrophy().trophyTreasureChest, c.chests);
    EXPECT_EQ(settlement->Row(0)->transform()->Find("LabelCount")->gameObject()->GetComponent<engine::Label>()->text(),
              std::to_string(c.coins));
    settlement->DoHide();
    Step();
  }
}

TEST_F(ResultsTest, AFailedPaymentAtTheSettlementStillGrantsTheItems) {
  tallies->finalTrophyData.coinCount = 30;
  const int coinsBefore = User()->GetCoinCount();
  auto* settlement = Settlement();
  ASSERT_NE(settlement, nullptr);
  NotificationCenter::Post(nullptr, Names::ZORV_TROPHY_SETTLEMENT_SHOW);
  Seconds(1.0f);
  settlement->PayFail();
  EXPECT_EQ(User()->GetCoinCount() - coinsBefore, tallies->DoubleReward() * 30);
}

// The settlement's weapon tip, once the weapon guide has been seen, in the shipped texts: what the
// coins fall short of for the next weapon, or that they buy it (never that they do not).
TEST_F(ResultsTest, TheWeaponTipSaysWhatTheCoinsFallShortOfOrThatTheyBuyTheNextWeapon) {
  struct Case {
    int coinsOverCost;
    std::string tip;
    std::string amount;
  };
  WeaponService* weapons = Factory()->GetWeaponService();
  const int cost = weapons->GetUpgradeInfo(weapons->getOwnWeaponmaxlevel()).enhanceCurrencyCost;
  ASSERT_GT(cost, 335);
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(7);
  for (const Case& c : {Case{-335, "New weapon on sale", "[FF4F00FF]335 Coins"}, Case{0, "Enough coins to buy", "[333434FF]a new weapon!"},
                        Case{500, "Enough coins to buy", "[333434FF]a new weapon!"}}) {
    SCOPED_TRACE(c.coinsOverCost);
    SetCoins(cost + c.coinsOverCost);
    tallies->finalTrophyData.coinCount = 30;
    auto* settlement = Settlement();
    ASSERT_NE(settlement, nullptr);
    NotificationCenter::Post(nullptr, Names::ZORV_TROPHY_SETTLEMENT_SHOW);
    Seconds(1.0f);
    ASSERT_TRUE(settlement->entranceDone());
    const engine::Transform* tip = settlement->transform()->Find("TIPS/LableWenzi");
    const engine::Transform* amount = settlement->transform()->Find("TIPS/LableCoin");
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(tip->gameObject()->activeInHierarchy());
    EXPECT_EQ(tip->gameObject()->GetComponent<engine::Label>()->text(), c.tip);
    EXPECT_EQ(amount->gameObject()->GetComponent<engine::Label>()->text(), c.amount);
    NotificationCenter::Post(nullptr, Names::ZORV_SAVE_POINT_PLAYING_UI_CONTROLLER_HIDE);
    Step();
  }
}

using engine::testing::TapOn;

// A player's tap on "TAP TO CONTINUE" ends the settlement and the result page goes on, on the
// first run (no triple reward, no tips) as on the later ones; taps on the result page's own
// controls then take the run home.
struct SettlementCase {
  const char* name;
  int bestTravel;
  bool weaponGuideDone;
  bool tripleWithoutAdvert;
  int multiplier;
};

class SettlementTapTest : public ResultsTest, public ::testing::WithParamInterface<SettlementCase> {};

TEST_P(SettlementTapTest, ATapOnTheContinueHintEndsTheSettlementAndTheResultPageGoesOn) {
  const SettlementCase& c = GetParam();
  ASSERT_NE(heroine, nullptr);
  Factory()->GetGameStatisticsService()->SetMaxTravel(c.bestTravel);
  if (c.weaponGuideDone) Factory()->GetNewbieGuideService()->BanGuideOccurrence(7);
  market->role.IsGameOver3timeRewardNoAD = c.tripleWithoutAdvert;
  tallies->finalTrophyData.coinCount = 30;
  heroine->ingamedatamanager->SetcurrentScore(300);
  const int coinsBefore = User()->GetCoinCount();
  heroine->GoToReultPage();
  VwDialogs4SettleMent* settlement = Settlement();
  ASSERT_NE(settlement, nullptr);
  for (int frame = 0; frame < 60 * 5 && !settlement->entranceDone(); ++frame) Step(1);
  ASSERT_TRUE(settlement->entranceDone());
  const engine::Transform* hint = settlement->transform()->Find("TaptoContinuLab");
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(hint->gameObject()->activeInHierarchy()) << "the hint shows once the items are lined up";

  TapOn(hint->gameObject(), [this](int frames) { Step(frames); });
  EXPECT_EQ(User()->GetCoinCount() - coinsBefore, c.multiplier * tallies->DoubleReward() * 30) << "the tap granted the run's items";
  ResultPage* page = ResultPage::instance();
  ASSERT_NE(page, nullptr);
  int confirmed = 0;
  for (int frame = 0; frame < 60 * 20 && !page->buttonsShown() && !page->unlockScreenWaits(); ++frame) {
    // A level-up's multiplier gain waits for the player's tap on its "OK".
    auto* multiplier = engine::Object::FindObjectOfType<ScoreMultiplierPanel>();
    if (multiplier != nullptr && multiplier->transform()->GetChild(0)->gameObject()->activeSelf() && !MyButton::isFreeze()) {
      const engine::Transform* confirm = multiplier->transform()->Find("Body/Confirm");
      ASSERT_NE(confirm, nullptr);
      ASSERT_LT(confirmed++, 3) << "the multiplier panel's OK does not take the tap";
      TapOn(confirm->gameObject(), [this](int frames) { Step(frames); });
    }
    Step(1);
  }
  ASSERT_TRUE(page->buttonsShown() || page->unlockScreenWaits()) << "the result page went on";
  EXPECT_FALSE(settlement->gameObject()->activeInHierarchy());
  // The player's taps: the unlock screen's close when it waits, then the exit, which takes the
  // run home.
  const auto shownButton = [page](std::string_view handler) {
    const MyButton* found = nullptr;
    for (const MyButton* button : page->page()->GetComponentsInChildren<MyButton>()) {
      if (button->onClickName == handler && button->gameObject()->activeInHierarchy()) found = button;
    }
    return found;
  };
  if (page->unlockScreenWaits()) {
    const MyButton* close = shownButton("CloseUnlockScreen");
    ASSERT_NE(close, nullptr);
    TapOn(close->gameObject(), [this](int frames) { Step(frames); });
    for (int frame = 0; frame < 60 * 10 && !page->buttonsShown(); ++frame) Step(1);
  }
  ASSERT_TRUE(page->buttonsShown());
  // The chests a level-up grants open on the reward page over the result page, tap by tap.
  int chestTaps = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    chestPlayingUIManager* chests = chestPlayingUIManager::chestPlayingUIManagerInstance();
    if (chests == nullptr || chests->pageUI() == nullptr) break;
    for (std::string_view path : {"OpenButton", "resultInfo/resultInfoContral/ContinueButton"}) {
      engine::GameObject* button = chests->widget(path);
      if (button == nullptr || !button->activeInHierarchy() || MyButton::isFreeze()) continue;
      ASSERT_LT(chestTaps++, 20) << "the reward page does not answer its taps";
      TapOn(button, [this](int frames) { Step(frames); });
      break;
    }
    Step(1);
  }
  const MyButton* exit = shownButton("ShowGameOverRank");
  ASSERT_NE(exit, nullptr);
  TapOn(exit->gameObject(), [this](int frames) { Step(frames); });
  Seconds(0.6f);
  EXPECT_EQ(scenes.homeScenes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SettlementTapTest,
    ::testing::Values(SettlementCase{"firstRun", 0, false, false, 1}, SettlementCase{"returningRun", 10, true, false, 1},
                      SettlementCase{"returningRunBeforeTheWeaponGuide", 10, false, false, 1},
                      SettlementCase{"tripleWithoutAdvert", 10, true, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsTest, TheResultPageGivesATenthOfTheScoreAsExperienceAndLevelsUpOnlyPastTheNeed) {
  ASSERT_NE(heroine, nullptr);
  RoleRecord& role = market->role;
  role.level = 1;
  role.exp = 50;
  // Level 2 needs 100: 50 more fills the bar but is no level-up.
  ResultPage* page = ResultOf(500);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->buttonsShown());
  EXPECT_EQ(page->experience(), 50);
  EXPECT_EQ(role.level, 1);
  EXPECT_EQ(role.exp, 100);
  auto* score = page->page()->transform()->GetChild(1)->GetChild(1)->gameObject()->GetComponent<engine::Label>();
  EXPECT_EQ(score->text(), "500");
  // The heroine's model landed in the model holder, drawn by the interface cameras.
  engine::Transform* holder = page->page()->transform()->GetChild(4);
  ASSERT_GT(holder->childCount(), 0);
  engine::Transform* model = holder->GetChild(0);
  EXPECT_EQ(model->gameObject()->layer(), engine::LayerMask::NameToLayer("UI"));
  EXPECT_FLOAT_EQ(model->localPosition().y, 760.0f);
  EXPECT_FLOAT_EQ(model->localScale().x, 630.0f);
  EXPECT_TRUE(page->page()->transform()->GetChild(0)->gameObject()->activeSelf()) << "the background is shown after the landing";
  // A normal run's colours reach the background and particle meshes through their own materials.
  auto meshColor = [page](int child, std::string_view property) {
    auto* renderer = page->page()->transform()->Find("8/" + std::to_string(child))->gameObject()->GetComponent<engine::MeshRenderer>();
    return renderer->material()->GetColor(property);
  };
  EXPECT_EQ(meshColor(0, "_Color"), engine::Color(110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1.0f));
  EXPECT_EQ(meshColor(4, "_TintColor"), engine::Color(1.0f, 176 / 255.0f, 176 / 255.0f, 1.0f));
  EXPECT_EQ(meshColor(3, "_TintColor"), engine::Color(100 / 255.0f, 0.0f, 0.0f, 1.0f));
  // The prize icon takes touches once the gain has ended.
  auto* prize = page->page()->transform()->Find("3/4")->gameObject()->GetComponent<engine::BoxCollider>();
  ASSERT_NE(prize, nullptr);
  EXPECT_TRUE(prize->enabled());
  // Any further gain then levels up.
  EXPECT_EQ(market->SetCharacterExp(1), 1);
  market->CharacterUpGrade();
  EXPECT_EQ(role.level, 2);
  EXPECT_EQ(role.exp, 0);
  EXPECT_EQ(ResultPage::N0(1234567), "1,234,567");
  ResultPage::TravelBadgeText badge;
  EXPECT_EQ(ResultPage::TravelBadge(0, badge), "1[9F9F9FFF] / 12");
  EXPECT_EQ(ResultPage::TravelBadge(7, badge), "7[9F9F9FFF] / 12");
  EXPECT_EQ(ResultPage::TravelBadge(13, badge), "13");
  EXPECT_EQ(ResultPage::TwoDigits(3, badge), "03");
  EXPECT_EQ(ResultPage::TwoDigits(12, badge), "12");
}

// The run scene's preload builds the result page hidden, beside the result object rather than
// under it (a child there is a page shown); the run's end shows that very page, and a second show
// after a hide builds one anew. The hidden holder is kept for the next preload's page.
TEST_F(ResultsTest, TheRunsEndShowsThePageThePreloadBuiltHidden) {
  ASSERT_NE(heroine, nullptr);
  ResultPage* owner = ResultPage::instance();
  ASSERT_NE(owner, nullptr);
  ASSERT_TRUE(owner->prebuilt());
  EXPECT_EQ(owner->transform()->childCount(), 0);
  engine::Transform* holder = owner->transform()->parent()->Find("ResultPagePrebuilt");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->childCount(), 1);
  const engine::GameObject* prebuilt = holder->GetChild(0)->gameObject();
  EXPECT_FALSE(prebuilt->activeInHierarchy());
  EXPECT_EQ(engine::Object::FindObjectOfType<ResultExpPanel>(), nullptr) << "a hidden page's parts are not found";

  ResultPage* page = ResultOf(500);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->buttonsShown());
  EXPECT_EQ(page->page(), prebuilt);
  EXPECT_EQ(page->page()->transform()->parent(), owner->transform());
  EXPECT_EQ(page->page()->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(owner->prebuilt());
  EXPECT_EQ(holder->childCount(), 0) << "the holder stays, empty, for the next run's page";
  EXPECT_FALSE(holder->gameObject()->activeSelf());

  NotificationCenter::Post(nullptr, Names::ZORV_RESULT_PAGE_HIDE);
  Step(1);
  owner->ReallyGoToResult();
  ASSERT_NE(owner->page(), nullptr);
  EXPECT_NE(owner->page(), prebuilt);
  EXPECT_TRUE(owner->page()->activeInHierarchy());
}

// The level table against a new player's play: ten runs of half the recorded first level's score
// (2378, a tenth of it as experience) reach the level of every function a level opens, the live
// events' the last of them; one such run alone is a level-up, not all of them.
TEST_F(ResultsTest, TenOrdinaryRunsReachTheLevelsThatOpenThePages) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  const auto levelAfter = [data](int runs, int experiencePerRun) {
    int level = 1, exp = 0;
    for (int run = 0; run < runs; ++run) {
      exp += experiencePerRun;
      // A level-up needs more than the next row's experience, as the result page's panel counts.
      for (const ZorvLevelUpConfiguredData* next = data->GetCharacterLevelUpData(level + 1);
           next != nullptr && next->level == level + 1 && exp > next->upGradeExp; next = data->GetCharacterLevelUpData(level + 1)) {
        exp -= next->upGradeExp;
        ++level;
      }
    }
    return level;
  };
  const int ordinary = ResultPage::Experience(2378 / 2, false, 1.0f, 0.0f);
  const int reached = levelAfter(10, ordinary);
  for (const char* function : {"s001", "s006", "s008", "s011"}) {
    const int opensAt = data->GetUnlockSystemFunctionLevel(function);
    EXPECT_GT(opensAt, 1) << function << " is opened by a level";
    EXPECT_LE(opensAt, reached) << function << " after ten ordinary runs";
  }
  EXPECT_EQ(levelAfter(1, ordinary), 2) << "one ordinary run is one level";
}

TEST_F(ResultsTest, AGainOfThreeLevelsRunsThreeLevelUps) {
  RoleRecord& role = market->role;
  role.level = 1;
  role.exp = 0;
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  Quillon::PlayerPrefs::SetInt(std::string(GMKeys::KF_O_()) + "s001", 0, false);
  ASSERT_FALSE(functions->GetFunctionIsOpen("s001"));
  // 100 + 150 + 200 = 450 to reach level 4, and 100 more on the bar.
  ResultPage* page = ResultOf(5500);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->buttonsShown());
  EXPECT_EQ(role.level, 4);
  EXPECT_EQ(role.exp, 100);
  EXPECT_TRUE(functions->GetFunctionIsOpen("s001")) << "level 3's row opens its function in the unlock service";
  EXPECT_EQ(ResultExpPanel::CountSeconds(0), 0.0f) << "no division by zero";
  EXPECT_FLOAT_EQ(ResultExpPanel::CountSeconds(5), 0.6f);
  auto* panel = page->page()->transform()->GetChild(3)->gameObject()->GetComponent<ResultExpPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->prizeIcon(), nullptr);
  EXPECT_FLOAT_EQ(panel->prizeIcon()->transform()->localScale().x, 0.7f) << "the prize icon pulsed and settled";
  EXPECT_FALSE(panel->prizeIcon()->gameObject()->activeSelf());
  // The multiplier effect has played and is switched off, kept for the page's next count-up.
  engine::Transform* effect = page->gameObject()->transform()->Find("scoreMul_xiaoshi(Clone)");
  if (effect == nullptr) effect = page->gameObject()->transform()->Find("scoreMul_xiaoshi");
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->gameObject()->activeSelf()) << "the multiplier effect is switched off once played";
  EXPECT_EQ(ResultExpPanel::EffectPosition("iPadPro").x, -106.0f);
  EXPECT_EQ(ResultExpPanel::EffectPosition("Other2").z, -1400.0f);
  EXPECT_EQ(ResultExpPanel::EffectPosition("iphone").z, -2000.0f);
}

TEST_F(ResultsTest, TheLevelUpUnlockDataFollowTheRoleAndTheRowBeingReached) {
  ResultPage* page = ResultOf(100);
  ASSERT_NE(page, nullptr);
  auto* panel = page->page()->transform()->GetChild(3)->gameObject()->GetComponent<ResultExpPanel>();
  ASSERT_NE(panel, nullptr);
  struct Case {
    int level;
    bool isClicle, lowToMaxLevel;
    std::string function;
    bool isReward;
    std::optional<UnlockReward> reward;
    bool callback;
  };
  // Level 3's row opens "s001" and gives 15 diamonds; level 4's opens "s006", level 5's "s008".
  const Case cases[] = {
      {2, false, true, "q001", true, UnlockReward{"q001", 15}, true},
      {2, true, true, "q001", true, UnlockReward{"q001", 15}, false},
      {2, false, false, "s001", false, UnlockReward{"b999", 1}, true},
      {3, false, false, "s006", false, std::nullopt, true},
      {4, false, false, "s008", false, std::nullopt, true},
  };
  for (const Case& c : cases) {
    market->role.level = c.level;
    const UnlockPopupData data = panel->GetShowUpgradeUnlockData(c.isClicle, c.lowToMaxLevel);
    SCOPED_TRACE(c.function + " at level " + std::to_string(c.level));
    EXPECT_EQ(data.unlockLevel, c.level + 1);
    EXPECT_EQ(data.unlockFunctionId, c.function);
    EXPECT_EQ(data.isReward, c.isReward);
    EXPECT_EQ(data.unlockReward.has_value(), c.reward.has_value());
    if (data.unlockReward && c.reward) {
      EXPECT_EQ(data.unlockReward->rewardType, c.reward->rewardType);
      EXPECT_EQ(data.unlockReward->rewardNum, c.reward->rewardNum);
    }
    EXPECT_EQ(static_cast<bool>(data.comfirmButtonClicle), c.callback);
  }
  // A confirmed chest reward queues its chests for after the panel, as often as its count.
  panel->chestIdList.clear();
  panel->UnlockRewardComfirmClicle(UnlockReward{"b900", 2});
  panel->UnlockRewardComfirmClicle(UnlockReward{"q001", 5});
  EXPECT_EQ(panel->chestIdList, (std::vector<std::string>{"b900", "b900"}));
  EXPECT_EQ(panel->unlockRewardList.size(), 2u);
  // The hairs the role's level reaches become owned and new; the others stay as they were.
  HairService* hairs = Factory()->GetHairService();
  ASSERT_NE(hairs, nullptr);
  market->role.level = 3;
  panel->UnlockHairSetToOwn(market->role.id);
  int reached = 0;
  for (Hair* hair : hairs->GetAllHair()) {
    if (hair->unlockLevel <= 3) {
      ++reached;
      EXPECT_TRUE(hairs->GetHairIsOwn(hair->hairId)) << hair->hairId;
    }
  }
  EXPECT_GT(reached, 0);
  panel->UnlockHairSetToOwn("c999");  // no such role: nothing changes, nothing breaks
}

TEST_F(ResultsTest, RetryAndNextLevelReloadTheRunSceneOnceTheCoverIsUp) {
  ResultPage* page = ResultOf(100);
  ASSERT_NE(page, nullptr);
  auto* detail = page->page()->GetComponent<ResultPageDetail>();
  ASSERT_NE(detail, nullptr);
  detail->WuJinRetry();
  Seconds(0.3f);
  EXPECT_EQ(scenes.runScenes, 0);
  Seconds(0.3f);
  EXPECT_EQ(scenes.runScenes, 1);
  EXPECT_EQ(Revives(), 0) << "the next run starts with its revives";

  struct Chooser : Market {
    void SetModeLevel(bool dark, int index) override { chosen.push_back(dark ? index : -index); }
    int LastModeLevel(bool /*dark*/) override { return 5; }
    std::vector<int> chosen;
  };
  auto chooser = std::make_unique<Chooser>();
  Chooser* levels = chooser.get();
  ResultsNeighbours::Use(std::move(chooser));
  auto modes = std::make_unique<DarkMode>();
  modes->index = 5;
  ladders.emplace(&ZorvServiceCreators::gameLevelModeStatisticsService, std::move(modes));
  detail->GoNextLevel();
  detail->GoNextLevel();
  EXPECT_EQ(levels->chosen, std::vector<int>{5}) << "one level on at most, and not past the last level";
  Seconds(0.6f);
  EXPECT_EQ(scenes.runScenes, 2) << "one reload after the last press";
}

TEST_F(ResultsTest, TheAttributionTablesOfTheExit) {
  EXPECT_EQ(ResultPage::BestScoreTokens(3000, 2999), std::vector<std::string_view>{"e3ry7m"});
  EXPECT_TRUE(ResultPage::BestScoreTokens(2999, -1).empty());
  EXPECT_EQ(ResultPage::BestScoreTokens(6000, 3500), std::vector<std::string_view>{"k7dp2w"});
  EXPECT_EQ(ResultPage::BestScoreTokens(400000, -1).size(), 9u);
  EXPECT_EQ(ResultPage::TravelTokens(10, 0).size(), 9u);
  EXPECT_EQ(ResultPage::TravelTokens(4, 3), std::vector<std::string_view>{"b3nk9s"});
  EXPECT_EQ(ResultPage::Experience(1000, true, 2.0f, 2.0f), 50);
  EXPECT_EQ(ResultPage::Experience(1000, true, 0.0f, 0.0f), 100);
  // An interstitial shown on the page: event and normal runs split at travel 7; the modes have one each.
  EXPECT_EQ(ResultPage::InstlShowToken(true, true, false, 6), "j6rt3n") << "an event run whatever its mode";
  EXPECT_EQ(ResultPage::InstlShowToken(true, false, false, 7), "z4ek9p");
  EXPECT_EQ(ResultPage::InstlShowToken(false, true, true, 3), "x2ld5r") << "dark mode before gold city";
  EXPECT_EQ(ResultPage::InstlShowToken(false, false, true, 9), "d9hy4k");
  EXPECT_EQ(ResultPage::InstlShowToken(false, false, false, 6), "f7tw1u");
  EXPECT_EQ(ResultPage::InstlShowToken(false, false, false, 7), "a6nb3e");
}

// The page stops the device's recording when it is asked for, offers its preview with the
// buttons and drops it on leaving; the heroine's run object is off once she has landed; the
// multiplier button opens the hub's detail page once the buttons are up.
TEST_F(ResultsTest, ThePageEndsTheRecordingTheRunObjectAndOpensTheMultiplierDetail) {
  struct Recorder : HudNeighbours {
    void StopScreenRecording() override { ++stops; }
    void DiscardScreenRecording() override { ++discards; }
    bool CanPreviewRecording() override { return stops > 0 && discards == 0; }
    int stops = 0, discards = 0;
  };
  auto recorder = std::make_unique<Recorder>();
  Recorder* device = recorder.get();
  std::unique_ptr<HudNeighbours> before = HudNeighbours::Use(std::move(recorder));
  ASSERT_NE(heroine, nullptr);
  engine::GameObject* runObject = heroine->gameObject();
  // The hub over the run scene's interface, beside the result page.
  ResultPage* page = ResultPage::instance();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(UiPages::Load(UiPages::kCommonPopup, page->transform()->parent(), {0.0f, 0.0f, -200.0f}), nullptr);
  Step(1);
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(7);  // the multiplier button waits for the unlock screen
  page = ResultOf(100, true);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->unlockScreenWaits());
  EXPECT_FALSE(page->page()->transform()->Find("10/0")->gameObject()->GetComponent<MyButton>()->enabled());
  page->page()->transform()->Find("15/Buttons/Confirm")->gameObject()->GetComponent<MyButton>()->SendMessage();
  ASSERT_TRUE(page->buttonsShown());
  EXPECT_EQ(device->stops, 1);
  EXPECT_TRUE(page->page()->transform()->GetChild(12)->gameObject()->activeSelf()) << "the stopped recording can be previewed";
  EXPECT_FALSE(runObject->activeSelf());

  auto* multiplier = page->page()->transform()->Find("10/0")->gameObject()->GetComponent<MyButton>();
  ASSERT_NE(multiplier, nullptr);
  EXPECT_TRUE(multiplier->enabled());
  multiplier->SendMessage();
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ASSERT_NE(hub, nullptr);
  engine::Transform* parent = hub->transform()->parent() != nullptr ? hub->transform()->parent() : hub->transform();
  engine::Transform* detail = parent->Find("MutiPleDetail");
  ASSERT_NE(detail, nullptr) << "the multiplier detail page is built under the hub's parent";
  EXPECT_TRUE(detail->gameObject()->activeSelf());
  EXPECT_NE(detail->gameObject()->GetComponent<ZorvMutipleDetailPageControl>(), nullptr);
  EXPECT_NE(detail->Find("MutipleTips"), nullptr) << "the multiplier tips show away from home too";

  page->ShowGameOverRankingUI();
  EXPECT_EQ(device->discards, 1);
  HudNeighbours::Use(std::move(before));
}

}  // namespace

namespace {

TEST_F(ResultsTest, AfterTheUnlockScreenThePartsTheTotalsUnlockedGoToTheRevealPage) {
  struct Unlocks : Market {
    std::vector<std::string> PartsUnlockedBy(GetAway way, int /*value*/) override {
      return way == GetAway::SCORE ? std::vector<std::string>{"e21_0"} : std::vector<std::string>{};
    }
    std::vector<std::string> HairsUnlockedBetween(int /*before*/, int /*now*/) override { return {"h00_4"}; }
    void ShowUnlockPage(const std::vector<ZorvReward>& rewards, std::function<void()> closed) override {
      shown = rewards;
      if (closed) closed();
    }
    std::vector<ZorvReward> shown;
  };
  auto unlocks = std::make_unique<Unlocks>();
  Unlocks* seam = unlocks.get();
  ResultsNeighbours::Use(std::move(unlocks));
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(7);
  ResultPage* page = ResultOf(300, true);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->buttonsShown()) << "the unlock screen waits for its confirm";
  ASSERT_TRUE(page->unlockScreenWaits());
  EXPECT_TRUE(seam->shown.empty());
  engine::Transform* confirm = page->page()->transform()->Find("15/Buttons/Confirm");
  ASSERT_NE(confirm, nullptr);
  confirm->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_TRUE(page->buttonsShown());
  EXPECT_FALSE(page->unlockScreenWaits());
  EXPECT_EQ(seam->shown, (std::vector<ZorvReward>{{"e21_0", 1}, {"h00_4", 1}}));
}

TEST_F(ResultsTest, TheWonTrophyChestsAreOpenedOnceOnTheChestPageBeforeTheResultIsBuilt) {
  ASSERT_NE(tallies, nullptr);
  ASSERT_NE(heroine, nullptr);
  tallies->finalTrophyData.coinCount = 10;
  tallies->finalTrophyData.trophyTreasureChest = {"b001", "b002"};
  heroine->ingamedatamanager->SetcurrentScore(300);
  heroine->GoToReultPage();
  // The settlement lines the items up and is continued; the chest page takes over from it.
  chestPlayingUIManager* chests = nullptr;
  for (int frame = 0; frame < 60 * 10 && chests == nullptr; ++frame) {
    if (auto* settlement = Settlement()) {
      if (settlement->gameObject()->activeInHierarchy() && settlement->entranceDone()) settlement->NomarlGameOver();
    }
    Step(1);
    chestPlayingUIManager* page = chestPlayingUIManager::chestPlayingUIManagerInstance();
    if (page != nullptr && page->pageUI() != nullptr) chests = page;
  }
  ASSERT_NE(chests, nullptr) << "the chest page did not open";
  EXPECT_TRUE(heroine->isInResult);
  ResultPage* result = ResultPage::instance();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->buttonsShown()) << "the result waits for the chests";
  int opened = 0;
  std::vector<std::string> revealedFrom;
  for (int guard = 0; guard < 20 && chests->pageUI() != nullptr; ++guard) {
    if (chests->Shown("OpenButton")) {
      revealedFrom.push_back(chests->m_ChestList.empty() ? "" : chests->m_ChestList.front());
      chests->OpenTreasureChest();
      ++opened;
    } else if (!MyButton::isFreeze()) {
      chests->ContinueOpenTreasureChest();
    }
    Seconds(3.0f);
  }
  EXPECT_EQ(chests->pageUI(), nullptr) << "the chest page did not finish";
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(revealedFrom, (std::vector<std::string>{"b001", "b002"})) << "in the order they were won";
  for (int frame = 0; frame < 60 * 20 && !result->buttonsShown(); ++frame) {
    if (result->unlockScreenWaits()) result->CloseUnlockScreenNow();
    Step(1);
  }
  EXPECT_TRUE(result->buttonsShown()) << "the result goes on once the chests are open";
  // A second hand-off in the same run opens nothing again.
  NotificationCenter::Post(nullptr, Names::ZORV_IN_GAME_TREASURE_CHEST_PAGE_SHOW);
  Step(1);
  EXPECT_EQ(chests->pageUI(), nullptr);
}

}  // namespace

namespace {

ZorvEventInfo EventSeven() {
  ZorvEventInfo info;
  info.id = 7;
  info.rank_type = "90";
  info.eventLandRankRewardList.emplace(3);
  return info;
}
EventResult RankedSeven() {
  EventResult ranked;
  ranked.event_id = 7;
  ranked.result = 500.0f;
  ranked.progress_rwded = 2;
  return ranked;
}

// OneEvent: an event ranked by a task measure, with three lands, the first one complete.
struct OneEvent : ZorvEventService {
  bool GetEventModeStatus() override { return eventRun; }
  void SetEventModeStatus(bool isEventMode) override { eventRun = isEventMode; }
  bool eventRun = false;
  std::optional<ZorvEventInfo> GetNewStartEventInfo() override { return info; }
  EventStatus GetEventStatus(const ZorvEventInfo&) override { return status; }
  std::optional<EventResult> GetPlayerEventUserRankInfoById(int) override { return ranked; }
  int GetEventResultHistoryAmount(int) override { return history; }
  void SetEventResultHistoryAmount(int amount, int) override { history = amount; }
  std::string GetPlayerInfo(int, bool) override { return "profile"; }
  std::optional<Task> GetAssignEventTask(int taskId) override {
    Task task;
    task.id = taskId;
    return task;
  }
  void SaveUserRankScore(const std::string& text, std::function<void(bool)>) override { saved.push_back(text); }
  void SetReturnFromResult(bool on) override { returned = on; }
  ZorvEventInfo info = EventSeven();
  EventStatus status = EventStatus::OPEN;
  std::optional<EventResult> ranked = RankedSeven();
  int history = 300;
  std::vector<std::string> saved;
  bool returned = false;
};

struct EventTasks : ITaskService {
  std::string GetTaskIconByType(std::string_view type) override { return "Task_" + std::string(type); }
  int GetCurrentGameRankTypeTotalCount() override { return count; }
  int GetTaskProgressCurrentCount(int taskId) override { return taskId == 70001 ? 5 : 0; }
  bool GetTaskIsComplete(int taskId) override { return complete.count(taskId) > 0; }
  void OnKPIChanged(std::string_view type, int amount) override { progress.emplace_back(std::string(type) + "+" + std::to_string(amount)); }
  int count = 900;
  std::set<int> complete{70000};
  std::vector<std::string> progress;
};

class EventResultTest : public ResultsTest {
 protected:
  EventResultTest() {
    zorvCreators = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    ZorvServiceCreators mine = *zorvCreators;
    mine.eventService = [this] { return &events; };
    ZorvServiceFactory::SetServiceCreators(mine);
    taskCreators = ServiceFactory::SetServiceCreators(std::nullopt);
    ServiceFactoryCreators tasksOfTest = *taskCreators;
    tasksOfTest.taskService = [this] { return &tasks; };
    ServiceFactory::SetServiceCreators(tasksOfTest);
  }
  ~EventResultTest() override {
    ZorvServiceFactory::SetServiceCreators(zorvCreators);
    ServiceFactory::SetServiceCreators(taskCreators);
  }
  OneEvent events;
  EventTasks tasks;
  std::optional<ZorvServiceCreators> zorvCreators;
  std::optional<ServiceFactoryCreators> taskCreators;
};

TEST_F(EventResultTest, AReviveCountsOnTheTasksOfRevives) {
  ASSERT_NE(heroine, nullptr);
  SetDiamonds(500);
  VwDialogs4BattleRebrith* dialog = Death();
  ASSERT_NE(dialog, nullptr);
  dialog->RebirthClicle();
  EXPECT_EQ(Revives(), 1);
  EXPECT_EQ(std::count(tasks.progress.begin(), tasks.progress.end(), "107+1"), 1);
}

TEST_F(EventResultTest, AnEventRunShowsItsRankMeasureAndUploadsItsBestResultWhileTheEventIsOpen) {
  events.eventRun = true;
  ResultPage* page = ResultOf(400);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->buttonsShown());
  EXPECT_EQ(page->shownScore(), 900) << "the run's total of the event's measure";
  EXPECT_EQ(page->page()->transform()->Find("1/0")->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), "Task_90");
  EXPECT_EQ(events.history, 900);
  ASSERT_EQ(events.saved.size(), 1u);
  const nlohmann::json sent = nlohmann::json::parse(events.saved[0]);
  EXPECT_EQ(sent["event_id"], 7);
  EXPECT_EQ(sent["result"], 900.0);
  EXPECT_EQ(sent["progress"], 5) << "the progress of the first land not yet complete";
  EXPECT_EQ(sent["progress_rwded"], 2);
  EXPECT_EQ(sent["exts"], "profile");
  EXPECT_EQ(sent["nick_name"], "GUEST");

  // The rank record's result or the stored best wins over a smaller run; a closed event stores
  // and sends nothing; every land complete names the last.
  EXPECT_EQ(ResultPage::GetRealUpdateEventScore(events.info, 100), 900);
  events.status = EventStatus::CLOSED;
  page->UpDataEventResult(events.info, 2000);
  EXPECT_EQ(events.saved.size(), 1u);
  EXPECT_EQ(events.history, 900);
  tasks.complete = {70000, 70001, 70002};
  EXPECT_EQ(ResultPage::CheckEventProcessRewardComplete_ID(events.info), 70002);

  page->ShowGameOverRankingUI();
  EXPECT_TRUE(events.returned) << "the home screen is told it comes from an event's result";
  Seconds(0.6f);
  EXPECT_EQ(scenes.homeScenes, 1);
}

TEST_F(ResultsTest, WithoutANetworkANewBestLeavesThroughTheRankingViewWhenThereIsOne) {
  struct WithRanking : Market {
    bool RankingViewInScene() override { return true; }
  };
  ResultsNeighbours::Use(std::make_unique<WithRanking>());
  Factory()->GetGameStatisticsService()->RefreshHistoryMaxScore(5000);  // the ranking is unlocked
  int rankingShown = 0, scoreUpdates = 0;
  NotificationCenter::DefaultCenter()->AddObserver(Names::ZORV_RANKING_UI_SHOW, [&] { ++rankingShown; });
  NotificationCenter::DefaultCenter()->AddObserver(Names::ZORV_UPDATE_CURRENT_ROUND_SCORE, [&] { ++scoreUpdates; });
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  ResultPage* page = ResultOf(6000);
  ASSERT_NE(page, nullptr);
  const int stored = Factory()->GetGameStatisticsService()->GetNeedUpScoreInLocal();
  page->ShowGameOverRankingUI();
  Seconds(0.6f);
  EXPECT_EQ(rankingShown, 1);
  EXPECT_EQ(scoreUpdates, 1);
  EXPECT_EQ(scenes.homeScenes, 0) << "the ranking view brings the player home when it closes";
  EXPECT_EQ(Factory()->GetGameStatisticsService()->GetNeedUpScoreInLocal(), stored) << "the view uploads the score itself";
  NotificationCenter::Post(nullptr, Names::ZORV_RETURN_TO_HOME_PAGE);
  Seconds(0.6f);
  EXPECT_EQ(scenes.homeScenes, 1);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
