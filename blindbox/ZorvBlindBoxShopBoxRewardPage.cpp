/*
 * Builds the scrolling list of what the box grades can hold, and fills the reward widget that this
 * list and the exchange page share. The page walks the manager's grades, hands each to a section,
 * and the section splits its rows into weapons and the rest and hands them to reward items.
 * Widgets already under a parent are filled again and only missing ones are instantiated, so
 * reopening the page reuses them. Reward items keep pointers into the manager's rows instead of
 * copies, so those rows have to stay in place while the items are in use. Section positions depend
 * on a running height that must be back at zero before the list is laid out again.
 */
#include "blindbox/ZorvBlindBoxShopBoxRewardPage.h"

#include <cmath>
#include <vector>

#include "blindbox/BlindBoxShopRules.h"
#include "blindbox/ZorvBlindBoxShopManager.h"
#include "core/AudioService.h"
#include "core/ObjectPool.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/WeaponService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "layout/PageClip.h"

namespace {
void BlindBoxShopBoxRewardPageSetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
// Sets the layer on the object itself and, by recursion, on its whole subtree; a null object ends
// the call without effect.
void SetLayerBelow(engine::GameObject* object, int layer) {
  if (object == nullptr) return;
  object->SetLayer(layer);
  for (engine::Transform* child : object->transform()->children()) SetLayerBelow(child->gameObject(), layer);
}
// The empty test has to come first, because code[0] is not a valid character of an empty
// string_view.
bool IsWeaponCode(std::string_view code) { return !code.empty() && (code[0] == 'w' || code[0] == 'W'); }
// Returns null after logging when the template cannot be loaded. The local transform is reset
// after parenting, so the new object sits exactly at its parent's origin whatever offset the
// template carries.
engine::GameObject* Make(std::string_view path, engine::Transform* parent) {
  auto made = engine::Resources::LoadTemplate(path);
  if (!made) {
    engine::Log::Error("BlindBoxShop: the template " + std::string(path) + " cannot be loaded");
    return nullptr;
  }
  engine::GameObject* object = made->Instantiate(parent);
  object->transform()->SetLocalPosition({0, 0, 0});
  object->transform()->SetLocalScale({1, 1, 1});
  object->transform()->SetLocalEulerAngles({0, 0, 0});
  object->SetActive(true);
  return object;
}
// ItemsUnder: `parent` holds at least `count` children made from `path`; the first `count` items.
template <class Item>
std::vector<Item*> ItemsUnder(engine::Transform* parent, std::string_view path, int count) {
  // A null parent gives an empty list, so callers that loop over the result may use the parent
  // inside the loop without testing it again.
  std::vector<Item*> items;
  if (parent == nullptr) return items;
  // The work happens in the condition: each pass adds one child, and a null from Make ends the
  // loop, which would otherwise spin forever on a template that fails to load.
  while (parent->childCount() < count && Make(path, parent) != nullptr) {
  }
  for (int i = 0; i < count && i < parent->childCount(); ++i) {
    // The component is searched for through the child's subtree, and a child without one is left
    // out, so the result can be shorter than `count`.
    if (auto* item = parent->GetChild(i)->gameObject()->GetComponentInChildren<Item>(true)) items.push_back(item);
  }
  return items;
}
}  // namespace

// ---- one reward ----

void zorvBlindBoxShopBoxRewardItem::DescribeFields(engine::Fields<zorvBlindBoxShopBoxRewardItem>& fields) {
  // The string names are independent of the C++ member names, and the compiler does not check
  // them; renaming a member leaves its string as it was.
  fields.Add("GobjIconParent", &zorvBlindBoxShopBoxRewardItem::GobjIconParent)
      .Add("GobjWeaponModelParent", &zorvBlindBoxShopBoxRewardItem::GobjWeaponModelParent)
      .Add("GobjEquipModelParent", &zorvBlindBoxShopBoxRewardItem::GobjEquipModelParent)
      .Add("GobjHairParent", &zorvBlindBoxShopBoxRewardItem::GobjHairParent)
      .Add("GobjWeaponModelPiont", &zorvBlindBoxShopBoxRewardItem::GobjWeaponModelPiont)
      .Add("BuyButton", &zorvBlindBoxShopBoxRewardItem::BuyButton)
      .Add("GotButton", &zorvBlindBoxShopBoxRewardItem::GotButton)
      .Add("GobjGou", &zorvBlindBoxShopBoxRewardItem::GobjGou)
      .Add("GobjEffectLab", &zorvBlindBoxShopBoxRewardItem::GobjEffectLab)
      .Add("GobjLaBa", &zorvBlindBoxShopBoxRewardItem::GobjLaBa)
      .Add("LabRewardCount", &zorvBlindBoxShopBoxRewardItem::LabRewardCount)
      .Add("LabWeaponAtk", &zorvBlindBoxShopBoxRewardItem::LabWeaponAtk)
      .Add("DuiHuanCost", &zorvBlindBoxShopBoxRewardItem::DuiHuanCost)
      .Add("LabWeaponMultiplier", &zorvBlindBoxShopBoxRewardItem::LabWeaponMultiplier)
      .Add("IconAtlas", &zorvBlindBoxShopBoxRewardItem::IconAtlas)
      .Add("goodsAtlas", &zorvBlindBoxShopBoxRewardItem::goodsAtlas)
      .Add("ShopAtlas", &zorvBlindBoxShopBoxRewardItem::ShopAtlas)
      .Add("SprIcon", &zorvBlindBoxShopBoxRewardItem::SprIcon)
      .Add("SprWeaponLevel", &zorvBlindBoxShopBoxRewardItem::SprWeaponLevel)
      .Add("SprHair", &zorvBlindBoxShopBoxRewardItem::SprHair)
      .Add("SprEquipmentType1", &zorvBlindBoxShopBoxRewardItem::SprEquipmentType1)
      .Add("SprEquipmentType2", &zorvBlindBoxShopBoxRewardItem::SprEquipmentType2);
}

void zorvBlindBoxShopBoxRewardItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(zorvBlindBoxShopBoxRewardItem, ClickButton));
  table.Add(ZORV_MESSAGE(zorvBlindBoxShopBoxRewardItem, PlayWeaponAudio));
}

// The tests are case-sensitive and run in order, with "goods" as the fallback. "t5" gives "goods",
// "A12" gives "icon", and "rebirthtool" gives "shop". The result is a key that IntiItem maps to
// one of the configurable atlas names, not an atlas name itself.
std::string_view zorvBlindBoxShopBoxRewardItem::IconAtlasFor(std::string_view code) {
  if (code.starts_with("q") || code.starts_with("t") || code == "yurenbi" || code == "goldticks") return "goods";
  if (code == "rebirthtool" || code == "CardHuanHua") return "shop";
  if (code.starts_with("A") || code.starts_with("a")) return "icon";
  return "goods";
}

// Only the last character decides: an id ending in 2 gives "a1-kuzi". An empty id returns early
// because back() needs at least one character; other endings give an empty name.
std::string_view zorvBlindBoxShopBoxRewardItem::EquipmentTypeSprite(std::string_view partId) {
  if (partId.empty()) return {};
  switch (partId.back()) {
    case '0': return "a1-yifu";
    case '1': return "a1-shou";
    case '2': return "a1-kuzi";
    case '3': return "a1-xiezi";
    default: return {};
  }
}

void zorvBlindBoxShopBoxRewardItem::IntiItem(BoxRewardData& reward, bool IsShowRewardPage) {
  // Keeps the address of the row, which later refreshes, model placement and the exchange all
  // read.
  CurReward = &reward;
  if (IsShowRewardPage) {
    if (GobjWeaponModelParent) GobjWeaponModelParent->SetLayer(kModelLayer);
    if (GobjEquipModelParent) GobjEquipModelParent->SetLayer(kModelLayer);
  }
  BlindBoxShopBoxRewardPageSetText(LabRewardCount, std::to_string(reward.reward.rewardCount));
  // The count is shown from 2 upwards; a single reward carries no number.
  if (LabRewardCount) LabRewardCount->gameObject()->SetActive(reward.reward.rewardCount > 1);
  switch (reward.rewardModelType) {
    case RewardModelType::Weapon:
    // Both kinds share PlaceModel, which tells them apart again through CurReward, so CurReward
    // has to be set before this point.
    case RewardModelType::Equip: PlaceModel(IsShowRewardPage); break;
    case RewardModelType::Hair:
      if (SprHair) SprHair->SetSpriteName(reward.RewardModelName);
      break;
    case RewardModelType::Icon:
      if (SprIcon) {
        const std::string_view atlas = IconAtlasFor(reward.reward.rewardType);
        SprIcon->SetAtlasName(atlas == "shop" ? ShopAtlas : atlas == "icon" ? IconAtlas : goodsAtlas);
        SprIcon->SetSpriteName(reward.RewardModelName);
      }
      break;
  }
  // The four parents are switched together from the same type, so a reused item that held another
  // kind of reward hides its former picture or model.
  engine::SetActiveIfPresent(GobjWeaponModelParent, reward.rewardModelType == RewardModelType::Weapon);
  engine::SetActiveIfPresent(GobjHairParent, reward.rewardModelType == RewardModelType::Hair);
  engine::SetActiveIfPresent(GobjEquipModelParent, reward.rewardModelType == RewardModelType::Equip);
  engine::SetActiveIfPresent(GobjIconParent, reward.rewardModelType == RewardModelType::Icon);
  BlindBoxShopBoxRewardPageSetText(DuiHuanCost, std::to_string(reward.DuiHuanCostIntegral));
  RefreshButtons(IsShowRewardPage);
}

void zorvBlindBoxShopBoxRewardItem::RefreshButtons(bool IsShowRewardPage) {
  if (CurReward == nullptr) return;
  // Ownership is asked of the manager on every call and not cached, so calling this again after an
  // exchange is enough to show the new state.
  const bool owned = ZorvBlindBoxShopManager::Boxes().CurRewardIsOwn(CurReward->reward);
  if (IsShowRewardPage) {
    engine::SetActiveIfPresent(BuyButton, false);
    engine::SetActiveIfPresent(GotButton, false);
    engine::SetActiveIfPresent(GobjGou, owned);
    return;
  }
  // On the exchange page a reward counts as got if it is owned or its row is marked as exchanged;
  // the buy and got buttons are therefore exact opposites.
  const bool got = owned || CurReward->IsExchange;
  engine::SetActiveIfPresent(BuyButton, !got);
  engine::SetActiveIfPresent(GotButton, got);
  engine::SetActiveIfPresent(GobjGou, got);
}

void zorvBlindBoxShopBoxRewardItem::PlaceModel(bool IsShowRewardPage) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // The former model goes back to the pool before the next one is requested, and the reference is
  // cleared so that the early return further down cannot leave it pointing at a returned object.
  if (ObjrewardModel) pool->returnObjectToPool(ObjrewardModel.Get());
  ObjrewardModel = {};
  const std::string& code = CurReward->reward.rewardType;
  engine::GameObject* model = pool->GetObjectFromPool(CurReward->RewardModelName);
  const bool weapon = CurReward->rewardModelType == RewardModelType::Weapon;
  engine::Transform* parent = weapon ? GobjWeaponModelPiont.Get() : (GobjEquipModelParent ? GobjEquipModelParent->transform() : nullptr);
  engine::Vector3 position, angles, scale;
  if (weapon) {
    // Skips the leading letter and reads the number, so "w12" gives 12; a rest that does not start
    // with a number gives 0. The code must not be empty.
    const int id = std::atoi(code.c_str() + 1);
    Weapon* data = Factory()->GetWeaponService()->GetWeaponByWeaponId(id);
    // In the list the placement comes from the reward row; on the exchange page it comes from the
    // weapon locate table, with fixed values when there is no entry.
    if (IsShowRewardPage) {
      position = CurReward->ModelPosition, angles = CurReward->ModelAngles, scale = CurReward->ModelScale;
    } else {
      const auto& locates = Factory()->GetZorvGameDataService()->GetWeaponLocate();
      // Unknown weapons take end() here, which leads to the fixed placement without touching the
      // null data.
      const auto at = data != nullptr ? locates.find(data->locUniqueId) : locates.end();
      if (at != locates.end()) position = at->second.IconPocation, scale = at->second.IconScale, angles = at->second.IconAngles;
      else position = {-9, -17, 0}, angles = {-67, 90, 90}, scale = {80, 80, 80};
    }
    if (data != nullptr) {
      BlindBoxShopBoxRewardPageSetText(LabWeaponAtk, std::to_string(data->startlevel) + " / " + std::to_string(data->topLevel));
      // Scales the fraction to a whole percentage: 0.15 shows as "+15". Rounding matters because a
      // product such as 28.99 would be cut to 28 by a plain cast.
      BlindBoxShopBoxRewardPageSetText(LabWeaponMultiplier, "+" + std::to_string(static_cast<int>(std::lround(data->scoreAdditionAtTopLevel * 100))));
      // The text "0" stands for no entry in both Daoguang and UIAudio, so the matching marker is
      // hidden.
      engine::SetActiveIfPresent(GobjEffectLab, data->Daoguang != "0");
      engine::SetActiveIfPresent(GobjLaBa, data->UIAudio != "0");
      weaponSound_ = data->UIAudio;
    }
  } else {
    const auto& locates = Factory()->GetZorvGameDataService()->GetEquipmentLocate();
    // Equipment is looked up by the reward code itself, whereas weapons go through their
    // locUniqueId.
    const auto at = locates.find(code);
    if (at != locates.end()) position = at->second.IconPocation, scale = at->second.IconScale, angles = at->second.IconAngles;
    else position = {0, 0, -30}, angles = {-73, -180, 33}, scale = {300, 300, 300};
    if (SprEquipmentType1) SprEquipmentType1->SetSpriteName(std::string(EquipmentTypeSprite(code)));
    if (SprEquipmentType2) SprEquipmentType2->SetSpriteName(std::string(EquipmentTypeSprite(code)));
  }
  // Tested only now so that the labels and type sprites above are filled even when no model can be
  // shown.
  if (model == nullptr || parent == nullptr) return;
  // Parent first, then local values: a pooled model may still carry the transform of its last use,
  // and all three parts are overwritten here.
  model->transform()->SetParent(parent, false);
  model->transform()->SetLocalPosition(position);
  model->transform()->SetLocalEulerAngles(angles);
  model->transform()->SetLocalScale(scale);
  // The layer IntiItem puts on the parent is set before this model is attached, so the model and
  // its children receive it here.
  if (IsShowRewardPage) SetLayerBelow(model, kModelLayer);
  ObjrewardModel = model;
}

void zorvBlindBoxShopBoxRewardItem::ClickButton() {
  if (CurReward == nullptr) return;
  // The callback holds a Ref instead of a bare `this` and tests it first, so a callback that runs
  // after the item is gone does nothing. The item's own buttons are refreshed before the page's
  // RefreshFunc is called.
  engine::Ref<zorvBlindBoxShopBoxRewardItem> self(this);
  BlindBoxShopRules::Exchange(ZorvBlindBoxShopManager::Boxes(), *CurReward, [self] {
    if (!self) return;
    self->RefreshButtons(false);
    if (self->RefreshFunc) self->RefreshFunc();
  });
  // Redraws straight away too, without relying on the callback having run.
  RefreshButtons(false);
}

void zorvBlindBoxShopBoxRewardItem::StarRewardTweenScale() {
  // The widget's pulse: a short scale up and back.
  engine::Transform* t = transform();
  t->SetLocalScale({1.1f, 1.1f, 1.1f});
  t->SetLocalScale({1, 1, 1});
}

void zorvBlindBoxShopBoxRewardItem::StopWeaponBgm() {
  if (AudioService* audio = Factory()->GetAudioService()) {
    audio->StopAudio("SFX_BaoshiEffect");
    audio->StopAudio("SFX_CodeVEffect");
  }
}

// Stops the two named effects first, even when this weapon has no sound of its own. An empty name
// or "0" then ends the call.
void zorvBlindBoxShopBoxRewardItem::PlayWeaponAudio() {
  StopWeaponBgm();
  if (weaponSound_.empty() || weaponSound_ == "0") return;
  // The playing call is made through ZorvAudioService, so with another kind of audio service, or
  // none, nothing is played.
  if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) {
    audio->PlayAudioDelayResuceBGM(weaponSound_, 1.0f, "BGM_Shopping", 0.4f);
  }
}

// ---- one grade ----

void ZorvBlindBoxShopBoxRewardPrizeTittle::DescribeFields(engine::Fields<ZorvBlindBoxShopBoxRewardPrizeTittle>& fields) {
  fields.Add("SBox", &ZorvBlindBoxShopBoxRewardPrizeTittle::SBox)
      .Add("ABox", &ZorvBlindBoxShopBoxRewardPrizeTittle::ABox)
      .Add("BBox", &ZorvBlindBoxShopBoxRewardPrizeTittle::BBox)
      .Add("CBox", &ZorvBlindBoxShopBoxRewardPrizeTittle::CBox)
      .Add("BOXfather", &ZorvBlindBoxShopBoxRewardPrizeTittle::BOXfather)
      .Add("RewardItemParent", &ZorvBlindBoxShopBoxRewardPrizeTittle::RewardItemParent)
      .Add("WeaponItemParent", &ZorvBlindBoxShopBoxRewardPrizeTittle::WeaponItemParent)
      .Add("LabTittle", &ZorvBlindBoxShopBoxRewardPrizeTittle::LabTittle)
      .Add("WeaponHight", &ZorvBlindBoxShopBoxRewardPrizeTittle::WeaponHight);
}

void ZorvBlindBoxShopBoxRewardPrizeTittle::InitTittle(const ZorvBlindBoxChestData& data) {
  // The order must match the numeric values of Level, since the index is compared with it: level 0
  // shows SBox, level 3 shows CBox.
  const engine::Ref<engine::GameObject>* boxes[] = {&SBox, &ABox, &BBox, &CBox};
  for (int i = 0; i < 4; ++i) engine::SetActiveIfPresent(*boxes[i], i == static_cast<int>(data.Level));
  BlindBoxShopBoxRewardPageSetText(LabTittle, Factory()->GetZorvGameDataService()->GetLanguage(data.RewardListTittle));
  std::vector<BoxRewardData*> weapons, others;
  // Splits the rows into two lists while keeping their order within each; the pointers refer to
  // the grade's own rows.
  for (BoxRewardData* row : data.BlindBoxRewardList) (IsWeaponCode(row->reward.rewardType) ? weapons : others).push_back(row);
  if (!weapons.empty()) {
    const auto items = ItemsUnder<zorvBlindBoxShopBoxRewardItem>(WeaponItemParent.Get(), kWeaponTemplate, static_cast<int>(weapons.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
      items[i]->IntiItem(*weapons[i], true);
      // With the default WeaponHight of -160 the weapons sit at y 0, -160, -320; the value is
      // negative because the list grows downwards.
      WeaponItemParent->GetChild(static_cast<int>(i))->SetLocalPosition({0, static_cast<float>(static_cast<int>(i) * WeaponHight), 0});
    }
  }
  const auto items = ItemsUnder<zorvBlindBoxShopBoxRewardItem>(RewardItemParent.Get(), kRewardTemplate, static_cast<int>(others.size()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->IntiItem(*others[i], true);
    const int n = static_cast<int>(i);
    // Column is n % 4 and row is n / 4: the sixth reward, n = 5, lands at x 140, y -180.
    RewardItemParent->GetChild(n)->SetLocalPosition({static_cast<float>((n % 4) * 140), static_cast<float>((n / 4) * -180), 0});
  }
  if (!weapons.empty() && RewardItemParent) {
    const engine::Vector3 at = RewardItemParent->localPosition();
    // Moves the grid below the weapons: two weapons at -160 give y = -320 - 120 = -440. The value
    // is computed afresh rather than added to the old y, so filling the section again does not
    // shift it further.
    RewardItemParent->SetLocalPosition({at.x, static_cast<float>(static_cast<int>(weapons.size()) * WeaponHight - 120), at.z});
  }
  if (BOXfather) SetLayerBelow(BOXfather.Get(), zorvBlindBoxShopBoxRewardItem::kModelLayer);
}

// ---- the list ----

void ZorvBlindBoxShopBoxRewardPage::DescribeFields(engine::Fields<ZorvBlindBoxShopBoxRewardPage>& fields) {
  fields.Add("BoxListParent", &ZorvBlindBoxShopBoxRewardPage::BoxListParent).Add("Scrollview", &ZorvBlindBoxShopBoxRewardPage::Scrollview);
}

void ZorvBlindBoxShopBoxRewardPage::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvBlindBoxShopBoxRewardPage, ClosePage)); }

// Rewards that are not weapons count in rows of four at 160 each, plus 160 per weapon at the
// default spacing. With 2 weapons among 7 rewards: (7 - 2 - 1) / 4 = 1 row step, so 160 + 160 +
// 320 = 640. Subtracting works because weaponHight is negative.
float ZorvBlindBoxShopBoxRewardPage::SectionHeight(int weapons, int all, int weaponHight) {
  // The division truncates toward zero, so a grade of weapons only adds no row term.
  return static_cast<float>((all - weapons - 1) / 4 * 160 + 160 - weaponHight * weapons);
}

void ZorvBlindBoxShopBoxRewardPage::InitPage() {
  // The rect chosen for the current resolution type replaces `normal`, which is then the one
  // applied to the page cameras.
  normal = layout::PageClipRect(Factory()->GetGateway()->GetResolutionType(),
                                {normal, ipxnormal, samsunnormal, iPadPronormal, SonYNoormal, HuaWeiNoormal});
  layout::ClipPageCameras(normal);
  const std::vector<ZorvBlindBoxChestData>& grades = ZorvBlindBoxShopManager::Boxes().GetZorvBlindBoxChestData();
  const auto sections = ItemsUnder<ZorvBlindBoxShopBoxRewardPrizeTittle>(BoxListParent.Get(), kSectionTemplate, static_cast<int>(grades.size()));
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const ZorvBlindBoxChestData& grade = grades[i];
    int weapons = 0;
    // Uses the same test as InitTittle, so the height reserved agrees with how that section
    // divides its rewards.
    for (const BoxRewardData* row : grade.BlindBoxRewardList) weapons += IsWeaponCode(row->reward.rewardType) ? 1 : 0;
    sections[i]->InitTittle(grade);
    // Placed before its own height is added, so only the sections above count. If the first takes
    // 640, it sits at 0 and the second at -210 - 640 = -850.
    BoxListParent->GetChild(static_cast<int>(i))->SetLocalPosition({0, static_cast<float>(i) * -210.0f - LastRewardHight, 0});
    LastRewardHight += SectionHeight(weapons, static_cast<int>(grade.BlindBoxRewardList.size()), sections[i]->WeaponHight);
  }
  if (Scrollview) Scrollview->transform()->SetLocalPosition({0, 0, 0});
}

void ZorvBlindBoxShopBoxRewardPage::ClosePage() {
  // The callback is moved out and the member cleared before the call, so it runs once per
  // registration, and a callback that registers a new one does not have it wiped afterwards.
  std::function<void()> closed = std::move(ClosePageCallBack);
  ClosePageCallBack = {};
  // Without this reset the next InitPage would start from the old total and place the first
  // section far down.
  LastRewardHight = 0;
  gameObject()->SetActive(false);
  if (closed) closed();
}
