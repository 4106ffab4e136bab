// ParsedAssetCache<T>: assets built from text resources (animator controllers, clips, materials,
// meshes), parsed once per resource name and handed out shared.
//
// An entry is kept with the resource root's generation it was parsed under, not with its text:
// the text is read without being cached (Resources::ReadText) and freed once parsed, and after
// the root changed the name's new text is read and parsed. A failed parse is not kept, so a
// fixed file loads on the next try. The caches empty on every world reset, so state
// added to a shared asset at run time (clip events) does not outlive the world.
//
// Example:
//   static engine::ParsedAssetCache<AnimationClip> clips;
//   return clips.Get(name, [&](const engine::TextAsset& text) { return ParseClip(text.text(), name); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/resources/LoadResult.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/World.h"

namespace engine {

template <class T>
class ParsedAssetCache {
 public:
  ParsedAssetCache() {
    World::AddResetListener([this] { entries_.clear(); });
  }
  ParsedAssetCache(const ParsedAssetCache&) = delete;
  ParsedAssetCache& operator=(const ParsedAssetCache&) = delete;

  // Get: the asset of resource `name`; `parse(const TextAsset&)` gives a LoadResult<T>.
  template <class Parse>
  LoadResult<T> Get(std::string_view name, Parse&& parse) {
    const std::uint64_t generation = Resources::rootGeneration();
    auto found = entries_.find(std::string(name));
    if (found != entries_.end() && found->second.generation == generation) {
      return LoadResult<T>::Ok(found->second.value);
    }
    LoadResult<const TextAsset> text = Resources::ReadText(name);
    if (!text) return LoadResult<T>::Fail(text.error());
    LoadResult<T> parsed = parse(*text);
    if (parsed) entries_[std::string(name)] = Entry{generation, parsed.shared()};
    return parsed;
  }

 private:
  struct Entry {
    std::uint64_t generation = 0;
    std::shared_ptr<T> value;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
