#include "services/user/ZorvUserService.h"

#include <climits>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/Files.h"
#include "engine/prefs/Prefs.h"
#include "services/user/SaveSuffix.h"

namespace {

constexpr const char* kOpenIdKey = "ZORV_USER_OPEN_ID";
constexpr std::string_view kPlayerprefsOpenKey = ZorvUserService::ZORV_USER_PLAYERPREFS_OPEN_KEY;

std::string NewSuffix() { return std::to_string(engine::Random::FromDevice().NextRange(0, INT_MIN)); }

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

constexpr std::string_view kSaveStems[] = {"PlayerPrefs1005", "AdvancedPlayerPrefs1005"};

std::filesystem::path DataFile(std::string_view name) {
  return std::filesystem::path(engine::Application::persistentDataPath()) / name;
}

// SecondCopy: the suffix kept in "save.suffix", when the file holds one.
std::optional<std::string> SecondCopy() {
  const std::optional<std::string> text = engine::Files::ReadAllText(DataFile(ZorvUserService::kSuffixFileName));
  if (!text) return std::nullopt;
  std::optional<std::string> kept = SaveSuffix::Read(*text);
  if (!kept) {
    // A damaged copy can be any size; the start of it says enough.
    engine::Log::Warning("ZorvUserService: the save-file suffix's copy " + Shown(std::string_view(*text).substr(0, 64)) +
                         " is not a plain name; it is not used");
  }
  return kept;
}

// Keep: the suffix in the settings and in its second copy. The save store keeps the paths it
// built from the suffix; a new one must reach its next flush.
void Keep(engine::Prefs& prefs, const std::string& suffix) {
  Quillon::PlayerPrefs::ForgetFilePaths();
  prefs.SetString(kPlayerprefsOpenKey, suffix);
  if (!prefs.Save()) engine::Log::Warning("ZorvUserService: the save-file suffix is kept in memory only");
  std::string error;
  if (!engine::Files::WriteAtomically(DataFile(ZorvUserService::kSuffixFileName), SaveSuffix::Format(suffix), &error)) {
    engine::Log::Warning("ZorvUserService: the save-file suffix's copy cannot be saved: " + error);
  }
}

// SaveTime: when the save named by `suffix` (either form, or its previous generation) was last
// written; nothing when there is none.
std::optional<std::filesystem::file_time_type> SaveTime(const std::string& suffix) {
  std::optional<std::filesystem::file_time_type> newest;
  for (const std::string_view stem : kSaveStems) {
    const std::filesystem::path file = DataFile(std::string(stem) + suffix);
    for (const std::filesystem::path& kept : {file, engine::CheckedFile::PreviousPath(file)}) {
      std::error_code ec;
      const auto time = std::filesystem::last_write_time(kept, ec);
      if (!ec && engine::Files::Exists(kept) && (!newest || time > *newest)) newest = time;
    }
  }
  return newest;
}

// SavesInTheDataDirectory: the suffixes of the saves that lie in the data directory.
std::vector<std::string> SavesInTheDataDirectory() {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Application::persistentDataPath(), ec)) {
    std::string name = entry.path().filename().string();
    if (name.ends_with(engine::CheckedFile::kPreviousTag)) name.resize(name.size() - engine::CheckedFile::kPreviousTag.size());
    for (const std::string_view stem : kSaveStems) {
      if (!name.starts_with(stem)) continue;
      const std::string suffix = name.substr(stem.size());
      if (SaveSuffix::IsSuffix(suffix)) found.push_back(suffix);
    }
  }
  return found;
}

}  // namespace

std::string ZorvUserService::GetUserPlayerprefsOpenKey() {
  engine::Prefs& prefs = engine::Prefs::Shared();
  // The suffix becomes part of the save's file name: a kept value with a "/", a ".." or a
  // control byte in it would put the save somewhere else, so only a plain name is used.
  if (prefs.HasKey(kOpenIdKey)) {
    const std::string openId = prefs.GetString(kOpenIdKey);
    if (SaveSuffix::IsSuffix(openId)) {
      prefs.SetString(kPlayerprefsOpenKey, openId);
    } else {
      engine::Log::Error("ZorvUserService: the open id " + Shown(openId) + " is not a plain name and is dropped");
      prefs.DeleteKey(kOpenIdKey);
    }
  }
  std::optional<std::string> kept;
  if (prefs.HasKey(kPlayerprefsOpenKey)) {
    kept = prefs.GetString(kPlayerprefsOpenKey);
    if (!SaveSuffix::IsSuffix(*kept)) {
      engine::Log::Error("ZorvUserService: the kept save-file suffix " + Shown(*kept) +
                         " is not a plain name; it is not used");
      kept.reset();
    }
  }
  const std::optional<std::string> copy = SecondCopy();
  if (kept && kept == copy) return *kept;
  // The two copies disagree or one is lost: the save is whichever of them, or of the saves in the
  // data directory, was written last. Only when there is none is a new suffix made.
  std::vector<std::string> candidates;
  if (kept) candidates.push_back(*kept);
  if (copy) candidates.push_back(*copy);
  for (std::string& found : SavesInTheDataDirectory()) candidates.push_back(std::move(found));
  std::optional<std::string> chosen;
  std::optional<std::filesystem::file_time_type> chosenTime;
  for (const std::string& candidate : candidates) {
    const std::optional<std::filesystem::file_time_type> time = SaveTime(candidate);
    if (time && (!chosenTime || *time > *chosenTime)) {
      chosen = candidate;
      chosenTime = time;
    }
  }
  if (chosen && chosen != kept) {
    auto shown = [](const std::optional<std::string>& suffix) { return suffix ? Shown(*suffix) : std::string("none"); };
    engine::Log::Warning("ZorvUserService: the save-file suffix in the settings (" + shown(kept) + ") and its copy (" +
                         shown(copy) + ") do not name the save; the last written save in the data directory, with the "
                         "suffix " + Shown(*chosen) + ", is used");
  }
  if (!chosen) chosen = kept ? kept : copy;
  // Drawn apart from the game's random, seeded by the machine: a save must not move a seeded run.
  if (!chosen) chosen = NewSuffix();
  Keep(prefs, *chosen);
  return *chosen;
}

std::string ZorvUserService::GetUserLocalID() {
  using Quillon::PlayerPrefs;
  if (PlayerPrefs::HasKey(ZORV_USER_RANDOM_OPEN_ID)) return PlayerPrefs::GetString(ZORV_USER_RANDOM_OPEN_ID, "");
  // Bookkeeping, not gameplay: drawn from the machine so no seeded run moves.
  const std::string id = std::to_string(engine::Random::FromDevice().NextRange(1, 1 << 30));
  PlayerPrefs::SetString(ZORV_USER_RANDOM_OPEN_ID, id, true);
  return id;
}

void ZorvUserService::DeleteUserPlayerprefsOpenKey() {
  // The next save is a new one: the suffix is made now, in both copies, so that no look into the
  // data directory takes the save that was just left behind.
  Keep(engine::Prefs::Shared(), NewSuffix());
}

namespace {
void SetFlag(std::string_view key, bool value) {
  engine::Prefs& prefs = engine::Prefs::Shared();
  prefs.SetInt(key, value ? 1 : 0);
  if (!prefs.Save()) engine::Log::Warning("ZorvUserService: the settings store could not be saved");
}
bool GetFlag(std::string_view key) { return engine::Prefs::Shared().GetInt(key, 0) == 1; }
}  // namespace

void ZorvUserService::SetCanSendPushRequist(bool canSend) { SetFlag(NOTI_KEY, canSend); }
bool ZorvUserService::GetCanSendPushRequist() { return GetFlag(NOTI_KEY); }
bool ZorvUserService::HasPushChoice() { return engine::Prefs::Shared().HasKey(NOTI_KEY); }
void ZorvUserService::SetGradeIsPushed(bool pushed) { SetFlag(GRADE_IS_KEY, pushed); }
bool ZorvUserService::GetGradeIsPushed() { return GetFlag(GRADE_IS_KEY); }
