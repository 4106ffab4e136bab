/*
 * Turns player progress, way-to-obtain codes and pooled models into what the outfit widgets
 * display. Services are looked up through the factory on each call, so no service pointer is kept
 * here. A progress row is worked out backwards from its icon: the sprite name gives the way, the
 * way gives the player's value, and the value is written as text and compared with the most
 * demanding part. Models are borrowed from the default object pool, parented under a holder and
 * handed back by ReturnIcons, which also undoes the tint and layer given to them.
 */
#include "outfits/equipment/EquipmentPageKit.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/NumberFormat.h"
#include "engine/physics/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "outfits/DBSkinOpt.h"
#include "ui/UiPages.h"
#include "outfits/equipment/EquipmentPageNeighbours.h"
#include "visuals/model/MgrCombineSkin.h"

namespace equipment_kit {

namespace {

// Scales 0..255 channels to 0..1, so the grey kNotOwnedColor's 80 becomes about 0.314 and its
// alpha of 255 becomes 1.
engine::Color EquipmentPageKitToColor(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// Walks the whole subtree, parent before children, because setting the layer on the root object
// alone would leave the nested meshes on their old one.
void SetLayerRecursively(engine::GameObject* object, int layer) {
  object->SetLayer(layer);
  for (engine::Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace

EquipmentService* Outfits() { return Factory()->GetEquipmentService(); }
GameStatisticsService* Stats() { return Factory()->GetGameStatisticsService(); }
// The cast gives null when the audio service is of another type, so callers test the result, as
// PlayRestarting does.
ZorvAudioService* Audio() { return dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService()); }
std::string Text(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

void PlayRestarting(std::string_view sound, float volume) {
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudioInterrupted(sound, volume);
}

int CurrentCharacter() { return Factory()->GetZorvPlayerService()->GetDefaultCharacterID(); }

// The value is widened before multiplying and then rounded, not cut: 0.29f is stored slightly
// below 0.29, so its product falls just short of 29 and a bare cast would give 28. The halves rule
// relies on the default floating-point rounding mode.
int Percent(float value) { return static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0)); }

std::string MultipleText(float multiple) { return "+" + engine::NumberFormat::Format(multiple * 100.0f); }

// The tests run from the largest bound down, so the first match decides the form. Integer division
// drops the rest: 1,999,999 reads "1M" and 15,999 reads "15K". Negative values fail every test and
// reach the last line.
std::string AmountText(int value) {
  if (value > 999999) return std::to_string(value / 1000000) + "M";
  if (value > 9999) return std::to_string(value / 1000) + "K";
  if (value > 999) return engine::NumberFormat::Format(value, "#,#");
  return std::to_string(value);
}

std::string TravelText(int value) {
  if (value == 0) return "1/12";
  if (value >= 1 && value <= 12) return std::to_string(value) + "/12";
  return std::to_string(value);
}

// The match is exact and case-sensitive, so a renamed sprite silently turns its row into a SCORE
// row. Both the large and the small combo and perfect icons are accepted, since WaySprite hands
// out either size.
GetAway WayOfProgressIcon(std::string_view spriteName) {
  if (spriteName == "ingmae_record" || spriteName == "ingame_guoguan_tishi") return GetAway::TRAVELED;
  if (spriteName == "Player_Icon_Renwu_Perfect" || spriteName == "Player_Icon_Renwu_Perfect_Small") return GetAway::PERFECT;
  if (spriteName == "Player_Icon_Renwu_Combo" || spriteName == "Player_Icon_Renwu_Combo_Small") return GetAway::COMBO;
  if (spriteName == "Player_Icon_GIRL_big") return GetAway::LEVEL;
  if (spriteName == "Dark") return GetAway::DARK;
  if (spriteName == "GoldCity") return GetAway::GOLDCITY;
  if (spriteName == "MangHeIcon") return GetAway::BLINDBOX;
  return GetAway::SCORE;
}

// DARK, GOLDCITY and BLINDBOX can come out of WayOfProgressIcon but have no counter here, so their
// rows work with 0. LEVEL also gives 0 while there is no current role.
int CurrentValue(GetAway way) {
  GameStatisticsService* stats = Stats();
  switch (way) {
    case GetAway::SCORE: return stats->GetTotalScore();
    case GetAway::LEVEL: {
      const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
      return role != nullptr ? role->level : 0;
    }
    case GetAway::TRAVELED: return stats->GetMaxTravel();
    case GetAway::COMBO: return stats->ReturnTotalComboCount();
    case GetAway::PERFECT: return stats->ReturnTotalPerfectCount();
    default: return 0;
  }
}

void RefreshProgressRow(engine::Transform* row, bool levelReachesMax) {
  // Both children are needed, so a half-built row is left before GetChild(1) is asked for.
  if (row == nullptr || row->childCount() < 2) return;
  auto* label = row->GetChild(1)->gameObject()->GetComponent<engine::Label>();
  if (label == nullptr) return;
  auto* icon = row->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>();
  // A missing icon component is read as an empty name, which WayOfProgressIcon turns into SCORE.
  const GetAway way = WayOfProgressIcon(icon != nullptr ? std::string_view(icon->spriteName()) : std::string_view());
  const int value = CurrentValue(way);
  // The plain value goes in first, so each later exit leaves a valid text and only a reached
  // maximum overwrites it.
  label->SetText(way == GetAway::TRAVELED ? TravelText(value) : AmountText(value));
  if (way == GetAway::LEVEL && !levelReachesMax) return;
  // A way no part uses has no most demanding part; its row keeps the value.
  const EquipmentPart* most = Outfits()->GetHaveSpecailGetwayEquipmentpartMostPrcie(0, way);
  // Equality counts as reached. If the most demanding TRAVELED part has price 12, a value of 11
  // stays "11/12", while 12 is first written as "12/12" and then replaced by the maximum text.
  if (most != nullptr && value >= most->price) label->SetText(Text("UnlockEquipeMax"));
}

// Each child is checked on its own, so a badge with only a sprite still gets its sprite. An Index
// of 7 is shown as "07".
void SetTaskBadge(engine::GameObject* badge, const TaskTreeBadge& info) {
  if (badge == nullptr) return;
  engine::Transform* at = badge->transform();
  if (at->childCount() > 0) {
    if (auto* sprite = at->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>()) sprite->SetSpriteName(info.SpriteName);
  }
  if (at->childCount() > 1) {
    if (auto* label = at->GetChild(1)->gameObject()->GetComponent<engine::Label>()) label->SetText(engine::NumberFormat::Format(info.Index, "D2"));
  }
}

// canPay matters for SALE and SPECIALSALE only; AFTERPAY shows the sale icon either way. An empty
// result tells a part cell to leave its sprite as it is, so callers must test for it before
// setting a sprite.
std::string WaySprite(GetAway way, bool forCell, bool canPay) {
  switch (way) {
    case GetAway::SCORE: return "jiangbei";
    case GetAway::LEVEL: return "Player_Icon_GIRL";
    case GetAway::TRAVELED: return "ingmae_record";
    case GetAway::MULTIPLE: return "Player_Fenshujiacheng_icon";
    case GetAway::COMBO: return forCell ? "Player_Icon_Renwu_Combo_Small" : "Player_Icon_Renwu_Combo";
    case GetAway::PERFECT: return forCell ? "Player_Icon_Renwu_Perfect_Small" : "Player_Icon_Renwu_Perfect";
    case GetAway::EVENT:
    case GetAway::EVENTTIMES: return "Event_icon_min";
    case GetAway::DAILY: return forCell ? "Player_Qiandao" : "jiangbei";
    case GetAway::SALE:
    case GetAway::SPECIALSALE: return canPay ? "Player_Icon_Sacle_Big" : "Event_icon_min";
    case GetAway::DARK: return "Dark";
    case GetAway::UNKNOW: return "gender_unknow";
    case GetAway::WATCHADTIMES: return "Kanguanggao";
    case GetAway::DOUYIN: return "Player_Icon_Gantanhao";
    case GetAway::AFTERPAY: return "Player_Icon_Sacle_Big";
    case GetAway::HUSHIHUODONG: return "NURSE_CHEST";
    case GetAway::GOLDCITY: return "GoldCity";
    case GetAway::BLINDBOX: return "MangHeIcon";
    case GetAway::SUMMERSHOP: return "KeAiDuo";
    case GetAway::HALLOWEENSHOP: return "Halloween";
    case GetAway::CHRISTMAS: return "XueRen";
    case GetAway::BATTLEPASS: return "BattlePass";
    default: return forCell ? std::string() : std::string("jiangbei");
  }
}

// Overwrites the colour rather than blending with it, so calling it again with kOwnedColor fully
// replaces an earlier grey.
void ResetModelColor(engine::GameObject* model, engine::Color32 color32) {
  if (model == nullptr) return;
  const engine::Color color = EquipmentPageKitToColor(color32);
  for (engine::SkinnedMeshRenderer* skinned : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    for (const auto& material : skinned->materials()) {
      if (material) material->SetColor(color);
    }
  }
  for (engine::MeshRenderer* mesh : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    for (const auto& material : mesh->materials()) {
      if (!material) continue;
      // Plain meshes may use shaders with either property, both or neither, so each one is probed
      // before it is set.
      for (const char* property : {"_Color", "_TintColor"}) {
        if (material->HasProperty(property)) material->SetColor(property, color);
      }
    }
  }
}

void ReturnIcons(engine::Transform* holder) {
  if (holder == nullptr) return;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  const int player = engine::LayerMask::NameToLayer("Player");
  // Counting down keeps the remaining indices valid if handing a model back takes it off the
  // holder; counting up would then skip every second child.
  for (int i = holder->childCount() - 1; i >= 0; --i) {
    engine::GameObject* icon = holder->GetChild(i)->gameObject();
    // Tint and layer are restored before the model goes back because BuildRoleModel draws from the
    // same pool and sets neither.
    ResetModelColor(icon, kOwnedColor);
    if (player >= 0) SetLayerRecursively(icon, player);
    pool->returnObjectToPool(icon);
  }
}

engine::GameObject* LoadPage(std::string_view path, engine::Transform* parent, engine::Vector3 localPosition) {
  UiPages::EnsureAtlas(kIconAtlas);
  return UiPages::Load(path, parent, localPosition);
}

std::string PartIconName(std::string_view partId) { return "InGameCharacters/c00_" + std::string(partId) + "_UI"; }

// The length is tested before the index is used. "e10_2" gives 2, while "e100_2" has the
// underscore at position 4 and gives -1, as does any digit above 3.
int SlotOf(std::string_view partId) {
  if (partId.size() < 5 || partId[4] < '0' || partId[4] > '3') return -1;
  return partId[4] - '0';
}

const LocateRows& Locates() { return Factory()->GetZorvGameDataService()->GetEquipmentLocate(); }

// The icon still belongs to the pool, so it should go back through ReturnIcons rather than be
// destroyed. locateDic is only read during the call; with null the rows come from Locates.
engine::GameObject* TakePartIcon(std::string_view partId, engine::Transform* holder, int layer, engine::Color32 color,
                                 const LocateRows* locateDic) {
  engine::GameObject* icon = ObjectPool::DefaultObjectPool()->GetObjectFromPool(PartIconName(partId));
  if (icon == nullptr) return nullptr;
  // With a negative layer the model keeps the one it had in the pool.
  if (layer >= 0) SetLayerRecursively(icon, layer);
  ResetModelColor(icon, color);
  engine::Transform* at = icon->transform();
  // Parenting comes before the placement, so the position, angles and scale below are relative to
  // the holder.
  at->SetParent(holder, false);
  const LocateRows& locates = locateDic != nullptr ? *locateDic : Locates();
  if (const auto row = locates.find(partId); row != locates.end()) {
    at->SetLocalPosition(row->second.IconPocation);
    at->SetLocalEulerAngles(row->second.IconAngles);
    at->SetLocalScale(row->second.IconScale);
  } else {
    at->SetLocalPosition({0.0f, 0.0f, -30.0f});
    at->SetLocalEulerAngles({-73.0f, -180.0f, 33.0f});
    at->SetLocalScale({300.0f, 300.0f, 300.0f});
  }
  return icon;
}

// The holder is emptied before any lookup, so a null result also means that the previous model is
// gone. The returned model is owned by the pool and leaves with the next ReturnIcons on this
// holder.
engine::GameObject* BuildRoleModel(engine::Transform* holder) {
  if (holder == nullptr) return nullptr;
  ReturnIcons(holder);
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  const ZorvCharacterData* row = role != nullptr ? Factory()->GetZorvCharacterData()->GetCharacterData(role->characterId) : nullptr;
  if (row == nullptr) return nullptr;
  engine::GameObject* model = ObjectPool::DefaultObjectPool()->GetObjectFromPool(row->characterPrefabName);
  if (model == nullptr) return nullptr;
  engine::Transform* at = model->transform();
  at->SetParent(holder, false);
  at->SetLocalPosition({});
  at->SetLocalRotation(engine::Quaternion::identity());
  at->SetLocalScale({300.0f, 300.0f, 300.0f});
  model->SetActive(true);
  // The animator set and the hidden node both hang off the prefab's first child; a prefab without
  // children is still returned, just without these two steps.
  engine::Transform* root = at->childCount() > 0 ? at->GetChild(0) : nullptr;
  if (root != nullptr) {
    EquipmentPageNeighbours::Shared().SetAnimationControllerToSuitPage(root->gameObject());
    engine::Transform* last = root->childCount() > 0 ? root->GetChild(root->childCount() - 1) : nullptr;
    if (last != nullptr && last->childCount() > 0) last->GetChild(0)->gameObject()->SetActive(false);
  }
  return model;
}

// Without a skin record the model keeps the textures it came with. With face false the eyes and
// mouth are left untouched, not reset.
void ApplyRoleSkin(engine::GameObject* model, bool face) {
  if (model == nullptr) return;
  const LocDBSkin* skin = DBSkinOpt::instance().getDefSkin("");
  if (skin == nullptr) return;
  ModelNodeAttrs::changeCharacterSkin(model, skin->textrueID);
  if (!face) return;
  ModelNodeAttrs::changeCharacterEyeBrow(model, skin->EyesTextrueID);
  ModelNodeAttrs::changeCharacterMouth(model, skin->MouthTextrueID);
}

std::string HairPiece(std::string_view hairModelName) {
  // The size test keeps substr from throwing on names shorter than four characters; such names
  // give just "_4". "abcd12" gives "12_4".
  return std::string(hairModelName.size() > 4 ? hairModelName.substr(4) : std::string_view()) + "_4";
}

}  // namespace equipment_kit
