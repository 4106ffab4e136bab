// PlayerPrefsLines: one save entry as one line of JSON, for looking into and repairing saves.
//
// A line names the key, the kind of value and the value: "text", "long" and "bool" for what the
// game stores, "int32", "single", "double" and "none" for what loaded saves may hold. Ints and
// floats live in the save as texts (Base64 of their bytes); a dumped text that holds exactly 4
// such bytes also shows them read as "int" and as "float". Lines written back may use the kinds
// "int" and "float" to store a number the way the game does; the extra fields of a dump are
// ignored, so a dump written back rebuilds the same save.
//
// Example:
//   for (const Quillon::PrefsEntry& e : Quillon::PlayerPrefs::Entries())
//     std::cout << Quillon::PlayerPrefsLines::DumpLine(e) << "\n";
//   // {"key":"K_TOT_COIN","kind":"text","value":"9AEAAA==","int":500,"float":7.006492321624085e-43}
//   std::string error;
//   if (!Quillon::PlayerPrefsLines::WriteLine(R"({"key":"K_TOT_COIN","kind":"int","value":9})", error)) ...
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsText.h"

namespace Quillon {

class PlayerPrefsLines {
 public:
  static std::string DumpLine(const PrefsEntry& entry);
  // ReadLine: the line's entry as the store keeps it (an "int" as its setter stores it); nothing,
  // with `error` set, when the line is not such an object or its value does not fit its kind.
  static std::optional<PrefsEntry> ReadLine(std::string_view line, std::string& error);
  // WriteLine: stores the line's entry in PlayerPrefs without flushing; false as ReadLine.
  [[nodiscard]] static bool WriteLine(std::string_view line, std::string& error) {
    std::optional<PrefsEntry> entry = ReadLine(line, error);
    if (entry) PlayerPrefs::SetValue(entry->key, std::move(entry->value), false);
    return entry.has_value();
  }
};

}  // namespace Quillon
