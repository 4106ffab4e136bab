/*
 * Fills a reward cell and relays the clicks of the reveal page's buttons. Init is the cell's way
 * in: it keeps the reward, shows it as a pooled model or as an atlas icon, then sets the type
 * badge and the count. For a model, the code's leading letters choose the pool name, and the same
 * letters choose how the object is placed under the cell's point. The relay posts two of its
 * clicks as notifications and hands the third straight to the page.
 */
#include "rewards/reveal/RevealWidgets.h"

#include <cstdio>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvRewardService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "rewards/reveal/RevealNeighbours.h"
#include "rewards/reveal/RevealPagePaths.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "ui/controls/WidgetSetters.h"

namespace {

// `lower` must be a lowercase letter, since its capital is worked out by offset: 'w' also accepts
// 'W'. An empty code matches no letter.
bool RevealWidgetsIs(std::string_view code, char lower) {
  return !code.empty() && (code.front() == lower || code.front() == static_cast<char>(lower - 'a' + 'A'));
}

}  // namespace

// ---- UiRewardItem ----

void UiRewardItem::DescribeFields(engine::Fields<UiRewardItem>& fields) {
  fields.Add("GobjModelPoint", &UiRewardItem::GobjModelPoint)
      .Add("ItemType", &UiRewardItem::ItemType)
      .Add("ItemTypeBg", &UiRewardItem::ItemTypeBg)
      .Add("SprIcon", &UiRewardItem::SprIcon)
      .Add("HairIcon", &UiRewardItem::HairIcon)
      .Add("LabRewardCount", &UiRewardItem::LabRewardCount)
      .Add("m_ModelLayer", &UiRewardItem::m_ModelLayer);
}

void UiRewardItem::Init(const ZorvReward& shown, bool IsModel, bool NeedShowCountLab, std::shared_ptr<const engine::Atlas> atlas) {
  reward = shown;
  if (IsModel) {
    SetRewardModel(shown);
  } else {
    // Hair has a sprite of its own; a cell without HairIcon shows the hair in SprIcon like other
    // rewards.
    const bool hair = HairIcon && RevealWidgetsIs(shown.rewardType, 'h');
    SetRewardIcon(hair ? HairIcon.Get() : SprIcon.Get(), shown, std::move(atlas));
  }
  SetSprItemTpye(shown.rewardType);
  SetLabRewardCount(std::to_string(shown.rewardCount), NeedShowCountLab);
}

void UiRewardItem::SetRewardModel(const ZorvReward& shown) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // The earlier model goes back to the pool before the next is taken, so a refilled cell holds one
  // model at most. When the pool yields nothing, the method ends before placing and layering.
  if (model) pool->returnObjectToPool(model.Get());
  model = pool->GetObjectFromPool(GetRewardModelName(shown));
  if (!model) return;
  SetRewardModelPOS(shown);
  RevealPagePaths::SetLayerRecursively(model.Get(), m_ModelLayer);
}

void UiRewardItem::SetRewardIcon(engine::AtlasSprite* sprite, const ZorvReward& shown, std::shared_ptr<const engine::Atlas> atlas) {
  if (sprite == nullptr) return;
  const GoodsInfo* goods = RevealPagePaths::Rewards()->GetGoodsInfo(shown.rewardType);
  // The atlas goes in before the name, because a sprite name only has meaning within its atlas. A
  // null atlas keeps the one the sprite has.
  if (atlas) sprite->SetAtlas(std::move(atlas));
  if (goods != nullptr && !goods->icon.empty()) {
    sprite->SetSpriteName(goods->icon);
    sprite->gameObject()->SetActive(true);
  }
}

std::string UiRewardItem::TypeBadge(std::string_view code) {
  if (RevealWidgetsIs(code, 'w')) return "a1-wuqi";
  if (RevealWidgetsIs(code, 'h')) return "a1-maozi";
  if (RevealWidgetsIs(code, 'e') && !code.empty()) {
    // For equipment the last character of the code tells the body part: "e0012" ends in '2' and
    // gets "a1-kuzi". Other endings give no badge.
    switch (code.back()) {
      case '0': return "a1-yifu";
      case '1': return "a1-shou";
      case '2': return "a1-kuzi";
      case '3': return "a1-xiezi";
      default: break;
    }
  }
  return {};
}

void UiRewardItem::SetSprItemTpye(std::string_view code) {
  const std::string badge = TypeBadge(code);
  for (engine::AtlasSprite* sprite : {ItemType.Get(), ItemTypeBg.Get()}) {
    if (sprite == nullptr) continue;
    sprite->SetSpriteName(badge);
    sprite->gameObject()->SetActive(!badge.empty());
  }
}

void UiRewardItem::SetLabRewardCount(std::string text, bool active) {
  WidgetSetters::LabelText(LabRewardCount.Get(), std::move(text));
  if (LabRewardCount) LabRewardCount->gameObject()->SetActive(active);
}

std::string UiRewardItem::GetRewardModelName(const ZorvReward& shown) {
  const std::string& c = shown.rewardType;
  if (RevealWidgetsIs(c, 'e')) {
    char character[16];
    // The character id is padded to two digits: id 3 with code "e012" gives
    // "InGameCharacters/c03_e012_UI".
    std::snprintf(character, sizeof character, "%02d", RevealNeighbours::Shared().GetDefaultCharacterID());
    return "InGameCharacters/c" + std::string(character) + "_" + c + "_UI";
  }
  if (RevealWidgetsIs(c, 'w')) {
    std::string name = c;
    // Model names use a capital W while codes come in both cases, so "w016" and "W016" both end as
    // "Weapon/W016".
    for (char& ch : name) {
      if (ch == 'w') ch = 'W';
    }
    return "Weapon/" + name;
  }
  // These prefixes are matched in exact case, unlike the single letters above. A code that fits
  // none takes its goods row's model, or itself as the pool name when it has no row.
  if (c.starts_with("YR")) return "InGameChest_YurenChest";
  if (c.starts_with("GhostChest")) return "BigEvent/HalloweenPre/HalloweenChest";
  if (c.starts_with("NC")) return "BigEvent/NurseShopPre/HUSHI_CHEST";
  const GoodsInfo* goods = RevealPagePaths::Rewards()->GetGoodsInfo(c);
  return goods != nullptr ? goods->model : c;
}

void UiRewardItem::SetRewardModelPOS(const ZorvReward& shown) {
  engine::GameObject* held = model.Get();
  if (held == nullptr) return;
  engine::Transform* at = held->transform();
  engine::GameObject* point = GobjModelPoint.Get();
  // Parenting comes first because the position, angles and scale set below are local to the point.
  if (point != nullptr) at->SetParent(point->transform(), false);
  const std::string& c = shown.rewardType;
  auto place = [at](engine::Vector3 position, engine::Vector3 angles, engine::Vector3 scale) {
    at->SetLocalPosition(position);
    at->SetLocalEulerAngles(angles);
    at->SetLocalScale(scale);
  };
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  if (RevealWidgetsIs(c, 'e')) {
    // The point is scaled as well, and this multiplies with the model's own scale: the fallback of
    // 300 below shows as 360 in the cell's units.
    if (point != nullptr) point->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    const auto& table = data->GetEquipmentLocate();
    const auto row = table.find(c);
    if (row != table.end()) {
      place(row->second.IconPocation, row->second.IconAngles, row->second.IconScale);
    } else {
      place({0, 0, -30}, {-73, -180, 33}, {300, 300, 300});
    }
  } else if (RevealWidgetsIs(c, 'w')) {
    if (point != nullptr) point->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(std::atoi(c.c_str() + 1));
    const auto& table = data->GetWeaponLocate();
    // The placement table is keyed by the weapon's locUniqueId, not by the number in the code, so
    // "W016" must first find weapon 16. A missing weapon and a missing row both end in the fixed
    // placement.
    const auto row = weapon != nullptr ? table.find(weapon->locUniqueId) : table.end();
    if (row != table.end()) {
      place(row->second.IconPocation, row->second.IconAngles, row->second.IconScale);
    } else {
      place({-9, -17, 0}, {-67, 90, 90}, {80, 80, 80});
    }
  } else if (c.starts_with("BlindBox")) {
    place({}, {}, {0.2f, 0.2f, 0.2f});
  }
}

// ---- ChestUIJump ----

void ChestUIJump::DescribeFields(engine::Fields<ChestUIJump>& fields) {
  fields.Add("resultInfocontroller", &ChestUIJump::resultInfocontroller);
}

void ChestUIJump::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ChestUIJump, OpenTreasureChest));
  // RevealPagePaths::kOpenUnlockClick spells the third method's name as a string, so the two must
  // change together.
  table.Add(ZORV_MESSAGE(ChestUIJump, ContinueOpenTreasureChest));
  table.Add(ZORV_MESSAGE(ChestUIJump, OpenUnlock));
}

void ChestUIJump::Start() {
  const ResolutionType screen = Factory()->GetGateway()->GetResolutionType();
  engine::GameObject* info = resultInfocontroller.Get();
  if (info != nullptr && (screen == ResolutionType::iPX || screen == ResolutionType::Samsun)) {
    engine::Vector3 at = info->transform()->localPosition();
    // Only the height changes on these two screen types; x and z stay as the template set them.
    at.y = 98.0f;
    info->transform()->SetLocalPosition(at);
  }
}

void ChestUIJump::OpenTreasureChest() { NotificationCenter::Post(this, ZorVNotificationConstant::OPEN_TREASURE_CHEST); }

void ChestUIJump::ContinueOpenTreasureChest() {
  NotificationCenter::Post(this, ZorVNotificationConstant::CONTINUE_OPEN_TREASURE_CHEST);
}

void ChestUIJump::OpenUnlock() {
  if (chestPlayingUIManager* page = chestPlayingUIManager::chestPlayingUIManagerInstance()) page->OpenUnlock();
}
