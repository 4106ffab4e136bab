/*
 * Runs two tabs of the summer market, opening chests and selling packs, with the summer service
 * holding the counts and offers they show. A click goes to the shop rules, the store or the advert
 * routine, and its callback later refreshes the tab and, through Window(), the counts and marks of
 * the window above it. Bought and advert rewards are queued first and then shown by RevealQueued,
 * whose close callback does the refresh. The Init methods look up the widgets, so they have to run
 * before the refresh methods can show anything.
 */
#include "seasonal/SummerMarketChestSale.h"

#include "analytics/FlurryStatisticsGame.h"
#include "core/ZorvAudioService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "rewards/AdSequence.h"
#include "seasonal/SeasonalShopRules.h"
#include "seasonal/SeasonalWidgets.h"
#include "seasonal/SummerMarketManager.h"
#include "ui/popups/ZorvCommonPopup.h"

using namespace SeasonalWidgets;
using Quillon::PlayerPrefs;

namespace {

// Looks exactly one level up, so a page has to be a direct child of the window's object. Otherwise
// the result is null and the callers skip the window's refreshes.
SummerMarketManager* WindowAbove(engine::Transform* page) {
  engine::Transform* parent = page->parent();
  return parent != nullptr ? parent->gameObject()->GetComponent<SummerMarketManager>() : nullptr;
}

void ResumeMusic() {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlayBGM("BGM_UIZorv(BPM120)", 1.0f, false, true);
}

void PayFailed() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

// Switches the label's colour tween on or off. The rest colour is written only after the tween is
// disabled, because the label would otherwise keep whatever colour the tween last gave it.
void ColourTween(const engine::Ref<engine::Label>& label, bool running, engine::Color rest) {
  if (!label) return;
  if (auto* tween = label->gameObject()->GetComponent<engine::WidgetTweenColor>()) tween->SetEnabled(running);
  if (!running) label->SetColor(rest);
}

}  // namespace

// ---- the chest tab ----

void SummerMarketOpenChestPage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SummerMarketOpenChestPage, ClickOpen1));
  table.Add(ZORV_MESSAGE(SummerMarketOpenChestPage, ClickOpen10));
  table.Add(ZORV_MESSAGE(SummerMarketOpenChestPage, ShowGobjChestProbabilityWindow));
  table.Add(ZORV_MESSAGE(SummerMarketOpenChestPage, CloseGobjChestProbabilityWindow));
}

SummerMarketManager* SummerMarketOpenChestPage::Window() { return WindowAbove(transform()); }

// The search runs once per page. found_ is set even when a widget is missing, so a widget added
// later under one of these names is not picked up.
void SummerMarketOpenChestPage::FindProprety() {
  if (found_) return;
  found_ = true;
  LabSummerChestCount = Named<engine::Label>(transform(), "COUNT_chest");
  LabX = Named<engine::Label>(transform(), "X");
  GobjChestProbabilityWindow = NamedObject(transform(), "tipsWindow");
  FreeTips = NamedObject(transform(), "FREE");
}

// Adds the two stored kinds: 8 normal and 3 paid chests give 11. The daily free chest is not in
// this sum and only drives the FREE sign.
int SummerMarketOpenChestPage::SummerChestCount() const {
  SummerService& summer = SummerMarketManager::Summer();
  return summer.GetSummerMarketChestCount() + summer.GetSummerMarketRMBChestCount();
}

void SummerMarketOpenChestPage::InitOpenChestPage() {
  FindProprety();
  // Both colours have to be stored before RefreshChestCount, which hands them to ColourTween as
  // the colours to return to when no chest is left.
  if (LabSummerChestCount) InitCountLabColor = LabSummerChestCount->color();
  if (LabX) InitLabXColor = LabX->color();
  RefreshChestCount();
  Show(GobjChestProbabilityWindow, false);
  RefreshButtonFreeTips();
}

// Shows the count and runs both colour tweens while it is above 0. At 0 the tweens stop and the
// number and the "X" get their stored colours.
void SummerMarketOpenChestPage::RefreshChestCount() {
  const int count = SummerChestCount();
  SetText(LabSummerChestCount, std::to_string(count));
  ColourTween(LabSummerChestCount, count > 0, InitCountLabColor);
  ColourTween(LabX, count > 0, InitLabXColor);
}

void SummerMarketOpenChestPage::RefreshButtonFreeTips() { Show(FreeTips, SummerMarketManager::Summer().GetSummerFreeChestCount() > 0); }

void SummerMarketOpenChestPage::ShowGobjChestProbabilityWindow() {
  Show(GobjChestProbabilityWindow, true);
  PlayWindowSound();
}

void SummerMarketOpenChestPage::CloseGobjChestProbabilityWindow() { Show(GobjChestProbabilityWindow, false); }

// Builds the callback for the closing of the reward page. It holds a Ref and tests it when it
// runs, because the close comes later than the click and this page may be gone by then.
std::function<void()> SummerMarketOpenChestPage::OnClose() {
  engine::Ref<SummerMarketOpenChestPage> self(this);
  return [self] { if (self) self->CloseRewardCallBack(); };
}

// A false result means no chest was opened, and the player is told why. On success the count is
// redrawn at once, while the window's ice counts and marks wait for CloseRewardCallBack.
void SummerMarketOpenChestPage::ClickOpen1() {
  if (!SeasonalShopRules::OpenOneSummerChest(SummerMarketManager::Summer(), OnClose())) PopupChestNotEnough();
  else RefreshChestCount();
}

// Works as ClickOpen1 does with a request for ten; a refusal leads to the same choice of messages.
void SummerMarketOpenChestPage::ClickOpen10() {
  if (!SeasonalShopRules::OpenSummerChests(SummerMarketManager::Summer(), 10, OnClose())) PopupChestNotEnough();
  else RefreshChestCount();
}

// Picks one reason, and the order decides when several hold: a shop that is both timed out and
// completed shows the time-out text. The plain shortage text is what remains.
void SummerMarketOpenChestPage::PopupChestNotEnough() {
  SummerService& summer = SummerMarketManager::Summer();
  if (summer.SummerShopIsTimeOut()) Toast("SummerShop_TimeOut_Tips");
  else if (summer.GetIsCompleteSummerShop()) Toast("SummerShop_Complete_Tips");
  else Toast("SummerShop_OpenChest_Tips");
}

// Runs when the reward page closes. Opened chests can change the ice counts, and with them which
// exchanges are affordable, so the window's marks are redrawn along with this tab's own labels.
void SummerMarketOpenChestPage::CloseRewardCallBack() {
  if (SummerMarketManager* window = Window()) {
    window->RefreshSummerIceCountLab();
    window->RefreshDuiHuanMarkNewTips();
    window->RefreshOpenChestMarkFreeTips();
  }
  RefreshChestCount();
  RefreshButtonFreeTips();
}

// ---- the sale tab ----

void SummerMarketSalePage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SummerMarketSalePage, BuyDailyGoldIce));
  table.Add(ZORV_MESSAGE(SummerMarketSalePage, ClickWatchAD));
}

SummerMarketManager* SummerMarketSalePage::Window() { return WindowAbove(transform()); }

// Searches once, like the chest tab. InitSaleList, RefreshWatchADButton and SetVessraBuyBthPrice
// use these Refs, so InitSalePage calls this first.
void SummerMarketSalePage::FindProprety() {
  if (found_) return;
  found_ = true;
  SaleListParent = NamedObject(transform(), "SaleList");
  WatchADGetBtn = NamedObject(transform(), "button_WatchAD");
  WatchADTomorrow = NamedObject(transform(), "got");
  WatchADFreeTisp = NamedObject(transform(), "FREE");
  RMBButton = NamedObject(transform(), "RMBButton");
  RMBPrice = Named<engine::Label>(transform(), "cost");
}

bool SummerMarketSalePage::CanWatchADGetGoldIce() const { return SummerMarketManager::Summer().GetCanWatchADGetGoldIceTimes() > 0; }

void SummerMarketSalePage::InitSalePage() {
  FindProprety();
  InitSaleList();
  RefreshWatchADButton();
  SetVessraBuyBthPrice();
  Show(WatchADFreeTisp, false);
}

// Pairs child i of the list with pack i. With 5 children and 3 packs, children 0 to 2 are filled
// and 3 and 4 are hidden; packs beyond the last child are not shown.
void SummerMarketSalePage::InitSaleList() {
  if (!SaleListParent) return;
  // Taken by reference on purpose: each item keeps a pointer to its row, so the rows have to stay
  // in place for as long as the items may use them.
  const std::vector<SummerMarketSaleData>& packs = SummerMarketManager::Summer().GetSummerMarketSaleData();
  engine::Transform* list = SaleListParent->transform();
  engine::Ref<SummerMarketSalePage> self(this);
  for (int i = 0; i < list->childCount(); ++i) {
    engine::GameObject* child = list->GetChild(i)->gameObject();
    auto* item = child->GetComponent<SummerMarketSaleItem>();
    // A pack whose rewards did not read was left out by the table reader: its widget stays hidden.
    if (i >= static_cast<int>(packs.size()) || item == nullptr) {
      child->SetActive(false);
      continue;
    }
    child->SetActive(true);
    item->SetItemInfo(packs[static_cast<std::size_t>(i)], [self](const SummerMarketSaleData& pack) {
      if (self) self->BuySaleSuccCallBack(pack);
    });
  }
}

// Shows either the buy button or the "got" sign, depending on whether an offer is left today. The
// advert button is hidden in both cases.
void SummerMarketSalePage::RefreshWatchADButton() {
  const bool can = CanWatchADGetGoldIce();
  Show(WatchADGetBtn, false);
  Show(RMBButton, can);
  Show(WatchADTomorrow, !can);
}

void SummerMarketSalePage::SetVessraBuyBthPrice() {
  SetText(RMBPrice, Factory()->GetStore()->GetLocalizedPriceString(SeasonalShopRules::kGoldIceProduct, "1"));
}

// Reports the pack's rewards to the statistics, then reveals them. A code starting with "SC"
// counts as chests and any other code as ice; a pack without a reward list reports nothing but is
// still revealed.
void SummerMarketSalePage::BuySaleSuccCallBack(const SummerMarketSaleData& pack) {
  if (pack.RewardList) {
    for (const ZorvReward& reward : *pack.RewardList) {
      if (reward.rewardType.starts_with("SC")) FlurryStatisticsGame::SummerChest_Get_Way_BuySummerSale(reward.rewardCount);
      else FlurryStatisticsGame::SummerIce_Get_Way_Detail(reward.rewardType, reward.rewardCount, "summer_sale");
    }
  }
  // The delivery queued the pack's rewards with the payment; the reward page reveals and grants them.
  engine::Ref<SummerMarketSalePage> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] { if (self) self->BuySaleSuccessCloseChestUIDo(); }, GetRewardWay::SummerShop);
}

void SummerMarketSalePage::BuySaleSuccessCloseChestUIDo() {
  if (SummerMarketManager* window = Window()) {
    window->RefreshSummerIceCountLab();
    window->RefreshDuiHuanMarkNewTips();
  }
}

// Buys the daily ice with real money. Success goes to WatchADSucc, the same path the advert takes,
// but the offer is not lowered here because the purchase's delivery has done so.
void SummerMarketSalePage::BuyDailyGoldIce() {
  if (!CanWatchADGetGoldIce()) return;
  engine::Ref<SummerMarketSalePage> self(this);
  Factory()->GetStore()->Purchase(
      SeasonalShopRules::kGoldIceProduct, [self](const std::string&) { if (self) self->WatchADSucc(); },
      [](const std::string&) { PayFailed(); }, -1);
}

void SummerMarketSalePage::ClickWatchAD() {
  if (!CanWatchADGetGoldIce()) return;
  FlurryStatisticsGame::TouTiaoRewardADButtonclick("unlock_item", "summer_ice");
  engine::Ref<SummerMarketSalePage> self(this);
  // Any earlier run is stopped first, so a second tap replaces the waiting advert routine and does
  // not add another that could also end in AdWatched.
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAdSequence(
                              Factory()->GetAdverts()->ADwaitTime(), nullptr, [self] { if (self) self->AdWatched(); },
                              [self] { if (self) self->WatchADFail(); }));
}

// With one offer left, the count goes from 1 to 0 and one "ICE_00" is queued. Both belong
// together: the offer must not be used up without the ice, nor the ice given with the offer still
// open.
void SummerMarketSalePage::AdWatched() {
  {
    // What a purchase's delivery does, for the advert: the ice queued and the offer used in one write.
    PlayerPrefs::OneWrite together;
    SummerService& summer = SummerMarketManager::Summer();
    summer.SetCanWatchADGetGoldIceTimes(summer.GetCanWatchADGetGoldIceTimes() - 1);
    PaymentDeliveries::QueueRewards({{"ICE_00", 1}});
  }
  // Called outside the block so that OneWrite has ended, and the queue and the offer are settled,
  // before the reveal starts.
  WatchADSucc();
}

// Shared end of the purchase and the advert. The reward must already be queued and the offer
// lowered, since this only resumes the music, reveals the queue and reports the event.
void SummerMarketSalePage::WatchADSucc() {
  ResumeMusic();
  // The delivery lowered today's offer and queued the ice in the payment's flush.
  engine::Ref<SummerMarketSalePage> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] { if (self) self->WatchADSuccessCallBack(); }, GetRewardWay::Normal);
  FlurryStatisticsGame::WatchAD_GetSummerGold(true);
}

void SummerMarketSalePage::WatchADFail() { ResumeMusic(); }

// Runs after the reveal. By now the offer has been lowered, so the window's sale mark and this
// tab's button are redrawn from the new count; at 0 the "got" sign replaces the button.
void SummerMarketSalePage::WatchADSuccessCallBack() {
  if (SummerMarketManager* window = Window()) {
    window->RefreshSummerIceCountLab();
    window->RefreshSaleMarkFreeTips();
    window->RefreshDuiHuanMarkNewTips();
  }
  Show(WatchADFreeTisp, false);
  RefreshWatchADButton();
}

// ---- one pack ----

void SummerMarketSaleItem::DescribeFields(engine::Fields<SummerMarketSaleItem>& fields) {
  // Ties field names to members, so a pack's widgets are not searched for by object name as the
  // pages' widgets are. A renamed member needs its string here looked at as well.
  fields.Add("LabChestCount", &SummerMarketSaleItem::LabChestCount)
      .Add("LabPrice", &SummerMarketSaleItem::LabPrice)
      .Add("GobjGoldIce", &SummerMarketSaleItem::GobjGoldIce)
      .Add("GobjPinkIce", &SummerMarketSaleItem::GobjPinkIce)
      .Add("GobjGreenIce", &SummerMarketSaleItem::GobjGreenIce)
      .Add("GobjWhiteIce", &SummerMarketSaleItem::GobjWhiteIce)
      .Add("LabGoldIceCount", &SummerMarketSaleItem::LabGoldIceCount)
      .Add("LabPinkIceCount", &SummerMarketSaleItem::LabPinkIceCount)
      .Add("LabGreenIceCount", &SummerMarketSaleItem::LabGreenIceCount)
      .Add("LabWhiteIceCount", &SummerMarketSaleItem::LabWhiteIceCount);
}

void SummerMarketSaleItem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(SummerMarketSaleItem, ClickBuyButton)); }

// Stores the address of the pack, not a copy, so the row must outlive its use here. Calling it
// again replaces the pack and the callback.
void SummerMarketSaleItem::SetItemInfo(const SummerMarketSaleData& pack, std::function<void(const SummerMarketSaleData&)> onBought) {
  CurData = &pack;
  BuySuccessCallBack = std::move(onBought);
  SetText(LabChestCount, std::to_string(pack.ChestCount));
  // This array and counts below are matched by index in the order gold, pink, green, white, so a
  // change to one needs the same change in the other.
  const std::pair<const engine::Ref<engine::GameObject>*, const engine::Ref<engine::Label>*> ices[] = {
      {&GobjGoldIce, &LabGoldIceCount}, {&GobjPinkIce, &LabPinkIceCount}, {&GobjGreenIce, &LabGreenIceCount}, {&GobjWhiteIce, &LabWhiteIceCount}};
  const int counts[] = {pack.GoldIceCount, pack.PinkIceCount, pack.GreenIceCount, pack.WhiteIceCount};
  for (int i = 0; i < 4; ++i) {
    // With counts {2, 0, 1, 0} only gold and green are shown. A hidden ice keeps its old label
    // text, which is harmless since the label is rewritten before a count above 0 appears.
    Show(*ices[i].first, counts[i] > 0);
    if (counts[i] > 0) SetText(*ices[i].second, std::to_string(counts[i]));
  }
  SetText(LabPrice, Factory()->GetStore()->GetLocalizedPriceString(pack.RealMoneyID(), pack.Price));
}

// Does nothing until SetItemInfo has set a pack. Both store callbacks hold a Ref and test it, as
// the answer can arrive after the item is gone.
void SummerMarketSaleItem::ClickBuyButton() {
  if (CurData == nullptr) return;
  engine::Ref<SummerMarketSaleItem> self(this);
  Factory()->GetStore()->Purchase(
      CurData->RealMoneyID(), [self](const std::string& message) { if (self) self->BuySuccCallBack(message); },
      [self](const std::string& message) { if (self) self->BuyFailCallBack(message); }, -1);
}

// Hands the pack on to the sale page, which reports and reveals it; the item itself grants
// nothing.
void SummerMarketSaleItem::BuySuccCallBack(const std::string&) {
  if (CurData != nullptr && BuySuccessCallBack) BuySuccessCallBack(*CurData);
}

void SummerMarketSaleItem::BuyFailCallBack(const std::string&) { PayFailed(); }
