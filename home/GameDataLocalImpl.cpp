/*
 * Keeps the player's device settings as key and value pairs in the platform settings store and
 * repairs bad values as they are read. Getters are therefore not pure reads: a malformed switch,
 * an unlisted language or an overlong distance is overwritten before the result is returned. The
 * language passes through a chain that starts with the stored name, falls back to the device's
 * language and ends at Chinese when the language table lacks the result.
 */
#include "home/GameDataLocalImpl.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/LocalizationTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

// Holds the override in a function-local static, so it is shared by the whole process and lasts
// until it is set to nullopt.
std::optional<SystemLanguage>& DeviceLanguageOverride() {
  static std::optional<SystemLanguage> language;
  return language;
}

// LocaleLanguage: the language of a POSIX locale name such as "zh_CN.UTF-8".
SystemLanguage LocaleLanguage() {
  const char* lang = std::getenv("LANG");
  const std::string_view locale = lang != nullptr ? lang : "";
  // The first matching prefix wins, so zh_TW and zh_HK must stay ahead of the bare zh. For
  // example, "zh_TW.UTF-8" gives ChineseTraditional, while "zh_CN.UTF-8" passes both and matches
  // zh. An unset LANG or a name such as "C" matches nothing and ends as English.
  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"zh_TW", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::ChineseSimplified},    {"ar", SystemLanguage::Arabic},
      {"ko", SystemLanguage::Korean},                {"ja", SystemLanguage::Japanese},
      {"de", SystemLanguage::German},                {"fr", SystemLanguage::French},
      {"es", SystemLanguage::Spanish},               {"pt", SystemLanguage::Portuguese},
      {"ru", SystemLanguage::Russian},               {"en", SystemLanguage::English},
  };
  for (const auto& [code, language] : kCodes) {
    if (locale.starts_with(code)) return language;
  }
  return SystemLanguage::English;
}

// Accepts the two words in any letter case, so "TRUE" counts as on. Other text, including the
// empty one, gives nullopt, which lets the caller tell a bad value from a stored False. Only the
// text is lowered, so the words compared must be lower case.
std::optional<bool> ParseSwitch(std::string_view text) {
  auto equalsIgnoringCase = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

std::string_view SwitchText(bool on) { return on ? "True" : "False"; }

}  // namespace

SystemLanguage GameDataLocalImpl::DeviceLanguage() {
  return DeviceLanguageOverride() ? *DeviceLanguageOverride() : LocaleLanguage();
}

void GameDataLocalImpl::SetDeviceLanguage(std::optional<SystemLanguage> language) {
  DeviceLanguageOverride() = language;
}

// A failed save is only logged; the setters that call this give their callers no sign of it.
void GameDataLocalImpl::SaveNow() {
  if (!engine::Prefs::Shared().Save()) engine::Log::Warning("=== the device settings could not be saved now ===");
}

// The correction is written back, so the same bad text is reported once and later reads find a
// valid False. It is not saved at once.
bool GameDataLocalImpl::ReadSwitch(std::string_view key) {
  engine::Prefs& prefs = engine::Prefs::Shared();
  const std::string text = prefs.GetString(key);
  if (const std::optional<bool> on = ParseSwitch(text)) return *on;
  engine::Log::Warning("=== device setting " + std::string(key) + " [" + text + "] is no switch; stored as False ===");
  prefs.SetString(key, SwitchText(false));
  return false;
}

bool GameDataLocalImpl::GetNeedShowLvJing() { return ReadSwitch(K_SHOW_LJ); }

void GameDataLocalImpl::SetNeedShowLvJing(bool isShowLvJing) {
  engine::Prefs::Shared().SetString(K_SHOW_LJ, SwitchText(isShowLvJing));
  SaveNow();
}

bool GameDataLocalImpl::HaveSetLocLvJingData() { return engine::Prefs::Shared().HasKey(K_SHOW_LJ); }

void GameDataLocalImpl::SetPlayerLanguage(std::string_view NameOrKey) {
  engine::Prefs::Shared().SetString(K_P_YY, NameOrKey);
  SaveNow();
}

SystemLanguage GameDataLocalImpl::Str2Enum4Language(std::string_view name) {
  // Built on the first call and kept. A name's index becomes its enum value, so
  // kSystemLanguageNames must follow the order of SystemLanguage, counted from 0.
  static const std::map<std::string_view, SystemLanguage> byName = [] {
    std::map<std::string_view, SystemLanguage> names;
    for (std::size_t i = 0; i < kSystemLanguageNames.size(); ++i) names.emplace(kSystemLanguageNames[i], static_cast<SystemLanguage>(i));
    return names;
  }();
  if (name.empty()) return DeviceLanguage();
  const auto found = byName.find(name);
  return found != byName.end() ? found->second : DeviceLanguage();
}

bool GameDataLocalImpl::LanguageInDataList(std::string_view name) {
  for (const LanguageData& row : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguageDataList()) {
    if (row.LanguageName == name) return true;
  }
  return false;
}

// On a first read the device's language is stored as if the player had chosen it, so a later
// change of device language has no effect. With a table of English and Chinese, a Thai device
// first stores "Thai", fails the table check, and then stores and returns Chinese.
SystemLanguage GameDataLocalImpl::GetPlayerLanguage() {
  engine::Prefs& prefs = engine::Prefs::Shared();
  SystemLanguage language = DeviceLanguage();
  if (prefs.HasKey(K_P_YY)) {
    language = Str2Enum4Language(prefs.GetString(K_P_YY));
  } else {
    prefs.SetString(K_P_YY, SystemLanguageName(language));
  }
  if (!LanguageInDataList(SystemLanguageName(language))) {
    language = SystemLanguage::Chinese;
    prefs.SetString(K_P_YY, SystemLanguageName(language));
  }
  // Callers never receive ChineseSimplified. If the table lists it, the stored name stays as it is
  // and only the result is mapped to Chinese.
  return language == SystemLanguage::ChineseSimplified ? SystemLanguage::Chinese : language;
}

std::optional<std::string> GameDataLocalImpl::GetServerNameFromPlayerSelfSet() {
  engine::Prefs& prefs = engine::Prefs::Shared();
  // An absent key gives nullopt, so callers can tell "never chosen" from a stored empty name.
  if (!prefs.HasKey(K_U_SV)) return std::nullopt;
  return prefs.GetString(K_U_SV);
}

void GameDataLocalImpl::SetServerName(std::string_view ServerName) {
  engine::Prefs::Shared().SetString(K_U_SV, ServerName);
  SaveNow();
}

bool GameDataLocalImpl::GetIsOpenBloom() {
  // An unset switch reads as off without reaching ReadSwitch, which could write a value and make
  // IsSetBloom report a choice the player never made.
  if (!IsSetBloom()) return false;
  return ReadSwitch(K_IO_B);
}

void GameDataLocalImpl::SetIsOpenBloom(bool Open) { engine::Prefs::Shared().SetString(K_IO_B, SwitchText(Open)); }

bool GameDataLocalImpl::IsSetBloom() { return engine::Prefs::Shared().HasKey(K_IO_B); }

float GameDataLocalImpl::GetUserSlideDistance() {
  // An older release kept the distance in the save store; the device setting is the one now.
  if (Quillon::PlayerPrefs::HasKey(K_GC_VA)) Quillon::PlayerPrefs::DeleteKey(K_GC_VA);
  engine::Prefs& prefs = engine::Prefs::Shared();
  // Only the upper end is checked: 0.6 exceeds about 0.5966 and is replaced by BestShouGanValue,
  // while 0.001 is returned although it lies below the short distance.
  if (!prefs.HasKey(K_GC_VA) || prefs.GetFloat(K_GC_VA) > GetLongDistance()) {
    prefs.SetFloat(K_GC_VA, BestShouGanValue);
  }
  return prefs.GetFloat(K_GC_VA, BestShouGanValue);
}

void GameDataLocalImpl::SetUserSlideDistance(float Value) { engine::Prefs::Shared().SetFloat(K_GC_VA, Value); }

float GameDataLocalImpl::GetShortDistance() {
  if (mShortDistance < 0.0f) mShortDistance = kShortDistance;
  return mShortDistance;
}

float GameDataLocalImpl::GetLongDistance() {
  // A negative field means not yet computed. The first call adds 0.0037066266 and 0.59288538,
  // about 0.596592, and later calls return the kept sum.
  if (mLongDistance < 0.0f) mLongDistance = GetShortDistance() + 0.59288538f;
  return mLongDistance;
}
