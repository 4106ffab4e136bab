/*
 * Fills the sale tab's widgets from the sale table and carries a purchase or a watched ad through
 * to its reward. A paid pack is granted by the delivery set up in Register; the widget's success
 * callback only reveals what was queued and shows the first-purchase gift box. An ad reward is
 * granted by the page, which the widget calls once the ad succeeds and which lowers the ad count
 * and saves the reward before showing it. The delivery and the widget share the pending gift in
 * PlayerPrefs. SetSaleItem has to wire a widget's callbacks before they can take part.
 */
#include "blindbox/ZorvBlindBoxShopSalePage.h"

#include "analytics/Analytics.h"
#include "blindbox/BlindBoxShopRules.h"
#include "blindbox/ZorvBlindBoxShopManager.h"
#include "blindbox/ZorvMarketPanda.h"
#include "blindbox/ZorvMisteryShopPage.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "core/services/RevealQueues.h"
#include "ui/popups/PageIds.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

using Quillon::PlayerPrefs;

namespace {
void BlindBoxShopSalePageSetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
std::string BlindBoxShopSalePageLang(std::string_view key) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key); }
BlindBoxService& BlindBoxShopSalePageBoxes() { return ZorvBlindBoxShopManager::Boxes(); }
void ResumeShopMusic() {
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) {
    audio->PlayBGM("BGM_Shopping", 1.0f, false, true);
  }
}
// Matches only rows sold for real money, so an ad row is never taken for a product. The result
// points into the service's table, and null means the product is not one of these packs.
const ZorvMarketBlindBoxSaleData* PackOf(std::string_view productId) {
  for (const ZorvMarketBlindBoxSaleData& row : BlindBoxShopSalePageBoxes().GetZorvMarketBlindBoxSaleData()) {
    if (row.BuyType == ZorvBlindBoxShopSalePage::kRealMoney && row.RealMoneyID == productId) return &row;
  }
  return nullptr;
}
}  // namespace

// ---- the packs' deliveries ----

namespace BlindBoxSaleDeliveries {

// Also registers the deliveries of the panda and mistery shops, so one call covers all three.
void Register() {
  ZorvMarketPanda::RegisterDeliveries();
  ZorvMisteryShopUicontroller::RegisterDeliveries();
  Factory()->GetPaymentDeliveries()->RegisterFamily("blind-box packs", [](std::string_view productId) -> PaymentDeliveries::Grant {
    const ZorvMarketBlindBoxSaleData* pack = PackOf(productId);
    // An empty Grant tells the caller that this family does not own the product.
    if (pack == nullptr) return {};
    // The grant keeps its own copy of the row, so it does not depend on the table's storage when
    // it runs later.
    const ZorvMarketBlindBoxSaleData row = *pack;
    return [row](const std::string&) {
      // Lives to the end of the grant, so the queued reward, the gift and the purchase count all
      // fall within its scope. Keep new writes that belong to the purchase below it.
      PlayerPrefs::OneWrite together;
      BlindBoxService& boxes = BlindBoxShopSalePageBoxes();
      PaymentDeliveries::QueueRewards({{row.NormalReward, row.NormalRewardCount}});
      // Read before the count is raised below. The first purchase sees 0 and draws a gift; the
      // second sees 1 and does not. Raising the count first would deny every buyer the gift.
      if (boxes.GetUserBuyGameCoinSaleTimes(row.ID) < 1) {
        // The gift box's grade is fixed here, with the payment; the page only shows it.
        const std::string gift = BlindBoxShopRules::DrawAndKeepBox(boxes, row.BoxReward, BlindBoxShopRules::GiftWay(row.BoxReward));
        PlayerPrefs::SetString(BlindBoxShopRules::kPendingGiftKey, gift, true);
      }
      boxes.AddUserBuyGameCoinSaleTimes(row.ID);
    };
  });
}

std::string PendingGift() { return PlayerPrefs::GetString(BlindBoxShopRules::kPendingGiftKey, ""); }
// Writes only when the key already exists, so clearing with no gift ever stored leaves the prefs
// untouched.
void ClearPendingGift() {
  if (PlayerPrefs::HasKey(BlindBoxShopRules::kPendingGiftKey)) PlayerPrefs::SetString(BlindBoxShopRules::kPendingGiftKey, "", true);
}

}  // namespace BlindBoxSaleDeliveries

// ---- one sale widget ----

void ZorvBlindBoxShopSaleItem::DescribeFields(engine::Fields<ZorvBlindBoxShopSaleItem>& fields) {
  fields.Add("FirstPayGift", &ZorvBlindBoxShopSaleItem::FirstPayGift)
      .Add("GotBtn", &ZorvBlindBoxShopSaleItem::GotBtn)
      .Add("BuyBtn", &ZorvBlindBoxShopSaleItem::BuyBtn)
      .Add("WatchAdBtn", &ZorvBlindBoxShopSaleItem::WatchAdBtn)
      .Add("LabRewardCount", &ZorvBlindBoxShopSaleItem::LabRewardCount)
      .Add("LabPrice", &ZorvBlindBoxShopSaleItem::LabPrice)
      .Add("LabFirstPayDec", &ZorvBlindBoxShopSaleItem::LabFirstPayDec);
}

void ZorvBlindBoxShopSaleItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopSaleItem, BuySale));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopSaleItem, ClickWatchAD));
}

void ZorvBlindBoxShopSaleItem::SetBuyBtnPrice(const std::string& price) { BlindBoxShopSalePageSetText(LabPrice, price); }
void ZorvBlindBoxShopSaleItem::SetRewardCount(const std::string& count) { BlindBoxShopSalePageSetText(LabRewardCount, count); }
void ZorvBlindBoxShopSaleItem::ShowFirstPayGift(bool shown) { engine::SetActiveIfPresent(FirstPayGift, shown); }
void ZorvBlindBoxShopSaleItem::SetFirstPayDec(const std::string& text) { BlindBoxShopSalePageSetText(LabFirstPayDec, text); }

void ZorvBlindBoxShopSaleItem::SetWatchADBtn(bool canWatch) {
  engine::SetActiveIfPresent(WatchAdBtn, false);
  engine::SetActiveIfPresent(BuyBtn, canWatch);
  engine::SetActiveIfPresent(GotBtn, !canWatch);
}

// The store may answer after the widget is gone, so the callbacks hold a Ref and do nothing once
// it is empty. A widget without sale data ignores the press.
void ZorvBlindBoxShopSaleItem::BuySale() {
  if (!CurSaleData) return;
  engine::Ref<ZorvBlindBoxShopSaleItem> self(this);
  Factory()->GetStore()->Purchase(
      CurSaleData->RealMoneyID, [self](const std::string& msg) { if (self) self->BuySuccCallBack(msg); },
      [self](const std::string& msg) { if (self) self->BuyFailCallBack(msg); }, -1);
}

void ZorvBlindBoxShopSaleItem::BuyFailCallBack(const std::string&) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

// Grants nothing itself. It logs the sale and reveals the rewards queued by the delivery;
// CloseChestUIFunc follows when that reveal is over.
void ZorvBlindBoxShopSaleItem::BuySuccCallBack(const std::string&) {
  if (!CurSaleData) return;
  Analytics::Log(AnalyticsEvent::SuperCoin_GetWay_SuperBox, {std::to_string(CurSaleData->NormalRewardCount), "sale"});
  engine::Ref<ZorvBlindBoxShopSaleItem> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] { if (self) self->CloseChestUIFunc(); }, GetRewardWay::SuperBox);
}

// Runs after the reward reveal and decides whether a gift box is still to be shown. With no
// pending gift, or no GetBoxFunc to show it, it goes straight to the final refresh, and a stored
// gift stays pending.
void ZorvBlindBoxShopSaleItem::CloseChestUIFunc() {
  const std::string gift = BlindBoxSaleDeliveries::PendingGift();
  if (gift.empty() || !GetBoxFunc) {
    BuySuccessCallBack();
    return;
  }
  ShowFirstPayGift(false);
  engine::Ref<ZorvBlindBoxShopSaleItem> self(this);
  // The gift is cleared when its page closes, not when it opens, so an interrupted showing leaves
  // it stored. Clearing stands outside the self test because it must happen even if the widget is
  // gone by then.
  GetBoxFunc(gift, false, [self] {
    BlindBoxSaleDeliveries::ClearPendingGift();
    if (self) self->BuySuccessCallBack();
  });
}

void ZorvBlindBoxShopSaleItem::BuySuccessCallBack() {
  // The purchase was counted with its delivery.
  GetRewardSuccFunc();
}

void ZorvBlindBoxShopSaleItem::GetRewardSuccFunc() {
  if (GetRewardSuccCallBack) GetRewardSuccCallBack();
}

// Reports the click through ClickWathADdo, then starts the ad routine in place of one still
// waiting.
void ZorvBlindBoxShopSaleItem::ClickWatchAD() {
  if (!CurSaleData) return;
  if (ClickWathADdo) {
    // Moved out and emptied before the call, so the click is reported once per SetSaleItem: a
    // second press still starts an ad but logs nothing here.
    std::function<void(const std::string&)> report = std::move(ClickWathADdo);
    ClickWathADdo = {};
    report(CurSaleData->NormalReward);
  }
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

// Freezes the buttons and shows the waiting sign for ADwaitTime, then undoes both before asking
// for the ad. The two pairs must stay matched, or the buttons would remain frozen.
engine::Routine ZorvBlindBoxShopSaleItem::WatchAD() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  MyButton::SetIsFreeze(true);
  if (hub != nullptr) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  if (hub != nullptr) hub->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
  engine::Ref<ZorvBlindBoxShopSaleItem> self(this);
  Factory()->GetAdverts()->ShowRewardedAd([self] { if (self) self->WatchADSucc(); },
                                   [self] { if (self) self->WatchADFail(""); }, "BGM_Shopping");
}

// The widget turns to its got state before the reward is granted, whatever count is left;
// SetSaleItem works the state out from the count again. The page's callback receives the row and a
// function to run when the reward has been shown.
void ZorvBlindBoxShopSaleItem::WatchADSucc() {
  ResumeShopMusic();
  SetWatchADBtn(false);
  engine::Ref<ZorvBlindBoxShopSaleItem> self(this);
  if (WatchADSuccessCallBack && CurSaleData) WatchADSuccessCallBack(*CurSaleData, [self] { if (self) self->GetRewardSuccFunc(); });
}

void ZorvBlindBoxShopSaleItem::WatchADFail(const std::string&) { ResumeShopMusic(); }

// ---- the page ----

void ZorvBlindBoxShopSalePage::DescribeFields(engine::Fields<ZorvBlindBoxShopSalePage>& fields) {
  fields.Add("SaleListParent", &ZorvBlindBoxShopSalePage::SaleListParent)
      .Add("WatchADGetGameCoinMin", &ZorvBlindBoxShopSalePage::WatchADGetGameCoinMin)
      .Add("WatchADGetGameCoinMax", &ZorvBlindBoxShopSalePage::WatchADGetGameCoinMax);
}

// Climbs from the page's parent to the nearest ancestor carrying the shop component. Null means
// there is none, so callers test the result.
ZorvBlindBoxShopManager* ZorvBlindBoxShopSalePage::Shop() {
  for (engine::Transform* at = transform()->parent(); at != nullptr; at = at->parent()) {
    if (auto* shop = at->gameObject()->GetComponent<ZorvBlindBoxShopManager>()) return shop;
  }
  return nullptr;
}

// Pairs widgets and rows by position. With four widgets and three rows the fourth widget is
// hidden; rows beyond the last widget are not shown.
void ZorvBlindBoxShopSalePage::InitPage() {
  if (!SaleListParent) return;
  const std::vector<ZorvMarketBlindBoxSaleData>& rows = BlindBoxShopSalePageBoxes().GetZorvMarketBlindBoxSaleData();
  for (int i = 0; i < SaleListParent->childCount(); ++i) {
    engine::GameObject* widget = SaleListParent->GetChild(i)->gameObject();
    widget->SetActive(i < static_cast<int>(rows.size()));
    if (i < static_cast<int>(rows.size())) SetSaleItem(rows[static_cast<std::size_t>(i)], widget);
  }
}

// Sets up a widget as one of three kinds: a pack for real money, an ad for coins, or, for any
// other reward, an ad for a box. The callbacks capture the page itself, so the page must outlive
// the widget's use of them.
void ZorvBlindBoxShopSalePage::SetSaleItem(const ZorvMarketBlindBoxSaleData& data, engine::GameObject* TargetObj) {
  auto* item = TargetObj != nullptr ? TargetObj->GetComponent<ZorvBlindBoxShopSaleItem>() : nullptr;
  if (item == nullptr) return;
  item->SetItemData(data);
  item->GetRewardSuccCallBack = [this] { GetRewardSuccCallBack(); };
  item->GetBoxFunc = [this](const std::string& name, bool open, std::function<void()> closed) {
    if (ZorvBlindBoxShopManager* shop = Shop()) shop->ShowBoxListPageFromSalePage(name, open, std::move(closed));
  };
  item->ClickWathADdo = [this](const std::string& code) { UpdateFlurry(code); };
  BlindBoxService& boxes = BlindBoxShopSalePageBoxes();
  if (data.BuyType == kRealMoney) {
    item->SetBuyBtnPrice(Factory()->GetStore()->GetLocalizedPriceString(data.RealMoneyID, data.Price));
    item->SetRewardCount(std::to_string(data.NormalRewardCount));
    // Uses the same test as the delivery, so the gift is advertised exactly while the next
    // purchase would still draw one.
    item->ShowFirstPayGift(boxes.GetUserBuyGameCoinSaleTimes(data.ID) < 1);
    item->SetFirstPayDec(BlindBoxShopSalePageLang(data.FirstPayDec));
    // Drops an ad callback left from an earlier row, should this widget have shown one.
    item->WatchADSuccessCallBack = {};
  } else if (data.NormalReward == "GameCoin") {
    item->SetWatchADBtn(boxes.GetWatchADGetGameCoinCount() > 0);
    // Shows the range, not a drawn amount: bounds of 12 and 20 read "12 - 20".
    item->SetRewardCount(std::to_string(WatchADGetGameCoinMin) + " - " + std::to_string(WatchADGetGameCoinMax));
    item->WatchADSuccessCallBack = [this](const ZorvMarketBlindBoxSaleData& row, std::function<void()> done) {
      WatchADGetGameCoinSuccessCallBack(row, std::move(done));
    };
  } else {
    item->SetWatchADBtn(boxes.GetWatchADGetBlindBoxCount() > 0);
    item->SetRewardCount(std::to_string(data.BoxRewardCount));
    item->WatchADSuccessCallBack = [this](const ZorvMarketBlindBoxSaleData& row, std::function<void()> done) {
      WatchADGetBoxSuccessCallBack(row, std::move(done));
    };
  }
}

// Both purchases and ads end here. Coins and remaining free ads may have changed, so the shop's
// coin label and the free mark on its tab are brought up to date.
void ZorvBlindBoxShopSalePage::GetRewardSuccCallBack() {
  if (ZorvBlindBoxShopManager* shop = Shop()) {
    shop->RefreshGameCoinLab();
    shop->RefreshMarkFreeTips();
  }
}

void ZorvBlindBoxShopSalePage::UpdateFlurry(const std::string& rewardType) {
  // The code is the row's NormalReward: one starting with "GameCoin" is logged as "superbox_coin",
  // anything else as "superbox_box".
  Analytics::Log(AnalyticsEvent::TouTiaoRewardADButtonclick,
      {"unlock_item", rewardType.starts_with("GameCoin") ? "superbox_coin" : "superbox_box"});
}

// The ad count and the coins are saved in one scope before anything is logged or revealed, so the
// reveal only shows what is already stored. The row is not needed, since the amount comes from the
// page's own bounds.
void ZorvBlindBoxShopSalePage::WatchADGetGameCoinSuccessCallBack(const ZorvMarketBlindBoxSaleData&, std::function<void()> GetRewardSuccFunc) {
  BlindBoxService& boxes = BlindBoxShopSalePageBoxes();
  // The upper bound is the label's, never drawn: 12 to 19 for the label's 12 and 20.
  const int coin = engine::Random::Range(RandomStreams::kBlindBox, WatchADGetGameCoinMin, WatchADGetGameCoinMax);
  {
    PlayerPrefs::OneWrite together;
    boxes.SetWatchADGetGameCoinCount(boxes.GetWatchADGetGameCoinCount() - 1);
    RevealQueues::AddRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr({"GameCoin", coin}), false, true);
  }
  GameStatisticsService::Neighbours().LogAdjustEvent("v3kz6h");
  Analytics::Log(AnalyticsEvent::SuperCoin_GetWay_SuperBox, {std::to_string(coin), RewardCode::WATCH_AD});
  Factory()->GetPaymentDeliveries()->RevealQueued(std::move(GetRewardSuccFunc), GetRewardWay::SuperBox);
}

void ZorvBlindBoxShopSalePage::WatchADGetBoxSuccessCallBack(const ZorvMarketBlindBoxSaleData& data, std::function<void()> GetRewardSuccFunc) {
  BlindBoxService& boxes = BlindBoxShopSalePageBoxes();
  // Declared outside the block because the name is needed after the saving scope has closed.
  std::string box;
  {
    PlayerPrefs::OneWrite together;
    boxes.SetWatchADGetBlindBoxCount(boxes.GetWatchADGetBlindBoxCount() - 1);
    // The box is drawn and kept in the same scope that lowers the count, from 2 to 1 for example,
    // so the page opened below only displays a result already settled.
    box = BlindBoxShopRules::DrawAndKeepBox(boxes, data.BoxReward, BlindBoxShopRules::GiftWay(data.BoxReward));
  }
  GameStatisticsService::Neighbours().LogAdjustEvent("b7yt2r");
  // The finishing function is handed to the list page and runs when that page closes. Without a
  // shop above the page nothing is shown, but the box has been kept.
  if (ZorvBlindBoxShopManager* shop = Shop()) shop->ShowBoxListPageFromSalePage(box, false, std::move(GetRewardSuccFunc));
}
