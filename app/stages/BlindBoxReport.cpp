/*
 * Drives the shop pages by calling their handlers directly and running the loop for set numbers of
 * frames in between. The steps share one save and build on each other: coin goes in before the
 * pushes, boxes won there can be opened next, and each printed balance carries over from the step
 * before. Small text builders read the services afresh for each line, so a line shows the state at
 * the moment it prints. The mystery shop and the panda page come last, within the same stage and
 * the same simulated store.
 */
#include "app/stages/BlindBoxReport.h"

#include <cstdio>
#include <string>

#include "blindbox/ZorvBlindBoxShopBoxPage.h"
#include "blindbox/ZorvBlindBoxShopBoxRewardPage.h"
#include "blindbox/ZorvBlindBoxShopDuiHuanPage.h"
#include "blindbox/ZorvBlindBoxShopGetBoxListPage.h"
#include "blindbox/ZorvBlindBoxShopManager.h"
#include "blindbox/ZorvBlindBoxShopSalePage.h"
#include "blindbox/ZorvMarketPanda.h"
#include "blindbox/ZorvMisteryShopPage.h"
#include "blindbox/ZorvMisteryShopService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/StageSave.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BlindBoxService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "rewards/reveal/StageReveal.h"
#include "services/store/ZorvBillingService.h"
#include "ui/UiPages.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void FinishRewardPage() { StageReveal::FinishRewardPage(120); }

std::string Held(BlindBoxService& boxes) {
  std::string text;
  // Grades are listed from S down to C, so the counts of two printed lines can be compared by
  // position.
  for (BlindBoxLevel level : {BlindBoxLevel::S, BlindBoxLevel::A, BlindBoxLevel::B, BlindBoxLevel::C}) {
    text += std::string(BlindBoxService::LevelLetter(level)) + " " + std::to_string(boxes.GetUserHaveBlindBoxCount(level)) + " ";
  }
  return text + "held, " + std::to_string(boxes.GetUserHaveGameCoinCount()) + " coin, " +
         std::to_string(boxes.GetUserHaveBlindBoxIntegralCount()) + " points";
}

std::string Grades(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    // A name that maps to no grade prints as a question mark instead of being dropped, so the text
    // keeps one entry per box: two C boxes and an unknown one give CC?.
    const auto level = BlindBoxService::LevelOfBoxName(name);
    text += level ? BlindBoxService::LevelLetter(*level) : std::string_view("?");
  }
  return text;
}

std::string Offers(BlindBoxService& boxes) {
  std::string text;
  for (const BoxRewardData* row : boxes.GetBlindBoxShopCurDuiHuanList()) {
    // Each offer reads type, x, count, @, price in points: a reward type T with count 2 and price
    // 30 prints as Tx2@30. A space goes before each entry except the first.
    text += (text.empty() ? "" : " ") + row->reward.rewardType + "x" + std::to_string(row->reward.rewardCount) + "@" +
            std::to_string(row->DuiHuanCostIntegral);
  }
  return text;
}

std::string Codes(ZorvMisteryShopService& shop) {
  std::string text;
  // The slot counts along with the list, since the paid flag is looked up by position and not by
  // good; the increment must therefore happen exactly once per good.
  int slot = 0;
  for (const MisteryShopGoodInfo& good : shop.GetCurrentMisteryShopGoodSlist()) {
    text += (text.empty() ? "" : " ") + good.goodTypeId + "x" + std::to_string(good.count) + "@" + std::to_string(good.price) +
            (shop.GetMisteryShopGoodIsPaid(slot++) ? " sold" : "");
  }
  return text;
}

// ReportMysteryShop: the mystery shop from home's notice, two goods bought and a manual refresh.
void ReportMysteryShop() {
  engine::GameObject* built = UiPages::Load(ZorvMisteryShopUicontroller::kTemplate, nullptr);
  auto* page = built != nullptr ? built->GetComponent<ZorvMisteryShopUicontroller>() : nullptr;
  if (page == nullptr) {
    std::printf("zorv: mystery shop: the page did not build\n");
    return;
  }
  ZorvMisteryShopService& shop = ZorvMisteryShopService::Shared();
  shop.InitMisteryShopGoodsProbability();
  // Added before the first printed line, so that line is the baseline for what the two goods and
  // the refresh cost.
  shop.AddMisteryShopCurrencyCount(300);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_MISTERY_SHOP);
  engine::Loop::Run(1, kFrame);
  std::printf("zorv: mystery shop: offer %s; %d currency\n", Codes(shop).c_str(), shop.GetMisteryShopCurrencyCount());
  // Slots are positions in the current offer, the same ones that Codes marks as sold. Each
  // purchase has its reward page finished before the next good is bought.
  for (int slot : {0, 4}) {
    page->BuyTargetGood(slot);
    FinishRewardPage();
    engine::Loop::Run(10, kFrame);
  }
  std::printf("zorv: mystery shop: two goods bought: %s; %d currency\n", Codes(shop).c_str(), shop.GetMisteryShopCurrencyCount());
  page->ManualRefresh();
  engine::Loop::Run(10, kFrame);
  std::printf("zorv: mystery shop: refresh %d, price index %d: offer %s\n", shop.GetMisteryShopManualRefreshCount(),
              shop.GetMisteryShopManualRefreshPriceIndex(), Codes(shop).c_str());
  page->HideMisteryShop();
  engine::Object::Destroy(built);
  engine::Loop::Run(1, kFrame);
}

// ReportPandaPacks: the panda page's three goods bought in the simulated store, then its gift.
void ReportPandaPacks() {
  engine::GameObject* built = UiPages::Load(ZorvMarketPanda::kTemplate, nullptr);
  auto* page = built != nullptr ? built->GetComponent<ZorvMarketPanda>() : nullptr;
  if (page == nullptr) {
    std::printf("zorv: panda packs: the page did not build\n");
    return;
  }
  engine::Loop::Run(1, kFrame);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  // The lambda holds the page pointer and reads the page on each call, so the same text builder
  // serves before and after the purchases. It must not be called once the page is destroyed.
  auto flags = [page] {
    return std::string("power ") + (page->FreePower() ? "yes" : "no") + ", free-coin adverts off " +
           (page->NoADsInFreecoin() ? "yes" : "no") + ", revive adverts off " + (page->NoADsRebirth() ? "yes" : "no") +
           ", gift " + (page->isGetFreeGift() ? "taken" : "not taken");
  };
  std::printf("zorv: panda packs: before: %s; %d coins\n", flags().c_str(), user->GetCoinCount());
  // One good per pass, so the five frames and the finished reward page separate each purchase from
  // the next.
  for (int good = 0; good < 3; ++good) {
    if (good == 0) page->BuyInfinitePower();
    if (good == 1) page->BuyNoADsFreecoin();
    if (good == 2) page->BuyNoADsRebirth();
    engine::Loop::Run(5, kFrame);
    FinishRewardPage();
  }
  page->GetTheFreeGift();
  FinishRewardPage();
  std::printf("zorv: panda packs: after the three goods and the gift: %s; %d coins\n", flags().c_str(), user->GetCoinCount());
  engine::Object::Destroy(built);
  engine::Loop::Run(1, kFrame);
}

}  // namespace

bool ReportBlindBoxShop() {
  StageSave stage("blind-box-stage", {2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc});
  // Held by a local for its lifetime alone: it lasts until this function returns, so it covers the
  // coin pack below as well as the panda packs bought in the last report.
  const ZorvBillingService::SimulatedStoreScope answering;
  // Starts as whether the stage began; later steps can only turn it false.
  bool ran = stage.started();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->GetNewbieGuideService()->BanGuideOccurrence(10200);
  BlindBoxService& boxes = *factory->GetBlindBoxService();
  engine::GameObject* built = UiPages::Load(ZorvBlindBoxShopManager::kTemplate, nullptr);
  auto* shop = built != nullptr ? built->GetComponent<ZorvBlindBoxShopManager>() : nullptr;
  // The box list page is checked along with the window because both pushes and the pack purchase
  // below go through it.
  if (shop == nullptr || !shop->OpenBoxListPage) {
    std::printf("zorv: blind-box shop: the window did not build\n");
    return false;
  }
  shop->ShowBlindBoxShop();
  auto* boxPage = shop->GobjOpenBoxPage->GetComponent<ZorvBlindBoxShopBoxPage>();
  boxes.AddUserHaveGameCoinCount(130);
  std::printf("zorv: blind-box shop: opened after guide 10200: %s\n", Held(boxes).c_str());

  for (OpenBoxType type : {OpenBoxType::Big, OpenBoxType::Small}) {
    // The page is initialised again for each push, then the size is chosen, and only then is the
    // push made.
    boxPage->InitPage();
    if (type == OpenBoxType::Big) boxPage->ChooseBigPush();
    else boxPage->ChooseSmallPush();
    boxPage->Push();
    // A reference to the page's own optional result, not a copy, so the page must outlive its use
    // below. An empty value means the push was refused.
    const auto& push = boxPage->lastPush();
    // One second of frames runs before all boxes are shown and five seconds after, before the list
    // page closes.
    engine::Loop::Run(60, kFrame);
    shop->OpenBoxListPage->ClikcShowAllBox();
    engine::Loop::Run(60 * 5, kFrame);
    shop->OpenBoxListPage->ClosePage();
    boxPage->ConfirmFishWindow();
    // Normal grades C, C, B with a special A print as CCB + A; with no special box the plus is
    // left out. The temporary strings behind the c_str calls live until printf returns.
    std::printf("zorv: blind-box shop: %s push: %s%s%s, %s\n", type == OpenBoxType::Big ? "big" : "small",
                push ? Grades(push->normal).c_str() : "refused", push && !push->special.empty() ? " + " : "",
                push ? Grades(push->special).c_str() : "", Held(boxes).c_str());
    ran = push.has_value() && ran;
  }

  BlindBoxLevel grade = BlindBoxLevel::C;
  // Runs from the lowest grade to the highest and overwrites, so the best grade with at least
  // three boxes wins: C 5, B 3, A 1, S 0 gives B. If no grade has three, C stays.
  for (BlindBoxLevel level : {BlindBoxLevel::C, BlindBoxLevel::B, BlindBoxLevel::A, BlindBoxLevel::S}) {
    if (boxes.GetUserHaveBlindBoxCount(level) >= 3) grade = level;
  }
  // The grade's enum value is the index into the chest rows, so the row order and the enum order
  // must agree.
  boxPage->GoOpenBoxPage(boxes.GetZorvBlindBoxChestData()[static_cast<std::size_t>(grade)]);
  for (int i = 0; i < 3; ++i) {
    boxPage->GobjOpenBoxPage->OpenOnce();
    FinishRewardPage();
  }
  boxPage->GobjOpenBoxPage->ClosePage();
  std::printf("zorv: blind-box shop: three %s boxes opened: %s\n", std::string(BlindBoxService::LevelLetter(grade)).c_str(),
              Held(boxes).c_str());

  shop->GoDuiHuanPage();
  auto* exchange = shop->GobjDuiHuanPage->GetComponent<ZorvBlindBoxShopDuiHuanPage>();
  std::printf("zorv: blind-box shop: offers %s\n", Offers(boxes).c_str());
  auto* first = exchange->DuiHuanListParent->GetChild(0)->gameObject()->GetComponent<zorvBlindBoxShopBoxRewardItem>();
  if (first != nullptr && first->CurReward != nullptr) {
    // Grants exactly the price of the first offer, so the exchange does not depend on how many
    // points the earlier steps earned.
    boxes.AddUserHaveBlindBoxIntegralCount(first->CurReward->DuiHuanCostIntegral);
    first->ClickButton();
    FinishRewardPage();
    std::printf("zorv: blind-box shop: exchanged %s x%d: %s\n", first->CurReward->reward.rewardType.c_str(),
                first->CurReward->reward.rewardCount, Held(boxes).c_str());
  }
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  // Adds the difference to reach 20 diamonds: a balance of 5 gets 15 more, and one of 50 gets -30.
  // The balances printed after each refresh then show what it cost.
  user->AddDiamondCount(20 - user->GetDiamondCount(), false);
  for (int i = 0; i < 2; ++i) {
    exchange->RefreshDuiHuanList();
    engine::Loop::Run(30, kFrame);
    std::printf("zorv: blind-box shop: refresh %d, %d diamonds left: offers %s\n", boxes.GetTodayRefreshDuiHuanListTimes(),
                user->GetDiamondCount(), Offers(boxes).c_str());
  }

  shop->GoSalePage();
  auto* sale = shop->GobjSalePage->GetComponent<ZorvBlindBoxShopSalePage>();
  auto* pack = sale->SaleListParent->GetChild(0)->gameObject()->GetComponent<ZorvBlindBoxShopSaleItem>();
  pack->BuySale();
  engine::Loop::Run(5, kFrame);
  FinishRewardPage();
  // The list page is only worked through if it is up after the purchase; otherwise there is
  // nothing to show or close.
  if (shop->OpenBoxListPage->gameObject()->activeSelf()) {
    shop->OpenBoxListPage->ClikcShowAllBox();
    engine::Loop::Run(60, kFrame);
    shop->OpenBoxListPage->ClosePage();
  }
  std::printf("zorv: blind-box shop: a coin pack bought: %s\n", Held(boxes).c_str());
  const auto& rows = boxes.GetZorvMarketBlindBoxSaleData();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Leaves the rows that are not sold for real money and whose normal reward is GameCoin; each
    // of them is taken, not just the first.
    if (rows[i].BuyType == ZorvBlindBoxShopSalePage::kRealMoney || rows[i].NormalReward != "GameCoin") continue;
    // The success callback is called directly, so the reward is given as after a watched advert
    // without one being played.
    sale->WatchADGetGameCoinSuccessCallBack(rows[i], {});
    FinishRewardPage();
  }
  std::printf("zorv: blind-box shop: the coin advert taken: %s, %d coin adverts left\n", Held(boxes).c_str(),
              boxes.GetWatchADGetGameCoinCount());
  shop->CloseBlindBoxShop();
  engine::Loop::Run(1, kFrame);
  ReportMysteryShop();
  ReportPandaPacks();
  // Finish stands first so that it runs even when a step has failed; the other order would skip
  // it.
  return stage.Finish() && ran;
}
