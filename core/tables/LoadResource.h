// LoadResource::Resources: the resource loader that prefers a downloaded bundle.
//
// The downloaded map "dynamicUpdataData" names, for the last path piece of a resource, the
// bundle file in the local bundle folder that replaces the packaged resource. This engine's
// bundles hold one resource each, as its bytes; a resource the map does not name, or any
// resource while there is no map, comes from the packaged resources.
//
// Example:
//   engine::LoadResult<const engine::TextAsset> table = LoadResource::Resources::Load("WWWText/TipsData");
#pragma once

#include <string>
#include <string_view>

#include "engine/resources/Resources.h"

namespace LoadResource {

class Resources {
 public:
  // Cdn: the local bundle folder.
  static std::string Cdn();
  static inline bool isDebug = false;

  // Load: the resource `name`, from its bundle when the map names one.
  static engine::LoadResult<const engine::TextAsset> Load(std::string_view name);
  // GetIsLoadFromResource: no map, or the map lacks the last "/" piece of `name`.
  static bool GetIsLoadFromResource(std::string_view name);
  // GetLoadPath: the bundle the map gives for the last piece of `name` (empty when none).
  static std::string GetLoadPath(std::string_view name);
  // LoadBundle: the bundle file at `path`; an error when it is missing or unreadable.
  static engine::LoadResult<const engine::TextAsset> LoadBundle(const std::string& path);
  static void DebugError(std::string_view obj);
};

}  // namespace LoadResource
