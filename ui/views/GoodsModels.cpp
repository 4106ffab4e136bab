/*
 * Takes weapon, equipment and chest models from the object pool, puts them under a panel's holder
 * and returns them there afterwards. Each builder asks Pooled for an inactive model, sets its
 * position, angles and scale, and activates it last. Weapons and equipment read their placement
 * from game data tables, while chests use fixed angles. Builders add to the holder without
 * emptying it, so a caller that redraws has to run ReturnToPool first. IconAtlas stands apart and
 * maps a reward code to an atlas name.
 */
#include "ui/views/GoodsModels.h"

#include <charconv>

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/views/ModelViewWidgets.h"

namespace {
ZorvGameDataService* Data() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }

// The layer the panels' models are drawn on, as the weapon page draws its models.
constexpr std::string_view kModelLayer = "Player";

// A missing pool and a pool without the model end alike: one warning that names the caller, and
// null, which each builder passes on.
engine::GameObject* Pooled(const std::string& name, engine::Transform* holder, std::string_view who) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  engine::GameObject* model = pool != nullptr ? pool->GetObjectFromPool(name) : nullptr;
  if (model == nullptr) {
    engine::Log::Warning(std::string(who) + ": the pool has no model " + name);
    return nullptr;
  }
  // Switched off before it is moved, so the model is not seen in the holder with the placement of
  // its last use; the builder switches it on once the new one is set.
  model->SetActive(false);
  model->transform()->SetParent(holder, false);
  return model;
}

void Place(engine::GameObject* model, engine::Vector3 position, engine::Vector3 angles, engine::Vector3 scale) {
  engine::Transform* at = model->transform();
  at->SetLocalPosition(position);
  at->SetLocalEulerAngles(angles);
  at->SetLocalScale(scale);
  model->SetActive(true);
}
}  // namespace

void goods_models::ReturnToPool(engine::Transform* holder) {
  if (holder == nullptr) return;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // Counts down so that the indices still to be visited stay valid when a returned child leaves
  // the holder. Without a pool the children stay where they are.
  for (int i = holder->childCount() - 1; i >= 0; --i) {
    if (pool != nullptr) pool->returnObjectToPool(holder->GetChild(i)->gameObject());
  }
}

engine::GameObject* goods_models::Weapon(engine::Transform* holder, std::string_view code, float scale, std::string_view who) {
  // Drops the leading letter: "w016" gives "016", so the pool is asked for "Weapon/W016" with its
  // zeros, while the table is searched with the number 16. The empty test is needed because
  // substr(1) on an empty view throws.
  const std::string_view number = code.empty() ? code : code.substr(1);
  engine::GameObject* model = Pooled("Weapon/W" + std::string(number), holder, who);
  if (model == nullptr) return nullptr;
  model_view::SetLayerRecursively(model, engine::LayerMask::NameToLayer(kModelLayer));
  model_view::ColourActive(model, true);
  // from_chars leaves id untouched when it finds no number, so a code such as "w" is looked up as
  // -1.
  int id = -1;
  (void)std::from_chars(number.data(), number.data() + number.size(), id);
  const auto& placements = Data()->GetWeaponLocate();
  const auto row = placements.find(id);
  if (row == placements.end()) {
    engine::Log::Warning(std::string(who) + ": WeaponLocate has no row for " + std::string(code));
    Place(model, {0.0f, 0.0f, -100.0f}, {}, engine::Vector3::one() * scale);
    return model;
  }
  const WeaponLocate& at = row->second;
  // Only x and y come from the row; z is fixed at -100 here as in the fallback above. The scales
  // multiply: an IconScale of 2 with a scale of 1.5 gives 3.
  Place(model, {at.IconPocation.x, at.IconPocation.y, -100.0f}, at.IconAngles, at.IconScale * scale);
  return model;
}

engine::GameObject* goods_models::Equipment(engine::Transform* holder, const std::string& code, float scale, std::string_view who) {
  engine::GameObject* model = Pooled("InGameCharacters/c00_" + code + "_UI", holder, who);
  if (model == nullptr) return nullptr;
  const auto& placements = Data()->GetEquipmentLocate();
  const auto row = placements.find(code);
  // A part without a row is shown unrotated at the local origin with no warning, unlike a weapon.
  // With a row, all three coordinates are used, z included.
  if (row == placements.end()) {
    Place(model, {}, {}, engine::Vector3::one() * scale);
    return model;
  }
  Place(model, row->second.IconPocation, row->second.IconAngles, row->second.IconScale * scale);
  return model;
}

engine::GameObject* goods_models::Chest(engine::Transform* holder, const std::string& code, float scale, std::string_view who) {
  // The interface's copy of the road's chest: at a panel's scale the road's own would be a speck.
  engine::GameObject* model = Pooled("InGameChest_" + code + "_UI", holder, who);
  if (model == nullptr) return nullptr;
  engine::Transform* at = model->transform();
  at->SetLocalPosition({});
  at->SetLocalEulerAngles({-90.0f, -180.0f, 0.0f});
  at->SetLocalScale(engine::Vector3::one() * scale);
  // The second child is hidden before the model is activated, so it does not show; a chest with
  // fewer children skips this.
  if (at->childCount() > 1) at->GetChild(1)->gameObject()->SetActive(false);
  model->SetActive(true);
  // The closed chest's idle clip, from its start; a template whose animator sits on the chest's
  // root rather than on its body plays it there.
  engine::Animator* animator = at->childCount() > 0 ? at->GetChild(0)->gameObject()->GetComponentInChildren<engine::Animator>() : nullptr;
  if (animator == nullptr) animator = model->GetComponent<engine::Animator>();
  if (animator != nullptr) animator->Play("baoxiang_UI", -1, 0.0f);
  return model;
}

std::string_view goods_models::IconAtlas(std::string_view code) {
  // An empty code becomes a zero character, which matches no test and ends at "Goods"; reading
  // code[0] of an empty view would be undefined. The returned views point at string literals, so
  // they stay valid for the whole run.
  const char first = code.empty() ? '\0' : code[0];
  if (first == 'h' || first == 'H') return "Outfits";
  if (first == 'q' || first == 't' || code == "yurenbi" || code == "goldticks") return "Goods";
  if (code == "rebirthtool" || code == "CardHuanHua") return "Shop";
  if (first == 'a' || first == 'A') return "HeadIcons";
  return "Goods";
}
