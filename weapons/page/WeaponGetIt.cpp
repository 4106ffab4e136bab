// Getting the shown weapon through its get-way row: the gates (the unlock chain of weapon 202, the
// jump ways, the attack and gold-city gates), then the first way of the dispatch that matches,
// which grants the weapon, starts an ad, opens an offer or explains what is missing. Watched ads
// raise the weapon's own count; once it is met the click repeats by itself and grants.
#include "weapons/page/WeaponGetIt.h"

#include <string>

#include "core/PlayerPrefs.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/GameDataLocal.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/Gateway.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/services/Purse.h"
#include "core/services/PushNotificationService.h"
#include "core/services/Market_Data.h"
#include "core/services/Store.h"
#include "core/services/SummerService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/ScrollView.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "weapons/page/WeaponButtonController.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

namespace weapon_page {

// Builds the text of one toast from language-table entries, colour marks and the number. The order
// of the parts is fixed per case, with the Arabic forms written out separately rather than
// reversed by code. AttackShort with 7 in the left-to-right form gives the attack text, the
// "greater than" text, 7, a grey dash and then GET_IT.
std::string GetItToastText(GetItToast toast, int value, std::string_view costtype, bool arabic) {
  const std::string n = std::to_string(value);
  const std::string getIt = Text("GET_IT");
  // The attack gates share one form: the level asked for, and what reaching it allows.
  auto attack = [&](const std::string& level, const std::string& allows) {
    if (arabic) return Text("UNLOCK_BUY") + "  [7E7E7EFF] -[FFFFFFFF]  " + level + " " + Text("DAYU") + "[FF0000FF] " + Text("UNLOCKATMAXATK");
    return "[FF0000FF]" + Text("UNLOCKATMAXATK") + " [FFFFFFFF]" + Text("DAYU") + " " + level + " [7E7E7EFF] -[FFFFFFFF]  " + allows;
  };
  switch (toast) {
    case GetItToast::PikaLocked: return "[FFFFFFFF]" + Text("UNLOCK_MISSION_MURAMASA_PopupTips");
    case GetItToast::PlaceLocked: return Text("No_unlock_system");
    case GetItToast::AttackShort: return attack(n, getIt);
    case GetItToast::GoldCity:
      if (arabic) return getIt + "  [7E7E7EFF]- [FFFFFFFF] " + n + "  [7E7E7EFF]  | [FF0000FF]" + Text("GOLDCITY");
      return "[FF0000FF]" + Text("GOLDCITY") + " [7E7E7EFF] |  [FFFFFFFF] " + n + " [7E7E7EFF] -[FFFFFFFF]  " + getIt;
    case GetItToast::InSale: return Text("UNLOCKATSALE");
    case GetItToast::InEvent: return "[FBFF00FF]" + Text("Equipement_UnlockTypeTips_EVENT");
    case GetItToast::CollectShort: {
      const std::string total = Text("ZorvCommonPopup_PopupTips_TotalUnlock");
      // The quality word is looked up by a key made from the row's cost type, so "green" reads the
      // entry ending in WEAPON_green. A new quality in the rows needs a language entry with the
      // same ending.
      const std::string quality = Text("ZorvCommonPopup_PopupTips_WEAPON_" + std::string(costtype));
      if (arabic) return "[FFFFFFFF]" + total + "\n" + getIt + " [7E7E7EFF] - [-]" + quality + "[FFFFFFFF] " + Text("Unit_Weapon") + n;
      return "[FFFFFFFF]" + total + "[7E7E7EFF] \n  [FFFFFFFF]" + n + Text("Unit_Weapon") + " " + quality + " [7E7E7EFF] -[FFFFFFFF]  " + getIt;
    }
    case GetItToast::BrokenShort: {
      const std::string total = Text("ZorvCommonPopup_PopupTips_TotalUnlock");
      const std::string colours = Text("ZorvCommonPopup_PopupTips_ColourWeapon");
      if (arabic) return "[FF0000FF]" + colours + " " + total + "\n[FFFFFFFF]" + getIt + " [7E7E7EFF] -";
      return "[FF0000FF]" + total + " " + colours + " [7E7E7EFF] -[FFFFFFFF]  " + getIt;
    }
    case GetItToast::Unknown: return Text("ZorvCommonPopup_PopupTips_UnknowMisson");
    case GetItToast::AdTotalShort:
    case GetItToast::EventTotalShort: {
      // Both totals share one layout and differ in their heading, which is why they are built in
      // one place; the flag also keeps the ad total out of the Arabic branch below.
      const bool ads = toast == GetItToast::AdTotalShort;
      const std::string total = Text(ads ? "ZorvCommonPopup_PopupTips_TotalAdTimes" : "ZorvCommonPopup_PopupTips_TotalEvents");
      // Only the events' toast has an Arabic form.
      if (arabic && !ads) return "[FFFFFFFF]" + total + "[7E7E7EFF] \n  [FFFFFFFF]" + getIt + "  [7E7E7EFF] -[FFFFFFFF]  " + Text("Unit_Times") + " " + n;
      return "[FFFFFFFF]" + total + "[7E7E7EFF] \n  [FFFFFFFF]" + n + Text("Unit_Times") + "  [7E7E7EFF] -[FFFFFFFF]  " + getIt;
    }
    case GetItToast::TravelShort:
      return "[FF7900FF]" + Text("Equipement_UnlockTypeTips_TRAVELED") + " [7E7E7EFF] |  [FFffffFF]" + n + " [7E7E7EFF] -[FFFFFFFF]  " + Text("UNLOCK");
    case GetItToast::CoinLevelShort: return attack(n, Text("UNLOCK_BUY"));
  }
  // Each enumerator returns inside the switch, so this is reached only by a value outside the enum
  // and gives an empty text.
  return {};
}

}  // namespace weapon_page

namespace {

constexpr std::string_view kWeaponGetItCoins = RewardCode::COINS;

INewbieGuideService* WeaponGetItGuides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }

// Without a guide service this answers false, as if the guide had not happened yet. The super box
// then stays locked in NeedJumpToGetWay.
bool GuideOccurred(int guide) {
  INewbieGuideService* guides = WeaponGetItGuides();
  return guides != nullptr && guides->IsGuideOccured(guide);
}

// May be null. The callers then skip writing or deleting the day stamp, and ClickBtnWacthByLogDay
// lets the ad start.
ITimeService* Clock() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService(); }

// MarketShopOpen: the market data's themed shop is open.
bool MarketShopOpen() {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  return market != nullptr && market->IsUnlockShop();
}

// One stamp per weapon: weapon 20 uses "K_TD_W_AD_20". WatchSuccess writes it,
// ClickBtnWacthByLogDay reads it and the grant of the daily way deletes it, so they must build the
// same key.
std::string DayStampKey(int weaponId) { return std::string(ZorvUserInfoService::GET_WEAPON_WATCHAD_TODAY_KEY) + std::to_string(weaponId); }

void Toast(const std::string& text) { WeaponPageNeighbours::Shared().ShowSimplePopup(text); }

void Toast(GetItToast toast, int value = 0, std::string_view costtype = {}) {
  Toast(GetItToastText(toast, value, costtype, Factory()->GetGameDataLocal()->isAR()));
}

// What a dispatched way ends in.
enum class Outcome { Grant, Close, End };

// Dispatch: the first way of the row that matches, with what it ends in.
Outcome Dispatch(WeaponUiController& page, const Weapon& weapon, const WeaponGetWay& way) {
  // The order of the tests below matters, because one row can satisfy several of them: the get-way
  // name, the cost type and the price kind are separate columns. Grant leads to GrantGotWeapon and
  // the closing steps, Close to the closing steps alone, and End to neither, because an ad, an
  // offer or a toast has taken over.
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  GameStatisticsService* statistics = Statistics();
  const int id = weapon.locUniqueId;
  // The ad count is stored under the plain decimal id. WatchSuccess saves under the same key, so a
  // change here has to be made there too.
  const std::string adKey = std::to_string(id);
  // Read anew at each use. A count that was never read starts at 1, so a price of 3 means two
  // watched ads, not three.
  auto ads = [&] { return statistics->GetWatchADItemTimes(adKey); };
  auto offer = [&](std::string_view name) { around.OpenOffer(page, name, id); };
  // An ad way once its condition holds: `needed` watched ads, else one more.
  auto adsThenGrant = [&](int needed) {
    page.getWayType = "watch_ad";
    // With 2 needed, a fresh count of 1 starts one ad, the ad makes it 2 and the repeated click
    // grants. With 1 needed, the fresh count is already enough and no ad is shown. The count
    // itself is left in the save.
    if (ads() >= needed) return Outcome::Grant;
    page.ClickBtnWacth();
    return Outcome::End;
  };
  if (way.IsCoin4Get()) {
    bool enough = false;
    // The coin path fills in the way's name itself, "coin" or "guide". A shortage of coins or
    // level still ends in Close, so the closing steps run after a purchase that did not happen as
    // well.
    page.ClickGetItButtonIsCoin4Get(way, enough, page.getWayType);
    return enough ? Outcome::Grant : Outcome::Close;
  }
  if (way.IsGems4Get()) {
    // The caller's one write holds the gems and the weapon they buy.
    if (Factory()->GetPurse()->Spend(Currency::Diamonds, way.price) == SpendResult::Spent) {
      page.getWayType = "diamond";
      return Outcome::Grant;
    }
    Toast(Text("ZorvCommonPopup_SimplePopup_NeedMoreGems"));
    return Outcome::Close;
  }
  // Shop and currency rows can carry a real-money price too. They are kept out here so that they
  // reach their own branches further down; a sale row priced in real money does stop here.
  if (way.IsRMB4Get() && !way.IsShop() && !way.IsCurrency4Get()) {
    offer("BuyWeaponbillNoBanner");
    return Outcome::End;
  }
  if (way.IsWatchAD4Get() || way.IsReachATKWatchAD4Get()) {
    // With a price of 1 the fresh count of 1 is enough and the weapon is granted on the first
    // click without an ad.
    if (ads() >= way.price) {
      // The count is deleted inside the caller's one write, together with the grant it pays for.
      statistics->DeletWatchADItemTimes(adKey);
      page.getWayType = "watch_ad";
      return Outcome::Grant;
    }
    page.ClickBtnWacth();
    return Outcome::End;
  }
  // The same count as the plain ad way, but limited to one ad a day. On the grant the day stamp is
  // deleted while the count stays.
  if (way.IsReachATKWatchADLogday4Get()) {
    if (ads() >= way.price) {
      if (ITimeService* clock = Clock()) clock->DeletLastTimeKEY(DayStampKey(id));
      page.getWayType = "watch_ad";
      return Outcome::Grant;
    }
    page.ClickBtnWacthByLogDay(id);
    return Outcome::End;
  }
  if (way.IsShop() || way.IsSale()) {
    // Where paying is not possible no shop banner is offered, and the player reads the event text
    // instead. With paying, weapons 202 and 3 have banners of their own and other weapons get the
    // sale text.
    if (!Factory()->GetStore()->CanPay()) Toast(GetItToast::InEvent);
    else if (id == page.PikaID) offer("ShowPika");
    else if (id == page.DorudIdiID) offer("ShowDoRudIdi");
    else Toast(GetItToast::InSale);
    return Outcome::Close;
  }
  if (way.IsEvents()) {
    Toast(GetItToast::InEvent);
    return Outcome::Close;
  }
  if (way.IsClollectWeapon4Get()) {
    // Here the price is the number of owned weapons of that quality, not a number of ads. Once it
    // is met, the ad target is the fixed 2.
    if (Weapons()->GetSpecQualityOwnWeaponCount(QualityOfName(way.costtype)) >= way.price) return adsThenGrant(2);
    Toast(GetItToast::CollectShort, way.price, way.costtype);
    return Outcome::End;
  }
  if (way.IsClollectBrokenWeapon4Get()) {
    if (OwnsAllBrokenPieces()) return adsThenGrant(2);
    Toast(GetItToast::BrokenShort);
    return Outcome::End;
  }
  if (way.IsUnKnowGetWay()) {
    Toast(GetItToast::Unknown);
    return Outcome::End;
  }
  if (way.IsDouyinShareGetWay()) {
    offer("ShowDouYinEventWindow");
    return Outcome::End;
  }
  if (way.IsWatchAdTimesGetWay()) {
    // The total over all watched ads opens this way. The weapon's own count then needs just 1,
    // which a fresh count already has, so reaching the total grants without a further ad.
    if (statistics->GetWatchADLeijiTimes() >= way.price) return adsThenGrant(1);
    Toast(GetItToast::AdTotalShort, way.price);
    return Outcome::End;
  }
  if (way.IsEventTimesGetWay()) {
    // Unlike the ad total, reaching the event total still asks for one ad: the fresh 1 is below 2.
    if (statistics->GetJoinEventNewTimes() >= way.price) return adsThenGrant(2);
    Toast(GetItToast::EventTotalShort, way.price);
    return Outcome::End;
  }
  if (way.IsCurrency4Get()) {
    // Weapons 307 and 53 have banners of their own; other weapons use the general one, which finds
    // its content by the id passed along.
    offer(id == 307 ? "ShowXinshouMaoZhuaRefreshBanner" : id == 53 ? "ShowPandaRefreshBanner" : "ShowWeaponSaleBannerFromID");
    return Outcome::End;
  }
  if (way.IsMaxTravelGetWay()) {
    // Reaching the distance exactly is enough: 100 travelled meets a row of 100.
    if (statistics->GetMaxTravel() >= way.price) {
      page.getWayType = "max_tra";
      return Outcome::Grant;
    }
    Toast(GetItToast::TravelShort, way.price);
    return Outcome::End;
  }
  if (way.IsShiMing4Get()) {
    // The real-name check comes before the ad count, so no ad is started for an account that has
    // not been verified.
    if (!statistics->GetAccountIsRealName()) {
      offer("ShowRealNameWindow");
      return Outcome::End;
    }
    // One watched ad adds 2 on this way. A price of 3 takes one ad (1 to 3), a price of 4 takes
    // two (1 to 3 to 5), so the test has to be "at least" and not "equal". getWayType stays empty,
    // so the grant logs no success detail.
    if (ads() >= way.price) {
      statistics->DeletWatchADItemTimes(adKey);
      return Outcome::Grant;
    }
    // Every click short of the price starts another ad: a count that has passed 1 but not the
    // price must still be able to reach it.
    page.ClickBtnWacth();
    return Outcome::End;
  }
  if (way.IsYueKaGetWay()) {
    // A card holder gets the weapon at once. No way name is set here either, so GrantGotWeapon
    // logs no detail event.
    if (around.GetUserHaveVipCard()) return Outcome::Grant;
    offer("ShowYueKaBanner");
    return Outcome::End;
  }
  if (way.IsDailyMission()) {
    offer("ShowDailyCoffee");
    return Outcome::End;
  }
  // A buy row that matches nothing above, such as a gold-city row without another way, grants
  // nothing but still runs the closing steps.
  return Outcome::Close;
}

}  // namespace

// The button's handler, which is also called again by ChangeGetIT after an ad and by the coin
// offers after a purchase. Every call starts from the first gate, so nothing decided on an earlier
// click is relied on.
void WeaponUiController::ClickGetItButton() {
  WeaponService* weapons = Weapons();
  const Weapon* weapon = weapons->GetWeaponByWeaponId(currentWeaponId);
  // The id is compared as well, so a lookup that yields some other weapon cannot lead to a grant
  // under the wrong id.
  if (weapon == nullptr || weapon->locUniqueId != currentWeaponId) {
    engine::Log::Warning("weapon page: get-it for weapon " + std::to_string(currentWeaponId) + ", which the build lacks");
    return;
  }
  const WeaponGetWay* way = GetWay(*weapon);
  if (way == nullptr) {
    engine::Log::Warning("weapon page: weapon " + std::to_string(currentWeaponId) + " has no get-way row");
    return;
  }
  // 1. Rows not bought here keep the panel's older flow.
  if (!way->IsBuy4Get()) {
    if (weaponButtonController) weaponButtonController->ClickGetItButtonOld();
    return;
  }
  // Nothing is charged for a weapon already owned (a repeated click after an ad may come late).
  if (weapon->isOwned) {
    engine::Log::Info("weapon page: weapon " + std::to_string(currentWeaponId) + " is owned already; get-it does nothing");
    return;
  }
  // Cleared before the gates, so that a way name left by an earlier click is not logged with this
  // grant.
  getWayType.clear();
  // 2. Weapon 202 comes only after weapon 3, owned outright.
  if (currentWeaponId == PikaID) {
    // Owning weapon 3 on trial is not enough: isOwned has to be set and isTry must not be.
    const Weapon* first = weapons->GetWeaponByWeaponId(DorudIdiID);
    if (first == nullptr || !first->isOwned || first->isTry) return Toast(GetItToast::PikaLocked);
  }
  // 3. Rows got in another place.
  std::string_view place;
  bool open = false;
  // The answer says whether the row belongs to another place at all; `open` says whether that
  // place can be entered now. A closed place gives a toast and leaves the page as it is.
  if (NeedJumpToGetWay(*way, place, open)) {
    if (!open) return Toast(GetItToast::PlaceLocked);
    // The page goes home first, and only then is the notification posted that opens the place.
    WeaponManagerToHome();
    NotificationCenter::Post(this, place);
    return;
  }
  // 4, 5. The attack gate of the ad ways; the gold-city level, which does not stop the click.
  if ((way->IsReachATKWatchAD4Get() || way->IsReachATKWatchADLogday4Get()) && weapons->getOwnWeaponmaxlevel() < weapon->startlevel) {
    return Toast(GetItToast::AttackShort, weapon->startlevel);
  }
  // The later way may show a toast of its own after this one; a gold-city row that is also an
  // event row shows both.
  if (way->IsGoldCityMode4Get()) Toast(GetItToast::GoldCity, way->price);
  // 6. The way. A way paid in coins or gems and the weapon it buys reach the save together.
  Outcome outcome = Outcome::End;
  {
    // The block sets how far the one write reaches: spending, deleting the ad count and granting
    // are inside, while the closing steps come after it. Moving GrantGotWeapon out of the block
    // would allow a stop between the price and the weapon.
    Quillon::PlayerPrefs::OneWrite together;
    outcome = Dispatch(*this, *weapon, *way);
    if (outcome == Outcome::Grant) GrantGotWeapon();
  }
  if (outcome != Outcome::End) CloseGetIt(*way);
}

// Returns true whenever the row is got elsewhere, even if that place is closed, so the caller must
// read CanJump as well. Both outputs are reset first, so stale values from the caller never
// survive.
bool WeaponUiController::NeedJumpToGetWay(const WeaponGetWay& way, std::string_view& aName, bool& CanJump) const {
  aName = {};
  CanJump = false;
  if (way.IsHuoDongShopGetWay()) {
    const std::string& shop = way.costtype;
    if (shop == "NurseShop") {
      aName = ZorVNotificationConstant::ZORV_HOME_SHOW_NURSE_SHOP;
      CanJump = Statistics()->getISUnlockHushiEvent();
    } else if (shop == "JokerShop") {
      aName = ZorVNotificationConstant::ZORV_HOME_SHOW_YUREN_SHOP;
      CanJump = Factory()->GetGateway()->isUnlockHuodong();
    } else if (shop == "SummerShop") {
      aName = ZorVNotificationConstant::ZORV_HOME_SHOW_SUMMER_SHOP;
      CanJump = Factory()->GetSummerService()->GetIsUnlockSummerShop();
    } else if (shop == "HalloweenShop" || shop == "ChrismarsShop") {
      // Two shop names lead to the same themed shop and share its open state.
      aName = ZorVNotificationConstant::ZORV_HOME_SHOW_HUODONGSHOP;
      CanJump = MarketShopOpen();
    }
    // A shop name not listed above also ends here, with an empty name and CanJump false. The click
    // then shows the "not open" toast and posts nothing.
    return true;
  }
  if (way.IsBattlePassGetWay()) {
    aName = ZorVNotificationConstant::ZORV_HOME_SHOW_BATTLEPASS;
    CanJump = MarketShopOpen();
    return true;
  }
  if (way.IsSuperBox()) {
    aName = ZorVNotificationConstant::ZORV_HOME_SHOW_SUPERBOX;
    CanJump = GuideOccurred(10200);
    return true;
  }
  if (way.IsLevelMode4Get()) {
    aName = ZorVNotificationConstant::ZORV_HOME_TO_LEVELMODE;
    CanJump = Factory()->GetGameLevelModeStatisticsService()->isUnlockDarkMode();
    return true;
  }
  return false;
}

// ---- Coins ----

void WeaponUiController::ClickGetItButtonIsCoin4Get(const WeaponGetWay& way, bool& costEnough, std::string& GetWayType) {
  // Set first, so that each early return below counts as not bought.
  costEnough = false;
  const Weapon* weapon = Weapons()->GetWeaponByWeaponId(currentWeaponId);
  if (weapon == nullptr) return;
  // 1. The best owned level may be one below the weapon's start level.
  if (Weapons()->getOwnWeaponmaxlevel() < weapon->startlevel - 1) return Toast(GetItToast::CoinLevelShort, weapon->startlevel - 1);
  // 2. The price, free in the guided purchase.
  // The caller's one write holds the coins and the weapon they buy.
  Purse& purse = *Factory()->GetPurse();
  // The guided purchase still goes through Spend, with 0, so it works with no coins at all and
  // follows the same success path.
  const int price = isGuideBuyWeaponForFreePrice ? 0 : way.price;
  if (purse.Spend(Currency::Coins, price) == SpendResult::Spent) {
    WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::Coin_Use_Way_BuyWeapon, {std::to_string(price)});
    GetWayType = isGuideBuyWeaponForFreePrice ? "guide" : "coin";
    costEnough = true;
    return;
  }
  // 3. Short: the coin sale or the buy-coins panel, whose purchase clicks again.
  const int coins = purse.Balance(Currency::Coins);
  // Kept in a field because BuyCoinsForWeaponCallBack needs it after the purchase. A price of 300
  // with 100 coins stores 200.
  BuyWeaponNeedBuyCoinCounts = way.price - coins;
  // The offer may be answered after the page is gone, so the callbacks hold a Ref and test it
  // before they touch the page.
  engine::Ref<WeaponUiController> self = this;
  OfferCoins(BuyWeaponNeedBuyCoinCounts, [self] {
    if (self) self->ClickGetItButton();
  }, [self](bool bought) {
    if (self) self->BuyCoinsForWeaponCallBack(bought);
  }, kGetItPaySource);
}

void WeaponUiController::BuyCoinsForWeaponCallBack(bool isOkey) {
  if (!isOkey) return;
  // Logged before the click, since a click that is still short of coins overwrites the stored
  // shortfall.
  LogCoinPackBought(AnalyticsEvent::RMBUSE_CoinBuyWeapon, BuyWeaponNeedBuyCoinCounts);
  ClickGetItButton();
}

// Chooses one of three endings: a toast where paying is impossible, the coin sale if one is
// running and covers the shortfall, else the buy-coins panel. Only one of the callbacks is used:
// `retry` by the sale, `paid` by the panel.
void WeaponUiController::OfferCoins(int shortfall, std::function<void()> retry, std::function<void(bool)> paid, int source) {
  if (!Factory()->GetStore()->CanPay()) return Toast(Text("ZorvCommonPopup_NeedMoreeGold_Tips"));
  auto* sales = Factory()->GetZorvUserInfoService();
  if (sales != nullptr && sales->isNeedInitSaleCoin() && sales->isSaleCoinIsEnoughBuy(shortfall)) return ShowCoinSale(std::move(retry));
  WeaponPageNeighbours::Shared().ShowPayPopup(Factory()->GetZorvUserInfoService()->GetCoinCount(), shortfall, std::move(paid), source);
}

void WeaponUiController::LogCoinPackBought(StatisticsEvent event, int need) {
  std::string price = "0", localized = "0";
  // The pack is looked up again from the shortfall, as the purchase's answer carries no pack. If
  // no pack fits, both prices are logged as "0".
  if (const ZorvMarketCoinData* pack = Data()->GetNeedMarketCoinData(need, kWeaponGetItCoins)) {
    price = pack->price;
    Store& billing = *Factory()->GetStore();
    localized = billing.GetLocalizedPriceString(billing.GetPurchaseStringByRealmoneytype(pack->realmoneytype), "0");
  }
  // The billing service knows no currency code of a store; "0" is its answer for none.
  WeaponPageNeighbours::Shared().LogEvent(event, {price, "0", localized});
}

// ---- The grant and the closing steps ----

void WeaponUiController::EquipShown() {
  ResetWeaponModeRotation();
  StartDelayCatchWeapon();
  NotificationCenter::Post(this, ZorVNotificationConstant::PLAY_WEAPON_PAGE_EQUIP);
  Weapons()->SetDefaultWeaponAndIsNotNew(currentWeaponId);
}

// Makes the shown weapon owned and starts the effects. ClickGetItButton calls it inside its one
// write, after the price has been taken, so this method charges nothing and checks no price.
void WeaponUiController::GrantGotWeapon() {
  WeaponService* weapons = Weapons();
  // The equipped id is read before anything changes, because it is compared with the new weapon
  // after the grant.
  const int equippedId = weapons->GetDefaultWeaponId();
  const int shownId = currentWeaponId;
  const Weapon* shown = weapons->GetWeaponByWeaponId(shownId);
  if (shown == nullptr) return;
  // The gain is worked out before SetWeaponToOwn, from the state without the new weapon.
  StartGain(weapons->GetCurrenctscoreAdditionin(shown->level));
  weapons->SetWeaponToOwn(shownId);
  PlayCatchEffect();
  const Weapon* equipped = weapons->GetWeaponByWeaponId(equippedId);
  // Only a strictly higher level replaces the equipped weapon: level 4 over level 3 is equipped, 4
  // over 4 is not.
  if (equipped != nullptr && equipped->level < shown->level) EquipShown();
  IPushNotificationService* push = Factory()->GetPushNotificationService();
  if (shown->quality == 3 && !push->GetGradeIsPushed()) {
    push->SetCanShowGrade();
    push->CheckCanSendGradePopups();
  }
  // An empty name means the way did not set one, as with the real-name and card ways, and then no
  // detail is logged.
  if (!getWayType.empty()) WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::Get_Weapon_Success_Detail, {std::to_string(shownId), getWayType});
}

void WeaponUiController::CloseGetIt(const WeaponGetWay& way) {
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  const std::string id = std::to_string(currentWeaponId);
  around.LogEvent(AnalyticsEvent::Weapon_Click_Buy, {id, "coin"});
  if (isGuideBuyWeapon) {
    // After this call the guide service reports guide 10201 as having occurred.
    if (INewbieGuideService* guides = WeaponGetItGuides()) guides->BanGuideOccurrence(10201);
    // The guide has ended: a later purchase in this visit must not end it again.
    isGuideBuyWeapon = false;
    isGuideBuyWeaponForFreePrice = false;
    CloseAllGuide();
    if (scrollViewClose) {
      if (auto* scroll = scrollViewClose->GetComponent<engine::ScrollView>()) scroll->SetEnabled(true);
    }
    SetActive(openButton.Get(), true);
    around.LogEvent(AnalyticsEvent::Guide_BuyWeapChoseWeapon, {id});
    around.LogEvent(AnalyticsEvent::Guide_CompleteBuyWeapon, {"3"});
    isNeedShowGuideClose = true;
  }
  // GuideOccurred is also false without a guide service, and then the price comparison alone
  // decides whether the weapon is saved.
  if (!GuideOccurred(10202) && way.price == Weapons()->GetUpgradeInfo(1).enhanceCurrencyCost) {
    Statistics()->SaveFirstGreenWeapon(currentWeaponId);
  }
  RefreshWeaponInformation();
}

// ---- Ads ----

void WeaponUiController::ClickBtnWacth() {
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  around.LogEvent(AnalyticsEvent::WatchAD_GetWeapon, {"0"});
  around.LogEvent(AnalyticsEvent::TouTiaoRewardADButtonclick, {"unlock_item", "wp_" + std::to_string(currentWeaponId)});
  // A second click during the wait replaces the waiting routine, so two ads are not queued for one
  // weapon.
  StopRoutine("WatchADGetWeapon");
  StartRoutine("WatchADGetWeapon", WatchADGetWeapon());
}

void WeaponUiController::ClickBtnWacthByLogDay(int WeaponID) {
  ITimeService* clock = Clock();
  // The stamp is written when an ad has been watched, not when it starts. An ad closed early
  // therefore leaves the day's ad available.
  if (clock == nullptr || clock->IsAfterLastTime(DayStampKey(WeaponID))) return ClickBtnWacth();
  Toast(Text("ZorvCommonPopup_SimplePopup_TodayFinsh"));
}

// Waits with the buttons frozen, then shows the ad. The result comes back through the callback; an
// ad not watched to its end adds nothing to the count.
engine::Routine WeaponUiController::WatchADGetWeapon() {
  MyButton::SetIsFreeze(true);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  // Unfrozen before the ad is shown, so an ad that never answers cannot leave the buttons dead.
  MyButton::SetIsFreeze(false);
  // The popup is fetched again after the wait, as it may have gone or changed meanwhile.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaHide(false);
  engine::Ref<WeaponUiController> self = this;
  Factory()->GetAdverts()->ShowRewardedAd([self] {
    if (self) self->WatchSuccess();
  });
  WeaponPageNeighbours::Shared().LogAttributionEvent(kWatchAdWeaponToken);
}

void WeaponUiController::WatchSuccess() {
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  const std::string id = std::to_string(currentWeaponId);
  around.LogEvent(AnalyticsEvent::WatchAD_GetWeapon, {"1"});
  around.LogEvent(AnalyticsEvent::WatchAD_GetWeaponDetail, {id});
  const WeaponGetWay* way = GetWay();
  if (way == nullptr) return;
  GameStatisticsService* statistics = Statistics();
  // On these two ways an ad adds 2 and the click is repeated in any case, because their row price
  // counts ads or events in total and says nothing about this weapon's own count.
  const bool totals = way->IsWatchAdTimesGetWay() || way->IsEventTimesGetWay();
  // Read first: a count never read starts at 1, and the ad adds to that.
  (void)statistics->GetWatchADItemTimes(id);
  // A fresh count becomes 3 on the totals and real-name ways and 2 on the others.
  statistics->SaveWatchADItemTimes(id, totals || way->IsShiMing4Get() ? 2 : 1);
  const bool daily = way->IsReachATKWatchADLogday4Get();
  if (daily) {
    if (ITimeService* clock = Clock()) clock->SetLastDateTime(DayStampKey(currentWeaponId));
  }
  const int ads = statistics->GetWatchADItemTimes(id);
  // The conditional covers the whole right side. Collect rows repeat the click after any counted
  // ad, since their price counts weapons; the remaining ways compare the new count with the price.
  // With a price of 3, a count of 2 refreshes the display and 3 repeats the click.
  const bool again = way->IsClollectBrokenWeapon4Get() || way->IsClollectWeapon4Get() ? ads > 0 : totals || ads >= way->price;
  const char* next = again ? "ChangeGetIT" : "AfterWatchAdSuccRefreshWeaponInfo";
  StopRoutine(next);
  StartRoutine(next, again ? ChangeGetIT(daily) : AfterWatchAdSuccRefreshWeaponInfo(daily));
}

// Repeats the click once the ad count is met. The daily way first lets its progress bar slide for
// 1.2 seconds.
engine::Routine WeaponUiController::ChangeGetIT(bool NeedTweenFirst) {
  if (NeedTweenFirst) {
    if (weaponButtonController) weaponButtonController->StartTweenWatchAdslideValue();
    co_await engine::WaitForSeconds(1.2f);
  }
  // The short freeze keeps the player from clicking in the 0.2 seconds before the automatic click;
  // it is lifted first, so that the click runs with live buttons.
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(0.2f);
  MyButton::SetIsFreeze(false);
  ClickGetItButton();
  NeedShowPingji = true;
}

// The ending for a count still below its price: the display is renewed and the player has to click
// again for the next ad.
engine::Routine WeaponUiController::AfterWatchAdSuccRefreshWeaponInfo(bool NeedTweenFirst) {
  if (NeedTweenFirst) {
    if (weaponButtonController) weaponButtonController->StartTweenWatchAdslideValue();
    co_await engine::WaitForSeconds(1.2f);
  }
  RefreshWeaponInformation();
}
