/*
 * Pictures a reward code under an icon sprite, either as a pooled model parented to the sprite's
 * transform or as an atlas sprite set on the icon itself. Draw first empties the icon through
 * Clear, then asks Known whether the code may be used at all, and only then picks a branch by the
 * code's first letter. Models are moved to the clip layer as the last step of drawing, and Clear
 * moves them back through ReturnLayer before the pool gets them. The only state kept here is
 * WarnOnce's set of codes already logged.
 */
#include "events/prize/EventRewardArt.h"

#include <charconv>
#include <mutex>
#include <set>

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/services/WeaponService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "ui/UiPages.h"
#include "ui/views/GoodsModels.h"
#include "ui/views/ModelViewWidgets.h"

namespace {

// kClipLayer: the lists' models draw on the layer their clip camera shows; back in the pool they
// return to the UI layer.
constexpr std::string_view kClipLayer = "weaponclip";

ZorvGameDataService* EventRewardArtData() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }

// Reads all that follows the first letter as one decimal number: "w12" gives 12, while "w", "w12x"
// or a number too large for int gives nothing. The first letter itself is not looked at; IsWeapon
// checks that.
std::optional<int> WeaponNumber(std::string_view code) {
  if (code.size() < 2) return std::nullopt;
  int id = 0;
  const char* end = code.data() + code.size();
  const auto [at, error] = std::from_chars(code.data() + 1, end, id);
  if (error != std::errc() || at != end) return std::nullopt;
  return id;
}

// HairKey: the hair service's key of a hair code, whatever the case of its first letter.
std::string HairKey(std::string_view code) {
  std::string key(code);
  // Writing the first character needs a non-empty code; both callers have matched its first letter
  // before they call.
  key[0] = 'h';
  return key;
}

bool IsWeapon(std::string_view code) { return !code.empty() && (code[0] == 'w' || code[0] == 'W'); }

std::string EventRewardArtGoodsIcon(std::string_view code) {
  const GoodsInfo* goods = EventRewardArtData()->GetGoodsInfo(code);
  return goods != nullptr ? goods->icon : std::string();
}

// The insert succeeds just once per code, so redrawing a list does not repeat the warning. The set
// lives as long as the program, and the lock covers both the test and the log call.
void WarnOnce(const std::string& code) {
  static std::mutex guard;
  static std::set<std::string> warned;
  const std::lock_guard lock(guard);
  if (warned.insert(code).second) {
    engine::Log::Warning("event rewards: the reward code " + code + " is neither a known weapon nor in the goods table; it is not pictured");
  }
}

engine::GameObject* Place(engine::Transform* holder, const std::string& name, engine::Vector3 position, engine::Vector3 angles,
                          engine::Vector3 scale) {
  engine::GameObject* made = ObjectPool::DefaultObjectPool()->GetObjectFromPool(name, holder);
  if (made == nullptr) return nullptr;  // a reward without its model shows its count only
  // The parent is set before the local values, so they count from the holder, and all three are
  // written because a pooled object can still carry the pose of its last use.
  made->transform()->SetParent(holder, false);
  made->transform()->SetLocalPosition(position);
  made->transform()->SetLocalEulerAngles(angles);
  made->transform()->SetLocalScale(scale);
  return made;
}

}  // namespace

// Hair codes are answered by the hair service alone and weapon codes by the weapon service alone;
// neither falls back to the goods table.
bool event_reward_art::Known(std::string_view code) {
  if (!code.empty() && (code[0] == 'h' || code[0] == 'H')) {
    HairService* hairs = ZorvServiceFactory::SharedZorvServiceFactory()->GetHairService();
    return hairs != nullptr && hairs->GetHair(HairKey(code)) != nullptr;
  }
  if (IsWeapon(code)) {
    const std::optional<int> id = WeaponNumber(code);
    WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
    const Weapon* weapon = id && weapons != nullptr ? weapons->GetWeaponByWeaponId(*id) : nullptr;
    // The entry found must carry the very id asked for, so a lookup that answers with some other
    // weapon counts as unknown. Reading the id is fine here, as a weapon is looked up only when
    // the number could be read.
    return weapon != nullptr && weapon->locUniqueId == *id;
  }
  if (code.empty()) return false;
  // A user icon of that sprite name is enough for an avatar code; without one the code still gets
  // its chance in the goods table below.
  if ((code[0] == 'a' || code[0] == 'A') && EventRewardArtData()->GetUserICONFromSprName(code) != nullptr) return true;
  // The goods table is asked with a small letter, so "E12" is looked up as "e12", the same key
  // Draw builds for the model.
  if (code[0] == 'E') return EventRewardArtData()->GetGoodsInfo("e" + std::string(code.substr(1))) != nullptr;
  return EventRewardArtData()->GetGoodsInfo(code) != nullptr;
}

bool event_reward_art::Draw(engine::AtlasSprite* icon, const std::string& code, const Look& look) {
  if (icon == nullptr) return false;
  Clear(icon);
  if (!Known(code)) {
    WarnOnce(code);
    icon->SetSpriteName("");
    // Switched on again because an earlier model reward may have left the sprite off, and Clear
    // does not undo that.
    icon->SetEnabled(true);
    return false;
  }
  const char first = code[0];
  // This test must agree with the branches below: a code counted as a model there but not here
  // would show sprite and model together. With a chestScale of 0 a "b" code is no model and ends
  // in the goods icon branch.
  const bool model = first == 'W' || first == 'w' || first == 'e' || first == 'E' || (first == 'b' && look.chestScale > 0);
  icon->SetEnabled(!model);
  engine::Transform* holder = icon->transform();
  const auto sprite = [icon](std::string_view atlas, const std::string& name, int size) {
    UiPages::EnsureAtlas(atlas);
    icon->SetAtlasName(std::string(atlas));
    icon->SetSpriteName(name);
    if (size > 0) icon->SetDimensions(size, size);
  };
  engine::GameObject* made = nullptr;
  if (IsWeapon(code)) {
    // Known has accepted the code, which for a weapon means that its number could be read.
    const int id = *WeaponNumber(code);
    const std::string name = "Weapon/W" + code.substr(1);
    const auto& table = EventRewardArtData()->GetWeaponLocate();
    const auto row = table.find(id);
    // The row's own z is dropped. With kBonusBar's shift of -0.3, a row at x 5 places the weapon
    // at 4.7; a weapon without a row stands at the origin with scale one and takes no shift.
    made = row != table.end() ? Place(holder, name, {row->second.IconPocation.x + look.weaponShiftX, row->second.IconPocation.y, 0},
                                      row->second.IconAngles, row->second.IconScale)
                              : Place(holder, name, {}, {}, engine::Vector3::one());
  } else if (first == 'e' || first == 'E') {
    std::string key = code;
    key[0] = 'e';
    const std::string name = "InGameCharacters/c00_" + key + "_UI";
    const auto& table = EventRewardArtData()->GetEquipmentLocate();
    const auto row = table.find(key);
    if (row == table.end()) {
      made = Place(holder, name, look.unplacedPartPosition, look.unplacedPartAngles, engine::Vector3::one() * look.unplacedPartScale);
    } else {
      const engine::Vector3 at = row->second.IconPocation;
      // Example for a flat part with kBonusBar's shift (5, -17.9): a row at (10, 20, 3) gives (15,
      // 2.1, 0). Without flatPart the row's position is used whole, z included.
      made = Place(holder, name, look.flatPart ? engine::Vector3{at.x + look.partShift.x, at.y + look.partShift.y, 0} : at,
                   row->second.IconAngles, row->second.IconScale);
    }
  } else if (first == 'b' && look.chestScale > 0) {
    // Its lid hidden and its idle clip playing, as a closed chest shows elsewhere.
    made = goods_models::Chest(holder, code, look.chestScale, "event rewards");
  } else if (first == 'h' || first == 'H') {
    HairService* hairs = ZorvServiceFactory::SharedZorvServiceFactory()->GetHairService();
    const Hair* hair = hairs != nullptr ? hairs->GetHair(HairKey(code)) : nullptr;
    sprite(look.hairAtlas, hair != nullptr ? hair->hairIcon : std::string(), look.hairSize);
  } else if (first == 'a' || first == 'A') {
    // An avatar the goods table lacks is drawn by its user icon's own sprite.
    std::string name = EventRewardArtGoodsIcon(code);
    // The user icon is asked only when the goods table gave no icon name.
    if (const UserICON* avatar = name.empty() ? EventRewardArtData()->GetUserICONFromSprName(code) : nullptr) name = avatar->ICONName;
    sprite(look.headAtlas, name, look.headSize);
  } else if (first == 'k' || first == 'K') {
    // These take their atlas from the hair setting but their size from the avatar setting.
    sprite(look.hairAtlas, EventRewardArtGoodsIcon(code), look.headSize);
  } else {
    sprite(look.goodsAtlas, EventRewardArtGoodsIcon(code), look.goodsSize);
  }
  if (made != nullptr) {
    model_view::SetLayerRecursively(made, engine::LayerMask::NameToLayer(kClipLayer));
    made->SetActive(true);
  }
  // True means that the code is known; it is also returned when the pool had no model to give.
  return true;
}

// Works from the last child back; detaching each one shortens the child list and so ends the loop.
// The layer is restored before the object is handed to the pool, where another user may take it
// next. The sprite's own enabled state is left alone.
void event_reward_art::Clear(engine::AtlasSprite* icon) {
  if (icon == nullptr) return;
  engine::Transform* holder = icon->transform();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  while (holder->childCount() > 0) {
    engine::Transform* held = holder->GetChild(holder->childCount() - 1);
    ReturnLayer(held->gameObject());
    held->SetParent(nullptr, false);
    pool->returnObjectToPool(held->gameObject());
  }
}

void event_reward_art::ReturnLayer(engine::GameObject* object) {
  if (object == nullptr) return;
  const std::string& name = object->name();
  if (name.empty() || (name[0] != 'W' && name[0] != 'I' && name[0] != 'b')) return;
  model_view::SetLayerRecursively(object, engine::LayerMask::NameToLayer("UI"));
}
