/*
 * Applies the chest openings and exchanges of both shops to the player's counters and queues. The
 * functions share one pattern: they check what is held and return early if it falls short, then
 * change counters and queue inside a PlayerPrefs::OneWrite scope, and report statistics after it.
 * Exchanges also start the reveal once that scope has closed. RegisterDeliveries hooks the shops'
 * products into the payment deliveries, which call back later.
 */
#include "seasonal/SeasonalShopRules.h"

#include <algorithm>

#include "analytics/FlurryStatisticsGame.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/PaymentDeliveries.h"
#include "core/tables/meta/EventShopTables.h"
#include "core/services/RevealQueues.h"
#include "core/services/ZorvUserInfoService.h"
#include "shop/season/Market_Panel_Redeem.h"
#include "ui/popups/PageIds.h"

using Quillon::PlayerPrefs;

namespace SeasonalShopRules {

namespace {


// Show: the chest page takes `chests`; its queue is written inside the caller's one write.
// `onClose` runs when the page closes.
void ShowChests(std::vector<std::string> chests, bool quick, std::function<void()> onClose) {
  // The list and the callback are moved along, so neither can be used by this function afterwards.
  pages::OpenChestOpening(pages::ChestOpening::Chests(std::move(chests), quick, std::move(onClose)));
}

}  // namespace

std::vector<std::string> ChestList(int paid, int count, std::string_view paidName, std::string_view normalName) {
  // The inner max keeps the upper bound at zero or more, as std::clamp needs. Paid 3 of 10 gives
  // 3, paid 12 of 10 gives 10, and a count of -1 gives an empty list.
  const int fromPaid = std::clamp(paid, 0, std::max(count, 0));
  std::vector<std::string> list(static_cast<std::size_t>(fromPaid), std::string(paidName));
  list.insert(list.end(), static_cast<std::size_t>(std::max(count, 0) - fromPaid), std::string(normalName));
  return list;
}

// ---- the summer market ----

bool OpenOneSummerChest(SummerService& summer, std::function<void()> onClose) {
  // All three counters are read before anything changes, so the refusal, the choice of chest and
  // the statistics below work from the same numbers.
  const int free = summer.GetSummerFreeChestCount();
  const int paid = summer.GetSummerMarketRMBChestCount();
  const int normal = summer.GetSummerMarketChestCount();
  if (free < 1 && paid < 1 && normal < 1) return false;
  {
    // The scope's braces matter: the counter and the chest queue are changed while this object
    // lives, and are saved together when it ends.
    PlayerPrefs::OneWrite together;
    if (free >= 1) {
      summer.SetSummerFreeChestCount(free - 1);
      // The free chest goes to the page under the normal chest's name; just its counter is
      // separate.
      ShowChests({std::string(SummerService::NormalChestName)}, false, std::move(onClose));
    } else if (paid >= 1) {
      summer.AddSummerMarketRMBChestCount(-1);
      ShowChests({std::string(SummerService::RmbChestName)}, false, std::move(onClose));
    } else {
      summer.AddSummerMarketChestCount(-1);
      ShowChests({std::string(SummerService::NormalChestName)}, false, std::move(onClose));
    }
  }
  // The local still holds the number from before the opening, so it tells whether the free chest
  // was the one used.
  if (free >= 1) FlurryStatisticsGame::SummerEvent_OpenFreeSummerChest();
  else FlurryStatisticsGame::SummerChest_Use_Way_OpenChest(1);
  return true;
}

// The free chest does not count here: with 1 free, 0 paid and 9 normal chests a request for 10 is
// refused. A count below 1 is refused too.
bool OpenSummerChests(SummerService& summer, int count, std::function<void()> onClose) {
  const int paid = summer.GetSummerMarketRMBChestCount();
  const int normal = summer.GetSummerMarketChestCount();
  if (paid + normal < count || count < 1) return false;
  const std::vector<std::string> chests = ChestList(paid, count, SummerService::RmbChestName, SummerService::NormalChestName);
  const int fromPaid = std::min(paid, count);
  {
    PlayerPrefs::OneWrite together;
    summer.AddSummerMarketRMBChestCount(-fromPaid);
    // The sum is zero or negative: 3 paid chests in a request for 10 give 3 - 10 = -7 for the
    // normal counter.
    summer.AddSummerMarketChestCount(fromPaid - count);
    ShowChests(chests, false, std::move(onClose));
  }
  FlurryStatisticsGame::SummerChest_Use_Way_OpenChest(count);
  return true;
}

// Checks the row's condition first and the ices second, so a locked row answers Locked even when
// its costs are covered. Neither refusal has changed anything, and onClose is dropped without
// being called.
Exchange ExchangeSummerRow(SummerService& summer, const SummerMarketDuiHuanData& row, std::function<void()> onClose) {
  if (!summer.CheckConditionIsComplete(row.DuiHuanCondition)) return Exchange::Locked;
  const SummerMarketDuiHuanCostItemInfo* costs[] = {&row.GoldIceCostInfo, &row.PinkIceCostInfo, &row.GreenIceCostInfo,
                                                    &row.WhiteIceCostInfo};
  // All slots are checked before any ice is taken, so a row is never half paid. Two slots that ask
  // 3 and 4 of one ice need 7 held.
  for (const auto* cost : costs) {
    // Held to all the row takes of that ice, so two slots naming one ice cannot pass on one count.
    if (summer.GetSummerMarketIceCount(cost->ItemName) < Market_Panel_Redeem_Item::CostOf(row, cost->ItemName)) {
      return Exchange::NeedMore;
    }
  }
  {
    PlayerPrefs::OneWrite together;
    // Each slot is taken on its own, so slots of 3 and 4 of one ice take 7 together, as the check
    // demanded. The max turns a negative cost into 0, so a row cannot add ice.
    for (const auto* cost : costs) summer.AddSummerMarketIceCount(cost->ItemName, -std::max(cost->DuiHuanCost, 0));
    RevealQueues::AddRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(row.DuiHuanReward), false, true);
  }
  for (const auto* cost : costs) {
    FlurryStatisticsGame::SummerIce_Use_Way_Detail(cost->ItemName, cost->DuiHuanCost, row.DuiHuanReward.rewardType);
  }
  FlurryStatisticsGame::SummerEvent_GetRewarSuccess(row.DuiHuanReward.rewardType, "summer_duihuan");
  // The reveal starts after the scope has ended, when the costs and the queued reward are already
  // written together.
  Factory()->GetPaymentDeliveries()->RevealQueued(std::move(onClose), GetRewardWay::SummerShop);
  return Exchange::Done;
}

// ---- the nurse shop ----

int NurseChestTotal() { return Factory()->GetZorvUserInfoService()->GetNurseChestCount() + Factory()->GetZorvUserInfoService()->GetNurseSaleChestCount(); }

// Holding exactly the needed number is enough, and a need of 0 is met by a count of 0. All four
// kinds must pass.
bool NurseCanExchange(const ZorvNurseDuiHuanItemInfo& row) {
  ZorvUserInfoService& user = *Factory()->GetZorvUserInfoService();
  return user.GetNurseHongYaoCount() >= row.NeedHongYao && user.GetNurseLanYaoCount() >= row.NeedLanYao &&
         user.GetNurseJinYaoCount() >= row.NeedJinYao && user.GetNurseLanHongCount() >= row.NeedLanHongYao;
}

// Uses the free chest first, then a sale chest, then a normal one, and returns false when all
// three counters are below 1.
bool OpenOneNurseChest(std::function<void()> onClose) {
  ZorvUserInfoService& user = *Factory()->GetZorvUserInfoService();
  const int free = user.GetFreeNurseChestCount();
  const int sale = user.GetNurseSaleChestCount();
  const int normal = user.GetNurseChestCount();
  if (free < 1 && sale < 1 && normal < 1) return false;
  {
    PlayerPrefs::OneWrite together;
    if (free >= 1) {
      user.SetFreeNurseChestCount(free - 1);
      FlurryStatisticsGame::HuShiEvent_OpenFreeHuShiChest(NurseChestTotal());
      ShowChests({std::string(kNurseChest)}, false, std::move(onClose));
    } else {
      // The total is read before the chest is taken: 2 sale and 3 normal chests report 5, not 4.
      FlurryStatisticsGame::HuShiEvent_OpenHuShiChest(NurseChestTotal());
      if (sale >= 1) {
        user.AddNurseSaleChestCount(-1);
        ShowChests({std::string(kNurseSaleChest)}, false, std::move(onClose));
      } else {
        user.AddNurseChestCount(-1);
        ShowChests({std::string(kNurseChest)}, false, std::move(onClose));
      }
    }
  }
  if (user.GetFreeNurseChestCount() < 1) FlurryStatisticsGame::HuShiChest_Use_Way_OpenChest(1);
  return true;
}

// Counts sale and normal chests but not the free one. The quick flag has no effect on the
// counters; it is handed on to the chest page.
bool OpenNurseChests(int count, bool quick, std::function<void()> onClose) {
  ZorvUserInfoService& user = *Factory()->GetZorvUserInfoService();
  if (NurseChestTotal() < count || count < 1) return false;
  const int sale = user.GetNurseSaleChestCount();
  const int fromSale = std::min(sale, count);
  {
    PlayerPrefs::OneWrite together;
    user.AddNurseSaleChestCount(-fromSale);
    // When sale chests cover the whole request the normal counter is not touched. With 4 sale
    // chests and a count of 10 it changes by 4 - 10 = -6.
    if (count > fromSale) user.AddNurseChestCount(fromSale - count);
    // The sale number was read before the deduction, so the list splits 4 and 6 just as the
    // counters did. Reading it again here would yield 0 sale chests.
    ShowChests(ChestList(sale, count, kNurseSaleChest, kNurseChest), quick, std::move(onClose));
  }
  FlurryStatisticsGame::HuShiChest_Use_Way_OpenChest(count);
  return true;
}

// The click is reported before the check, so refused attempts are counted in the statistics as
// well.
bool ExchangeNurseRow(const ZorvNurseDuiHuanItemInfo& row, std::function<void()> onClose) {
  FlurryStatisticsGame::HuShiEvent_ClickDuiHuanBth(row.NurseDuiHuanReward.rewardType);
  if (!NurseCanExchange(row)) return false;
  ZorvUserInfoService& user = *Factory()->GetZorvUserInfoService();
  {
    PlayerPrefs::OneWrite together;
    // The check above has found all four needs covered, so these deductions cannot take a counter
    // below zero. A need of 0 just adds 0.
    user.AddNurseLanYaoCount(-row.NeedLanYao);
    user.AddNurseHongYaoCount(-row.NeedHongYao);
    user.AddNurseLanHongYaoCount(-row.NeedLanHongYao);
    user.AddNurseJinYaoCount(-row.NeedJinYao);
    RevealQueues::AddRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(row.NurseDuiHuanReward), false, true);
  }
  const std::string& code = row.NurseDuiHuanReward.rewardType;
  FlurryStatisticsGame::HuShiPill_Use_Way_Detail("nurse1", row.NeedLanYao, code);
  FlurryStatisticsGame::HuShiPill_Use_Way_Detail("nurse2", row.NeedHongYao, code);
  FlurryStatisticsGame::HuShiPill_Use_Way_Detail("nurse3", row.NeedJinYao, code);
  FlurryStatisticsGame::HuShiPill_Use_Way_Detail("nurse4", row.NeedLanHongYao, code);
  Factory()->GetPaymentDeliveries()->RevealQueued(std::move(onClose), GetRewardWay::Normal);
  FlurryStatisticsGame::HuShiEvent_SuccessDuiHuanReward(code);
  return true;
}

// ---- the deliveries ----

void RegisterDeliveries() {
  // The callback that lowers the day's offer travels with the queued ice, so the offer falls when
  // the product is delivered and not when the purchase or advert starts.
  Factory()->GetPaymentDeliveries()->Register(kGoldIceProduct, PaymentDeliveries::Queue({{"ICE_00", 1}}, [] {
    SummerService* summer = ZorvServiceFactory::SharedZorvServiceFactory()->GetSummerService();
    summer->SetCanWatchADGetGoldIceTimes(summer->GetCanWatchADGetGoldIceTimes() - 1);
  }));
  Factory()->GetPaymentDeliveries()->Register(kGoldPillProduct, PaymentDeliveries::Queue({{"nurse3", 1}}, [] {
    Factory()->GetZorvUserInfoService()->SetWatchADGetJinYaoCount(Factory()->GetZorvUserInfoService()->GetWatchADGetJinYaoCount() - 1);
  }));
  // The packs are looked up anew for each product id, so the family follows the table as it stands
  // at delivery time and needs no registration per pack.
  Factory()->GetPaymentDeliveries()->RegisterFamily("summer packs", [](std::string_view productId) -> PaymentDeliveries::Grant {
    SummerService* summer = ZorvServiceFactory::SharedZorvServiceFactory()->GetSummerService();
    for (const SummerMarketSaleData& pack : summer->GetSummerMarketSaleData()) {
      // Packs without a reward list or a product id are passed over, so an empty id can never
      // match one and a missing list is never dereferenced.
      if (pack.RewardList && !pack.RealMoneyID().empty() && pack.RealMoneyID() == productId) {
        return PaymentDeliveries::Queue(*pack.RewardList);
      }
    }
    // An empty grant tells the caller that the id belongs to none of the packs.
    return {};
  });
}

}  // namespace SeasonalShopRules
