/*
 * Fills and updates the entries of a sale list whose parts are found by child position, not by
 * name. setItem draws an entry's icon or model and its price; collectGiftDelegate later marks it
 * purchased, and from then on Update keeps its buy button disabled. Child and On pass null along,
 * so a template with fewer children loses that part of the display and nothing else. Reordering a
 * template's children changes which objects this code touches.
 */
#include "shop/LegacySaleWidgets.h"

#include <cstdio>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "core/services/ZorvUserInfoService.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// Accepts a null parent and an index out of range, so calls can be nested without a test at each
// level: if one step is missing, the whole chain gives null.
engine::Transform* Child(engine::Transform* parent, int i) {
  return parent != nullptr && i >= 0 && i < parent->childCount() ? parent->GetChild(i) : nullptr;
}
template <class T>
T* On(engine::Transform* object) {
  return object != nullptr ? object->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void SaleBtnShow::Awake() { gameObject()->SetActive(false); }

void SaleUIContainer::DescribeFields(engine::Fields<SaleUIContainer>& fields) {
  fields.Add("soundBMG", &SaleUIContainer::soundBMG)
      .Add("IsStart", &SaleUIContainer::IsStart)
      .Add("HomeUIManager", &SaleUIContainer::HomeUIManager);
}
void SaleUIContainer::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(SaleUIContainer, SaleToHome)); }

void SaleUIContainer::Awake() {
  // The path is second child, then its first child; the time label is child 0 there and the day
  // label child 2.
  engine::Transform* labels = Child(Child(transform(), 1), 0);
  timeLabel = Child(labels, 0);
  dayLabel = Child(labels, 2);
}

void SaleUIContainer::Update() {
  totoalSeconds += engine::Time::deltaTime();
  if (totoalSeconds >= 0.3f) totoalSeconds = 0;
}

void SaleUIContainer::SaleToHome() {
  engine::Object::Destroy(gameObject());
  if (!soundBMG.empty()) ZorvAudioService::getAudioService()->StopAudio(soundBMG);
}

void saleitem::DescribeFields(engine::Fields<saleitem>& fields) {
  fields.Add("itemName", &saleitem::itemName)
      .Add("itemNum", &saleitem::itemNum)
      .Add("scaleContainer", &saleitem::scaleContainer)
      .Add("goodsAtlas", &saleitem::goodsAtlas);
}
void saleitem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(saleitem, collectGiftDelegate)); }

// Diamond and Coin show a sprite, Part shows a model, and the other kinds leave the icon as it is.
// The price is written for any kind.
void saleitem::setItem(Goods kind, const std::string& name, int count, float price, int payType) {
  type = kind;
  itemName = name;
  itemNum = count;
  engine::Transform* iconHolder = Child(transform(), 0);
  auto* icon = On<engine::AtlasSprite>(iconHolder);
  if (kind == Goods::Diamond || kind == Goods::Coin) {
    if (icon != nullptr) {
      if (!goodsAtlas.empty()) icon->SetAtlasName(goodsAtlas);
      // Needed when an entry last showed a part, since that branch turns the sprite off.
      icon->SetEnabled(true);
      std::string sprite;
      // The name decides the sprite, not the kind: "000" is coins even for Diamond. Another name,
      // such as "002", is looked up as "q002", and if that is unknown the sprite name is set to
      // empty.
      if (name == "000") sprite = "coins";
      else if (name == "001") sprite = "gems";
      else if (const GoodsInfo* goods = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetGoodsInfo("q" + name)) sprite = goods->icon;
      icon->SetSpriteName(sprite);
    }
  } else if (kind == Goods::Part) {
    if (icon != nullptr) icon->SetEnabled(false);
    // The name "10_0" asks the pool for "InGameCharacters/c00_e10_0_UI", and its layout is then
    // looked up under "e10_0". Without a layout entry the model keeps the transform it came with.
    engine::GameObject* model = ObjectPool::DefaultObjectPool()->GetObjectFromPool("InGameCharacters/c00_e" + name + "_UI", iconHolder, nullptr);
    if (model != nullptr) {
      model->transform()->SetParent(iconHolder, false);
      const auto& layout = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetEquipmentLocate();
      if (auto found = layout.find("e" + name); found != layout.end()) {
        model->transform()->SetLocalPosition(found->second.IconPocation);
        model->transform()->SetLocalEulerAngles(found->second.IconAngles);
        model->transform()->SetLocalScale(found->second.IconScale);
      }
    }
  }
  // Other pay types leave the label's text alone. The %g format drops trailing zeros, so 4.50 is
  // written as "4.5"; it keeps six significant digits.
  if (payType == 0 || payType == 1) {
    if (auto* label = On<engine::Label>(Child(Child(Child(transform(), 1), 0), 0))) {
      char text[32];
      std::snprintf(text, sizeof text, "%g", price);
      label->SetText(text);
    }
  }
}

void saleitem::PaySuccess(const std::string&) {
  // The older list grants nothing on its own; only its sound plays.
  if (saleItemDb) ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
}

void saleitem::PayFail(const std::string&) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

void saleitem::BuyCallBack(int) { NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET); }

void saleitem::collectGiftDelegate() {
  // Posted before the purchased test, so a repeated claim still refreshes the home page while the
  // steps below run once per entry.
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
  if (ispurchased) return;
  // The key is the prefix plus the gift code, for example "PURCHASEDTIMESw003"; without a sale
  // record it is the prefix alone.
  Quillon::PlayerPrefs::SetInt(std::string(PURCHASEDTIMES) + (saleItemDb ? saleItemDb->giftitem : std::string()), 0, true);
  ispurchased = true;
  engine::Transform* buttons = Child(transform(), 1);
  // The first button is the one that carries the price label, so the price disappears with it and
  // the second child takes its place.
  if (engine::Transform* buy = Child(buttons, 0)) buy->gameObject()->SetActive(false);
  if (engine::Transform* got = Child(buttons, 1)) got->gameObject()->SetActive(true);
}

// Repeats on every update once the entry is purchased, so the buy button is turned off again if
// something else enables it. An entry without a scaleContainer is skipped.
void saleitem::Update() {
  if (!scaleContainer || !ispurchased) return;
  if (auto* button = On<MyButton>(Child(Child(transform(), 1), 0))) button->SetEnabled(false);
}

bool saleitem::isLogin() {
  const engine::JsonParseResult record = engine::ParseJsonObject(Factory()->GetZorvUserInfoService()->GetZorvUserInfoForRequest());
  // The parse result is tested first, so a record that cannot be parsed counts as not logged in.
  // Both keys must be present; their values are not looked at.
  return record && record.value.contains("userName") && record.value.contains("passWord");
}
