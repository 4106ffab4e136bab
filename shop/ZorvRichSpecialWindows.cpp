#include "shop/ZorvRichSpecialWindows.h"

#include <utility>

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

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

void ZorvRichSpecialWindows::SetReward(bool shown, engine::AtlasSprite* sprite, engine::Label* label,
                                       const std::optional<Reward>& reward) {
  if (reward) {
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

void ZorvRichSpecialWindows::SetBuyFunction(const std::string& productId, PayCallback success, PayCallback failure) {
  ItemPurchaseID = productId;
  _PaySuccess = std::move(success);
  _PayFail = std::move(failure);
  Store& billing = Store::Shared();
  const std::string price = billing.GetLocalizedPriceString(productId, "0");
  SetButtonText(price);
  SetLabYuanJia(billing.GetLocalizedYuanjiaPriceString(billing.GetPurchaseStringByRealmoneytype(productId), price, kYuanjiaDiscount));
}

void ZorvRichSpecialWindows::SetNoPayFucCallBack(const std::string& price, std::function<void()> action) {
  SetButtonText(price);
  SetButtonFunc(std::move(action));
  SetActive(GobjYuanJia, false);
}

void ZorvRichSpecialWindows::ShowWindows(bool inHome) {
  if (!inHome) {
    ZorvAudioService* audio = ZorvAudioService::getAudioService();
    audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
    audio->PlaytAudioInterrupted("SFX_Buy_Succeed", 1.0f);
    NeedCloseWindows = true;
  }
  SetActive(GobjHidePanel, !inHome);
  gameObject()->SetActive(true);
  RefreshBuyButtonZhuangTai(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetUserIconIsOwn(kRichIcon));
}

void ZorvRichSpecialWindows::RefreshBuyButtonZhuangTai(bool bought) {
  SetActive(GobjButton, !bought);
  SetActive(GobjGotButton, bought);
}

void ZorvRichSpecialWindows::BuyItem() {
  engine::Ref<ZorvRichSpecialWindows> self(this);
  Store::Shared().Purchase(
      ItemPurchaseID, [self](const std::string& id) { if (self) self->SuccessCallBack(id); },
      [self](const std::string& id) { if (self) self->FailCallBack(id); }, -1);
}

void ZorvRichSpecialWindows::SuccessCallBack(const std::string& id) {
  if (auto success = std::exchange(_PaySuccess, nullptr)) success(id);
  RefreshBuyButtonZhuangTai(true);
  if (NeedCloseWindows) RealCloseTempConfirmBuyWindows();
}

void ZorvRichSpecialWindows::FailCallBack(const std::string& id) {
  if (auto failure = std::exchange(_PayFail, nullptr)) failure(id);
}

void ZorvRichSpecialWindows::CloseTempConfirmBuyWindows() {
  if (auto back = std::exchange(ReturnBtnFun, nullptr)) back();
  RealCloseTempConfirmBuyWindows();
}

void ZorvRichSpecialWindows::CloseTempConfirmBuyWindowsInHome(bool /*backHome*/) { RealCloseTempConfirmBuyWindows(); }

void ZorvRichSpecialWindows::RealCloseTempConfirmBuyWindows() {
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}
