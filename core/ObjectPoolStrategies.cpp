/*
 * Holds the naming rules of the object pool: which key a name is pooled under, which template path
 * a key leads to, how a handed-out object is dressed for its name, and which names sleep without
 * being deactivated. The pool asks for the key first, asks for a path only when it must make an
 * object, and decorates both new and woken objects. Parameter tables are fetched on first use and
 * kept, so later changes of the service's tables need not show here.
 */
#include "core/ObjectPoolStrategies.h"

#include <array>
#include <utility>

#include "core/PoolNeighbours.h"
#include "core/RandomStreams.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace {

// Families in match order: the first prefix that matches names the family's key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kObjectPoolStrategiesFamilies = {{
    {"Enemy0", "Enemy"},
    {"Enemy1", "Enemy"},
    {"Enemy2", "Enemy"},
    {"Enemy3", "Enemy"},
    {"E_F_F", "BaseE_F_F"},
    {"E_F_N", "BaseE_F_N"},
    {"E_N_F", "BaseE_N_F"},
    {"E_N_G", "BaseE_N_G"},
    {"E_N_N", "BaseE_N_N"},
    {"E_N_TC", "BaseE_N_TC"},
    {"E_N_TD", "BaseE_N_TD"},
    {"E_N_TR", "BaseE_N_TR"},
    {"E_N_H", "BaseE_N_H"},
    {"E_N_C", "BaseE_N_C"},
    {"E_N_S", "BaseE_N_S"},
}};

void ObjectPoolStrategiesRename(engine::GameObject* obj, std::string_view name) {
  // Names longer than the small-text buffer would allocate on every hand-out otherwise.
  if (obj->name() != name) obj->SetName(std::string(name));
}

}  // namespace

// Runs at the first decorate call rather than on construction, so the data service is not needed
// before an object is handed out.
void ObjectDecorateStrategy::TakeTables() {
  tablesTaken = true;
  ZorvGameDataService* data = ZorvGameDataServiceImpl::SharedGameDataService();
  monsterNameToParameter = data->GetMonsterParameter();
  topographyNameToParameter = data->GetTopographyParameter();
}

// "E_N_TC_x" gives "BaseE_N_TC" and "COIN" stays "COIN". Keys match no prefix themselves, so
// applying this twice changes nothing. The result is either a constant or the caller's own text,
// and in the latter case lives no longer than that text.
std::string_view ObjectDecorateStrategy::GetDecorateName(std::string_view _name) {
  for (const auto& [prefix, key] : kObjectPoolStrategiesFamilies) {
    if (_name.starts_with(prefix)) return key;
  }
  return _name;
}

engine::GameObject* ObjectDecorateStrategy::SetDecorateObjectName(engine::GameObject* obj) {
  if (obj == nullptr) return nullptr;
  const std::string_view key = GetDecorateName(obj->name());
  // Compares addresses, not text: GetDecorateName returns the very same view when no family
  // matches, and then there is nothing to rename.
  if (key.data() != obj->name().data()) ObjectPoolStrategiesRename(obj, key);
  return obj;
}

engine::GameObject* ObjectDecorateStrategy::DecorateObject(engine::GameObject* obj, std::string_view origanalame,
                                                           float /*bornZ*/) {
  if (!tablesTaken) TakeTables();
  // Objects woken from the "Enemy" family still bear that name here, so they pass untouched and
  // the pool gives them the asked name afterwards.
  if (obj == nullptr || obj->name() == "Enemy") return obj;
  if (origanalame.starts_with("E_N_") || origanalame.starts_with("E_F_")) {
    auto found = monsterNameToParameter.find(origanalame);
    const MonsterParameter* p = found == monsterNameToParameter.end() ? nullptr : &found->second;
    // Without parameters the monster is still decorated, with a null `p`; only the warning is
    // limited to one per name.
    if (p == nullptr && !reportedNames_.contains(origanalame)) {
      reportedNames_.emplace(origanalame);
      engine::Log::Warning("========= no monster parameters for " + std::string(origanalame) +
                               ", its template's values stay =========",
                           obj);
    }
    IPoolNeighbours::Current().DecorateMonster(obj, origanalame, p);
    if (obj->transform()->childCount() > 0) obj->transform()->GetChild(0)->SetLocalPosition({0.0f, 1.0f, 0.0f});
  } else if (!obj->name().starts_with("LM_") && !obj->name().starts_with("IO_")) {
    return obj;
  }
  ObjectPoolStrategiesRename(obj, origanalame);
  return obj;
}

// Prefixes are tested from the special to the general: "f_SD_" has to come before "f_", which
// would match it too. "COIN" falls through to "PrimitiveObjects/COIN".
std::string ObjectPathStrategy::GetObjectPath(std::string_view objectName) {
  const std::string name(objectName);
  if (objectName.starts_with("f_SD_")) {
    if (!tablesTaken) {
      tablesTaken = true;
      dicTp = ZorvGameDataServiceImpl::SharedGameDataService()->GetTopographyParameter();
    }
    auto found = dicTp.find(objectName);
    if (found == dicTp.end()) {
      engine::Log::Warning("========= no topography parameters for " + name + ", variant 0 is used =========");
      return "PrimitiveObjects/fudao/" + name + "0";
    }
    // Each call draws from the topography stream, so an extra call for the same object would shift
    // every later draw.
    return "PrimitiveObjects/fudao/" + name + std::to_string(engine::Random::Range(RandomStreams::kTopography, 0, found->second.roadCount));
  }
  if (objectName.starts_with("f_")) return "PrimitiveObjects/fudao/" + name;
  if (objectName.starts_with("seer_")) return "PrimitiveObjects/seer/" + name;
  if (objectName.starts_with("CharacterOrigin")) return "PrimitiveObjects/InGameCharacters/" + name;
  if (objectName.starts_with("CharacterFramework")) return "PrimitiveObjects/InGameCharacters/CharacterMod/" + name;
  if (objectName.starts_with("LM_") || objectName.starts_with("IO_")) return "PrimitiveObjects/" + name + "_" + "0";
  // The pool recognises level templates by this "LVL" start of the path, so the two must change
  // together.
  if (objectName.starts_with("LVL_")) return "LVL/" + name;
  if (objectName.starts_with("Weapon/W")) return name;
  if (objectName.starts_with("c00_")) return "PrimitiveObjects/InGameCharacters/CharacterMod/" + name;
  return "PrimitiveObjects/" + name;
}

// The list names the exceptions: a listed name gives false and is parked while still active, and
// any other name gives true. Matching is by the whole name, not by prefix.
bool ObjectEnableStrategy::GetIsNeedEnable(std::string_view objName) {
  if (!listParsed_) {
    listParsed_ = true;
    std::string_view rest = isNeedCreateName;
    while (true) {
      const std::size_t comma = rest.find(',');
      isNeedCreateList.emplace_back(rest.substr(0, comma));
      // Must leave before the next line: npos + 1 wraps to 0, which would remove nothing and
      // repeat the last name forever.
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  for (const std::string& name : isNeedCreateList) {
    if (name == objName) return false;
  }
  return true;
}
