// The platform's own key/value settings store: ints, floats and texts under text keys.
//
// It is not the game's save store: it holds device-local choices (language, swipe distance,
// game mode, developer switches) that survive a log-out and a save wipe. Values live in memory;
// Save() writes the whole store to one file through engine::CheckedFile (a temporary file
// renamed over the old one, the replaced generation kept as "<file>.previous", the digests of
// both in "<file>.digest"), so a crash leaves the old or the new store and never half of one. A
// file that fails its digest or has lines that do not read is logged and moved aside as
// "<file>.damaged" (".damaged.2", ... after that: an earlier copy is never replaced), and the
// previous generation is read instead; when no generation is whole, the entries of the damaged
// file that still read cleanly are kept.
//
// Prefs::Shared() is the store of the application, kept as "settings.prefs" in the
// persistent data directory; tests build their own on a temporary file. Main thread only.
//
// Example:
//   engine::Prefs& prefs = engine::Prefs::Shared();
//   if (!prefs.HasKey("GAME_MODE_KEY")) prefs.SetInt("GAME_MODE_KEY", 1);
//   prefs.SetFloat("K_GC_VA", 0.18157224f);
//   if (!prefs.Save()) { /* already logged; the values stay in memory */ }
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Prefs {
 public:
  static constexpr std::string_view kFileName = "settings.prefs";

  // OnDamage: what a load does with a damaged file: set it aside ("<file>.damaged", then
  // ".damaged.2", ... never replacing an earlier copy) or, for a tool that only looks, leave it.
  enum class OnDamage { SetAside, LeaveInPlace };

  // Value: one stored value; an int, a float or a text.
  using Value = std::variant<int, float, std::string>;

  // Prefs: the store kept in `file`; reads it now. A missing file is an empty store.
  explicit Prefs(std::filesystem::path file, OnDamage onDamage = OnDamage::SetAside);

  // Shared: the application's store in the persistent data directory. When that directory
  // changes, unsaved values are saved to the old one and the store reopens in the new one.
  static Prefs& Shared();

  // GetInt / GetFloat / GetString: the stored value, or `defaultValue` when the key is missing
  // or holds a value of another type (an int is not read back as a float, nor the reverse).
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // Set*: store in memory, replacing any value of any type under the key.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Save: write the store to its file. A failure is logged; the values stay in memory.
  [[nodiscard]] bool Save();
  // SaveIfChanged: Save only when something changed since the last load or save; for shutdown.
  [[nodiscard]] bool SaveIfChanged();

  const std::filesystem::path& filePath() const { return file_; }
  // partial: no generation of the file was whole, and the entries are those of a damaged one
  // that still read. A store whose every entry matters (an identifier) takes none of them.
  bool partial() const { return partial_; }
  // values: every entry, ordered by key.
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

 private:

  void Load();
  void Put(std::string_view key, Value value);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool partial_ = false;
  OnDamage onDamage_ = OnDamage::SetAside;
};

}  // namespace engine
