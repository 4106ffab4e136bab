/*
 * Judges a resource name purely as text, before any file is looked at, and lists the extensions a
 * kind may be stored under. Join builds a path only after IsSafe has passed the name. IsSafe logs
 * the first reason RefusalReason finds, so a refused name costs one log line per check.
 */
#include "engine/resources/ResourcePath.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Why a name is refused, or null when it is fine.
const char* RefusalReason(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.find('\0') != std::string_view::npos) return "NUL character";
  if (name.find('\\') != std::string_view::npos) return "backslash";
  if (name.front() == '/') return "absolute path";
  // Catches "c:secret" as well as "C:/secret". The cast matters because isalpha is undefined for a
  // negative char.
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return "drive";
  std::size_t start = 0;
  // Compares whole pieces, so "a/.." is refused at its second piece while "fx/a..b" passes. With
  // <= a name ending in "/" gets one last empty piece, and start then passes the size.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return "parent step";
    start = end + 1;
  }
  return nullptr;
}

constexpr std::array<std::string_view, 3> kTextExtensions{".txt", ".bytes", ".json"};
constexpr std::array<std::string_view, 1> kImageExtensions{".png"};
constexpr std::array<std::string_view, 1> kTemplateExtensions{".json"};
constexpr std::array<std::string_view, 1> kAudioExtensions{".wav"};
// Must hold each extension of the lists above, or an existence test for any kind would miss that
// asset.
constexpr std::array<std::string_view, 5> kAnyExtensions{".txt", ".bytes", ".json", ".png", ".wav"};

}  // namespace

bool ResourcePath::IsSafe(std::string_view name, std::string_view what) {
  const char* reason = RefusalReason(name);
  if (reason == nullptr) return true;
  Log::Error("resources: refused " + std::string(what) + " name \"" + std::string(name) + "\" (" + reason + ")");
  return false;
}

std::optional<std::filesystem::path> ResourcePath::Join(const std::filesystem::path& root, std::string_view name,
                                                        std::string_view what) {
  if (!IsSafe(name, what)) return std::nullopt;
  return root / std::filesystem::path(std::string(name));
}

std::span<const std::string_view> ResourcePath::Extensions(AssetKind kind) {
  switch (kind) {
    case AssetKind::Text: return kTextExtensions;
    case AssetKind::Image: return kImageExtensions;
    case AssetKind::Template: return kTemplateExtensions;
    case AssetKind::Audio: return kAudioExtensions;
    case AssetKind::Any: return kAnyExtensions;
  }
  // Reached only by a value outside the enumerators; the empty span makes a caller try no file.
  return {};
}

}  // namespace engine
