/*
 * Looks services up anew on each call and caches nothing, so a caller always works with the
 * service the locator holds at that moment. The key builders turn a weapon id or row into the text
 * that lookups match. The node helpers answer null, or do nothing, when a template lacks a node,
 * so their results can be passed on to one another without checks in between.
 */
#include "weapons/page/WeaponPageKit.h"

#include <cstdio>

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"

namespace weapon_page {

WeaponService* Weapons() { return Factory()->GetWeaponService(); }
GameStatisticsService* Statistics() { return Factory()->GetGameStatisticsService(); }
ZorvGameDataService* Data() { return Factory()->GetZorvGameDataService(); }
ZorvAudioService* Audio() { return ZorvAudioService::getAudioService(); }
std::string Text(std::string_view key) { return Data()->GetLanguage(key); }

// Three is a minimum width: 42 gives "042", while 1234 keeps all four digits. Sixteen characters
// hold the longest int with its sign and terminator.
std::string ThreeDigits(int id) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", id);
  return digits;
}

std::string TrialName(const Weapon& weapon) {
  std::string name = weapon.localID;
  for (char& c : name) {
    if (c == 'w') c = 'W';
  }
  return name;
}

const WeaponGetWay* WayOf(int weaponId) {
  const auto& ways = Weapons()->getWeaponWay();
  // Weapon 7 is looked up as "w007". The result points into the service's own map, so it is good
  // only while that entry stays there.
  auto found = ways.find("w" + ThreeDigits(weaponId));
  return found == ways.end() ? nullptr : &found->second;
}

int QualityOfName(std::string_view name) {
  static constexpr std::string_view kNames[] = {"white", "green", "blue", "purple", "gold"};
  for (int q = 0; q < 5; ++q) {
    if (WeaponGetWay::Same(name, kNames[q])) return q;
  }
  return 0;
}

bool OwnsAllBrokenPieces() {
  WeaponService* weapons = Weapons();
  for (int id : kBrokenPieces) {
    const Weapon* piece = weapons->GetWeaponByWeaponId(id);
    // The first piece that is missing, unowned or returned under another id settles the answer,
    // and the remaining ids are not looked up.
    if (piece == nullptr || piece->locUniqueId != id || !piece->isOwned) return false;
  }
  return true;
}

engine::GameObject* At(const engine::Transform* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  engine::Transform* found = root->Find(path);
  return found != nullptr ? found->gameObject() : nullptr;
}

engine::GameObject* Deep(const engine::Transform* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  for (engine::Transform* child : root->children()) {
    // A child is tested before its subtree, and that subtree before the next sibling, so a match
    // deep under the first child wins over a direct child that comes later.
    if (child->gameObject()->name() == name) return child->gameObject();
    if (engine::GameObject* below = Deep(child, name)) return below;
  }
  return nullptr;
}

engine::GameObject* ChildAt(const engine::GameObject* object, int index) {
  if (object == nullptr || index < 0 || index >= object->transform()->childCount()) return nullptr;
  return object->transform()->GetChild(index)->gameObject();
}

void SetActive(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

void SetText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void SetSprite(engine::GameObject* object, std::string_view spriteName) {
  if (object == nullptr) return;
  // An object without an atlas sprite is left unchanged.
  if (auto* sprite = object->GetComponent<engine::AtlasSprite>()) sprite->AssignSpriteName(spriteName);
}

engine::Label* LabelOf(const engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
}

}  // namespace weapon_page
