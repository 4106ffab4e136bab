/*
 * Drives the weapon page through its buttons and callbacks and checks what is charged, what is
 * granted and what is shown. WeaponEnhanceTest opens the page with known prices; the guide,
 * transformation and sale fixtures build on it. Purchases are answered by recording neighbours or
 * by a recording billing service, so a test decides when and how a payment ends. Many checks
 * depend on time at 60 frames a second: a gain sequence freezes the buttons for several seconds,
 * so tests step past it before the next action. The sweeps compare the price with the goods after
 * a stop at each write.
 */
#include "weapons/page/WeaponPageFixture.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "core/services/IZorvUserService.h"
#include "tasks/reminders/ZorvPushNotificationService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/tween/Tweens.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "services/payment/PaymentDelivery.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/BuyCoinPanel.h"
#include "shop/CurrencySalePopups.h"
#include "shop/ShopNeighbours.h"
#include "services/store/ZorvBillingService.h"
#include "shop/ZorvMarketWeaponTry.h"
#include "shop/ZorvTempConfirmBuyWindows.h"
#include "core/services/GameDataLocal.h"
#include "core/tables/meta/SaleTables.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/ZorvMarketSaleItem.h"
#include "shop/ZorvMarketVipCardItem.h"
#include "shop/ZorvMarketWeaponSaleItem.h"
#include "testing/RewardPageKit.h"
#include "testing/StopSweep.h"
#include "core/services/ITimeService.h"
#include "photo/ZorvShareContral.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "weapons/page/WeaponDetailWindows.h"

using namespace weapon_page_test;

namespace {

// Weapon 1: quality 1, coins; 2: quality 3, gems; 3: quality 4, paid in a currency the page does
// not take. Each level costs 100 x level coins, or 10 gems.
std::string QualityUpgrades() {
  std::string text = "header\n";
  for (int l = 1; l <= 20; ++l) {
    for (int q = 0; q <= 4; ++q) {
      // Quality 3 pays 10 gems, quality 4 a currency the page ignores, and the others pay coins. A
      // step is priced by the row of the level it leads to: from 2 to 3 costs 300 and from 3 to 4
      // costs 400.
      const std::string pay = q == 3 ? "q001\t10" : q == 4 ? "q777\t5" : "q000\t" + std::to_string(100 * l);
      text += std::to_string(q) + "\t" + std::to_string(l) + "\t" + pay + "\tq001\t5\t0\t0.01\n";
    }
  }
  return text;
}

// Opens the page with weapons 1 to 3 owned at level 2 of 12, so that one enhance has a known price
// and a known result. The derived fixtures reuse its balance and sale helpers.
class WeaponEnhanceTest : public WeaponPageTest {
 protected:
  WeaponUiController* OpenPage() {
    PageWeapons::qualityUpgrades = QualityUpgrades();
    UseWeapons(PageRow(0, 0, 1, 12) + PageRow(1, 1, 2, 12) + PageRow(2, 3, 2, 12) + PageRow(3, 4, 2, 12));
    for (int id : {1, 2, 3}) {
      weapons()->SetWeaponToOwn(id);
      weapons()->SetWeaponLevel(id, 2);
    }
    WeaponUiController* page = MakePage();
    page->ShowWeaponManager();
    // The opening's own gain sequence ends first.
    Step(60 * 5);
    // Opening the page has already reported task measures and events, so the records are emptied
    // and a test sees only what its own actions add.
    neighbours->kpi.clear();
    neighbours->opened.clear();
    neighbours->events.clear();
    return page;
  }
  static void SetBalances(int coins, int gems) {
    ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
    // The service adds differences, so the target minus the present balance sets an exact amount:
    // from 100 to 300 adds 200, and from 300 to 0 adds -300.
    user->AddCoinCount(coins - user->GetCoinCount());
    user->AddDiamondCount(gems - user->GetDiamondCount(), false);
  }
  // SetSalesLeft: every one-time coin sale unbought, or every one bought.
  static void SetSalesLeft(bool left) {
    auto* user = dynamic_cast<ZorvUserInfoServiceImpl*>(Factory()->GetZorvUserInfoService());
    // The service stores "bought", the opposite of `left`, hence the negation. With no sale left,
    // a coin shortage goes to the pay panel instead of the banner.
    for (const ZorvMarketSaleCoin& row : weapon_page::Data()->GetAllMarketSaleCoinData()) user->SetCoinSaleIsBuy(row.CoinID, !left);
  }
  int Level(int id) { return weapons()->GetWeaponByWeaponId(id)->level; }
  static engine::GameObject* SmileEffect(WeaponUiController* page) {
    // The name is matched by its beginning, so a suffix on the created copy does not matter. Null
    // means that no smile effect hangs directly under the page, either not yet or no longer.
    for (engine::Transform* child : page->transform()->children()) {
      if (child->gameObject()->name().rfind("scoreMul_xiaoshi", 0) == 0) return child->gameObject();
    }
    return nullptr;
  }
};

TEST_F(WeaponEnhanceTest, EnhanceChargesWhatItsRowAsksOnlyWhenItCan) {
  // How the weapon is held: owned below its top (level 2), on trial, not owned, or at its top (12).
  enum class Held { Owned, Trial, NotOwned, AtTop };
  // The first fields set up the click: balances, guide, whether paying is allowed, how the weapon
  // is held, and whether a coin sale is unbought. The rest is what must hold after it: level,
  // balances, the first panel opened ("" for none) and whether the sale banner shows.
  struct Case {
    const char* name;
    int weapon;
    int coins, gems;
    bool guide, pay;
    Held held;
    bool saleLeft;
    int level, coinsAfter, gemsAfter;
    std::string opened;
    bool banner;
  };
  const Case cases[] = {
      {"the upgrade guide's enhance is free", 1, 0, 0, true, false, Held::Owned, false, 3, 0, 0, "", false},
      {"exact coins", 1, 300, 0, false, false, Held::Owned, false, 3, 0, 0, "", false},
      {"coins short, no paying", 1, 100, 0, false, false, Held::Owned, true, 2, 100, 0, "", false},
      {"coins short: an unbought coin sale that covers it", 1, 100, 0, false, true, Held::Owned, true, 2, 100, 0, "", true},
      {"coins short: the pay panel for the shortfall", 1, 100, 0, false, true, Held::Owned, false, 2, 100, 0, "PayPopup 100 200 7", false},
      {"gems", 2, 0, 12, false, false, Held::Owned, false, 3, 0, 2, "", false},
      {"gems short: the gem purchase", 2, 0, 3, false, true, Held::Owned, false, 2, 0, 3, "DiamondShort 10 7", false},
      {"another currency is ignored", 3, 10000, 100, false, true, Held::Owned, false, 2, 10000, 100, "", false},
      {"a weapon on trial is never charged", 1, 10000, 0, false, true, Held::Trial, false, 2, 10000, 0, "", false},
      {"a weapon not owned is never charged", 1, 10000, 0, false, true, Held::NotOwned, false, 2, 10000, 0, "", false},
      {"a weapon at its top level is never charged", 1, 10000, 0, false, true, Held::AtTop, false, 12, 10000, 0, "", false},
  };
  WeaponUiController* page = OpenPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one page and one save, so each sets its whole starting state. The level
    // comes first, then ownership is taken away, and the trial mark is put on a weapon that is
    // already not owned.
    weapons()->SetWeaponLevel(c.weapon, c.held == Held::AtTop ? 12 : 2);
    if (c.held == Held::Trial || c.held == Held::NotOwned) weapons()->SetWeaponNotToOwn(c.weapon);
    if (c.held == Held::Trial) weapons()->SetWeaponIsTryOrNot(c.weapon, true);
    SetSalesLeft(c.saleLeft);
    SetBalances(c.coins, c.gems);
    // The banner object outlives the case that opened it; hiding it here makes the banner check
    // speak of this click alone.
    page->CloseCoin();
    neighbours->opened.clear();
    neighbours->events.clear();
    AllowPaying(c.pay);
    page->currentWeaponId = c.weapon;
    page->isGuideUpGradeWeapon = c.guide;
    page->ClickEnhanceButton();
    EXPECT_EQ(Level(c.weapon), c.level);
    EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetCoinCount(), c.coinsAfter);
    EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetDiamondCount(), c.gemsAfter);
    // Only the first opened panel is compared. The pay panel's entry reads balance, shortfall and
    // source: 100 coins against a price of 300 gives "PayPopup 100 200 7".
    EXPECT_EQ(neighbours->opened.empty() ? "" : neighbours->opened.front(), c.opened);
    EXPECT_EQ(page->coinObj && page->coinObj->activeSelf(), c.banner);
    EXPECT_FALSE(page->isGuideUpGradeWeapon);
    if (c.level == 3) {
      EXPECT_TRUE(neighbours->HasEvent("Weapon_Click_Enhance " + std::to_string(c.weapon)));
    }
    // The coin-spending event carries the price, 300 for the step from 2 to 3. The guide's enhance
    // reaches the same level but spends nothing, so it must not report one.
    if (c.weapon == 1 && c.level == 3) {
      EXPECT_EQ(neighbours->HasEvent("Coin_Use_Way_WeaponLevelUp 300"), !c.guide);
    }
    // The next case may use the same weapon as owned, so the trial mark is lifted and ownership
    // given back.
    if (c.held == Held::Trial || c.held == Held::NotOwned) {
      weapons()->SetWeaponIsTryOrNot(c.weapon, false);
      weapons()->SetWeaponToOwn(c.weapon);
    }
    // Five seconds let a gain sequence started by this case finish, so its freeze and callbacks do
    // not run into the next one.
    Step(60 * 5);
  }
  ASSERT_TRUE(page->coinObj);
  EXPECT_EQ(page->coinObj->name(), "CoinSale");
  ASSERT_TRUE(page->SaleBannerParent);
  EXPECT_EQ(page->SaleBannerParent->gameObject()->name(), "SaleBannerParent");
  EXPECT_EQ(page->coinObj->transform()->parent(), page->SaleBannerParent.Get()) << "the banner hangs under the page";
}

TEST_F(WeaponEnhanceTest, ABoughtShortfallRetriesTheEnhanceByItself) {
  WeaponUiController* page = OpenPage();
  SetSalesLeft(false);
  AllowPaying(true);
  page->currentWeaponId = 1;
  SetBalances(100, 0);
  page->ClickEnhanceButton();
  ASSERT_TRUE(neighbours->payDone);
  // The panel's answer is given by hand. The same stored callback is called twice, first declined
  // and then bought, which shows that a decline neither charges nor enhances.
  neighbours->payDone(false);
  EXPECT_EQ(Level(1), 2) << "declined: nothing changes";
  // The callback itself brings no coins, so the 200 missing ones are added before success is
  // reported: 100 + 200 pays the 300 exactly, and 0 are left.
  Factory()->GetZorvUserInfoService()->AddCoinCount(200);
  neighbours->payDone(true);
  EXPECT_EQ(Level(1), 3);
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetCoinCount(), 0);
  EXPECT_TRUE(neighbours->HasEvent("RMBUSE_CoinEnhanceWeapon 0 0 0") || neighbours->events.front().rfind("RMBUSE_CoinEnhanceWeapon", 0) == 0);
  Step(240);
  // Gems: the purchase's success enhances, paying the gems it brought.
  SetBalances(0, 3);
  page->currentWeaponId = 2;
  page->ClickEnhanceButton();
  ASSERT_TRUE(neighbours->gemSuccess);
  // 3 + 7 makes exactly the 10 gems of the step; they must be there before success is reported,
  // since the success goes straight to the payment.
  Factory()->GetZorvUserInfoService()->AddDiamondCount(7, false);
  neighbours->gemSuccess("q001");
  EXPECT_EQ(Level(2), 3);
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetDiamondCount(), 0);
}

TEST_F(WeaponEnhanceTest, APurchaseThatLeftTheBalanceShortChargesNothing) {
  WeaponUiController* page = OpenPage();
  AllowPaying(true);
  SetBalances(0, 3);
  page->currentWeaponId = 2;
  page->ClickEnhanceButton();
  ASSERT_TRUE(neighbours->gemSuccess);
  neighbours->gemSuccess("q001");  // success reported, but no gems arrived
  EXPECT_EQ(Level(2), 2);
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetDiamondCount(), 3);
  page->currentWeaponId = 1;
  SetBalances(100, 0);
  // Called directly, this passes over the click's balance check, so only the purse stands between
  // 100 coins and a price of 300. The pay type it gets plays no part in the choice of currency.
  page->PaySuccessEnhance("q000");
  EXPECT_EQ(Level(1), 2);
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetCoinCount(), 100) << "never below what was there";
}

TEST_F(WeaponEnhanceTest, AStopBetweenAnyTwoSaveWritesLeavesThePriceAndTheLevelTogether) {
  WeaponUiController* page = OpenPage();
  page->currentWeaponId = 1;
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // Both sides of the trade are restored for each round: level 2, and exactly the 300
            // coins the next step costs.
            weapons()->SetWeaponLevel(1, 2);
            SetBalances(300, 0);
          },
      .act = [&] { page->ClickEnhanceButton(); },
      .check =
          [&] {
            // The level as the save holds it; the page's weapon stays as it was in memory.
            const int level = PlayerPrefs::GetInt(std::string(GMKeys::KW_L_()) + "1", 0);
            const int coins = Factory()->GetZorvUserInfoService()->GetCoinCount();
            // The level in memory is brought into line with the save, so the next round starts
            // from one consistent state. The wait that follows ends the gain sequence this round
            // may have started.
            weapons()->SetWeaponLevel(1, level);
            EXPECT_TRUE((level == 2 && coins == 300) || (level == 3 && coins == 0)) << "level " << level << ", " << coins << " coins";
            Step(60 * 5);
          },
      .most = 60,
  });
}

TEST_F(WeaponEnhanceTest, TheGainSequenceHoldsTheButtonsUntilItsCountEnds) {
  WeaponUiController* page = OpenPage();
  page->currentWeaponId = 1;
  // Both flags wait for the end of the count-up. They are raised before the enhance so that the
  // test can see them served then, and not earlier.
  page->NeedShowPingji = true;
  page->isNeedShowGuideClose = true;
  SetBalances(300, 0);
  auto* push = dynamic_cast<ZorvPushNotificationService*>(Factory()->GetPushNotificationService());
  ASSERT_NE(push, nullptr) << "the game's own reminder service";
  Factory()->GetZorvUserService()->SetGradeIsPushed(false);
  // The permission is withdrawn and the grade marked as not yet pushed, so a true value at the end
  // can only come from the prompt asked for by this gain.
  push->CanShowGrade = false;
  const int gradeChecks = push->gradeChecks;
  page->ClickEnhanceButton();
  EXPECT_EQ(page->currentUpMultipler, 1);
  // The order matters: the upgrade measure (72) is reported by the level step before it starts the
  // gain sequence, which then reports its own (89).
  EXPECT_EQ(neighbours->kpi, (std::vector<std::string>{"72 1", "89 1"}));
  // The pause: frozen, no effect yet.
  Step(55);
  // 55 frames are just short of the 1 s pause, and the 10 after them pass it. Freed and frozen
  // again in that stretch, the buttons read as frozen at both checks.
  EXPECT_TRUE(MyButton::isFreeze());
  EXPECT_EQ(SmileEffect(page), nullptr);
  // The panel is confirmed: the smile effect plays, frozen again.
  Step(10);
  EXPECT_TRUE(MyButton::isFreeze());
  ASSERT_NE(SmileEffect(page), nullptr);
  // The effect (1 s) gives way to the count-up; the buttons come free at its end, then the close
  // hint and the rating prompt follow once.
  Step(65);
  // By now 130 frames have passed: the pause, the effect of about a second, and the first frames
  // of the count-up. The freeze must hold across that change, as the hint is not due yet.
  EXPECT_EQ(SmileEffect(page), nullptr);
  EXPECT_TRUE(MyButton::isFreeze());
  EXPECT_TRUE(engine::Tweens::IsTweening(page->gameObject())) << "the count-up runs on the page";
  EXPECT_FALSE(page->GobjGuideCloseWeaponUI->activeSelf());
  Step(120);
  // Two more seconds carry the count-up past its end, where the freeze is released and the hint
  // and prompt are served in one go.
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_TRUE(page->GobjGuideCloseWeaponUI->activeSelf());
  EXPECT_EQ(push->gradeChecks - gradeChecks, 1) << "the rating prompt is asked once";
  EXPECT_TRUE(push->CanShowGrade) << "and allowed, as it was never offered";
  EXPECT_FALSE(page->NeedShowPingji);
  EXPECT_FALSE(page->isNeedShowGuideClose);
}

TEST_F(WeaponEnhanceTest, AGainOfNoHundredthsFreesTheButtonsAndKeepsThePromptsWaiting) {
  WeaponUiController* page = OpenPage();
  page->NeedShowPingji = true;
  auto* push = dynamic_cast<ZorvPushNotificationService*>(Factory()->GetPushNotificationService());
  ASSERT_NE(push, nullptr);
  const int gradeChecks = push->gradeChecks;
  // 0.004 x 100 is 0.4, which rounds to 0. Such a gain has nothing to count, yet it has frozen the
  // buttons like any other and must still free them.
  page->StartGain(0.004f);
  EXPECT_EQ(page->currentUpMultipler, 0);
  Step(60 * 3);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_TRUE(page->NeedShowPingji) << "the prompt waits for a count-up";
  EXPECT_TRUE(neighbours->opened.empty());
  EXPECT_EQ(push->gradeChecks, gradeChecks);
}

TEST_F(WeaponEnhanceTest, EquippingMakesTheShownWeaponTheEquippedOne) {
  WeaponUiController* page = OpenPage();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  page->currentWeaponId = 2;
  page->ClickEquipButton();
  EXPECT_EQ(weapons()->GetDefaultWeaponId(), 2);
  // The second value of the event is the fixed "0" that ClickEquipButton sends along with the
  // weapon id.
  EXPECT_TRUE(neighbours->HasEvent("Weapon_Click_Equip 2 0"));
}

// The hand beside the weapon is a model with the page's animation set: it turns slowly and,
// when a weapon is equipped, plays its catch, which lifts the hand.
TEST_F(WeaponEnhanceTest, TheHandBesideTheWeaponIsAModelThatPlaysItsCatch) {
  WeaponUiController* page = OpenPage();
  ASSERT_TRUE(page->weaponHandModel);
  engine::GameObject* hand = page->weaponHandModel.Get();
  ASSERT_NE(hand->GetComponentInChildren<engine::MeshRenderer>(), nullptr);
  auto* animator = hand->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
  const engine::Transform* arm = hand->transform()->Find("Model/Hand_R");
  ASSERT_NE(arm, nullptr);
  Step(10);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("WeaponPage_Turn"));
  // Taken while the turn is playing and before the catch, so the angle below measures the catch
  // against the arm's own earlier pose.
  const engine::Quaternion resting = arm->localRotation();
  NotificationCenter::Post(page, ZorVNotificationConstant::PLAY_WEAPON_PAGE_EQUIP);
  // A quarter of a second is enough to be inside the catch, and not so long that the hand is back
  // at its turn.
  Step(15);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("catchWeapon"));
  EXPECT_GT(engine::Quaternion::Angle(resting, arm->localRotation()), 20.0f) << "the catch lifts the hand";
}

TEST(WeaponSmileEffectTest, EachScreenClassPlacesTheEffect) {
  using R = ResolutionType;
  EXPECT_EQ(WeaponUiController::SmileEffectPosition(R::iPadPro), (engine::Vector3{-106.0f, 0.0f, -1400.0f}));
  EXPECT_EQ(WeaponUiController::SmileEffectPosition(R::SonyXperia1), (engine::Vector3{0.0f, 0.0f, -1500.0f}));
  EXPECT_EQ(WeaponUiController::SmileEffectPosition(R::Other2), (engine::Vector3{-18.0f, 0.0f, -1400.0f}));
  // HuaWei has no case of its own in the switch, so it stands for the default place.
  EXPECT_EQ(WeaponUiController::SmileEffectPosition(R::HuaWei), (engine::Vector3{0.0f, 0.0f, -1400.0f}));
}

// ---- The guides ----

class WeaponGuideTest : public WeaponEnhanceTest {
 protected:
  static void Occur(std::initializer_list<int> guides) {
    // Marks a guide as already done, so the page passes over it and goes on to the guide under
    // test.
    for (int guide : guides) ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(guide);
  }
};

TEST_F(WeaponGuideTest, TheBuyGuideComesFirstAndHoldsTheList) {
  PageWeapons::qualityUpgrades = QualityUpgrades();
  // The page is set up here and not by OpenPage, which would own weapon 1 and so leave nothing for
  // the buy guide to sell.
  UseWeapons(PageRow(0, 0, 1, 12) + PageRow(1, 1, 2, 12));
  Occur({0, 7, 10200});
  // Travel 5 also meets the upgrade guide's need of 3, so that guide is not held back by travel
  // when the buy guide is chosen.
  weapon_page::Statistics()->SetMaxTravel(5);
  WeaponUiController* page = MakePage();
  page->ShowWeaponManager();
  Step(60 * 4);  // the opening's gain sequence, then the guide check
  EXPECT_TRUE(page->isGuideBuyWeapon);
  EXPECT_TRUE(page->isGuideBuyWeaponForFreePrice);
  EXPECT_FALSE(page->isGuideUpGradeWeapon) << "only the buy guide runs when both are due";
  EXPECT_TRUE(page->GuideBuyWeaponHiPanelALL->activeSelf());
  // Its cover dims the page rather than standing on it as a white square, and the hint that asks
  // for a card is a picture the atlases hold.
  const auto* cover = page->GuideBuyWeaponHiPanelALL->GetComponent<engine::AtlasSprite>();
  ASSERT_NE(cover, nullptr);
  EXPECT_NE(cover->sprite(), nullptr) << cover->spriteName();
  EXPECT_LT(cover->color().a, 1.0f);
  EXPECT_LT(cover->color().r + cover->color().g + cover->color().b, 1.5f);
  page->ShowGuideBuyWeaponTips();
  const auto* hint = page->GobjGuideBuyChoseWPTips->GetComponent<engine::AtlasSprite>();
  ASSERT_NE(hint, nullptr);
  EXPECT_NE(hint->sprite(), nullptr) << hint->spriteName();
  EXPECT_NE(hint->spriteName(), "weapon_backdrop") << "the page's plain backdrop stands in for no hint";
  // The list is brought to the card the guide takes, which the list's scrolling cannot reach now.
  EXPECT_EQ(page->lastSpringTarget, page->BuyGuideSpringTarget());
  // The player must not scroll the wanted card away, so the scroll view is switched off while the
  // guide runs. The page therefore moves the list itself, to the target compared above.
  EXPECT_FALSE(page->scrollViewClose->GetComponent<engine::ScrollView>()->enabled());
  EXPECT_FALSE(MyButton::isFreeze()) << "free once the spring has finished";
}

TEST_F(WeaponGuideTest, TheUpgradeGuideNeedsTravelAndAWeaponAtLevelTwoOrThree) {
  struct Case {
    int travel, level;
    bool runs, banned;
  };
  // Travel 2 is one short, so the guide neither runs nor is marked as done and can still come
  // later. Travel 3 with level 2 runs it. Level 4 is past the guide, so it is marked as done
  // without running.
  for (const Case& c : {Case{2, 2, false, false}, Case{3, 2, true, false}, Case{3, 4, false, true}}) {
    SCOPED_TRACE(std::to_string(c.travel) + " " + std::to_string(c.level));
    // Guide marks and levels live in the save. Without clearing it, the mark left by one case
    // would decide the next.
    PlayerPrefs::DeleteAll();
    WeaponUiController* page = OpenPage();
    Occur({10200});
    weapon_page::Statistics()->SetMaxTravel(c.travel);
    // The guide picks its weapon from this stored id; the running case checks that the page then
    // shows weapon 1.
    weapon_page::Statistics()->SaveFirstGreenWeapon(1);
    weapons()->SetWeaponLevel(1, c.level);
    page->CheckGuide();
    EXPECT_EQ(page->isGuideUpGradeWeapon, c.runs);
    EXPECT_EQ(page->GuideUpgradeWeapon->activeSelf(), c.runs);
    EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(10202), c.banned);
    if (c.runs) {
      EXPECT_EQ(page->currentWeaponId, 1);
      EXPECT_EQ(page->weaponButton()->transform()->localPosition().z, -3000.0f);
      // The free enhance ends the guide and puts the panel back.
      SetBalances(0, 0);
      // With both balances at 0, reaching level 3 proves that the guide's enhance is free. It must
      // also close the overlay and bring the panel from z -3000 back to 0.
      page->ClickEnhanceButton();
      EXPECT_EQ(Level(1), 3);
      EXPECT_FALSE(page->GuideUpgradeWeapon->activeSelf());
      EXPECT_EQ(page->weaponButton()->transform()->localPosition().z, 0.0f);
      EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(10202));
    }
    // Each case opens a page of its own, so the old one is destroyed and given time to go before
    // another is made.
    engine::Object::Destroy(page->gameObject());
    Step(240);
  }
}

}  // namespace

// ---- Transformation ----

namespace {

// Works on the cards a transformation costs: 50 for each weapon. With fewer, the click opens the
// confirm window that Window() returns.
class WeaponTransformTest : public WeaponEnhanceTest {
 protected:
  static void SetCards(int cards) {
    ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
    user->AddHuanHuaCardCount(cards - user->GetHuanHuaCardCount());
  }
  static ZorvTempConfirmBuyWindows* Window() { return ShopNeighbours::Shared().HuanHuaBuyWindows(); }
};

TEST_F(WeaponTransformTest, FiftyCardsLiftTheWeaponToTheBestLevelAndPauseLonger) {
  WeaponUiController* page = OpenPage();
  // Weapon 2 at level 9 sets the best level, and the transformation lifts weapon 1 from 2 straight
  // to it without paying for the steps between.
  weapons()->SetWeaponLevel(2, 9);
  page->currentWeaponId = 1;
  page->HuanHuaUpMultipler = 0.1f;
  SetCards(50);
  page->ClickHuanHuaButton();
  // Stops the enhance routine, should one be running. If the effect still appears later, it comes
  // from the transformation's own routine and its longer pause.
  page->StopRoutine("AfterEnhanceMax");  // the transformation's gain runs under its own name
  const Weapon* weapon = weapons()->GetWeaponByWeaponId(1);
  EXPECT_EQ(weapon->level, 9);
  EXPECT_TRUE(weapon->isHuanHua);
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetHuanHuaCardCount(), 0);
  EXPECT_EQ(page->currentUpMultipler, 10);
  EXPECT_TRUE(neighbours->HasEvent("Weapon_HuanHua_Success 1"));
  // 120 frames are 2.0 s, still inside the 2.1 s pause; the 10 more make about 2.17 s and pass it.
  // After an enhance the effect would have come at 1 s.
  Step(120);
  EXPECT_TRUE(MyButton::isFreeze()) << "2.1 s before the panel";
  EXPECT_EQ(SmileEffect(page), nullptr);
  Step(10);
  EXPECT_NE(SmileEffect(page), nullptr);
  // Nothing is charged for a weapon transformed already (1) or not owned (2).
  weapons()->SetWeaponNotToOwn(2);
  // Each round starts with the full 50 cards, so an unchanged count shows that the click was
  // refused and not merely short of cards.
  for (const int id : {1, 2}) {
    SCOPED_TRACE(id);
    SetCards(50);
    page->currentWeaponId = id;
    page->ClickHuanHuaButton();
    EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetHuanHuaCardCount(), 50);
  }
  EXPECT_FALSE(weapons()->GetWeaponByWeaponId(2)->isHuanHua);
}

// RevealingNeighbours: the quiet neighbours, with the cards handed to the game's own reveal page.
class RevealingNeighbours : public QuietPageNeighbours {
 public:
  // The qualified call passes over the quiet override and runs the base behaviour, so the cards go
  // through the real reveal page and its writes.
  void ShowRewardPage(const ZorvReward& reward, std::function<void()> closed) override {
    WeaponPageNeighbours::ShowRewardPage(reward, std::move(closed));
  }
};

// A stop between any two writes of a batch of transform cards, bought with gems or today's free
// one: the gems (or today's claim) are used up exactly when the cards are in the save.
TEST_F(WeaponTransformTest, AStopBetweenAnyTwoWritesOfACardBatchKeepsThePriceAndTheCardsTogether) {
  auto revealing = std::make_unique<RevealingNeighbours>();
  // The pointer is taken before the ownership moves into Use. Use hands back the neighbours that
  // were active, which are held here and put in place again at the end.
  neighbours = revealing.get();
  std::unique_ptr<WeaponPageNeighbours> quiet = WeaponPageNeighbours::Use(std::move(revealing));
  WeaponUiController* page = OpenPage();
  page->currentWeaponId = 1;
  SetCards(0);
  page->ClickHuanHuaButton();  // the window and the batch it sells
  ITimeService* time = ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService();
  const std::string_view stamp = ZorvUserInfoService::GET_HUANHUA_CARD_TIME_KEY;
  for (const bool free : {false, true}) {
    SCOPED_TRACE(free ? "today's free batch" : "a batch for gems");
    engine::testing::StopAfterEveryWrite({
        .prepare =
            [&] {
              // A reward page left by the round before would still hold its batch, so it is
              // destroyed, and the step lets that take effect before the new state is written.
              engine::Object::Destroy(chestPlayingUIManager::Shared()->gameObject());
              Step();
              // Without the stamp today's batch is still free; with a stamp of now it is used up,
              // so the same buying call has to take gems. This one line decides which price the
              // round is about.
              if (free) PlayerPrefs::DeleteKey(std::string(GMKeys::K_T_DLAST_()) + std::string(stamp));
              else time->SetLastDateTime(stamp);
              SetCards(0);
              SetBalances(0, 1000);
            },
        .act = [&] { page->BuyHuanHuaByGem(); Step(); },
        .check =
            [&] {
              // For the free batch the price is today's claim, so it counts as used once the stamp
              // says today. For a bought one it counts as used once any of the 1000 gems are gone.
              const bool used = free ? !time->IsAfterLastTime(stamp) : Factory()->GetZorvUserInfoService()->GetDiamondCount() < 1000;
              // The two sides must agree in both directions: cards without a price fail, and so
              // does a price without cards.
              EXPECT_EQ(used, Factory()->GetZorvUserInfoService()->GetHuanHuaCardCount() > 0) << Factory()->GetZorvUserInfoService()->GetHuanHuaCardCount() << " cards";
            },
    });
  }
  WeaponPageNeighbours::Use(std::move(quiet));
}

TEST_F(WeaponTransformTest, TheFreeBatchCarriesTheMonthCardBonusAndABoughtOneDoesNot) {
  WeaponUiController* page = OpenPage();
  page->currentWeaponId = 1;
  // The base batch is 20 cards, so a bonus of 5 shows as "+25" and is granted as 25, while the way
  // event further down still reports the plain 20.
  neighbours->monthCardBonus = 5;
  SetCards(0);
  page->ClickHuanHuaButton();
  ZorvTempConfirmBuyWindows* window = Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->LabDecrib);
  EXPECT_EQ(window->LabDecrib->text(), "+25");
  EXPECT_FALSE(window->CanPay) << "the free batch is no real-money purchase";
  EXPECT_TRUE(neighbours->HasEvent("TouTiaoRewardAButtonShow unlock_item broken")) << "its watch button shows";
  // The watch button claims the free batch: stamped, the reward carries the bonus.
  window->NoPayBuy();
  ASSERT_EQ(neighbours->rewards.size(), 1u);
  EXPECT_EQ(neighbours->rewards[0], (ZorvReward{"CardHuanHua", 25}));
  EXPECT_TRUE(neighbours->HasEvent("HuanHua_Get_Way_Weapon_Buy 20 weapon_free"));
  EXPECT_TRUE(neighbours->HasEvent("WatchAD_GetHuanHUAFromWeaponUI 1")) << "the watch button's claim";
  // The reward page grants; its close clicks again, now with enough cards.
  SetCards(55);
  neighbours->rewardClosed();
  EXPECT_TRUE(weapons()->GetWeaponByWeaponId(1)->isHuanHua);
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetHuanHuaCardCount(), 5);
  Step(60 * 5);
  // The same day the batch is bought: for real money no bonus; by gems 60 are paid.
  neighbours->rewards.clear();
  page->currentWeaponId = 2;
  page->ClickHuanHuaButton();
  EXPECT_TRUE(window->CanPay);
  // This flag tells the success callback how the batch was paid: set, the reward is the plain 20
  // cards; cleared again below, it is 25.
  window->IsRmbBuy = true;
  page->SuccessBuyHuanHuaCallBack("HUANHHUACARD_GOODS");
  ASSERT_EQ(neighbours->rewards.size(), 1u);
  EXPECT_EQ(neighbours->rewards[0].rewardCount, 20);
  EXPECT_TRUE(neighbours->HasEvent("HuanHua_Get_Way_Weapon_Buy 20 weapon_rmb_buy"));
  neighbours->rewards.clear();
  window->IsRmbBuy = false;
  // 59 and 60 gems stand on either side of the price, so the refused and the accepted purchase
  // differ by a single gem.
  SetBalances(0, 59);
  page->BuyHuanHuaByGem();
  EXPECT_TRUE(neighbours->rewards.empty()) << "59 gems are short of 60";
  SetBalances(0, 60);
  page->BuyHuanHuaByGem();
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetDiamondCount(), 0);
  ASSERT_EQ(neighbours->rewards.size(), 1u);
  EXPECT_EQ(neighbours->rewards[0].rewardCount, 25) << "a batch not bought with real money has the bonus";
}

}  // namespace

// ---- Sale banners and the catch ----

namespace {

// Answers purchases inside the call itself and writes each one down as "product source". `succeed`
// chooses which callback is run, so a test can turn a purchase into a failure without touching the
// page.
class RecordingBilling : public ZorvBillingService {
 public:
  // Purchase: answers at once (these tests are about the weapon page; services/payment/Purchase_test.cpp
  // buys on the road itself); a paid product is delivered first, as the road delivers it.
  void Purchase(std::string_view purchasableId, PayCallback success, PayCallback fail, int source) override {
    bought.push_back(std::string(purchasableId) + " " + std::to_string(source));
    // Delivery comes before the success callback, as the page's callback expects the goods to be
    // in the save when it opens the reward page. An unregistered product only gets its answer.
    if (succeed && PaymentDelivery::IsRegistered(purchasableId)) {
      (void)PaymentDelivery::Deliver(purchasableId);
      (void)Quillon::PlayerPrefs::Flush();
    }
    (succeed ? success : fail)(std::string(purchasableId));
  }
  // The gem shortfall is the service's own: it buys nothing and reports failure.
  void PurchaseDiamondShort(int cost, PayCallback success, PayCallback fail, int source) override {
    bought.push_back("DiamondShort " + std::to_string(cost) + " " + std::to_string(source));
    ZorvBillingService::PurchaseDiamondShort(cost, std::move(success), std::move(fail), source);
  }
  std::vector<std::string> bought;
  bool succeed = true;
};

class WeaponSaleTest : public WeaponEnhanceTest {
 protected:
  WeaponSaleTest() {
    auto made = std::make_unique<RecordingBilling>();
    billing = made.get();
    ZorvBillingService::Use(std::move(made));
  }
  // The service is installed for the whole program, so it is taken out again; otherwise later
  // tests would buy from it.
  ~WeaponSaleTest() override { ZorvBillingService::Use(nullptr); }
  RecordingBilling* billing = nullptr;
};

TEST_F(WeaponSaleTest, ADirectPurchaseGrantsOneWeaponAndTheCatchEquipsItOnlyWhenStronger) {
  WeaponUiController* page = OpenPage();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  weapons()->SetDefaultWeaponAndIsNotNew(0);
  // Level 5 and the higher quality make weapon 2 stronger than weapon 0, which is equipped first
  // so that the catch has something weaker to replace.
  weapons()->SetWeaponLevel(2, 5);
  page->currentWeaponId = 2;
  page->BuyWeaponbillNoBanner(WayRow("Buy", "buy", "q002", 999));
  EXPECT_EQ(billing->bought, (std::vector<std::string>{"SALE_WEAPON_FENX -1"}));
  EXPECT_TRUE(PaymentDelivery::Goods(WeaponUiController::kWeaponProduct).empty()) << "the order's weapon was delivered";
  // The reward page reveals the weapon the payment delivered; its close plays the catch:
  // stronger than weapon 0, equipped.
  chestPlayingUIManager* rewardPage = chestPlayingUIManager::Shared();
  ASSERT_NE(rewardPage->pageUI(), nullptr);
  // The catch hangs on the reward page's close, so the page has to be played to its end, with the
  // fixture's own Step passed in to move time. Only then are the equipped weapon and the event
  // checked.
  engine::testing::FinishRewardPage(*rewardPage, [this](int frames) { Step(frames); });
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());
  EXPECT_EQ(weapons()->GetDefaultWeaponId(), 2);
  EXPECT_TRUE(neighbours->HasEvent("Get_Weapon_Success_Detail 2 watch_ad"));
  Step(60 * 5);
  // A weaker weapon caught keeps the equipped one.
  page->currentWeaponId = 1;
  // Weapon 1 is still at level 2 while weapon 2 is equipped at level 5, so the catch plays without
  // changing the equipped weapon.
  page->WatchADGetWeaponAndCatchIT();
  EXPECT_EQ(weapons()->GetDefaultWeaponId(), 2);
  // A failed purchase grants nothing.
  billing->succeed = false;
  page->BuyWeaponbillNoBanner(WayRow("Buy", "buy", "q002", 1));
  // No reward page and an empty reveal list together show that the failure neither grants now nor
  // leaves something to be revealed later.
  EXPECT_EQ(rewardPage->pageUI(), nullptr);
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());
}

TEST_F(WeaponSaleTest, TheMonthCardBannerSellsTheCardAndPlaysTheCatchWhenItsRewardsClose) {
  WeaponUiController* page = OpenPage();
  page->currentWeaponId = 1;
  page->ShowYueKaBanner();
  ASSERT_TRUE(page->GobjWeaponSale);
  auto* card = page->GobjWeaponSale->GetComponent<ZorvMarketVipCardItem>();
  ASSERT_NE(card, nullptr);
  const ZorvMarketVipSaleData& row = weapon_page::Data()->GetZorvMarketVipSaleData();
  EXPECT_TRUE(card->IsInHome);
  EXPECT_EQ(card->LabButton->text(), billing->GetLocalizedPriceString(row.realmoneytype, row.price));
  // Billing answers within this call, so the purchase is complete on return. The catch event must
  // still be absent, because it waits for the reward page to close.
  card->BuyVipSaleCallBack();
  EXPECT_EQ(billing->bought, (std::vector<std::string>{row.realmoneytype + " -1"}));
  EXPECT_FALSE(neighbours->HasEvent("Get_Weapon_Success_Detail 1 watch_ad")) << "not before the reward page closes";
  chestPlayingUIManager* rewardPage = chestPlayingUIManager::Shared();
  engine::testing::FinishRewardPage(*rewardPage, [this](int frames) { Step(frames); });
  EXPECT_TRUE(neighbours->HasEvent("Get_Weapon_Success_Detail 1 watch_ad"));
}

TEST_F(WeaponSaleTest, TheSecondWeaponBannerWaitsForTheFirstWeaponOwnedOutright) {
  PageWeapons::qualityUpgrades = QualityUpgrades();
  // Weapon 202 is what the second banner sells, and weapon 3 is the one that must be owned first.
  // The trial alone leaves the banner unloaded; ownership without the trial mark opens it.
  UseWeapons(PageRow(0, 0, 1, 12) + PageRow(3, 2, 2, 12) + PageRow(202, 3, 2, 12));
  WeaponUiController* page = MakePage();
  page->ShowWeaponManager();
  Step(60 * 5);
  weapons()->SetWeaponIsTryOrNot(3, true);
  page->ShowPika();
  EXPECT_FALSE(page->ObjPika) << "weapon 3 only on trial";
  weapons()->SetWeaponIsTryOrNot(3, false);
  weapons()->SetWeaponToOwn(3);
  page->ShowPika();
  ASSERT_TRUE(page->ObjPika);
  EXPECT_TRUE(page->ObjPika->activeSelf());
  EXPECT_EQ(page->ObjPika->transform()->parent(), page->SaleBannerParent.Get());
  auto* sale = page->ObjPika->GetComponent<ZorvMarketWeaponTry>();
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->SaleWeaponID, "W202");
  EXPECT_TRUE(sale->CloseRewardCallBack) << "the purchase ends in the catch";
  // The weapon-3 banner opens again after a purchase that left weapon 3 unowned.
  weapons()->SetWeaponNotToOwn(3);
  // The banner is shown and closed first, so its object exists but is hidden. The callback must
  // then bring it back, as weapon 3 is still not owned.
  page->ShowDoRudIdi();
  page->CloseObjDORUDIDI();
  page->BuyDorudidiSuccessCallBack();
  EXPECT_TRUE(page->ObjDORUDIDI->activeSelf());
}

// ClickControl: the banner's control whose button calls `name`, pressed.
bool ClickControl(engine::GameObject* banner, std::string_view name) {
  // The search includes inactive children, so a control is found even when part of the banner is
  // hidden. False means that no button carries the name, which the callers treat as a failure.
  for (MyButton* button : banner->GetComponentsInChildren<MyButton>(true)) {
    if (button->onClickName != name) continue;
    button->SendMessage();
    return true;
  }
  return false;
}

TEST_F(WeaponSaleTest, EachSaleBannerReplacesTheLastAndItsCloseControlReachesThePage) {
  WeaponUiController* page = OpenPage();
  page->currentWeaponId = 2;
  engine::Transform* banners = page->SaleBannerParent.Get();
  ASSERT_NE(banners, nullptr);
  // Counted before the first banner, so the checks hold whatever else already hangs under the
  // parent.
  const int before = banners->childCount();
  struct Opening {
    const char* name;
    std::function<void()> open;
    std::function<bool(engine::GameObject*)> sells;
  };
  const Opening openings[] = {
      {"weapon sale", [page] { page->ShowWeaponSaleBannerFromID(2); },
       [](engine::GameObject* b) { return b->GetComponent<ZorvMarketWeaponSaleItem>() != nullptr; }},
      {"outfit sale", [page] { page->ShowPandaRefreshBanner(); },
       [](engine::GameObject* b) { return b->GetComponent<ZorvMarketSaleItem>() != nullptr && b->name() == "Sale_Panda"; }},
      {"month card", [page] { page->ShowYueKaBanner(); }, [](engine::GameObject* b) { return b->GetComponent<ZorvMarketVipCardItem>() != nullptr; }},
  };
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.name);
    o.open();
    // Opened twice in a row to show that a second opening replaces the first and does not stack on
    // it. The step afterwards lets the replaced banner go before the children are counted.
    o.open();
    Step();
    EXPECT_EQ(banners->childCount(), before + 1) << "one banner, the last opened";
    ASSERT_TRUE(page->GobjWeaponSale);
    EXPECT_EQ(page->GobjWeaponSale->transform()->parent(), banners);
    EXPECT_TRUE(o.sells(page->GobjWeaponSale.Get()));
  }
  // The weapon sale banner's close control closes it through the page.
  page->ShowWeaponSaleBannerFromID(2);
  ASSERT_TRUE(page->GobjWeaponSale);
  engine::GameObject* sale = page->GobjWeaponSale.Get();
  ASSERT_TRUE(ClickControl(sale, "CloseTempConfirmBuyWindows"));
  // Closing has two stages: the banner is hidden within the press, and it leaves the parent by the
  // next frame, when the child count is back at its start.
  EXPECT_FALSE(sale->activeSelf()) << "hidden by the page at once";
  Step();
  EXPECT_EQ(banners->childCount(), before);
  // The page's own closes are reachable by name.
  page->ShowDoRudIdi();
  page->ShowWeaponSaleBannerFromID(2);
  // The closes are sent by name, as a control on a banner would send them, so renaming either
  // method on the page breaks this path without a compile error.
  page->gameObject()->SendMessage("CloseObjDORUDIDI");
  page->gameObject()->SendMessage("CloseGobjWeaponSale");
  EXPECT_FALSE(page->ObjDORUDIDI->activeSelf());
  EXPECT_FALSE(page->GobjWeaponSale->activeSelf());
  // The weapon-3 banner is reused; its cancel control still reaches the page the second time.
  for (int shown = 0; shown < 2; ++shown) {
    page->ShowDoRudIdi();
    ASSERT_TRUE(page->ObjDORUDIDI->activeSelf());
    auto* weaponSale = page->ObjDORUDIDI->GetComponent<ZorvMarketWeaponTry>();
    ASSERT_NE(weaponSale, nullptr);
    // Checked on both showings, because a reused banner whose callback was used up by the first
    // close would no longer reach the page.
    EXPECT_TRUE(weaponSale->CloseWindowsCallBack) << "armed on showing " << shown;
    ASSERT_TRUE(ClickControl(page->ObjDORUDIDI.Get(), "CloseSale"));
    EXPECT_FALSE(page->ObjDORUDIDI->activeSelf());
  }
}

// The shortages go to the real buy-coins panel and the billing service's gem shortfall.
class RealShortages : public QuietPageNeighbours {
 public:
  // Hands the call on to the base class, so a shortage reaches the real panel while the other
  // neighbours stay quiet. The gem override below does the same for the billing service.
  void ShowPayPopup(int have, int need, std::function<void(bool)> done, int where) override {
    WeaponPageNeighbours::ShowPayPopup(have, need, std::move(done), where);
  }
  void PurchaseDiamondShort(int cost, std::function<void(const std::string&)> success, std::function<void(const std::string&)> fail,
                            int where) override {
    WeaponPageNeighbours::PurchaseDiamondShort(cost, std::move(success), std::move(fail), where);
  }
};

TEST_F(WeaponSaleTest, ShortagesGoToTheBuyCoinsPanelAndTheGemShortfallAndADeclineChangesNothing) {
  WeaponUiController* page = OpenPage();
  chestPlayingUIManager* rewardPage = chestPlayingUIManager::Shared();
  auto quiet = WeaponPageNeighbours::Use(std::make_unique<RealShortages>());
  AllowPaying(true);
  SetSalesLeft(false);
  SetBalances(100, 100000);
  page->currentWeaponId = 1;
  page->ClickEnhanceButton();
  // The panel is searched for with inactive objects included, and the same pointer serves the
  // second offer after it has been closed once.
  auto* panel = engine::Object::FindObjectOfType<BuyCoinPanel>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(panel->sourceIndexCode, 7);
  // Closing counts as a decline: the level and the 100 coins stay as they were, and no button is
  // left frozen.
  panel->BuyCoinPageClose();
  EXPECT_EQ(Level(1), 2) << "declined";
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetCoinCount(), 100);
  EXPECT_FALSE(MyButton::isFreeze());
  // Bought: the reward page grants the coins and its close retries the enhance, which now pays.
  page->ClickEnhanceButton();
  panel->BuyCoinComfirm();
  engine::testing::FinishRewardPage(*rewardPage, [this](int frames) { Step(frames); });
  EXPECT_EQ(Level(1), 3);
  // The balance is the 100 coins from before plus the pack, less the 300 the retried step costs.
  // The retry needs no further press.
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetCoinCount(), 100 + panel->GetCoin - 300);
  Step(60 * 5);
  // Gems short: the billing service's shortfall fails at once, frees the buttons, charges nothing.
  page->currentWeaponId = 2;
  SetBalances(0, 3);
  // Frozen by hand, so that the check below shows the failure itself freeing the buttons.
  MyButton::SetIsFreeze(true);
  page->ClickEnhanceButton();
  EXPECT_EQ(billing->bought.back(), "DiamondShort 10 7");
  EXPECT_EQ(Level(2), 2);
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetDiamondCount(), 3);
  EXPECT_FALSE(MyButton::isFreeze());
  WeaponPageNeighbours::Use(std::move(quiet));
}

TEST_F(WeaponSaleTest, ABoughtCoinSaleClosesItsBannerAtOnceAndIsNotOfferedAgain) {
  WeaponUiController* page = OpenPage();
  chestPlayingUIManager* rewardPage = chestPlayingUIManager::Shared();
  auto* user = dynamic_cast<ZorvUserInfoServiceImpl*>(Factory()->GetZorvUserInfoService());
  SetSalesLeft(false);
  // Exactly one sale is left to buy, so the shortage opens the banner, and after its purchase
  // there is none left for the next shortage.
  user->SetCoinSaleIsBuy("coin_sale_1", false);
  AllowPaying(true);
  SetBalances(100, 0);
  page->currentWeaponId = 1;
  page->ClickEnhanceButton();
  ASSERT_TRUE(page->coinObj);
  auto* sale = page->coinObj->GetComponent<ZorvMarketCoinSale>();
  ASSERT_NE(sale, nullptr);
  EXPECT_TRUE(sale->isInWeaponUi);
  sale->BuyItem();
  EXPECT_FALSE(page->coinObj->activeSelf()) << "closed before the reward page";
  EXPECT_TRUE(user->GetZorvCoinSaleIsBuy("coin_sale_1")) << "bought under the key the page reads";
  // The level is still 2 although the sale is paid: the enhance is retried only when the reward
  // page closes, not by the purchase.
  EXPECT_EQ(Level(1), 2);
  engine::testing::FinishRewardPage(*rewardPage, [this](int frames) { Step(frames); });
  EXPECT_EQ(Level(1), 3) << "the reward page's close retries the enhance";
  Step(60 * 5);
  // Short again: no unbought sale is left, so the pay panel is offered.
  SetBalances(0, 0);
  neighbours->opened.clear();
  page->ClickEnhanceButton();
  EXPECT_FALSE(page->coinObj->activeSelf());
  // Weapon 1 is at level 3 by now, so the next step costs 400, and with 0 coins the whole price is
  // the shortfall.
  EXPECT_EQ(neighbours->opened, (std::vector<std::string>{"PayPopup 0 400 7"}));
}

}  // namespace

// ---- Trial end and the introduction window ----

namespace {

TEST_F(WeaponEnhanceTest, AnEquippedTrialsEndEquipsTheBestOwnedWeapon) {
  PageWeapons::qualityUpgrades = QualityUpgrades();
  // Weapons 2 and 5 are held on trial, weapon 2 being the equipped one. Weapon 1, owned at level
  // 6, has to win over weapon 0 when the equipped trial ends.
  UseWeapons(PageRow(0, 0, 1, 12) + PageRow(1, 1, 2, 12) + PageRow(2, 3, 2, 12) + PageRow(5, 2, 4, 12));
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  weapons()->SetWeaponToOwn(1);
  weapons()->SetWeaponLevel(1, 6);
  weapons()->SetWeaponIsTryOrNot(2, true);
  weapons()->SetWeaponIsTryOrNot(5, true);
  weapons()->SetDefaultWeaponAndIsNotNew(2);
  WeaponUiController* page = MakePage();
  page->ShowWeaponManager();
  Step(60 * 5);
  // Not equipped: only the trial ends.
  page->CheckTryTimeUP(5);
  // Ending the trial of a weapon that is not equipped must leave the equipped one alone, even
  // though weapon 2 is itself on trial.
  EXPECT_FALSE(weapons()->GetWeaponByWeaponId(5)->isTry);
  EXPECT_EQ(weapons()->GetDefaultWeaponId(), 2);
  // Equipped: the best owned weapon takes its place.
  page->CheckTryTimeUP(2);
  EXPECT_FALSE(weapons()->GetWeaponByWeaponId(2)->isTry);
  EXPECT_FALSE(weapons()->GetWeaponByWeaponId(2)->isOwned);
  EXPECT_EQ(weapons()->GetDefaultWeaponId(), 1);
}

TEST_F(WeaponEnhanceTest, TheIntroductionAndExplanationButtonsReachThePage) {
  // The hub is loaded before the page opens, because the introduction window is taken from the
  // hub's instance.
  ASSERT_NE(UiPages::Load(UiPages::kCommonPopup, nullptr), nullptr);
  Step();
  WeaponUiController* page = OpenPage();
  // Presses a button of the page by the method name it calls, hidden buttons included. A missing
  // name is reported as a failure here, so the caller need not check.
  auto press = [page](std::string_view onClick) {
    for (MyButton* button : page->weaponManager->GetComponentsInChildren<MyButton>(true)) {
      if (button->onClickName == onClick) return button->SendMessage();
    }
    ADD_FAILURE() << "no button " << onClick;
  };
  // The introduction window moves the model aside until it closes.
  const engine::Vector3 before = page->weaponModelPoint->transform()->localPosition();
  press("ClickIntroBtn");
  EXPECT_EQ(page->weaponModelPoint->transform()->localPosition(), page->layout.WeaponInfoWindowToPosition);
  EXPECT_FALSE(page->weaponHandModel->activeSelf());
  ZorvWeaponIntroWindow* intro = ZorvWeaponIntroWindow::OfHub(*ZorvCommonPopup::zorvCommonPopupInstance());
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->gameObject()->activeSelf());
  EXPECT_EQ(intro->LabTitle->text(), weapon_page::Text(weapons()->GetWeaponByWeaponId(page->currentWeaponId)->weaponName));
  EXPECT_EQ(intro->curZorvShareContral->WhereShare, ZorvWeaponIntroWindow::kShareSource);
  EXPECT_TRUE(intro->curZorvShareContral->gameObject()->activeSelf());
  intro->CloseWindow();
  EXPECT_FALSE(intro->gameObject()->activeSelf());
  EXPECT_EQ(page->weaponModelPoint->transform()->localPosition(), before);
  EXPECT_TRUE(page->weaponHandModel->activeSelf());
  // The stored action runs once: a second close only hides.
  page->weaponModelPoint->transform()->SetLocalPosition({1, 2, 3});
  // The model is first put somewhere else, so a stored action running again would show itself by
  // moving it back.
  intro->CloseWindow();
  EXPECT_EQ(page->weaponModelPoint->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
  // On an Arabic system the text grows freely with itself.
  GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
  const SystemLanguage language = local->GetPlayerLanguage();
  local->SetPlayerLanguage("Arabic");
  // Set to a different mode first, so that finding ResizeFreely afterwards proves ShowWindow
  // changed it. The language is put back at once, as the service outlives this check.
  intro->LabInfo->SetOverflow(engine::Overflow::ClampContent);
  intro->ShowWindow("name", "text");
  EXPECT_EQ(intro->LabInfo->overflow(), engine::Overflow::ResizeFreely);
  local->SetPlayerLanguage(SystemLanguageName(language));
  // The two explanation windows open and close by their own buttons.
  struct Case { const char* open; const char* close; const char* window; };
  for (const Case& c : {Case{"ClickBuffBtn", "CloseBuffExplanationWindow", "WINDOWS_BUFF"},
                        Case{"ClickEffctBtn", "CloseEffctExplanationWindow", "WINDOWS_EFFCT"}}) {
    SCOPED_TRACE(c.open);
    engine::GameObject* window = weapon_page::Deep(page->weaponManager->transform(), c.window);
    ASSERT_NE(window, nullptr);
    press(c.open);
    EXPECT_TRUE(window->activeSelf());
    press(c.close);
    EXPECT_FALSE(window->activeSelf());
  }
}

}  // namespace
