// The rules of the free coins: the amount, the day change, the schedule, the claim, the skip.
#include "rewards/FreeCoins.h"

#include <cmath>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/services/Purse.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "rewards/FreeCoinNeighbours.h"
#include "core/services/GetRewardWay.h"
#include "ui/popups/PageIds.h"

using Quillon::PlayerPrefs;

namespace {

engine::DateTime ServerNow() { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); }
bool GuideDone() { return Factory()->GetNewbieGuideService()->IsGuideOccured(VwParts4FreeCoins::kGuideFreeCoin); }

}  // namespace

// ---- amount ----

VwParts4FreeCoins::Collection VwParts4FreeCoins::CountCollection() {
  // units and counts are matched by index, so this list and the count getters below must keep one
  // order: five weapon qualities, then hair, then equipment in rows 5 and 6. Swapping two entries
  // would price one kind of item at another's rate.
  const FreeCoinTypePriceInfo& price = Factory()->GetZorvGameDataService()->GetFreeCoinBasePrice();
  Collection c;
  c.units = {price.BasewhiteWeaponcoin, price.BasegreenWeaponcoin, price.BaseblueWeaponcoin, price.BasepurpleWeaponcoin,
             price.BaseglodWeaponcoin,  price.BaseHaircoin,        price.Baseequipcoin};
  c.base = price.Basefreecoin;
  Factory()->GetWeaponService()->getdiffqualityWeaponCount(c.counts[0], c.counts[1], c.counts[2], c.counts[3], c.counts[4]);
  int total = 0;
  Factory()->GetZorvRoleService()->getRoleCount(c.counts[5], total);
  Factory()->GetEquipmentService()->getequipCount(c.counts[6], total);
  return c;
}

int VwParts4FreeCoins::Collection::Term(std::size_t row) const {
  // Wrapping 32-bit arithmetic, as the table's authors priced it; unsigned keeps it defined.
  return static_cast<int>(static_cast<unsigned>(units[row]) * static_cast<unsigned>(counts[row]));
}

// The base price plus each row's unit price times its owned count. With a base of 250 and all
// units 0 the claim is worth 250 whatever is owned; a unit of 2 with 10 owned would add 20.
int VwParts4FreeCoins::GetCanFreeCoin() {
  const Collection c = CountCollection();
  unsigned sum = static_cast<unsigned>(c.base);
  for (std::size_t row = 0; row < c.counts.size(); ++row) sum += static_cast<unsigned>(c.Term(row));
  return static_cast<int>(sum);
}

bool VwParts4FreeCoins::IsNoADs() { return Factory()->GetZorvRoleService()->IsNoADsFreeCoin(); }

// The role stores whole percent: 50 becomes 0.5. Without a default character the bonus is 0, so a
// claim still pays its plain amount.
float VwParts4FreeCoins::AddFreeCoinBuff() {
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  return role ? static_cast<float>(role->AddFreeCoinBuff) / 100.0f : 0.0f;
}

// `beishu * base` is an int product formed before the conversion, so it has to fit in an int.
// Amount(1, 3, 0.5) is 1.5 × 3 = 4.5 and gives 4; Amount(1, 1, 0.5) is 1.5 and gives 2.
int VwParts4FreeCoins::Amount(int base, int beishu, float bonus) {
  const float amount = (1.0f + bonus) * static_cast<float>(beishu * base);
  // The default rounding mode rounds to nearest with ties to even.
  return static_cast<int>(std::lrint(amount));
}

// ---- the claim counter and the schedule ----

int VwParts4FreeCoins::GetNumFreecoin() {
  if (!PlayerPrefs::HasKey(key_ads_freecoin_num())) PlayerPrefs::SetInt(key_ads_freecoin_num(), 0, false);
  return PlayerPrefs::GetInt(key_ads_freecoin_num(), 0);
}

void VwParts4FreeCoins::SetNumFreecoin(int num) { PlayerPrefs::SetInt(key_ads_freecoin_num(), num, false); }

// The counter must rise before the reschedule, which picks the next wait by the new count. The
// second claim of a day has k = 1: the count becomes 2, the leftover 6 - 1 - 1 = 4, the next wait
// limitTimeSecond[2] = 1800 seconds.
void VwParts4FreeCoins::AddNumFreeCoin() {
  const int k = GetNumFreecoin();
  SetNumFreecoin(k + 1);
  Factory()->GetGameStatisticsService()->SetLastNotGetFreeCoinTimes(kClaimsPerDay - k - 1);
  ResetNextGetFreecoinTime(true);
}

void VwParts4FreeCoins::ReInit() {
  ITimeService* time = Factory()->GetTimeService();
  // Asked once and kept, because recording the day below changes the answer and the last line
  // still needs it.
  const bool changed = time->IsAfterLastTime(key_ads_freecoin_day_jugde());
  if (changed) {
    if (GuideDone()) {
      GameStatisticsService* stats = Factory()->GetGameStatisticsService();
      // Whole days from the recorded date's midnight; no record counts as today.
      int days = 0;
      if (time->HasLastDateTime(key_ads_freecoin_day_jugde())) {
        // Counting from midnight makes this a calendar distance: from noon on the 2nd to 00:00 on
        // the 4th is 2 days, where the plain gap of 1.5 would truncate to 1.
        const engine::TimeSpan gap = ServerNow() - time->GetLastDateTime(key_ads_freecoin_day_jugde()).date();
        days = static_cast<int>(gap.ticks() / engine::TimeSpan::kTicksPerDay);
      }
      // Two days or more mean a whole day passed without a claim, so a full six replace the
      // recorded leftover. After one day the number left by the last claim stands, and is offered
      // if above 0.
      if (days >= 2) {
        stats->SetLastNotGetFreeCoinTimes(kClaimsPerDay);
        stats->SetCanGetLastNotFreeCoin(true);
      } else if (stats->GetLastNotGetFreeCoinTimes() > 0) {
        stats->SetCanGetLastNotFreeCoin(true);
      }
    }
    time->SetLastDateTime(key_ads_freecoin_day_jugde());
    SetNumFreecoin(0);
    Call4Show();
  }
  // On a day change the stored time is replaced by now plus the wait for count 0, which is none;
  // otherwise the running count-down is loaded into `nextDate`.
  ResetNextGetFreecoinTime(changed);
}

void VwParts4FreeCoins::ResetNextGetFreecoinTime(bool isReset) {
  if (!GuideDone()) return;
  const int k = GetNumFreecoin();
  // This exit also guards the lookup below: a count of 6 would index past the six waits.
  if (k >= kClaimsPerDay) {
    PlayerPrefs::DeleteKey(key_ads_freecoin_time_point());
    return;
  }
  if (!PlayerPrefs::HasKey(key_ads_freecoin_time_point()) || isReset) {
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // index.
    const int wait = static_cast<int>(limitTimeSecond[static_cast<std::size_t>(std::max(k, 0))]);
    nextDate = ServerNow().AddSeconds(wait);
    PlayerPrefs::SetLong(key_ads_freecoin_time_point(), nextDate.ticks(), true);
  } else {
    nextDate = engine::DateTime(PlayerPrefs::GetLong(key_ads_freecoin_time_point(), ServerNow().ticks()));
  }
}

// Clears the count but leaves the stored time point alone, so a running wait goes on.
void VwParts4FreeCoins::ResetNumFreecoin() {
  SetNumFreecoin(0);
  Call4Show();
}

// ---- claim and grant ----

bool VwParts4FreeCoins::ClaimAllowed() {
  // The claim keeps its own limits, whatever the buttons show: six a server day, each after its
  // wait on the game's clock.
  if (Factory()->GetTimeService()->IsAfterLastTime(key_ads_freecoin_day_jugde())) ReInit();
  if (GetNumFreecoin() >= kClaimsPerDay) {
    engine::Log::Warning("free coins: the day's " + std::to_string(kClaimsPerDay) + " claims are taken; no claim");
    return false;
  }
  // The stored ticks decide, not `nextDate`. A claim exactly at its due tick passes, and without a
  // stored time there is no wait.
  if (GuideDone() && PlayerPrefs::HasKey(key_ads_freecoin_time_point()) &&
      ServerNow().ticks() < PlayerPrefs::GetLong(key_ads_freecoin_time_point(), 0)) {
    engine::Log::Warning("free coins: the next claim is not due yet; no claim");
    return false;
  }
  return true;
}

// A refused claim returns before the grant, and its callback is dropped without being run.
void VwParts4FreeCoins::GetFreeCoin(int beishu, std::function<void()> callback) {
  if (!ClaimAllowed()) return;
  const int amount = Amount(freecoin, beishu, AddFreeCoinBuff());
  {
    // The coins and the claim they use up reach the disk together.
    PlayerPrefs::OneWrite together;
    GiveFreeCoin(amount, std::move(callback));
    AddNumFreeCoin();
  }
  if (!IsNoADs() && beishu == Beishu) {
    Analytics::Log(AnalyticsEvent::WatchAD_FreeCoin, {"1"});
    Analytics::Log(AnalyticsEvent::Attribution_FreeCoin_AfterAd, {});
  }
  // The price depends on the claim count just raised: reaching 1 halves it, reaching 2 ends the
  // halving.
  SetLabDiamondSkipCost();
}

void VwParts4FreeCoins::GiveFreeCoin(int freecoinCounts, std::function<void()> callback) {
  // In the guided view the guide's next step replaces the caller's callback.
  if (isGuideFreeView) callback = [this] { CheckBuyWeaponGuide(); };
  pages::OpenChestOpening(pages::ChestOpening::OneReward(ZorvReward{RewardCode::COINS, freecoinCounts}, std::move(callback), GetRewardWay::Normal));
  Analytics::Log(AnalyticsEvent::Coin_Get_Way_Freecoin, {std::to_string(freecoinCounts)});
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
}

// ---- the countdown skip ----

int VwParts4FreeCoins::SkipCost(int skipsToday, int claims) {
  // Skips 0 to 3 cost 60, 160, 260 and 360; the next would be 460 and falls to 260. Halving comes
  // after that cap, so at claim count 1 it costs 130.
  int cost = 100 * skipsToday + 60;
  if (cost >= 361) cost = 260;
  if (claims == 1) cost /= 2;
  return cost;
}

int VwParts4FreeCoins::SkipDaoJiShiCost() { return SkipCost(GetUserSkipDaoJiShiTimes(), GetNumFreecoin()); }

// Reading also performs the daily reset, so a price query on a new day writes the save. The skips
// keep their own day record, apart from the claims'.
int VwParts4FreeCoins::GetUserSkipDaoJiShiTimes() {
  ITimeService* time = Factory()->GetTimeService();
  if (time->IsAfterLastTime(USER_SKIPTIMESCOUNT_ONEDAY)) {
    PlayerPrefs::SetInt(USER_SKIPTIMESCOUNT_ONEDAY, 0, true);
    time->SetLastDateTime(USER_SKIPTIMESCOUNT_ONEDAY);
  }
  return PlayerPrefs::GetInt(USER_SKIPTIMESCOUNT_ONEDAY, 0);
}

void VwParts4FreeCoins::SetUserSkipDaoJiShiTimes(int times) { PlayerPrefs::SetInt(USER_SKIPTIMESCOUNT_ONEDAY, times, true); }

void VwParts4FreeCoins::ClickSkipDaoJiShi() {
  const int cost = SkipDaoJiShiCost();
  // The sale or the notice follows a shortage alone; success and other answers end here.
  if (SkipDaoJiShi(cost) != SpendResult::Short) return;
  const int held = Factory()->GetPurse()->Balance(Currency::Diamonds);
  if (!Factory()->GetStore()->CanPay()) {
    FreeCoinNeighbours::Shared().ShowNotEnoughGems();
  } else {
    ShowBuyDiamodPopup(cost - held);
  }
}

void VwParts4FreeCoins::ShowBuyDiamodPopup(int NeedDiamondCount) {
  Factory()->GetAudioService()->PlaytAudio("SFX_Window_Inform", 1.0f);
  // The callback repeats the whole click, so price and balance are read afresh after the purchase.
  FreeCoinNeighbours::Shared().OpenDiamondSale(NeedDiamondCount, [this] { ClickSkipDaoJiShi(); });
}

SpendResult VwParts4FreeCoins::SkipDaoJiShi(int cost) {
  // The gems and the ended count-down they buy reach the save together.
  const SpendResult paid = Factory()->GetPurse()->Spend(Currency::Diamonds, cost, [&] {
    // A due time of now satisfies the check in ClaimAllowed, and the raised skip count makes the
    // next price of the day follow.
    nextDate = ServerNow();
    PlayerPrefs::SetLong(key_ads_freecoin_time_point(), nextDate.ticks(), true);
    SetUserSkipDaoJiShiTimes(GetUserSkipDaoJiShiTimes() + 1);
  });
  if (paid != SpendResult::Spent) return paid;
  Analytics::Log(AnalyticsEvent::Diamond_Use_Way_SkipFreeCoinDaoJiShi, {std::to_string(cost)});
  UpdateTimeStr();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
  SetAction(gobjCancelButton, "RealCloseWindow");
  return paid;
}
