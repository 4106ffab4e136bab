// Resource names as the game writes them, and the fixed rule that maps them to files.
//
// A resource name is a relative, extension-less path with "/" between folders
// ("WWWText/LanguageData", "particles/Tanbantexiao"). Names come from tables and downloads, so
// they are confined to their root: an empty name, an absolute path, a drive ("C:"), a backslash
// or a ".." step is refused with a log line and never touches the file system.
//
// A name maps to the first file that exists of name + each extension of the asset kind:
//   text and bytes: ".txt", ".bytes", ".json"      image: ".png"      template: ".json"
//   audio clip: ".wav"
//   any kind (existence tests): ".txt", ".bytes", ".json", ".png", ".wav"
//
// Example:
//   if (auto file = engine::ResourcePath::Join(root, "WWWText/LanguageData.txt")) Read(*file);
//   for (std::string_view ext : engine::ResourcePath::Extensions(engine::AssetKind::Image)) ...
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class AssetKind { Text, Image, Template, Audio, Any };

class ResourcePath {
 public:
  // IsSafe: whether `name` stays inside whatever root it is joined to. Logs the refusal (with
  // `what`, e.g. "resource", naming the kind of name) when it does not.
  static bool IsSafe(std::string_view name, std::string_view what = "resource");
  // Join: root / name when the name is safe, else nothing (logged).
  static std::optional<std::filesystem::path> Join(const std::filesystem::path& root, std::string_view name,
                                                   std::string_view what = "resource");
  // Extensions: the file extensions tried for `kind`, in order.
  static std::span<const std::string_view> Extensions(AssetKind kind);
};

}  // namespace engine
