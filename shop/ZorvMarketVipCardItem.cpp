/*
 * Sells the VIP card in two halves that meet only through the reward queue. The registered
 * delivery switches the card on and queues its rewards, while the purchase's success callback only
 * shows what was queued and refreshes the buttons. IniteSaleItem must run before a purchase, since
 * it fills the shared state that holds the product, the rewards and the opener's callback. The
 * store callbacks hold that state by shared pointer and the item by a checked reference, so they
 * still work after a window has been destroyed.
 */
#include "shop/ZorvMarketVipCardItem.h"

#include <algorithm>

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/WidgetTween.h"
#include "core/services/RevealQueues.h"
#include "ui/popups/PageIds.h"
#include "shop/ShopRewards.h"

void ZorvMarketVipCardItem::DescribeFields(engine::Fields<ZorvMarketVipCardItem>& fields) {
  fields.Inherit<WindowBase>()
      .Add("GobjBuyBtn", &ZorvMarketVipCardItem::GobjBuyBtn)
      .Add("GobjGotBtn", &ZorvMarketVipCardItem::GobjGotBtn)
      .Add("GobjHidePanel", &ZorvMarketVipCardItem::GobjHidePanel)
      .Add("GobjWindows", &ZorvMarketVipCardItem::GobjWindows)
      .Add("TanTanTan", &ZorvMarketVipCardItem::TanTanTan)
      .Add("GetHightSprite", &ZorvMarketVipCardItem::GetHightSprite)
      .Add("WinPosInShop", &ZorvMarketVipCardItem::WinPosInShop);
}

void ZorvMarketVipCardItem::Messages(engine::MessageTable& table) {
  WindowBase::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvMarketVipCardItem, BuyVipSaleCallBack));
}

// A new state object is made on each call rather than the old one being refilled, so a purchase
// already under way keeps the product, rewards and callback it started with.
void ZorvMarketVipCardItem::IniteSaleItem(const ZorvMarketVipSaleData& data, bool isInHome, std::function<void()> CallBack,
                                          bool isTanTan) {
  state_ = std::make_shared<PurchaseState>();
  state_->product = data.realmoneytype;
  state_->rewards = data.SaleRewardlist;
  state_->BuySuccCallBack = std::move(CallBack);
  IsInHome = isInHome;
  engine::SetActiveIfPresent(GobjHidePanel, isInHome);
  SetItemBuyBtn();
  if (isInHome) ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  if (TanTanTan) TanTanTan->RestartOrSettle(isTanTan);
}

void ZorvMarketVipCardItem::SetItemBuyBtn() {
  const bool held = Factory()->GetZorvUserInfoService()->GetUserHaveVipCard();
  engine::SetActiveIfPresent(GobjGotBtn, held);
  engine::SetActiveIfPresent(GobjBuyBtn, !held);
}

void ZorvMarketVipCardItem::SetButtonText(std::string text) { WindowBase::SetButtonText(std::move(text)); }

// Only a window destroys its object; a banner stays in the market's list.
void ZorvMarketVipCardItem::ClickClose() {
  WindowBase::ClickClose();
  if (IsInHome) engine::Object::Destroy(gameObject());
}

// The growth is cumulative: at height 100, an Add of 20 sets 120 and returns -120, and a second
// call with 20 returns -140. Pass 0 to read the height without changing it.
int ZorvMarketVipCardItem::GetBannerHight(int Add) {
  if (!GetHightSprite) return 0;
  if (Add != 0) GetHightSprite->SetHeight(GetHightSprite->height() + Add);
  return -GetHightSprite->height();
}

// The handler captures nothing and reads the row again when it runs, so it depends on no item or
// earlier reference. A row without a product registers nothing.
void ZorvMarketVipCardItem::RegisterDelivery() {
  const ZorvMarketVipSaleData& row = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetZorvMarketVipSaleData();
  if (row.realmoneytype.empty()) return;
  Factory()->GetPaymentDeliveries()->Register(row.realmoneytype, [](const std::string&) {
    const ZorvMarketVipSaleData& paid = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetZorvMarketVipSaleData();
    Factory()->GetZorvUserInfoService()->SetMonthlyCardFunctionActive(true);
    RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(paid.SaleRewardlist), false);
  });
}

// Registration comes before the purchase so that the product has its delivery handler by the time
// the store reports a payment.
void ZorvMarketVipCardItem::BuyVipSaleCallBack() {
  RegisterDelivery();
  std::shared_ptr<PurchaseState> state = state_;
  engine::Ref<ZorvMarketVipCardItem> self = this;
  Factory()->GetStore()->Purchase(
      state->product,
      [state, self](const std::string&) {
        // Delivered by the road: the card is on and its rewards wait on the reward page's list.
        const std::vector<ZorvReward> waiting = state->rewards;
        // Runs when the reward page closes, or at once when there are no rewards. By then a window
        // has usually been destroyed, so the button refresh is skipped, but the opener's callback
        // still runs because it lives in the shared state.
        auto closed = [state, self] {
          if (self) self->SetItemBuyBtn();
          ShopRewards::RunOnce(state->BuySuccCallBack);
        };
        if (waiting.empty()) {
          closed();
        } else {
          pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(waiting, closed, GetRewardWay::Normal));
        }
        // The window closes as soon as the reward page has been opened, without waiting for it to
        // close.
        if (self && self->IsInHome) self->ClickClose();
      },
      [self](const std::string&) {
        if (self && self->IsInHome) self->ClickClose();
      },
      -1);
}
