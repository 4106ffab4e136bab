/*
 * Fills the exchange tab and runs its refresh. InitPage lays the service's current offers over a
 * fixed row of widgets, writes the price and starts the countdown. RefreshDuiHuanList asks the
 * purse for the price through RealRefreshDuiHuanList; success stores new offers and animates them
 * in, while a shortage leads to a way of buying diamonds, whose success callback tries the refresh
 * again. Price and offers are read from the blind-box service each time, so the page keeps no copy
 * of either.
 */
#include "blindbox/ZorvBlindBoxShopDuiHuanPage.h"

#include "analytics/Analytics.h"
#include "blindbox/BlindBoxShopRules.h"
#include "blindbox/ZorvBlindBoxShopBoxRewardPage.h"
#include "blindbox/ZorvBlindBoxShopManager.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Purse.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "shop/CurrencySalePopups.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/MyButton.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
void BlindBoxShopDuiHuanPagePlay(std::string_view sound) {
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) audio->PlaytAudio(sound, 1.0f);
}
}  // namespace

void ZorvBlindBoxShopDuiHuanPage::DescribeFields(engine::Fields<ZorvBlindBoxShopDuiHuanPage>& fields) {
  fields.Add("DuiHuanListParent", &ZorvBlindBoxShopDuiHuanPage::DuiHuanListParent)
      .Add("LabCost", &ZorvBlindBoxShopDuiHuanPage::LabCost)
      .Add("GobjDaoJiShi", &ZorvBlindBoxShopDuiHuanPage::GobjDaoJiShi)
      .Add("GobjFreeCost", &ZorvBlindBoxShopDuiHuanPage::GobjFreeCost)
      .Add("GobjDiamondsCost", &ZorvBlindBoxShopDuiHuanPage::GobjDiamondsCost)
      .Add("DiamondsSale", &ZorvBlindBoxShopDuiHuanPage::DiamondsSale);
}

void ZorvBlindBoxShopDuiHuanPage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopDuiHuanPage, RefreshDuiHuanList));
}

// Climbs from the page's parent and returns the nearest shop above it; null when the page hangs
// under none, which RefreshCallBack checks.
ZorvBlindBoxShopManager* ZorvBlindBoxShopDuiHuanPage::Shop() {
  for (engine::Transform* at = transform()->parent(); at != nullptr; at = at->parent()) {
    if (auto* shop = at->gameObject()->GetComponent<ZorvBlindBoxShopManager>()) return shop;
  }
  return nullptr;
}

// Worked out anew from today's count on every call, so the same call gives the next price once a
// refresh is counted: after 3 refreshes 20 * 9 = 180, after 4 it is 320.
int ZorvBlindBoxShopDuiHuanPage::RefreshCost() const {
  return BlindBoxShopRules::RefreshCost(ZorvBlindBoxShopManager::Boxes().GetTodayRefreshDuiHuanListTimes());
}

void ZorvBlindBoxShopDuiHuanPage::InitPage() {
  InitDuiHuanList();
  RefreshCostLab();
  SetDaojishiLabel();
  if (DiamondsSale) DiamondsSale->gameObject()->SetActive(false);
}

// Pairs widget i with offer i. With 5 widgets and 3 offers, widgets 0 to 2 are filled and 3 and 4
// hidden; offers beyond the last widget are not shown. setAction false keeps the callbacks set by
// an earlier call.
void ZorvBlindBoxShopDuiHuanPage::InitDuiHuanList(bool setAction) {
  if (!DuiHuanListParent) return;
  std::vector<BoxRewardData*> offers = ZorvBlindBoxShopManager::Boxes().GetBlindBoxShopCurDuiHuanList();
  for (int i = 0; i < DuiHuanListParent->childCount(); ++i) {
    engine::GameObject* widget = DuiHuanListParent->GetChild(i)->gameObject();
    auto* item = widget->GetComponent<zorvBlindBoxShopBoxRewardItem>();
    const bool shown = item != nullptr && i < static_cast<int>(offers.size());
    widget->SetActive(shown);
    if (!shown) continue;
    item->IntiItem(*offers[static_cast<std::size_t>(i)], false);
    if (setAction) item->SetDuiHuanSuccRefreshCallBack([this] { RefreshCallBack(); });
  }
}

// Counts the widgets' own active flags, which InitDuiHuanList sets.
int ZorvBlindBoxShopDuiHuanPage::shownOffers() const {
  int shown = 0;
  if (!DuiHuanListParent) return 0;
  for (engine::Transform* child : DuiHuanListParent->children()) shown += child->gameObject()->activeSelf() ? 1 : 0;
  return shown;
}

void ZorvBlindBoxShopDuiHuanPage::RefreshCostLab() {
  const int price = RefreshCost();
  if (LabCost) LabCost->SetText(std::to_string(price) + " / " + std::to_string(Factory()->GetZorvUserInfoService()->GetDiamondCount()));
  if (GobjFreeCost) GobjFreeCost->SetActive(price < 1);
  if (GobjDiamondsCost) GobjDiamondsCost->SetActive(price > 0);
}

// The target is the coming server midnight: date() drops the time and AddDays(1) moves on a day,
// so at 18:30 the countdown starts from five and a half hours.
void ZorvBlindBoxShopDuiHuanPage::SetDaojishiLabel() {
  if (!GobjDaoJiShi) return;
  const engine::DateTime now = ZorvServerTimeService::Shared()->GetCurSvDateTime();
  GobjDaoJiShi->StartRefreshDaoJiShi(now.date().AddDays(1));
  GobjDaoJiShi->gameObject()->SetActive(true);
}

void ZorvBlindBoxShopDuiHuanPage::RefreshDuiHuanList() {
  // Read before the attempt, so the shortfall below is measured against the price that was
  // refused: price 180 with 50 held asks the popup for 130.
  const int price = RefreshCost();
  // Only a shortage goes on to the buying paths; a paid refresh has already updated the page.
  if (RealRefreshDuiHuanList() != SpendResult::Short) return;
  const int held = Factory()->GetZorvUserInfoService()->GetDiamondCount();
  if (!Factory()->GetStore()->CanPay()) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
    return;
  }
  BlindBoxShopDuiHuanPagePlay("SFX_Window_Inform");
  if (!DiamondsSale) {
    // The page's popup is the shared diamond sale page, built the first time it is needed.
    if (engine::GameObject* popup = UiPages::Load(kDiamondSaleTemplate, transform())) DiamondsSale = popup->GetComponent<PopupDiamondsSale>();
  }
  if (!DiamondsSale) return;
  DiamondsSale->gameObject()->SetActive(true);
  DiamondsSale->PopupCurrencySaleWindow(price - held, [this] { BuyDiamondsSuccCallBack(); }, {});
}

// Runs the whole refresh again instead of assuming the purchase covered it; if diamonds are still
// short, the popup opens with the new difference.
void ZorvBlindBoxShopDuiHuanPage::BuyDiamondsSuccCallBack() {
  RefreshCostLab();
  RefreshDuiHuanList();
}

SpendResult ZorvBlindBoxShopDuiHuanPage::RealRefreshDuiHuanList() {
  BlindBoxService& boxes = ZorvBlindBoxShopManager::Boxes();
  const int price = RefreshCost();
  // The diamonds, the count and the new offers are kept together.
  const SpendResult paid = ZorvServiceFactory::SharedZorvServiceFactory()->GetPurse()->Spend(Currency::Diamonds, price, [&] {
    // Uses the price fixed before the count goes up; calling RefreshCost after the next line would
    // give the following refresh's price.
    boxes.AddRefreshDuiHuanListUseDiamondsCount(price);
    boxes.SetTodayRefreshDuiHuanListTimes(boxes.GetTodayRefreshDuiHuanListTimes() + 1);
    boxes.RefreshBlindBoxShopCurDuiHuanListToString();
  });
  if (paid != SpendResult::Spent) return paid;
  Analytics::Log(AnalyticsEvent::Diamonds_UseWay_RefreshBoxDuiHuanList, {std::to_string(price)});
  // The count has grown by now, so the label shows the next price and the reduced balance.
  RefreshCostLab();
  // Stops a run still in progress, so two never animate the same widgets.
  StopRoutine("TweenScaleList");
  StartRoutine("TweenScaleList", TweenScaleList());
  return paid;
}

engine::Routine ZorvBlindBoxShopDuiHuanPage::TweenScaleList() {
  co_await nullptr;
  if (DuiHuanListParent) {
    for (engine::Transform* child : DuiHuanListParent->children()) {
      if (auto* item = child->gameObject()->GetComponent<zorvBlindBoxShopBoxRewardItem>()) item->StarRewardTweenScale();
      BlindBoxShopDuiHuanPagePlay("SFX_Buy_Succeed");
    }
  }
  // The service already holds the new offers while the widgets still show the old ones, so buttons
  // stay frozen through the swap, about 0.2 s.
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(0.1f);
  InitDuiHuanList(false);
  co_await engine::WaitForSeconds(0.1f);
  MyButton::SetIsFreeze(false);
}

// An exchange changes balances whose labels belong to the shop, not to this page.
void ZorvBlindBoxShopDuiHuanPage::RefreshCallBack() {
  if (ZorvBlindBoxShopManager* shop = Shop()) {
    shop->RefreshGameCoinLab();
    shop->RefreshIntegralLab();
  }
}
