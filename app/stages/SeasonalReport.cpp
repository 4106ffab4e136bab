/*
 * Runs two seasonal shops from opening to closing on a stage-controlled clock and prints their
 * counters after each step. The summer market comes first; the clock then jumps 16 days to show
 * its state after the run, and the nurse shop follows at that later date. Both go the same way:
 * chests are granted, one is opened and then ten, a row is exchanged, and the sale page is used.
 * Rewards are dismissed between steps so that each starts without a reward page over it. The
 * outcome combines a few required steps with the stage's own start and finish.
 */
#include "app/stages/SeasonalReport.h"

#include <cstdio>
#include <string>

#include "core/StageSave.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/SummerService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "rewards/reveal/StageReveal.h"
#include "seasonal/SeasonalShopRules.h"
#include "seasonal/SummerMarketChestSale.h"
#include "seasonal/SummerMarketManager.h"
#include "seasonal/ZorvNurseDuihuanPage.h"
#include "seasonal/ZorvNursePages.h"
#include "core/services/ZorvUserInfoService.h"
#include "services/store/ZorvBillingService.h"
#include "ui/UiPages.h"

namespace {

// Seconds per simulated frame.
constexpr float kFrame = 1.0f / 60.0f;

void FinishRewardPage() { StageReveal::FinishRewardPage(); }

// Negative ticks stand for "no date" and print as "none"; zero and above are formatted to the
// minute.
std::string Day(std::int64_t ticks) { return ticks < 0 ? std::string("none") : engine::DateTime(ticks).ToString("yyyy-MM-dd HH:mm"); }

std::string Summer(SummerService& summer) {
  std::string ices;
  // The counts follow the order of kIces, while the colour names printed after them are fixed
  // text, so reordering kIces calls for changing that text too.
  for (std::string_view ice : SummerService::kIces) ices += std::to_string(summer.GetSummerMarketIceCount(ice)) + " ";
  // One line with the market's whole state. While there is no end time, -1 is passed in place of
  // the selling limit too, so both dates read "none".
  return "ices " + ices + "(gold pink green white), chests " + std::to_string(summer.GetSummerMarketChestCount()) + " + " +
         std::to_string(summer.GetSummerMarketRMBChestCount()) + " paid, free " + std::to_string(summer.GetSummerFreeChestCount()) +
         ", gold ice " + std::to_string(summer.GetCanWatchADGetGoldIceTimes()) + ", ends " + Day(summer.GetSummerShopEndTime()) +
         ", sells until " + Day(summer.GetSummerShopEndTime() < 0 ? -1 : summer.GetKeepTime()) +
         (summer.SummerShopIsTimeOut() ? ", run over" : ", running") + (summer.CanBuySaleAndWatchAD() ? ", selling" : ", sales over") +
         (summer.NeedHideEntrance() ? ", entrance hidden" : "");
}

std::string Nurse() {
  ZorvUserInfoService& user = *Factory()->GetZorvUserInfoService();
  // The four pill getters are called in the order of the colour names that follow them; the two
  // must be changed together.
  return "pills " + std::to_string(user.GetNurseLanYaoCount()) + " " + std::to_string(user.GetNurseHongYaoCount()) + " " +
         std::to_string(user.GetNurseJinYaoCount()) + " " + std::to_string(user.GetNurseLanHongCount()) +
         " (blue red gold blue-red), chests " + std::to_string(user.GetNurseChestCount()) + " + " +
         std::to_string(user.GetNurseSaleChestCount()) + " sale, free " + std::to_string(user.GetFreeNurseChestCount()) +
         ", gold pill " + std::to_string(user.GetWatchADGetJinYaoCount());
}

// Walks the rows from last to first, because the chain starts at the table's last row. The result
// looks like "1:got 2:open 3:locked". Ownership is tested before the lock, so an owned row reads
// "got" whatever iSlock says.
std::string Chain(const ZorvNurseDuihuanPage& page) {
  std::string text;
  for (auto it = ZorvNurseDuihuanPage::Rows().rbegin(); it != ZorvNurseDuihuanPage::Rows().rend(); ++it) {
    text += (text.empty() ? "" : " ") + std::to_string(it->UnlockOrder) + ":" +
            (ZorvNurseDuihuanPage::Owns(it->ID) ? "got" : page.iSlock(*it) ? "locked" : "open");
  }
  return text;
}

}  // namespace

bool ReportSeasonalShops() {
  StageSave stage("seasonal-stage", {2020, 9, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc});
  // A named local, so the simulated store answers until the function returns; an unnamed temporary
  // would end on this very line.
  const ZorvBillingService::SimulatedStoreScope answering;
  bool ran = stage.started();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // The level has to be set before the unlock question below is asked.
  factory->GetZorvRoleService()->GetDefaultCharacter()->level = SummerService::LimitSummerLevel;
  SummerService& summer = *factory->GetSummerService();
  // The call stands on the left of && so that it is made even when ran is already false; the other
  // way round it would be skipped.
  ran = summer.GetIsUnlockSummerShop() && ran;
  engine::GameObject* built = UiPages::Load(SummerMarketManager::kTemplate, nullptr);
  auto* window = built != nullptr ? built->GetComponent<SummerMarketManager>() : nullptr;
  if (window == nullptr) {
    std::printf("zorv: summer market: the window did not build\n");
    return false;
  }
  window->ShowSummerMarket();
  std::printf("zorv: summer market: opened at level 5 on 2020-09-01: %s\n", Summer(summer).c_str());
  auto* chests = window->OpenChestPage->GetComponent<SummerMarketOpenChestPage>();
  // Twelve cover the opening of ten with two to spare, so the single opening before it cannot
  // leave too few.
  summer.AddSummerMarketChestCount(12);
  chests->ClickOpen1();
  FinishRewardPage();
  std::printf("zorv: summer market: the free chest opened: %s\n", Summer(summer).c_str());
  chests->ClickOpen10();
  FinishRewardPage();
  std::printf("zorv: summer market: ten chests opened: %s\n", Summer(summer).c_str());
  // The table's first row; the exchange and its ownership check below both use this one.
  const SummerMarketDuiHuanData& row = summer.GetSummerMarketDuiHuanDatas().front();
  // Every kind of ice is topped up, so the step need not know which one the row asks for.
  for (std::string_view ice : SummerService::kIces) summer.AddSummerMarketIceCount(ice, 20);
  // Goes through the shop rules directly, without the window, and only the result Done counts as
  // success.
  const bool exchanged = SeasonalShopRules::ExchangeSummerRow(summer, row, {}) == SeasonalShopRules::Exchange::Done;
  FinishRewardPage();
  std::printf("zorv: summer market: exchanged %s: %s, %s\n", row.DuiHuanReward.rewardType.c_str(),
              summer.GetItemIsOwn(row.DuiHuanReward.rewardType) ? "owned" : "not owned", Summer(summer).c_str());
  ran = exchanged && ran;
  window->GoSalePage();
  auto* sale = window->SalePage->GetComponent<SummerMarketSalePage>();
  sale->BuyDailyGoldIce();
  engine::Loop::Run(5, kFrame);
  FinishRewardPage();
  std::printf("zorv: summer market: the gold ice bought: %s\n", Summer(summer).c_str());
  window->CloseSummerMarket();
  engine::Loop::Run(1, kFrame);
  // Noon on 1 September becomes noon on 17 September. The market is closed by now, so the next
  // line shows what the service alone makes of the date.
  stage.clock = stage.clock.AddDays(16);
  std::printf("zorv: summer market: 16 days on: %s\n", Summer(summer).c_str());

  // The nurse shop is opened at its own level, set before its window is loaded.
  factory->GetZorvRoleService()->GetDefaultCharacter()->level = 11;
  built = UiPages::Load(ZorvNursePageManager::kTemplate, nullptr);
  auto* nurse = built != nullptr ? built->GetComponent<ZorvNursePageManager>() : nullptr;
  // The window is usable here only with both its chest and exchange pages, which are dereferenced
  // below without further tests.
  if (nurse == nullptr || !nurse->MZorvNurseOpenChestPage || !nurse->MZorvNurseDuihuanPage) {
    std::printf("zorv: nurse shop: the window did not build\n");
    return false;
  }
  nurse->Init();
  // Ten for the large opening and one over.
  Factory()->GetZorvUserInfoService()->AddNurseChestCount(11);
  std::printf("zorv: nurse shop: opened at level 11: %s\n", Nurse().c_str());
  nurse->MZorvNurseOpenChestPage->ClickOpenNurseChest();
  FinishRewardPage();
  std::printf("zorv: nurse shop: the free chest opened: %s\n", Nurse().c_str());
  nurse->MZorvNurseOpenChestPage->ClickOpen10NurseChest();
  FinishRewardPage();
  std::printf("zorv: nurse shop: ten chests opened: %s\n", Nurse().c_str());
  nurse->ShowDuiHuanPage();
  ZorvNurseDuihuanPage& exchange = *nurse->MZorvNurseDuihuanPage;
  std::printf("zorv: nurse shop: chain %s\n", Chain(exchange).c_str());
  // The last row of the table is the first link of the chain, the same end from which Chain starts
  // printing.
  const ZorvNurseDuiHuanItemInfo& first = ZorvNurseDuihuanPage::Rows().back();
  exchange.ClickDuiHuanBthCallBack(first, {});
  FinishRewardPage();
  std::printf("zorv: nurse shop: exchanged %s: chain %s, %s\n", first.ID.c_str(), Chain(exchange).c_str(), Nurse().c_str());
  nurse->ShowSalePage();
  // The sale page and its button exist only once shown or built, so both are tested here. Without
  // them the stage counts as failed, but still prints its line and closes the window.
  if (nurse->mZorvNurseSalePage && nurse->mZorvNurseSalePage->mZorvNurseWatchADGetJinYaoBth) {
    nurse->mZorvNurseSalePage->mZorvNurseWatchADGetJinYaoBth->ClickWatchADGetJinYao();
    engine::Loop::Run(5, kFrame);
    FinishRewardPage();
  } else {
    ran = false;
  }
  std::printf("zorv: nurse shop: the gold pill bought: %s\n", Nurse().c_str());
  nurse->CloseNursePage();
  engine::Loop::Run(1, kFrame);
  // Finish stands first so that it runs even after a failed step; with ran on the left it would be
  // skipped.
  return stage.Finish() && ran;
}
