/*
 * Finds, reads, decodes and caches named assets on top of a FileStore, which only has to say
 * whether a file exists and return its bytes. A load looks in the cache of its kind first, then
 * goes through Find and Read to a decoder, and stores the result only on success. The caches share
 * ownership with the callers, so emptying them does not destroy an asset that someone still holds.
 * A name that is refused or not found is only returned as an error, while failed reads and decodes
 * are also logged.
 */
#include "engine/resources/AssetLibrary.h"

#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

// "Market/icon" gives "icon"; a name without a slash is returned whole.
std::string LastPiece(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

template <class Map>
void DropUnusedIn(Map& cache) {
  // A count of 1 means that the cache is the last owner, so nobody else can notice the removal.
  std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace

AssetLibrary::AssetLibrary(std::string label, FileStore store) : label_(std::move(label)), store_(std::move(store)) {}

// Tries the extensions of the kind in the order ResourcePath gives them, and the first existing
// file wins. `error` is written only when nothing is returned.
std::optional<std::string> AssetLibrary::Find(std::string_view name, AssetKind kind, std::string& error) {
  if (!ResourcePath::IsSafe(name)) {
    error = "refused resource name \"" + std::string(name) + "\"";
    return std::nullopt;
  }
  for (std::string_view extension : ResourcePath::Extensions(kind)) {
    std::string file = std::string(name) + std::string(extension);
    if (store_.exists(file)) return file;
  }
  error = "no resource \"" + std::string(name) + "\" in " + label_;
  return std::nullopt;
}

std::optional<std::string> AssetLibrary::Read(std::string_view name, AssetKind kind, std::string& file,
                                              std::string& error) {
  std::optional<std::string> found = Find(name, kind, error);
  if (!found) return std::nullopt;
  // Set before reading, so that the error below can name the actual file with its extension.
  file = std::move(*found);
  std::optional<std::string> data = store_.read(file);
  if (!data) {
    error = "could not read \"" + file + "\" in " + label_;
    Log::Error("resources: " + error);
  }
  return data;
}

// The key is the name without extension, which is enough because each asset type has its own
// cache. Failures are not cached, so a later call tries the store again.
template <class T, class Decode>
LoadResult<const T> AssetLibrary::Load(std::unordered_map<std::string, std::shared_ptr<const T>>& cache, AssetKind kind,
                                       std::string_view name, Decode decode) {
  const std::string key(name);
  if (auto cached = cache.find(key); cached != cache.end()) return LoadResult<const T>::Ok(cached->second);
  std::string file;
  std::string error;
  std::optional<std::string> data = Read(name, kind, file, error);
  if (!data) return LoadResult<const T>::Fail(std::move(error));
  LoadResult<const T> result = decode(std::move(*data), file);
  if (!result) {
    Log::Error("resources: " + result.error() + " in " + label_);
    return result;
  }
  cache.emplace(key, result.shared());
  return result;
}

std::shared_ptr<const TextAsset> AssetLibrary::MakeText(std::string_view name, std::string data) {
  return std::make_shared<const TextAsset>(TextAsset{LastPiece(name), std::move(data)});
}

LoadResult<const TextAsset> AssetLibrary::LoadText(std::string_view name) {
  // Capturing `name` by reference is fine because Load runs the decoder before it returns.
  return Load(texts_, AssetKind::Text, name, [&](std::string data, const std::string&) {
    return LoadResult<const TextAsset>::Ok(MakeText(name, std::move(data)));
  });
}

// Uses a cached text if there is one but never adds to the cache, so repeated calls for an
// uncached name read the store and build a new asset each time.
LoadResult<const TextAsset> AssetLibrary::ReadText(std::string_view name) {
  if (auto cached = texts_.find(std::string(name)); cached != texts_.end()) {
    return LoadResult<const TextAsset>::Ok(cached->second);
  }
  std::string file;
  std::string error;
  std::optional<std::string> data = Read(name, AssetKind::Text, file, error);
  if (!data) return LoadResult<const TextAsset>::Fail(std::move(error));
  return LoadResult<const TextAsset>::Ok(MakeText(name, std::move(*data)));
}

LoadResult<const Image> AssetLibrary::LoadImage(std::string_view name) {
  return Load(images_, AssetKind::Image, name, [](std::string data, const std::string& file) {
    return Image::DecodePng({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, file);
  });
}

LoadResult<const ObjectTemplate> AssetLibrary::LoadTemplate(std::string_view name) {
  return Load(templates_, AssetKind::Template, name,
              [](std::string data, const std::string& file) { return ObjectTemplate::Parse(data, file); });
}

LoadResult<const AudioClip> AssetLibrary::LoadAudioClip(std::string_view name) {
  return Load(clips_, AssetKind::Audio, name, [&](std::string data, const std::string&) {
    return AudioClip::FromWav(LastPiece(name), {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
  });
}

// Checks the store only: nothing is read or decoded, so a damaged file still counts as existing.
// The error text is dropped.
bool AssetLibrary::Exists(std::string_view name, AssetKind kind) {
  std::string error;
  return Find(name, kind, error).has_value();
}

void AssetLibrary::DropUnused() {
  DropUnusedIn(texts_);
  DropUnusedIn(images_);
  DropUnusedIn(templates_);
  DropUnusedIn(clips_);
}

void AssetLibrary::Clear() {
  texts_.clear();
  images_.clear();
  templates_.clear();
  clips_.clear();
}

}  // namespace engine
