/*
 * Drives three sale widgets: a purchase window, a timed sale button and a gift pack item. Each is
 * filled by its owner first, with product, texts and callbacks, and reacts to clicks afterwards.
 * Purchases go to the store with callbacks that hold a Ref to the widget, since the answer can
 * arrive after it is gone. Several callbacks are moved out of their member before they run, so
 * each fires once for each time it is set.
 */
#include "shop/ZorvRichSpecialWindows.h"

#include <utility>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/EventShopTables.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/popups/ZorvCommonPopup.h"

void ZorvRichSpecialWindows::DescribeFields(engine::Fields<ZorvRichSpecialWindows>& fields) {
  fields.Add("LabInfo", &ZorvRichSpecialWindows::LabInfo)
      .Add("LabButton", &ZorvRichSpecialWindows::LabButton)
      .Add("SprtReward1ICON", &ZorvRichSpecialWindows::SprtReward1ICON)
      .Add("SprtReward2ICON", &ZorvRichSpecialWindows::SprtReward2ICON)
      .Add("SprBuyTypeICON", &ZorvRichSpecialWindows::SprBuyTypeICON)
      .Add("LabReward1Count", &ZorvRichSpecialWindows::LabReward1Count)
      .Add("LabReward2Count", &ZorvRichSpecialWindows::LabReward2Count)
      .Add("LabYuanjia", &ZorvRichSpecialWindows::LabYuanjia)
      .Add("GobjYuanJia", &ZorvRichSpecialWindows::GobjYuanJia)
      .Add("GobjHidePanel", &ZorvRichSpecialWindows::GobjHidePanel)
      .Add("GobjButton", &ZorvRichSpecialWindows::GobjButton)
      .Add("GobjGotButton", &ZorvRichSpecialWindows::GobjGotButton);
}

void ZorvRichSpecialWindows::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvRichSpecialWindows, BuyItem));
  table.Add(ZORV_MESSAGE(ZorvRichSpecialWindows, CloseTempConfirmBuyWindows));
}

void ZorvRichSpecialWindows::SetSprNeedBuyType(const std::string& sprite) { SetUISprName(SprBuyTypeICON.Get(), sprite); }

void ZorvRichSpecialWindows::SetLabYuanJia(const std::string& text) { SetUILabText(LabYuanjia.Get(), text); }

// Without a reward the icon and count keep their old content and only the holder's visibility
// changes.
void ZorvRichSpecialWindows::SetReward(bool shown, engine::AtlasSprite* sprite, engine::Label* label,
                                       const std::optional<Reward>& reward) {
  if (reward) {
    // A reward type with no goods entry leaves the icon as it was, but the count is still written.
    if (const GoodsInfo* goods = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetGoodsInfo(reward->rewardType)) {
      SetUISprName(sprite, goods->icon);
    }
    SetUILabText(label, std::to_string(reward->rewardCount));
  }
  // The holder of the icon is what shows or hides.
  if (sprite != nullptr && sprite->transform()->parent() != nullptr) sprite->transform()->parent()->gameObject()->SetActive(shown);
}

void ZorvRichSpecialWindows::SetReward1(bool shown, const std::optional<Reward>& reward) {
  SetReward(shown, SprtReward1ICON.Get(), LabReward1Count.Get(), reward);
}

void ZorvRichSpecialWindows::SetReward2(bool shown, const std::optional<Reward>& reward) {
  SetReward(shown, SprtReward2ICON.Get(), LabReward2Count.Get(), reward);
}

// Must run before BuyItem, which buys whatever product id is stored here. A later call replaces
// the product and both callbacks.
void ZorvRichSpecialWindows::SetBuyFunction(const std::string& productId, PayCallback success, PayCallback failure) {
  ItemPurchaseID = productId;
  _PaySuccess = std::move(success);
  _PayFail = std::move(failure);
  Store& billing = *Factory()->GetStore();
  const std::string price = billing.GetLocalizedPriceString(productId, "0");
  SetButtonText(price);
  // The original price is worked out from the localised price fetched above, so that has to be
  // read first.
  SetLabYuanJia(billing.GetLocalizedYuanjiaPriceString(billing.GetPurchaseStringByRealmoneytype(productId), price, kYuanjiaDiscount));
}

// Gives the button a plain action in place of a store product. The original price is hidden
// because there is no discount to compare with.
void ZorvRichSpecialWindows::SetNoPayFucCallBack(const std::string& price, std::function<void()> action) {
  SetButtonText(price);
  SetButtonFunc(std::move(action));
  engine::SetActiveIfPresent(GobjYuanJia, false);
}

// Outside the home screen the window plays its sounds, shows the hide panel and marks itself to
// close after a purchase. In the home screen none of this happens.
void ZorvRichSpecialWindows::ShowWindows(bool inHome) {
  if (!inHome) {
    ZorvAudioService* audio = ZorvAudioService::getAudioService();
    audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
    audio->PlaytAudioInterrupted("SFX_Buy_Succeed", 1.0f);
    NeedCloseWindows = true;
  }
  engine::SetActiveIfPresent(GobjHidePanel, !inHome);
  gameObject()->SetActive(true);
  // Owning the icon kRichIcon stands for having bought the offer, so a window opened again later
  // shows the bought state.
  RefreshBuyButtonZhuangTai(Factory()->GetZorvUserInfoService()->GetUserIconIsOwn(kRichIcon));
}

void ZorvRichSpecialWindows::RefreshBuyButtonZhuangTai(bool bought) {
  engine::SetActiveIfPresent(GobjButton, !bought);
  engine::SetActiveIfPresent(GobjGotButton, bought);
}

// If the window is destroyed before the store answers, the answer is ignored here and the stored
// callbacks do not run.
void ZorvRichSpecialWindows::BuyItem() {
  engine::Ref<ZorvRichSpecialWindows> self(this);
  Factory()->GetStore()->Purchase(
      ItemPurchaseID, [self](const std::string& id) { if (self) self->SuccessCallBack(id); },
      [self](const std::string& id) { if (self) self->FailCallBack(id); }, -1);
}

void ZorvRichSpecialWindows::SuccessCallBack(const std::string& id) {
  // The member is emptied before the call, so a repeated success report does not run the callback
  // twice.
  if (auto success = std::exchange(_PaySuccess, nullptr)) success(id);
  RefreshBuyButtonZhuangTai(true);
  // A window opened in the home screen stays up and shows the bought button instead.
  if (NeedCloseWindows) RealCloseTempConfirmBuyWindows();
}

// The window stays open and the success callback is left in place, so a second try can still
// complete.
void ZorvRichSpecialWindows::FailCallBack(const std::string& id) {
  if (auto failure = std::exchange(_PayFail, nullptr)) failure(id);
}

// The back action runs while the window still exists. CloseTempConfirmBuyWindowsInHome leaves that
// action out.
void ZorvRichSpecialWindows::CloseTempConfirmBuyWindows() {
  if (auto back = std::exchange(ReturnBtnFun, nullptr)) back();
  RealCloseTempConfirmBuyWindows();
}

void ZorvRichSpecialWindows::CloseTempConfirmBuyWindowsInHome(bool /*backHome*/) { RealCloseTempConfirmBuyWindows(); }

void ZorvRichSpecialWindows::RealCloseTempConfirmBuyWindows() {
  // Deactivated first, so the window is out of sight whenever the destruction takes effect.
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}

// ---- the limited sale button -----------------------------------------------------------------

void ZorvLimiteSpecailSaleBth::DescribeFields(engine::Fields<ZorvLimiteSpecailSaleBth>& fields) {
  fields.Add("mDaojishiTool", &ZorvLimiteSpecailSaleBth::mDaojishiTool);
}
void ZorvLimiteSpecailSaleBth::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvLimiteSpecailSaleBth, ClickShowBanner)); }

void ZorvLimiteSpecailSaleBth::IniteSpecailSaleBth(std::string saleId, Click click, std::int64_t endTicks, std::function<void()> bought,
                                                   std::function<void()> timeUp) {
  SaleID = std::move(saleId);
  ClickFunc = std::move(click);
  SetDaojishi(endTicks, std::move(timeUp));
  BuySuccessCallBack = std::move(bought);
}

// An end time of 0 means a sale without a countdown: the timer is not started, its object is
// hidden and timeUp is dropped. Without a timer widget the call has no effect.
void ZorvLimiteSpecailSaleBth::SetDaojishi(std::int64_t endTicks, std::function<void()> timeUp) {
  if (!mDaojishiTool) return;
  if (endTicks != 0) {
    mDaojishiTool->SetEnabled(true);
    mDaojishiTool->StartRefreshDaoJiShi(engine::DateTime(endTicks), std::move(timeUp));
  }
  mDaojishiTool->gameObject()->SetActive(endTicks != 0);
}

void ZorvLimiteSpecailSaleBth::ClickShowBanner() {
  // Clicks before IniteSpecailSaleBth has supplied a handler are ignored.
  if (!ClickFunc) return;
  engine::Ref<ZorvLimiteSpecailSaleBth> self(this);
  // The handler receives the sale's id and a function to call once the sale is bought; that
  // function hides this button if it still exists.
  ClickFunc(SaleID, [self] {
    if (self) self->DoBuySuccessCallBack();
  });
}

void ZorvLimiteSpecailSaleBth::DoBuySuccessCallBack() {
  gameObject()->SetActive(false);
  // Cleared before it runs, so reporting the purchase twice does not repeat the owner's action.
  if (auto run = std::exchange(BuySuccessCallBack, nullptr)) run();
}

// ---- the nurse shop's gift pack ----------------------------------------------------------------

void ZorvMarketHSSaleItem::DescribeFields(engine::Fields<ZorvMarketHSSaleItem>& fields) {
  fields.Inherit<ItemBase>()
      .Add("labReward1", &ZorvMarketHSSaleItem::labReward1)
      .Add("labReward2", &ZorvMarketHSSaleItem::labReward2)
      .Add("labReward3", &ZorvMarketHSSaleItem::labReward3)
      .Add("labReward4", &ZorvMarketHSSaleItem::labReward4);
}
void ZorvMarketHSSaleItem::Messages(engine::MessageTable& table) {
  // The base class handlers must be added explicitly, or the item would lose the messages it
  // inherits.
  ItemBase::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvMarketHSSaleItem, BuyHuShiGift));
}

void ZorvMarketHSSaleItem::SetReward1Count(const std::string& text) { SetUILabText(labReward1.Get(), text); }
void ZorvMarketHSSaleItem::SetReward2Count(const std::string& text) { SetUILabText(labReward2.Get(), text); }
void ZorvMarketHSSaleItem::SetReward3Count(const std::string& text) { SetUILabText(labReward3.Get(), text); }
void ZorvMarketHSSaleItem::SetReward4Count(const std::string& text) { SetUILabText(labReward4.Get(), text); }

void ZorvMarketHSSaleItem::SetItemInfo(const ZorvHuShiSaleData& row) {
  // The fifth count goes to the overload that takes a text, so this is not a recursive call; the
  // other four fill this class's own labels.
  SetItemInfo(row.Reward5count);
  SetReward1Count(row.Reward1count);
  SetReward2Count(row.Reward2count);
  SetReward3Count(row.Reward3count);
  SetReward4Count(row.Reward4count);
  SetButtonText(Factory()->GetStore()->GetLocalizedPriceString(row.realmoneytype, row.price));
  SaleID = row.SaleID;
  realmoneytype = row.realmoneytype;
  // Kept for the analytics after payment; SucceeBuyHuShiGift does not grant from this list.
  rewards = row.HuShiSaleRewardlist;
}

void ZorvMarketHSSaleItem::BuyHuShiGift() {
  // An item not yet filled from a table row has no product id, so the click does nothing.
  if (realmoneytype.empty()) return;
  engine::Ref<ZorvMarketHSSaleItem> self(this);
  Factory()->GetStore()->Purchase(
      realmoneytype,
      [self](const std::string& message) {
        // The paid pack is already queued for delivery, so it is revealed even when the item has
        // gone; just the analytics and the closing callback are lost.
        if (self) self->SucceeBuyHuShiGift(message);
        else Factory()->GetPaymentDeliveries()->RevealQueued(nullptr);
      },
      [self](const std::string& message) {
        if (self) self->BuyHuShiGiftPayFail(message);
      },
      -1);
}

void ZorvMarketHSSaleItem::SucceeBuyHuShiGift(const std::string& /*message*/) {
  for (const ZorvReward& reward : rewards) {
    const std::string count = std::to_string(reward.rewardCount);
    // Matches the prefix at position 0 only: "NC2" is logged as a chest, while "XNC2" falls to the
    // pill event, which also records the type.
    if (reward.rewardType.rfind("NC", 0) == 0) {
      Analytics::Log(AnalyticsEvent::HuShiChest_Get_Way_BuyHuShiSale, {count});
    } else {
      Analytics::Log(AnalyticsEvent::HuShiPill_Get_Way_Detail, {reward.rewardType, count, "sale"});
    }
  }
  // The payment's delivery queued the pack; the reward page reveals and grants it.
  std::function<void()> closed = callFunc;
  Factory()->GetPaymentDeliveries()->RevealQueued([closed] {
    if (closed) closed();
  });
}

void ZorvMarketHSSaleItem::BuyHuShiGiftPayFail(const std::string& /*message*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}
