/*
 * Sells reward packs for real money and offers a limited daily gift, by purchase or by rewarded
 * advert. The tab's Init pairs the pack widgets already in the scene with the sale rows that have
 * rewards. A pack's purchase result goes from the store to the widget and on to the tab, which
 * logs it and asks the payment deliveries to reveal what was bought. The daily purchase and the
 * advert share one remaining count, which decides whether either may start, and both end in the
 * same refresh. Purchases only reveal rewards here, whereas the advert path itself lowers the
 * count and hands over the gift.
 */
#include "shop/season/Market_Panel_Sale.h"

#include "analytics/Analytics.h"
#include "core/PlayerPrefs.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PageIds.h"
#include "shop/ShopNames.h"
#include "shop/season/Market_Panel_Manager.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

using Tavori::Market::MarketSaleData;

namespace {
Market_Data* MarketPanelSaleMarket() { return ZorvServiceFactory::SharedZorvServiceFactory()->MarketData(); }
// The single failure message for pack purchases and the daily offer; nothing is shown when no
// popup hub exists.
void PayFailed() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}
}  // namespace

// ---- a pack ----------------------------------------------------------------------------------

void Market_Panel_Sale_Item::DescribeFields(engine::Fields<Market_Panel_Sale_Item>&) {}
void Market_Panel_Sale_Item::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(Market_Panel_Sale_Item, ClickBuyButton)); }

// Binds labels and pills by child name, so the strings must match the scene. A missing child or
// component leaves its field null, and the code that fills the pack allows for that.
void Market_Panel_Sale_Item::FindProperty() {
  auto label = [this](std::string_view name) -> engine::Label* {
    engine::Transform* found = ShopNames::Descendant(transform(), name);
    return found != nullptr ? found->gameObject()->GetComponent<engine::Label>() : nullptr;
  };
  auto object = [this](std::string_view name) -> engine::GameObject* {
    engine::Transform* found = ShopNames::Descendant(transform(), name);
    return found != nullptr ? found->gameObject() : nullptr;
  };
  LabGoldIceCount = label("COUNT_Gold");
  LabPinkIceCount = label("COUNT_Pink");
  LabGreenIceCount = label("COUNT_Green");
  LabWhiteIceCount = label("COUNT_White");
  LabChestCount = label("COUNT_Chest_Label");
  LabPrice = label("COUNT_Price");
  GobjGoldIce = object("PILL_Gold");
  GobjPinkIce = object("PILL_Pink");
  GobjGreenIce = object("PILL_Green");
  GobjWhiteIce = object("PILL_White");
}

// Keeps a copy of the row in CurData, which later clicks buy from, and can be called again to show
// another pack. FindProperty runs first so that the labels are bound before text is set.
void Market_Panel_Sale_Item::SetItemInfo(const MarketSaleData& data, std::function<void(const MarketSaleData&)> BuySuccessDo) {
  FindProperty();
  CurData = data;
  BuySuccessCallBack = std::move(BuySuccessDo);
  if (LabChestCount) LabChestCount->SetText(std::to_string(data.ChestCount));
  // Holds pointers to the Ref members, so one loop can treat the four currencies alike without
  // copying the Refs.
  struct Slot { const engine::Ref<engine::GameObject>* object; const engine::Ref<engine::Label>* label; int count; };
  for (Slot slot : {Slot{&GobjGoldIce, &LabGoldIceCount, data.GoldIceCount}, Slot{&GobjPinkIce, &LabPinkIceCount, data.PinkIceCount},
                    Slot{&GobjGreenIce, &LabGreenIceCount, data.GreenIceCount},
                    Slot{&GobjWhiteIce, &LabWhiteIceCount, data.WhiteIceCount}}) {
    // A currency the pack does not contain has its whole pill hidden and its label left untouched:
    // a gold count of 0 hides PILL_Gold, while 20 shows it with the text "20".
    engine::SetActiveIfPresent(*slot.object, slot.count > 0);
    if (slot.count > 0 && *slot.label) (*slot.label)->SetText(std::to_string(slot.count));
  }
  if (LabPrice) LabPrice->SetText(Factory()->GetStore()->GetLocalizedPriceString(data.RealMoneyID(), data.Price));
}

// Does nothing until SetItemInfo has supplied a pack. The store answers later, so both callbacks
// test a Ref and are dropped if this widget is gone by then.
void Market_Panel_Sale_Item::ClickBuyButton() {
  if (!CurData) return;
  engine::Ref<Market_Panel_Sale_Item> self(this);
  Factory()->GetStore()->Purchase(
      CurData->RealMoneyID(),
      [self](const std::string& msg) {
        if (self) self->BuySuccCallBack(msg);
      },
      [self](const std::string& msg) {
        if (self) self->BuyFailCallBack(msg);
      },
      -1);
}

// Passes on the pack held in CurData when the answer arrives, so the widget must not be given
// another pack while a purchase is pending. It grants nothing itself.
void Market_Panel_Sale_Item::BuySuccCallBack(const std::string& /*msg*/) {
  if (BuySuccessCallBack && CurData) BuySuccessCallBack(*CurData);
}

void Market_Panel_Sale_Item::BuyFailCallBack(const std::string& /*msg*/) { PayFailed(); }

// ---- the tab ---------------------------------------------------------------------------------

void Market_Panel_Sale::DescribeFields(engine::Fields<Market_Panel_Sale>& fields) {
  fields.Add("SaleListParent", &Market_Panel_Sale::SaleListParent)
      .Add("WatchADGetBtn", &Market_Panel_Sale::WatchADGetBtn)
      .Add("WatchADTomorrow", &Market_Panel_Sale::WatchADTomorrow)
      .Add("WatchADFreeTisp", &Market_Panel_Sale::WatchADFreeTisp)
      .Add("VessraBuyBtn", &Market_Panel_Sale::VessraBuyBtn)
      .Add("LabVessraBuyBtnPrice", &Market_Panel_Sale::LabVessraBuyBtnPrice);
}

void Market_Panel_Sale::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(Market_Panel_Sale, BuyDailyGoldIce));
  table.Add(ZORV_MESSAGE(Market_Panel_Sale, ClickWatchAD));
  table.Add(ZORV_MESSAGE(Market_Panel_Sale, SetVessraBuyBthPrice));
}

// Filters the rows on first use and keeps the result for the life of the tab, so later changes to
// the sale data are not picked up. The list holds pointers to the market's own rows, which
// therefore have to stay in place as long as the tab uses them. Rows without a RewardList are left
// out.
const std::vector<const MarketSaleData*>& Market_Panel_Sale::list_MarketSaleData() {
  if (!_list_marketSaleData) {
    auto& list = _list_marketSaleData.emplace();
    for (const MarketSaleData& row : MarketPanelSaleMarket()->GetMarketSaleData()) {
      if (row.RewardList) list.push_back(&row);
    }
  }
  return *_list_marketSaleData;
}

// The one gate for the daily gift: it guards both ways of getting it and chooses which button is
// shown.
bool Market_Panel_Sale::CanWatchADGetGoldIce() const { return MarketPanelSaleMarket()->GetCanWatchADGetGoldCoinTimes() > 0; }

// Uses the children already under SaleListParent and creates none, so packs beyond the number of
// children are not shown. Child i takes row i of the filtered list; with 3 rows and 5 children,
// the last two are hidden. A child without a pack component is hidden too.
void Market_Panel_Sale::Init(Market_Panel_Base* _parentPanel) {
  Market_Panel_Base::Init(_parentPanel);
  manager = ManagerOf(_parentPanel);
  marketData = MarketPanelSaleMarket();
  const auto& rows = list_MarketSaleData();
  if (SaleListParent) {
    engine::Transform* list = SaleListParent->transform();
    engine::Ref<Market_Panel_Sale> self(this);
    for (int i = 0; i < list->childCount(); ++i) {
      engine::GameObject* child = list->GetChild(i)->gameObject();
      auto* item = child->GetComponent<Market_Panel_Sale_Item>();
      if (i < static_cast<int>(rows.size()) && item != nullptr) {
        child->SetActive(true);
        item->SetItemInfo(*rows[static_cast<std::size_t>(i)], [self](const MarketSaleData& data) {
          if (self) self->BuySaleSuccCallBack(data);
        });
      } else {
        child->SetActive(false);
      }
    }
  }
  RefreshWatchADButton();
  RefreshWatchADFreeTisp();
}

// The remaining count can change while the tab is closed, so the daily offer is brought up to date
// on each opening.
void Market_Panel_Sale::Open() {
  Market_Panel_Base::Open();
  RefreshWatchADButton();
  RefreshWatchADFreeTisp();
}

// The advert button is hidden whatever the count, and the purchase button stands for the offer:
// with 1 left VessraBuyBtn shows, with 0 WatchADTomorrow replaces it.
void Market_Panel_Sale::RefreshWatchADButton() {
  engine::SetActiveIfPresent(WatchADGetBtn, false);
  const bool can = CanWatchADGetGoldIce();
  engine::SetActiveIfPresent(VessraBuyBtn, can);
  engine::SetActiveIfPresent(WatchADTomorrow, !can);
}

void Market_Panel_Sale::RefreshWatchADFreeTisp() { engine::SetActiveIfPresent(WatchADFreeTisp, false); }

// The count is checked again at the click because the button may have been drawn before it
// changed. With none left, no purchase is started.
void Market_Panel_Sale::BuyDailyGoldIce() {
  if (!CanWatchADGetGoldIce()) return;
  engine::Ref<Market_Panel_Sale> self(this);
  Factory()->GetStore()->Purchase(
      MarketPanelSaleMarket()->VessraADJiFeiDian,
      [self](const std::string& msg) {
        if (self) self->BuyDailyGoldIceSucc(msg);
      },
      [self](const std::string& msg) {
        if (self) self->BuyDailyGoldIceFail(msg);
      },
      -1);
}

void Market_Panel_Sale::BuyDailyGoldIceFail(const std::string& /*msg*/) { PayFailed(); }

void Market_Panel_Sale::SetVessraBuyBthPrice() {
  if (LabVessraBuyBtnPrice) {
    LabVessraBuyBtnPrice->SetText(Factory()->GetStore()->GetLocalizedPriceString(MarketPanelSaleMarket()->VessraADJiFeiDian, "1"));
  }
}

// Stops a running WatchAD before starting another, so repeated clicks cannot leave two waits that
// would each request an advert.
void Market_Panel_Sale::ClickWatchAD() {
  if (!CanWatchADGetGoldIce()) return;
  Analytics::Log(AnalyticsEvent::TouTiaoRewardADButtonclick, {"unlock_item", "summer_ice"});
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

// Freezes the buttons and shows the hub's waiting display for ADwaitTime, then undoes both before
// requesting the advert. Each step that sets something before the wait has its counterpart after
// it, so keep them in pairs.
engine::Routine Market_Panel_Sale::WatchAD() {
  MyButton::SetIsFreeze(true);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  // The hub is fetched again instead of being kept across the wait, since the instance may have
  // changed or gone in the meantime.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
  engine::Ref<Market_Panel_Sale> self(this);
  Factory()->GetAdverts()->ShowRewardedAd(
      [self] {
        if (self) self->WatchADSucc();
      },
      [self] {
        if (self) self->WatchADFail("");
      });
}

// Restarts the market's music, builds the gift from the configured type and amount, then uses up
// one turn and opens the reward page. The gift lives in gift_ so that it is still there after this
// function returns. The buttons and counters are not refreshed here but in the callback given to
// the page.
void Market_Panel_Sale::WatchADSucc() {
  Market_Data* market = MarketPanelSaleMarket();
  if (auto* audio = ZorvAudioService::getAudioService()) audio->continuedBGM(market->Home界面_主背景音乐);
  gift_ = std::make_shared<ZorvReward>(ZorvReward{market->Sale界面_看广告奖励内容rewardType, market->Sale界面_看广告奖励数量});
  engine::Ref<Market_Panel_Sale> self(this);
  {
    // The used advert and its gift reach the save together: a stop between them would use up
    // the advert with no gift.
    Quillon::PlayerPrefs::OneWrite together;
    // Lowers the count by one, for example from 1 to 0, after which CanWatchADGetGoldIce is false.
    // The advert path has to do this itself, inside the same write as the gift.
    market->SetCanWatchADGetGoldIceTimes(market->GetCanWatchADGetGoldCoinTimes() - 1);
    pages::OpenChestOpening(pages::ChestOpening::OneReward(*gift_, [self] {
      if (self) self->WatchADSuccessCallBack();
    }, GetRewardWay::Normal));
  }
  Analytics::Log(AnalyticsEvent::WatchAD_GetHolidayShopGold, {"true"});
}

// Only the music is restored. The remaining count is not touched, so a failed advert costs the
// player no turn.
void Market_Panel_Sale::WatchADFail(const std::string& /*msg*/) {
  if (auto* audio = ZorvAudioService::getAudioService()) audio->continuedBGM(MarketPanelSaleMarket()->Home界面_主背景音乐);
}

// Shared ending of the advert and the paid daily offer. Both can change the balance and the
// remaining count, so the coin counter, the sale and exchange marks and the offer's buttons are
// all refreshed.
void Market_Panel_Sale::WatchADSuccessCallBack() {
  if (manager != nullptr) {
    manager->RefreshCoinCountLab();
    manager->RefreshSaleMarkFreeTips();
    manager->RefreshDuiHuanMarkNewTips();
  }
  RefreshWatchADFreeTisp();
  RefreshWatchADButton();
}

// Logs each reward, then reveals them. Adding the rewards to a balance here would give them twice.
// Codes starting with "SC" are logged as chests with only their count, and the others with code,
// count and a source made of the market type's name and "_sale".
void Market_Panel_Sale::BuySaleSuccCallBack(const MarketSaleData& CurData) {
  if (!CurData.RewardList) return;
  Market_Data* market = MarketPanelSaleMarket();
  const std::string way = std::string(Market_Data::HolidayMarketTypeName(market->CurMarketType)) + "_sale";
  for (const ZorvReward& reward : *CurData.RewardList) {
    engine::Log::Info("购买成功回调 rewardType:" + reward.rewardType);
    if (reward.rewardType.starts_with("SC")) {
      Analytics::Log(AnalyticsEvent::HolidayShopChest_Get_Way_BuySale, {std::to_string(reward.rewardCount)});
    } else {
      Analytics::Log(AnalyticsEvent::HolidayShopDuiHuanItem_Get_Way_Detail, {reward.rewardType, std::to_string(reward.rewardCount), way});
    }
  }
  // The pack's rewards came with the payment (ShopDeliveries); the reward page reveals them.
  engine::Ref<Market_Panel_Sale> self(this);
  // The refresh waits for the reveal to finish, and is skipped if the tab is gone by then.
  Factory()->GetPaymentDeliveries()->RevealQueued([self] {
    if (self) self->BuySaleSuccessCloseChestUIDo();
  }, GetRewardWay::HolidayMarket);
}

// Changes neither the balance nor the remaining count, unlike WatchADSucc; lowering the count here
// as well would use up two turns for one purchase.
void Market_Panel_Sale::BuyDailyGoldIceSucc(const std::string& /*msg*/) {
  // The day's ice and the used offer came with the payment (ShopDeliveries).
  engine::Ref<Market_Panel_Sale> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] {
    if (self) self->WatchADSuccessCallBack();
  });
  Analytics::Log(AnalyticsEvent::WatchAD_GetHolidayShopGold, {"true"});
}

// A pack changes what the player holds but not the daily offer, so only the coin counter and the
// exchange mark are refreshed, the latter because a row may now be affordable.
void Market_Panel_Sale::BuySaleSuccessCloseChestUIDo() {
  if (manager != nullptr) {
    manager->RefreshCoinCountLab();
    manager->RefreshDuiHuanMarkNewTips();
  }
}
