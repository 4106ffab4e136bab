/*
 * Confirms one purchase, either through the store or through an action the caller supplies. The
 * caller sets the callbacks and CanPay, shows the window, and BuyItem then takes one of the two
 * paths. Store answers come back to SuccessCallBack or FailCallBack, which pass them on to the
 * caller's callbacks. Closing only hides the window object, so the component and its settings can
 * be used again.
 */
#include "shop/ZorvTempConfirmBuyWindows.h"

#include <utility>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Store.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"

void ZorvTempConfirmBuyWindows::DescribeFields(engine::Fields<ZorvTempConfirmBuyWindows>& fields) {
  fields.Add("SprtNeedBuyItemICON", &ZorvTempConfirmBuyWindows::SprtNeedBuyItemICON)
      .Add("SprBuyType", &ZorvTempConfirmBuyWindows::SprBuyType)
      .Add("LabNeedBuyPrice", &ZorvTempConfirmBuyWindows::LabNeedBuyPrice)
      .Add("LabDecrib", &ZorvTempConfirmBuyWindows::LabDecrib)
      .Add("LabFreeGetit", &ZorvTempConfirmBuyWindows::LabFreeGetit)
      .Add("GobjBuyWindows", &ZorvTempConfirmBuyWindows::GobjBuyWindows)
      .Add("GobjBuyBth", &ZorvTempConfirmBuyWindows::GobjBuyBth)
      .Add("GobjWatchBuyBth", &ZorvTempConfirmBuyWindows::GobjWatchBuyBth)
      .Add("GobjADicon", &ZorvTempConfirmBuyWindows::GobjADicon);
}

void ZorvTempConfirmBuyWindows::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvTempConfirmBuyWindows, BuyItem));
  table.Add(ZORV_MESSAGE(ZorvTempConfirmBuyWindows, NoPayBuy));
  table.Add(ZORV_MESSAGE(ZorvTempConfirmBuyWindows, CloseTempConfirmBuyWindows));
}

// Each showing hides the advert icon and places the free label again, so a caller that wants the
// icon has to turn it on after this call.
void ZorvTempConfirmBuyWindows::ShowTempBuyWindows() {
  SetNoADICON();
  engine::SetActiveIfPresent(GobjBuyWindows, true);
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  for (std::string_view sound : {"SFX_Window_Inform", "SFX_Buy_Succeed", "SFX_Daily_Reward"}) audio->PlaytAudioInterrupted(sound, 1.0f);
}

void ZorvTempConfirmBuyWindows::SetNoADICON() {
  engine::SetActiveIfPresent(GobjADicon, false);
  if (!LabFreeGetit) return;
  engine::Transform* label = LabFreeGetit->transform();
  // Only x and y are set; the depth is kept from the label's present position. In Chinese a label
  // at depth -1 goes to (0, -4, -1), in other languages to (0, -8, -1).
  const engine::Vector3 at{0, FreeLabelHeight(ZorvLocalizationUIShow::_sysLanguage()), label->localPosition().z};
  label->SetLocalPosition(at);
  // The localization component keeps a position of its own, so it is given the same one and the
  // two agree.
  if (auto* layout = LabFreeGetit->GetComponent<ZorvLocalizationUIShow>()) layout->ChineseCorrentPos = at;
}

void ZorvTempConfirmBuyWindows::SetSprtNeedBuyItemICON(std::string name) {
  if (SprtNeedBuyItemICON) SprtNeedBuyItemICON->SetSpriteName(std::move(name));
}
void ZorvTempConfirmBuyWindows::SetBuyBthZhuangTai(bool show) { engine::SetActiveIfPresent(GobjBuyBth, show); }
void ZorvTempConfirmBuyWindows::SetWatchBuyBthZhuangTai(bool show) { engine::SetActiveIfPresent(GobjWatchBuyBth, show); }
void ZorvTempConfirmBuyWindows::SetLabDecrib(std::string text) {
  if (LabDecrib) LabDecrib->SetText(std::move(text));
}
void ZorvTempConfirmBuyWindows::SetLabNeedBuyPrice(std::string text) {
  if (LabNeedBuyPrice) LabNeedBuyPrice->SetText(std::move(text));
}
void ZorvTempConfirmBuyWindows::SetSprNeedBuyType(std::string name) {
  if (SprBuyType) SprBuyType->SetSpriteName(std::move(name));
}

// Replaces the whole setting at once, including callbacks left from an earlier item. CanPay
// chooses the path in BuyItem: true goes to the store, false runs fucBack.
void ZorvTempConfirmBuyWindows::SetNoPayFucCallBack(std::string purchasableId, std::function<void()> fucBack,
                                                     PayCallback success, PayCallback fail, bool _CanPay) {
  ItemPurchaseID = std::move(purchasableId);
  _NoPayFunc = std::move(fucBack);
  _PaySuccess = std::move(success);
  _PayFail = std::move(fail);
  CanPay = _CanPay;
}

void ZorvTempConfirmBuyWindows::SetBuyFunction(std::string purchasableId, PayCallback success, PayCallback fail) {
  ItemPurchaseID = std::move(purchasableId);
  _PaySuccess = std::move(success);
  _PayFail = std::move(fail);
  // Asks with the member, since purchasableId has already been moved from.
  SetLabNeedBuyPrice(Factory()->GetStore()->GetLocalizedPriceString(ItemPurchaseID, "0"));
}

// IsRmbBuy records which path was taken last: true for the store, false for the caller's action.
void ZorvTempConfirmBuyWindows::BuyItem() {
  if (!CanPay) {
    NoPayBuy();
    return;
  }
  IsRmbBuy = true;
  // The store may answer after this window has been destroyed; the Ref then tests false and the
  // answer is dropped.
  engine::Ref<ZorvTempConfirmBuyWindows> self(this);
  Factory()->GetStore()->Purchase(
      ItemPurchaseID, [self](const std::string& id) { if (self) self->SuccessCallBack(id); },
      [self](const std::string& id) { if (self) self->FailCallBack(id); }, -1);
}

void ZorvTempConfirmBuyWindows::NoPayBuy() {
  IsRmbBuy = false;
  // Unlike the pay callbacks, the action is not taken out before it runs, so repeated clicks run
  // it again until a close clears it. The window stays open unless the action closes it.
  if (_NoPayFunc) _NoPayFunc();
}

void ZorvTempConfirmBuyWindows::SuccessCallBack(const std::string& itemid) {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SETTING_UI_HIDE);
  // Taking the callback out before running it means a repeated answer finds nothing to call, and a
  // new callback set from inside it is not wiped. The close follows, so a window shown again from
  // inside the callback ends up hidden.
  if (auto success = std::exchange(_PaySuccess, nullptr)) success(itemid);
  CloseTempConfirmBuyWindows();
}

// Uses up only the failure callback. The window and the success callback stay, so the player can
// try again and a later success is still reported, while a second failure is silent unless a new
// callback was set.
void ZorvTempConfirmBuyWindows::FailCallBack(const std::string& itemid) {
  if (auto fail = std::exchange(_PayFail, nullptr)) fail(itemid);
}

// Drops the caller's action but keeps both pay callbacks, so a purchase still under way when the
// player closes the window can report its result.
void ZorvTempConfirmBuyWindows::CloseTempConfirmBuyWindows() {
  _NoPayFunc = nullptr;
  JustCloseTempConfirmBuyWindows();
}

// Hides the window and keeps the caller's action, so it can be shown again without a new setting.
void ZorvTempConfirmBuyWindows::JustCloseTempConfirmBuyWindows() { engine::SetActiveIfPresent(GobjBuyWindows, false); }
