// AssetLibrary: the one place that turns resource names into cached assets, shared by the
// resource root and by asset bundles, which differ only in where a file's bytes come from.
//
// A name is checked (ResourcePath::IsSafe), mapped to the first stored file of its kind
// (ResourcePath::Extensions), read, decoded and cached; later loads of the name return the same
// shared asset. Failures are not cached, and damaged content is logged.
//
// Example:
//   engine::AssetLibrary library("bundle \"ui\"", std::move(files));
//   auto image = library.LoadImage("icons/coin");
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Image.h"
#include "engine/resources/LoadResult.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/ObjectTemplate.h"

namespace engine {

class AssetLibrary {
 public:
  // FileStore: answers for file names (resource name + extension).
  struct FileStore {
    std::function<bool(const std::string& file)> exists;
    // read: the file's bytes, or nothing when it cannot be read.
    std::function<std::optional<std::string>(const std::string& file)> read;
  };

  // label: names the store in error texts ("resources at build/resources", "bundle \"ui\"").
  AssetLibrary(std::string label, FileStore store);

  LoadResult<const TextAsset> LoadText(std::string_view name);
  // ReadText: the text `name` as LoadText gives it, but a text not cached yet is read without
  // being cached, for a caller that keeps only what it builds from the text.
  LoadResult<const TextAsset> ReadText(std::string_view name);
  LoadResult<const Image> LoadImage(std::string_view name);
  LoadResult<const ObjectTemplate> LoadTemplate(std::string_view name);
  LoadResult<const AudioClip> LoadAudioClip(std::string_view name);
  bool Exists(std::string_view name, AssetKind kind);

  // DropUnused: forgets cached assets that nobody else holds.
  void DropUnused();
  void Clear();
  const std::string& label() const { return label_; }

 private:
  // Find: the stored file of `name` for `kind`; an error text when there is none.
  std::optional<std::string> Find(std::string_view name, AssetKind kind, std::string& error);
  // Read: the bytes of `name`'s stored file (named into `file`); a failed read is logged.
  std::optional<std::string> Read(std::string_view name, AssetKind kind, std::string& file, std::string& error);
  static std::shared_ptr<const TextAsset> MakeText(std::string_view name, std::string data);
  template <class T, class Decode>
  LoadResult<const T> Load(std::unordered_map<std::string, std::shared_ptr<const T>>& cache, AssetKind kind,
                           std::string_view name, Decode decode);

  std::string label_;
  FileStore store_;
  std::unordered_map<std::string, std::shared_ptr<const TextAsset>> texts_;
  std::unordered_map<std::string, std::shared_ptr<const Image>> images_;
  std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>> templates_;
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
