/*
 * Draws one ladder reward into a cell that may have shown a different reward before.
 * RefreshBigRewardItem is the way in: it splits on the reward code into a model path and an icon
 * path, shows the panel of the level's state, fills that panel's texts and then switches the model
 * and icon objects. ByState picks the widget belonging to the state, so only the visible panel is
 * written and the other three keep whatever they held. Models are borrowed from the shared
 * ObjectPool and handed back when the next model reward is drawn.
 */
#include "events/ladder/ZorvTiaoZhanBigRewardItem.h"

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/ladder/LadderCellRules.h"
#include "events/ladder/LadderMode.h"
#include "events/ladder/ZorvTiaoZhanNormalItem.h"

namespace {

void TiaoZhanBigRewardItemSetText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}
// The four references have one type, so a call that swaps them still compiles and writes to a
// hidden panel: keep the order now, get-it, feature, pass. The result can be null, also for a
// value outside the four states, so callers have to test it.
template <class T>
T* ByState(TiaoZhanZhuangTai state, const engine::Ref<T>& now, const engine::Ref<T>& getIt, const engine::Ref<T>& feature,
           const engine::Ref<T>& pass) {
  switch (state) {
    case TiaoZhanZhuangTai::NOW: return now.Get();
    case TiaoZhanZhuangTai::COMPLETED: return getIt.Get();
    case TiaoZhanZhuangTai::FEATURE: return feature.Get();
    case TiaoZhanZhuangTai::PASS: return pass.Get();
  }
  return nullptr;
}

// Null when the code carries no id or there is no weapon service; callers test the result before
// reading it.
Weapon* WeaponOfCode(const std::string& code) {
  const std::optional<int> id = RewardId(code);
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  return id && weapons != nullptr ? weapons->GetWeaponByWeaponId(*id) : nullptr;
}

}  // namespace

// shownModel is left out of the described fields: it is run-time state that each refresh rewrites.
void ZorvTiaoZhanBigRewardItem::DescribeFields(engine::Fields<ZorvTiaoZhanBigRewardItem>& fields) {
  using T = ZorvTiaoZhanBigRewardItem;
  fields.Add("GobjNow", &T::GobjNow).Add("GobjGetIt", &T::GobjGetIt).Add("GobjFeature", &T::GobjFeature).Add("GobjPass", &T::GobjPass)
      .Add("GobjModelParent", &T::GobjModelParent).Add("GobjRewardICON", &T::GobjRewardICON).Add("GobjWatchADSkip", &T::GobjWatchADSkip)
      .Add("GobjModelPicture", &T::GobjModelPicture)
      .Add("SprRewardIcon", &T::SprRewardIcon)
      .Add("SprNowATKIcon", &T::SprNowATKIcon).Add("SprGetItATKIcon", &T::SprGetItATKIcon)
      .Add("SprFeatureATKIcon", &T::SprFeatureATKIcon).Add("SprPassATKIcon", &T::SprPassATKIcon)
      .Add("LabNowLevelIndex", &T::LabNowLevelIndex).Add("LabGetItLevelIndex", &T::LabGetItLevelIndex)
      .Add("LabFeatureLevelIndex", &T::LabFeatureLevelIndex).Add("LabPassLevelIndex", &T::LabPassLevelIndex)
      .Add("LabNowItemName", &T::LabNowItemName).Add("LabGetItItemName", &T::LabGetItItemName)
      .Add("LabFeatureItemName", &T::LabFeatureItemName).Add("LabPassItemName", &T::LabPassItemName)
      .Add("LabNowWeapnATK", &T::LabNowWeapnATK).Add("LabGetItWeapnATK", &T::LabGetItWeapnATK)
      .Add("LabFeatureWeapnATK", &T::LabFeatureWeapnATK).Add("LabPassWeapnATK", &T::LabPassWeapnATK)
      .Add("LabNowWeapnMutiPle", &T::LabNowWeapnMutiPle).Add("LabGetItWeapnMutiPle", &T::LabGetItWeapnMutiPle)
      .Add("LabFeatureWeapnMutiPle", &T::LabFeatureWeapnMutiPle).Add("LabPassWeapnMutiPle", &T::LabPassWeapnMutiPle)
      .Add("headIconAtlas", &T::headIconAtlas).Add("goodsAtlas", &T::goodsAtlas).Add("ShopAtlas", &T::ShopAtlas)
      .Add("UserIconAtlas", &T::UserIconAtlas);
}

void ZorvTiaoZhanBigRewardItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvTiaoZhanBigRewardItem, GetReward));
  table.Add(ZORV_MESSAGE(ZorvTiaoZhanBigRewardItem, ShowUnlockLevel));
  table.Add(ZORV_MESSAGE(ZorvTiaoZhanBigRewardItem, StartLevelModeChange));
  table.Add(ZORV_MESSAGE(ZorvTiaoZhanBigRewardItem, ClickWatchADUnlockLevel));
}

// A weapon takes both steps of the model branch, an outfit part only SetModelReward. The banner is
// filled for every kind of reward, so name and level number appear even when no model could be
// placed.
void ZorvTiaoZhanBigRewardItem::RefreshBigRewardItem(const ZorvLevelModeRewardData& row, TiaoZhanZhuangTai state, bool CanShowSkip) {
  const std::string& code = row.levelRewards.rewardType;
  const bool model = IsModelReward(code);
  if (model) {
    SetModelReward(row);
    if (IsWeaponReward(code)) SetWeaponInfo(code, state);
  } else {
    SetICONReward(code);
  }
  // Only an outfit part's or an icon's holder moves by state; a weapon keeps its place.
  if (!IsWeaponReward(code) && GobjModelParent && GobjModelParent->transform()->parent() != nullptr) {
    // The parent of the model holder is moved, not the holder or the model, so the placement that
    // SetModelReward takes from the row stays intact. A holder without a parent is left where it
    // is.
    GobjModelParent->transform()->parent()->SetLocalPosition({HolderX(state), 41, 0});
  }
  engine::SetActiveIfPresent(GobjWatchADSkip.Get(), ShowsSkip(state, CanShowSkip));
  engine::SetActiveIfPresent(GobjNow.Get(), state == TiaoZhanZhuangTai::NOW);
  engine::SetActiveIfPresent(GobjGetIt.Get(), state == TiaoZhanZhuangTai::COMPLETED);
  engine::SetActiveIfPresent(GobjFeature.Get(), state == TiaoZhanZhuangTai::FEATURE);
  engine::SetActiveIfPresent(GobjPass.Get(), state == TiaoZhanZhuangTai::PASS);
  SetBannerInfo(row, state);
  // The icon branch does not return an earlier model to the pool; switching its holder off here is
  // what hides it. The next model reward then clears it out.
  engine::SetActiveIfPresent(GobjModelParent.Get(), model);
  engine::SetActiveIfPresent(GobjModelPicture.Get(), model);
  engine::SetActiveIfPresent(GobjRewardICON.Get(), !model);
}

// The previous model goes back to the pool before the new path is looked up. A weapon or part that
// cannot be found therefore ends with no model in use instead of the last reward's model.
void ZorvTiaoZhanBigRewardItem::SetModelReward(const ZorvLevelModeRewardData& row) {
  if (!GobjModelParent) return;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  engine::Transform* holder = GobjModelParent->transform();
  // Counts down so that a child leaving the holder during the loop does not shift the ones still
  // to be visited.
  for (int i = holder->childCount() - 1; i >= 0; --i) pool->returnObjectToPool(holder->GetChild(i)->gameObject());
  const std::string& code = row.levelRewards.rewardType;
  std::string path;
  if (IsWeaponReward(code)) {
    if (const Weapon* weapon = WeaponOfCode(code)) path = WeaponModelPath(weapon->locUniqueId);
  } else if (EquipmentService* parts = ZorvServiceFactory::SharedZorvServiceFactory()->GetEquipmentService()) {
    // The part is looked up by the first character of the reward code followed by what RewardPart
    // gives for that code, not by a numeric id as weapons are.
    if (const EquipmentPart* part = parts->GetEquipmentPartByCharacter(code.substr(0, 1) + RewardPart(code), 0)) path = PartModelPath(part->equipmentPartId);
  }
  shownModel = path;
  if (path.empty()) return;
  // A path without a pooled object is logged and skipped; RefreshBigRewardItem carries on, so the
  // panel and its texts are still drawn.
  engine::GameObject* model = pool->GetObjectFromPool(path, holder);
  if (model == nullptr) {
    engine::Log::Warning("ladder: no model \"" + path + "\" for the big reward " + code);
    return;
  }
  PutOnLadderClipLayer(model);
  // A pooled model may still carry the placement of its last use, so position, scale and rotation
  // are all set again from the row. They are local values and need the holder as parent first.
  model->transform()->SetParent(holder, false);
  model->transform()->SetLocalPosition(row.LocalPos);
  model->transform()->SetLocalScale(row.localScale);
  model->transform()->SetLocalEulerAngles(row.localRot);
  GobjModelParent->SetActive(true);
}

// Writes the level range, bonus and quality frame of the given state's panel only. An unknown
// weapon returns early and leaves these widgets as they were.
void ZorvTiaoZhanBigRewardItem::SetWeaponInfo(const std::string& code, TiaoZhanZhuangTai state) {
  const Weapon* weapon = WeaponOfCode(code);
  if (weapon == nullptr) return;
  TiaoZhanBigRewardItemSetText(ByState(state, LabNowWeapnATK, LabGetItWeapnATK, LabFeatureWeapnATK, LabPassWeapnATK),
          WeaponLevelText(weapon->startlevel, weapon->topLevel));
  // Adding 0.5 before the cast rounds a non-negative bonus to the nearest whole percent, where the
  // cast alone would cut it off: 0.256 gives 25.6, then 26.1, and shows 26 instead of 25.
  TiaoZhanBigRewardItemSetText(ByState(state, LabNowWeapnMutiPle, LabGetItWeapnMutiPle, LabFeatureWeapnMutiPle, LabPassWeapnMutiPle),
          std::to_string(static_cast<int>(weapon->scoreAdditionAtTopLevel * 100.0f + 0.5f)));
  if (engine::AtlasSprite* frame = ByState(state, SprNowATKIcon, SprGetItATKIcon, SprFeatureATKIcon, SprPassATKIcon)) {
    // The service needs no null test here, because WeaponOfCode gives a weapon only when the
    // service exists.
    frame->SetSpriteName(ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponQualitySpringName(*weapon));
  }
}

void ZorvTiaoZhanBigRewardItem::SetICONReward(const std::string& code) {
  shownModel.clear();
  if (!SprRewardIcon) return;
  const GoodsInfo* goods = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetGoodsInfo(code);
  // A view of the member string, not a copy; goodsAtlas stands unless IconAtlas names one of the
  // other three.
  std::string_view atlas = goodsAtlas;
  switch (IconAtlas(code)) {
    case RewardAtlas::UserIcon: atlas = UserIconAtlas; break;
    case RewardAtlas::Shop: atlas = ShopAtlas; break;
    case RewardAtlas::HeadIcon: atlas = headIconAtlas; break;
    case RewardAtlas::Goods: break;
  }
  // If no atlas of that name is found, the sprite keeps its present atlas and only the sprite name
  // changes.
  if (auto found = engine::Atlas::Find(atlas)) SprRewardIcon->SetAtlas(found);
  SprRewardIcon->SetSpriteName(goods != nullptr ? goods->icon : std::string());
}

void ZorvTiaoZhanBigRewardItem::SetBannerInfo(const ZorvLevelModeRewardData& row, TiaoZhanZhuangTai state) {
  const std::string& code = row.levelRewards.rewardType;
  // The name stays empty when the record is missing and is written all the same, so a reused cell
  // does not keep the previous reward's name.
  std::string name;
  if (IsWeaponReward(code)) {
    if (const Weapon* weapon = WeaponOfCode(code)) name = LadderText(weapon->weaponName);
  } else if (const GoodsInfo* goods = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetGoodsInfo(code)) {
    name = LadderText(goods->name);
  }
  TiaoZhanBigRewardItemSetText(ByState(state, LabNowItemName, LabGetItItemName, LabFeatureItemName, LabPassItemName), name);
  TiaoZhanBigRewardItemSetText(ByState(state, LabNowLevelIndex, LabGetItLevelIndex, LabFeatureLevelIndex, LabPassLevelIndex), LevelIndexText(row.LevelIndex));
}

// RefreshBigRewardItem only switches the button object on or off; the arrangement of the button's
// children is done through this call.
void ZorvTiaoZhanBigRewardItem::SetWatchADUnlockTravelCanShow(bool show) { ShowLadderSkipButton(GobjWatchADSkip.Get(), show); }
