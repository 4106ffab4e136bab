#include "server/user/ZorvUserService.h"

#include <climits>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "engine/prefs/Prefs.h"

namespace {

constexpr const char* kOpenIdKey = "ZORV_USER_OPEN_ID";
constexpr const char* kPlayerprefsOpenKey = "ZORV_USER_PLAYERPREFS_OPEN_KEY";

// Shown: a kept text as it can be put in a log line; bytes outside printable ASCII as "\xNN".
std::string Shown(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out + "\"";
}

}  // namespace

std::string ZorvUserService::GetUserPlayerprefsOpenKey() {
  engine::Prefs& prefs = engine::Prefs::Shared();
  // The suffix becomes part of the save's file name: a kept value with a "/", a ".." or a
  // control byte in it would put the save somewhere else, so only a plain name is used.
  if (prefs.HasKey(kOpenIdKey)) {
    const std::string openId = prefs.GetString(kOpenIdKey);
    if (engine::Files::IsPlainName(openId)) {
      prefs.SetString(kPlayerprefsOpenKey, openId);
    } else {
      engine::Log::Error("ZorvUserService: the open id " + Shown(openId) + " is not a plain name and is dropped");
      prefs.DeleteKey(kOpenIdKey);
    }
  }
  if (prefs.HasKey(kPlayerprefsOpenKey)) {
    std::string kept = prefs.GetString(kPlayerprefsOpenKey);
    if (engine::Files::IsPlainName(kept)) return kept;
    engine::Log::Error("ZorvUserService: the kept save-file suffix " + Shown(kept) +
                       " is not a plain name; a new one is made");
  }
  // Drawn apart from the game's random, seeded by the machine: a save must not move a seeded run.
  const std::string suffix = std::to_string(engine::Random::FromDevice().NextRange(0, INT_MIN));
  prefs.SetString(kPlayerprefsOpenKey, suffix);
  if (!prefs.Save()) engine::Log::Warning("ZorvUserService: the save-file suffix is kept in memory only");
  return suffix;
}
