/*
 * ShowGetCoin fills the panel from a currency code and an amount, plays two sounds and shows the
 * first child; NextClicle answers the confirm button and hides it. Awake must have run first, as
 * it finds the icon and labels by child index.
 */
#include "ui/popups/GetCoinPanel.h"

#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvRewardService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/controls/WidgetSetters.h"

namespace {
engine::GameObject* ChildObject(engine::GameObject* parent, int index) {
  // With five children, index 4 is the last one found and index 5 gives null.
  if (parent == nullptr || parent->transform()->childCount() <= index) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}

template <class T>
T* ChildComponent(engine::GameObject* parent, int index) {
  engine::GameObject* child = ChildObject(parent, index);
  return child != nullptr ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void GetCoinPanel::Messages(engine::MessageTable& table) {
  // Keeps the base view's entries in the table beside the button's.
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(GetCoinPanel, NextClicle));
}

void GetCoinPanel::Awake() {
  ImplViewBase::Awake();
  engine::GameObject* first = ChildObject(gameObject(), 0);
  icon = ChildComponent<engine::AtlasSprite>(first, 3);
  count = ChildComponent<engine::Label>(first, 5);
  des = ChildComponent<engine::Label>(first, 6);
}

void GetCoinPanel::ShowGetCoin(std::string_view currencyType, int currencyCount, GetCoinCallBack callback) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const GoodsInfo* goods = factory->GetZorvRewardService()->GetGoodsInfo(currencyType);
  // An unknown currency leaves the icon as it was; the amount and text are still updated.
  if (goods != nullptr) WidgetSetters::SpriteName(icon.Get(), goods->icon);
  const std::string amount = std::to_string(currencyCount);
  WidgetSetters::LabelText(count.Get(), amount);
  std::string text;
  if (currencyType == RewardCode::COINS) {
    ZorvGameDataService* data = factory->GetZorvGameDataService();
    text = data->GetLanguage("ZorvCommonPopup_MorePower_Confirm_windows_Tips0") + "[77DDFFFF]{0}[-]" +
           data->GetLanguage("ZorvCommonPopup_MorePower_Confirm_windows_Tips1");
  } else {
    text = "YOU HAVE GOT [77DDFFFF]{0}[-] DIAMODS";
  }
  // Both branches put {0} in the text, so find succeeds; without it replace would throw. The 3 is
  // the length of {0}: an amount of 30 gives "[77DDFFFF]30[-]".
  text.replace(text.find("{0}"), 3, amount);
  WidgetSetters::LabelText(des.Get(), text);
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  audio->PlaytAudioInterrupted("SFX_F_GetChest", 1.0f);
  getCoinCallBack = std::move(callback);
  if (engine::GameObject* first = ChildObject(gameObject(), 0)) first->SetActive(true);
}

void GetCoinPanel::NextClicle() {
  // The callback runs while the panel is still up, and the refresh is posted last, so its
  // observers see what the callback changed.
  if (getCoinCallBack) getCoinCallBack();
  if (engine::GameObject* first = ChildObject(gameObject(), 0)) first->SetActive(false);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
}

