/*
 * Checks the weapon sale banner from its text formats up to complete purchases, together with the
 * name filter for templates, the price division and the market tab that stacks the banners. The
 * fixture redirects the save to a temporary folder and makes the simulated store succeed unless a
 * test changes the outcome. A typical test loads a banner, fills it, buys, and then plays the
 * reward page to its end, because the opener's success callback and the ownership are looked at
 * after that page closes.
 */
#include "shop/ZorvMarketWeaponSaleItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/ShopNames.h"
#include "services/payment/FeeCharging.h"
#include "services/store/ZorvBillingService.h"
#include "shop/ZorvMarketWeaponSalePage.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "ui/controls/MyButton.h"
#include "testing/SaveInFolder.h"
#include "testing/RewardPageKit.h"

using Quillon::PlayerPrefs;

namespace {

TEST(WeaponSaleTextTest, RewardCodesAndBonusesFollowTheirFormats) {
  struct Code { int weapon; const char* code; };
  for (Code c : {Code{3, "w003"}, Code{12, "w012"}, Code{202, "w202"}, Code{1234, "w1234"}}) {
    EXPECT_EQ(ZorvMarketWeaponSaleItem::WeaponRewardCode(c.weapon), c.code);
  }
  struct Bonus { float addition; const char* text; };
  // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to the even
  // neighbours 12 and 38.
  for (Bonus b : {Bonus{0.125f, "12"}, Bonus{0.375f, "38"}, Bonus{0.3f, "30"}, Bonus{0.0f, "0"}}) {
    EXPECT_EQ(ZorvMarketWeaponSaleItem::BonusText(b.addition), b.text) << b.addition;
  }
  // The price is divided by the factor with its currency sign and number of decimals kept: 6.99 /
  // 0.5 = 13.98, and 30 gives 60. A text without a number, or a factor of 0, returns the input
  // unchanged.
  EXPECT_EQ(ZorvBillingService::DividePriceText("$6.99", 0.5f), "$13.98");
  EXPECT_EQ(ZorvBillingService::DividePriceText("30", 0.5f), "60");
  EXPECT_EQ(ZorvBillingService::DividePriceText("free", 0.5f), "free");
  EXPECT_EQ(ZorvBillingService::DividePriceText("$1", 0.0f), "$1");
}

TEST(ShopNamesTest, OnlyPlainNamesOpenAnything) {
  // The capture has to exist before the calls below, or their warnings would be missed.
  engine::LogCapture log(true);
  EXPECT_EQ(ShopNames::Under("UI/EN_CN/EN/", "Banner_WeaponSale_3", "BannerPerfbName"), "UI/EN_CN/EN/Banner_WeaponSale_3");
  // Both kinds of separator, the parent folder name and the empty name are refused, so a name from
  // a table cannot lead out of the given prefix.
  for (const char* bad : {"../Secret", "a/b", "a\\b", "..", ""}) {
    EXPECT_FALSE(ShopNames::Under("UI/EN_CN/EN/", bad, "BannerPerfbName")) << bad;
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "BannerPerfbName \"../Secret\""));
}

class WeaponSaleTest : public engine::EngineTest {
 protected:
  // The store device, the button freeze and the reward page are shared objects, so they are put
  // into a known state here instead of relying on what an earlier test left.
  WeaponSaleTest() {
    engine::testing::UseSaveIn(folder);
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    page = chestPlayingUIManager::Shared();
    Step();
  }
  // Puts the shared outcome, freeze and price switch back for the tests that follow. The wait
  // belongs in this body because members are destroyed after it: pending save writes finish while
  // the temporary folder still exists.
  ~WeaponSaleTest() override {
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    MyButton::SetIsFreeze(false);
    ZorvServiceFactory::SharedZorvServiceFactory()->testWeaponSalePrice = "fire_30";
    (void)PlayerPrefs::WaitForPendingWrites();
  }

  static WeaponSaleData& Sale(std::string_view id) {
    WeaponSaleData* sale = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetTheWeaponSaleDataBySaleID(id);
    EXPECT_NE(sale, nullptr) << id;
    return *sale;
  }
  // EXPECT is used because ASSERT needs a function returning void; a missing template therefore
  // yields null, and the caller has to stop on it.
  static ZorvMarketWeaponSaleItem* Banner(std::string_view name) {
    auto made = engine::Resources::LoadTemplate(std::string(ZorvMarketWeaponSaleItem::kTemplatePrefix) + std::string(name));
    EXPECT_TRUE(made) << name;
    return made ? made->Instantiate()->GetComponent<ZorvMarketWeaponSaleItem>() : nullptr;
  }
  static Weapon* WeaponOf(int id) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(id); }
  // FinishRewardPage: continues past every reward until the page closes.
  void FinishRewardPage() {
    engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); });
    // A failing ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(page->pageUI(), nullptr);
  }

  engine::testing::TempFolder folder;
  chestPlayingUIManager* page = nullptr;
};

TEST_F(WeaponSaleTest, AWindowPurchaseClosesAtOnceAndTheOpenersSuccessRunsOnceWhenTheRewardPageCloses) {
  ZorvMarketWeaponSaleItem* banner = Banner("Banner_WeaponSale_3");
  ASSERT_NE(banner, nullptr);
  engine::GameObject* object = banner->gameObject();
  int successes = 0, closes = 0;
  banner->IniteWeaponItem(Sale("WeaponSale_3"), true, [&] { ++successes; }, nullptr, true);
  banner->SetCloseWindows([&] { ++closes; });
  banner->ShowWindows(true);
  // A reference into the banner's current record, valid until the next fill or until the banner is
  // destroyed, so it is used before the purchase only.
  const auto& rewards = banner->state().TempRewardList;
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0], (ZorvReward{"w003", 1}));
  EXPECT_EQ(rewards[1], (ZorvReward{"b001", 1}));
  EXPECT_EQ(banner->LabButton->text(), "RMB 68.00");
  // 68 / 0.5 = 136; with 0.4 the label would read 170.
  EXPECT_EQ(banner->LabYuanjia->text(), "RMB 136.00");  // the factor 0.5, not the table's 0.4
  EXPECT_TRUE(banner->GobjHidePanel->activeSelf());
  EXPECT_TRUE(banner->GohjSpecialReward->activeSelf());
  EXPECT_FALSE(banner->Vobutton->activeSelf());
  EXPECT_FALSE(banner->state().isNeedUpFlurry);

  banner->BuyItem();
  // The count is right before any frame has passed: the simulated store answers inside BuyItem,
  // and the success closes the window at once.
  EXPECT_EQ(closes, 1);
  Step();
  EXPECT_FALSE(engine::Ref<engine::GameObject>(object)) << "the window closes at once";
  EXPECT_EQ(successes, 0) << "the reward page is still open";
  EXPECT_FALSE(RewardNeighbours::Device().bought.empty());
  EXPECT_EQ(RewardNeighbours::Device().bought.back(), "zorv_weapon_3_68");
  FinishRewardPage();
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(WeaponOf(3)->isOwned);
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService() != nullptr);
}

TEST_F(WeaponSaleTest, TwoPurchasesOfOneFillRunOneSuccessAndAFailureGrantsNothing) {
  ZorvMarketWeaponSaleItem* banner = Banner("Banner_WeaponSale_202");
  ASSERT_NE(banner, nullptr);
  int successes = 0, failures = 0;
  // A market cell, so it stays in place after a purchase and the same fill can be bought
  // repeatedly.
  banner->IniteWeaponItem(Sale("WeaponSale_202"), false, [&] { ++successes; }, [&] { ++failures; }, true);
  EXPECT_EQ(banner->state().TempRewardList.size(), 1u) << "NONE grants the weapon alone";
  EXPECT_FALSE(banner->GohjSpecialReward->activeSelf());
  EXPECT_TRUE(banner->Vobutton->activeSelf());

  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Refuse;
  // Two refusals use up the failure callback once, which gives one failure. The success callback
  // is untouched by them and still runs for the purchase further down.
  banner->BuyItem();
  banner->BuyItem();
  EXPECT_EQ(failures, 1);
  // A refused purchase must not leave the buttons frozen, or the player could not try again.
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(page->pageUI(), nullptr);
  EXPECT_FALSE(WeaponOf(202)->isOwned);

  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
  banner->BuyItem();
  FinishRewardPage();
  // The reward page opens a second time and has to be finished again, yet the opener's success
  // stays at one because both purchases share a record.
  banner->BuyItem();
  FinishRewardPage();
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(banner->GobjGotBth->activeSelf());
  EXPECT_FALSE(banner->GobjClickBth->activeSelf());
  EXPECT_TRUE(WeaponOf(202)->isOwned);
}

TEST_F(WeaponSaleTest, TheProductFollowsThePriceSwitch) {
  ZorvMarketWeaponSaleItem* banner = Banner("Banner_WeaponSale_3");
  ASSERT_NE(banner, nullptr);
  struct Case { const char* value; const char* product; const char* price; };
  // The banner is filled again for each case because the product is chosen during the fill;
  // changing the switch alone would leave the old product and price.
  for (Case c : {Case{"fire_30", "zorv_weapon_3_68", "RMB 68.00"}, Case{"fire_68", "zorv_weapon_3_128", "RMB 128.00"}}) {
    ZorvServiceFactory::SharedZorvServiceFactory()->testWeaponSalePrice = c.value;
    banner->IniteWeaponItem(Sale("WeaponSale_3"), false, nullptr, nullptr, false);
    EXPECT_EQ(banner->state().ItemPurchaseID, c.product) << c.value;
    EXPECT_EQ(banner->LabButton->text(), c.price) << c.value;
    // Neither window nor pop-up, the one combination that sets this flag.
    EXPECT_TRUE(banner->state().isNeedUpFlurry);
  }
}

TEST_F(WeaponSaleTest, TheMarketTabStacksOneBannerPerOfferAndScrollsWithMoreThanTwo) {
  engine::GameObject* root = engine::GameObject::Create("WeaponSalePage");
  auto* tab = root->AddComponent<ZorvMarketWeaponSalePage>();
  engine::GameObject* scroll = engine::GameObject::Create("Scroll");
  scroll->transform()->SetParent(root->transform());
  auto* view = scroll->AddComponent<engine::ScrollView>();
  engine::GameObject* grid = engine::GameObject::Create("Grid");
  grid->transform()->SetParent(scroll->transform());
  // The Scroll and Grid children have to be in place before this call, which puts the banners into
  // the grid.
  tab->InitItem();
  auto& sales = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllMarketWeaponSaleData();
  ASSERT_EQ(grid->transform()->childCount(), static_cast<int>(sales.size()));
  for (int i = 0; i < grid->transform()->childCount(); ++i) {
    engine::Transform* banner = grid->transform()->GetChild(i);
    EXPECT_EQ(banner->gameObject()->name(), sales[i].SaleID);
    // The first banner sits at -154 and each next one 328 lower: -154, -482, -810.
    EXPECT_FLOAT_EQ(banner->localPosition().y, -154.0f - 328.0f * static_cast<float>(i));
  }
  EXPECT_TRUE(view->enabled());
}

// Every weapon got for real money has its offer: the weapon page opens the weapon's sale banner
// (but for weapons 53 and 307, sold with an outfit), which sells a product the fee table knows at
// either price, and its purchase grants the weapon.
TEST_F(WeaponSaleTest, EveryWeaponSoldForRealMoneyHasABannerWhosePurchaseGrantsIt) {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  std::vector<int> sold;
  for (const auto& [key, way] : weapons->getWeaponWay()) {
    // Drops the leading letter and parses the rest, so a key like "w003" gives 3. std::stoi throws
    // if no number follows.
    const int id = std::stoi(key.substr(1));
    if (way.IsCurrency4Get() && id != 53 && id != 307) sold.push_back(id);
  }
  // Without this check an empty list would skip the loop and the test would pass having examined
  // nothing.
  ASSERT_FALSE(sold.empty());
  // The fee table is a singleton that may already have been loaded, so it is initialised only when
  // needed.
  if (!LocDBFeeChargingOpt::instance().loaded) LocDBFeeChargingOpt::instance().init();
  for (int id : sold) {
    SCOPED_TRACE(id);
    const WeaponSaleData* sale = data->FindMarketWeaponsaleByWeaponID(id);
    ASSERT_NE(sale, nullptr) << "no weapon sale row";
    // Both ids are looked up since ProductOf can pick either one, depending on the price switch.
    EXPECT_NE(LocDBFeeChargingOpt::instance().getFee(sale->realmoneytype), nullptr) << sale->realmoneytype;
    EXPECT_NE(LocDBFeeChargingOpt::instance().getFee(sale->BeiYonRealmoneytype), nullptr) << sale->BeiYonRealmoneytype;
    ZorvMarketWeaponSaleItem* banner = Banner(sale->BannerPerfbName);
    ASSERT_NE(banner, nullptr);
    int successes = 0;
    banner->IniteWeaponItem(*data->FindMarketWeaponsaleByWeaponID(id), true, [&] { ++successes; }, nullptr, true);
    banner->ShowWindows(true);
    banner->BuyItem();
    Step();
    // The page is shared by all rounds and has to be closed before the next weapon is bought;
    // closing it is also what runs the success callback counted below.
    FinishRewardPage();
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(WeaponOf(id)->isOwned);
  }
}

}  // namespace
