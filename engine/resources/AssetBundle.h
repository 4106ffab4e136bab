// AssetBundle: a single file carrying named assets and the names of the bundles it depends on.
//
// Bundles are downloaded and stored as files, so the format is one archive: the 8 bytes
// "ZORVBNDL", a little-endian 32-bit format version (1), a little-endian 32-bit manifest length,
// the manifest as JSON ({"name": "...", "dependencies": ["..."], "assets": [{"file":
// "icons/coin.png", "size": 1234}, ...]}), then each asset's bytes in manifest order. An asset's
// name is its file name without the extension; the extension says its kind, by the same rule as
// the resource root (ResourcePath.h). `Pack` writes the format.
//
// A bundle name read from data becomes a path through ResourcePath::Join(folder, name, "bundle"),
// which refuses names that would leave the bundle folder. Loading the asset of a bundle is
// cached like Resources. `Unload` frees the bundle's data; the assets already taken from it stay
// alive for whoever holds them.
//
// Example:
//   auto path = engine::ResourcePath::Join(cdn, bundleName, "bundle");
//   auto bundle = engine::AssetBundle::LoadFromFile(*path);
//   if (!bundle) return Fail(bundle.error());
//   auto page = bundle->LoadText(bundle->allAssetNames().front());
//   bundle->Unload();
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/resources/AssetLibrary.h"

namespace engine {

class AssetBundle {
 public:
  // PackedFile: one asset for `Pack`, by file name with extension ("icons/coin.png").
  struct PackedFile {
    std::string file;
    std::string data;
  };

  static LoadResult<AssetBundle> LoadFromFile(const std::filesystem::path& path);
  // LoadFromMemory: `source` names the bytes in error texts.
  static LoadResult<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> data, std::string_view source);
  static std::vector<std::uint8_t> Pack(std::string_view name, const std::vector<std::string>& dependencies,
                                        const std::vector<PackedFile>& files);

  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& name() const { return name_; }
  // dependencies: the bundles that must be loaded before this one's assets are used, in order.
  const std::vector<std::string>& dependencies() const { return dependencies_; }
  // allAssetNames: every asset name once, in the bundle's own order; empty once unloaded.
  const std::vector<std::string>& allAssetNames() const { return names_; }
  bool Contains(std::string_view name, AssetKind kind = AssetKind::Any);

  LoadResult<const TextAsset> LoadText(std::string_view name);
  LoadResult<const TextAsset> LoadBytes(std::string_view name) { return LoadText(name); }
  LoadResult<const Image> LoadImage(std::string_view name);
  LoadResult<const ObjectTemplate> LoadTemplate(std::string_view name);

  void Unload();
  bool IsUnloaded() const { return unloaded_; }

 private:
  struct Entry {
    std::size_t offset = 0;
    std::size_t size = 0;
  };
  AssetBundle(std::string source, std::string data);
  // FromData: the bundle over `bytes`, which it keeps as its storage.
  static LoadResult<AssetBundle> FromData(std::string bytes, std::string_view source);
  template <class T>
  LoadResult<T> RefuseUnloaded(std::string_view name) const;

  std::string source_;
  std::string data_;
  std::string name_;
  std::vector<std::string> dependencies_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, Entry> entries_;
  AssetLibrary library_;
  bool unloaded_ = false;
};

}  // namespace engine
