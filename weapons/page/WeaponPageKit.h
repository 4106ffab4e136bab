// The small reads and null-safe writes the weapon page and its widgets share: the services they
// read (weapons, user record, statistics, data, audio), a language text, binding a template's
// node by path or by name anywhere below, and showing a node or writing a label or sprite that a
// template may lack.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

class GameStatisticsService;
class WeaponService;
class ZorvAudioService;
class ZorvGameDataService;
class ZorvUserInfoService;
struct Weapon;
struct WeaponGetWay;

namespace engine {
class Label;
class Transform;
}  // namespace engine

namespace weapon_page {

WeaponService* Weapons();
GameStatisticsService* Statistics();
ZorvGameDataService* Data();
ZorvAudioService* Audio();
std::string Text(std::string_view key);

// ThreeDigits: 7 -> "007", the digits of a weapon's model, cell and get-way key.
std::string ThreeDigits(int id);
// TrialName: the weapon's local id with every "w" turned into "W", the key of its trial.
std::string TrialName(const Weapon& weapon);
// WayOf: the weapon's get-way row ("w" + three digits), or null when the table has none.
const WeaponGetWay* WayOf(int weaponId);
// QualityOfName: the quality a collect row's cost type names ("white" 0 to "gold" 4, any letter
// case); any other text is 0.
int QualityOfName(std::string_view name);
// OwnsAllBrokenPieces: the five pieces of the broken weapon (206 to 210) are all owned.
bool OwnsAllBrokenPieces();
// kBrokenPieces: the weapons whose collection gives the broken weapon.
inline constexpr int kBrokenPieces[] = {206, 207, 208, 209, 210};

// At: the object at `path` below `root` (each step a direct child), or null.
engine::GameObject* At(const engine::Transform* root, std::string_view path);
// Deep: the first object named `name` below `root`, depth first (root excluded), or null.
engine::GameObject* Deep(const engine::Transform* root, std::string_view name);
// ChildAt: the child `index` of `object`, or null when it has fewer children.
engine::GameObject* ChildAt(const engine::GameObject* object, int index);

void SetActive(engine::GameObject* object, bool on);
bool Shown(const engine::GameObject* object);
void SetText(engine::Label* label, const std::string& text);
void SetSprite(engine::GameObject* object, std::string_view spriteName);
// LabelOf / ComponentOf: the component on `object`, or null for a missing object.
engine::Label* LabelOf(const engine::GameObject* object);

}  // namespace weapon_page
