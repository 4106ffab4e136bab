#include "events/prize/ZorvEventProcessRewardItem.h"

#include <cstdlib>

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/pages/EventPageRules.h"
#include "ui/UiPages.h"
#include "ui/views/GoodsModels.h"
#include "ui/views/ModelViewWidgets.h"

namespace {

engine::Color Rgba(int r, int g, int b, int a) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

// kClipLayer: the strip's models draw on the layer its clip camera shows; back in the pool they
// return to the UI layer.
constexpr std::string_view kClipLayer = "weaponclip";

ZorvGameDataService* Data() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }

std::string GoodsIcon(std::string_view code) {
  const GoodsInfo* goods = Data()->GetGoodsInfo(code);
  return goods != nullptr ? goods->icon : std::string();
}

}  // namespace

void ZorvEventProcessRewardItem::DescribeFields(engine::Fields<ZorvEventProcessRewardItem>& fields) {
  using C = ZorvEventProcessRewardItem;
  fields.Inherit<ItemBar>()
      .Add("SprRewardICON", &C::SprRewardICON)
      .Add("SprProcessGotit", &C::SprProcessGotit)
      .Add("SprIndexBG", &C::SprIndexBG)
      .Add("LabProcessIndex", &C::LabProcessIndex)
      .Add("LabRewardCount", &C::LabRewardCount)
      .Add("AtlHairICON", &C::AtlHairICON);
}

engine::Color ZorvEventProcessRewardItem::TargetColour(bool isComplete, bool IsYestoday) {
  if (isComplete) return Rgba(255, 227, 0, 255);
  return IsYestoday ? Rgba(255, 157, 166, 255) : Rgba(157, 234, 233, 255);
}

engine::Color ZorvEventProcessRewardItem::IndexColour(bool isCurrent) {
  return isCurrent ? engine::Color(1.0f, 0.49803922f, 0.0f, 1.0f) : engine::Color(0.06666667f, 0.05882353f, 0.09411765f, 0.39215687f);
}

engine::Color ZorvEventProcessRewardItem::ItemBgColour(bool isComplete, bool IsYestoday) {
  if (isComplete) return IsYestoday ? Rgba(255, 0, 32, 152) : Rgba(23, 21, 83, 152);
  return IsYestoday ? Rgba(234, 110, 125, 76) : Rgba(110, 157, 234, 76);
}

void ZorvEventProcessRewardItem::SetTagetCount(int value, bool isComplete, bool IsYestoday) {
  const std::string text = isComplete ? Data()->GetLanguage("COMPLETE") : std::to_string(value);
  SetMainIntro(text, TargetColour(isComplete, IsYestoday));
  if (isComplete) SetFront(LabMainIntro.Get());
  if (SprProcessGotit) SprProcessGotit->gameObject()->SetActive(isComplete);
}

void ZorvEventProcessRewardItem::SetProcessIndexText(int value) { SetUILabelText(LabProcessIndex.Get(), std::to_string(value)); }

void ZorvEventProcessRewardItem::SetLabRewardCountText(int count) { SetUILabelText(LabRewardCount.Get(), "x" + std::to_string(count)); }

void ZorvEventProcessRewardItem::SetFront(engine::Label* label) {
  if (label != nullptr) ZorvLocalizationUIShow::SetFrontName(label);
}

void ZorvEventProcessRewardItem::SetRewardIndexBG(bool isCurrent) { SetSpriteColor(SprIndexBG.Get(), IndexColour(isCurrent)); }

void ZorvEventProcessRewardItem::SetRewardItemBg(bool isComplete, bool IsYestoday) {
  SetItemBg("Player_white_point", ItemBgColour(isComplete, IsYestoday));
}

void ZorvEventProcessRewardItem::PlaceModel(const std::string& name, engine::Vector3 position, engine::Vector3 angles,
                                            engine::Vector3 scale) {
  if (!SprRewardICON) return;
  engine::Transform* holder = SprRewardICON->transform();
  engine::GameObject* made = ObjectPool::DefaultObjectPool()->GetObjectFromPool(name, holder);
  if (made == nullptr) return;  // a reward without its model shows its count only
  made->transform()->SetParent(holder, false);
  made->transform()->SetLocalPosition(position);
  made->transform()->SetLocalEulerAngles(angles);
  made->transform()->SetLocalScale(scale);
  model_view::SetLayerRecursively(made, engine::LayerMask::NameToLayer(kClipLayer));
  made->SetActive(true);
}

void ZorvEventProcessRewardItem::SetProcessSprRewardICON(const std::string& code, std::string_view headAtlas,
                                                        std::string_view goodsAtlas) {
  if (!SprRewardICON) return;
  const char first = code.empty() ? '\0' : code[0];
  const bool model = first == 'W' || first == 'w' || first == 'e' || first == 'b';
  SprRewardICON->SetEnabled(!model);
  CleanObj();
  const auto icon = [this](std::string_view atlas, const std::string& sprite) {
    UiPages::EnsureAtlas(atlas);
    SprRewardICON->SetAtlasName(std::string(atlas));
    SprRewardICON->SetSpriteName(sprite);
  };
  ZorvGameDataService* data = Data();
  if (first == 'W' || first == 'w') {
    const std::string number = code.substr(1);
    const auto& table = data->GetWeaponLocate();
    const auto row = table.find(std::atoi(number.c_str()));
    if (row != table.end()) {
      const WeaponLocate& at = row->second;
      PlaceModel("Weapon/W" + number, {at.IconPocation.x, at.IconPocation.y, 0}, at.IconAngles, at.IconScale);
    } else {
      PlaceModel("Weapon/W" + number, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    }
  } else if (first == 'e') {
    const auto& table = data->GetEquipmentLocate();
    const auto row = table.find(code);
    if (row != table.end()) {
      PlaceModel("InGameCharacters/c00_" + code + "_UI", row->second.IconPocation, row->second.IconAngles, row->second.IconScale);
    } else {
      PlaceModel("InGameCharacters/c00_" + code + "_UI", {0, 0, 0}, {0, 0, 0}, {0.65f, 0.65f, 0.65f});
    }
  } else if (first == 'b') {
    // Its lid hidden and its idle clip playing, as a closed chest shows elsewhere.
    if (engine::GameObject* chest = goods_models::Chest(SprRewardICON->transform(), code, 11.0f, "event milestone")) {
      model_view::SetLayerRecursively(chest, engine::LayerMask::NameToLayer(kClipLayer));
    }
  } else if (first == 'q' || first == 't' || code == "yurenbi") {
    icon(goodsAtlas, GoodsIcon(code));
  } else if (first == 'a') {
    icon(headAtlas, GoodsIcon(code));
  } else if (first == 'h' || first == 'H') {
    HairService* hairs = ZorvServiceFactory::SharedZorvServiceFactory()->GetHairService();
    const Hair* hair = hairs != nullptr ? hairs->GetHair(code) : nullptr;
    icon(AtlHairICON, hair != nullptr ? hair->hairIcon : std::string());
  }
}

void ZorvEventProcessRewardItem::CleanObj() {
  if (!SprRewardICON) return;
  engine::Transform* holder = SprRewardICON->transform();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  while (holder->childCount() > 0) {
    engine::Transform* held = holder->GetChild(holder->childCount() - 1);
    ReturnLayer(held->gameObject());
    held->SetParent(nullptr, false);
    pool->returnObjectToPool(held->gameObject());
  }
}

void ZorvEventProcessRewardItem::ReturnLayer(engine::GameObject* object) {
  if (object == nullptr) return;
  const std::string& name = object->name();
  if (name.empty() || (name[0] != 'W' && name[0] != 'I' && name[0] != 'b')) return;
  model_view::SetLayerRecursively(object, engine::LayerMask::NameToLayer("UI"));
}

std::string ZorvEventProcessRewardItem::GetAddItemName(std::string_view code) { return eventpages::AddItemKey(code); }
