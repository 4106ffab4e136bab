#include "server/ZorvUserService.h"

#include <climits>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"

namespace {

constexpr const char* kOpenIdKey = "ZORV_USER_OPEN_ID";
constexpr const char* kPlayerprefsOpenKey = "ZORV_USER_PLAYERPREFS_OPEN_KEY";

}  // namespace

std::string ZorvUserService::GetUserPlayerprefsOpenKey() {
  engine::Prefs& prefs = engine::Prefs::Shared();
  if (prefs.HasKey(kOpenIdKey)) prefs.SetString(kPlayerprefsOpenKey, prefs.GetString(kOpenIdKey));
  if (prefs.HasKey(kPlayerprefsOpenKey)) return prefs.GetString(kPlayerprefsOpenKey);
  // Drawn apart from the game's random, seeded by the machine: a save must not move a seeded run.
  const std::string suffix = std::to_string(engine::Random::FromDevice().NextRange(0, INT_MIN));
  prefs.SetString(kPlayerprefsOpenKey, suffix);
  if (!prefs.Save()) engine::Log::Warning("ZorvUserService: the save-file suffix is kept in memory only");
  return suffix;
}
