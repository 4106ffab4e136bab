// Resources: the game's packaged assets, loaded by resource name from the resource root.
//
// The root is, in order of precedence: the folder given with `SetRoot` (the app passes its
// "--resources DIR" flag here, see `AddCommandLineOption`), the setting ZORV_RESOURCES (an
// environment variable), else the first existing of "resources" beside the executable,
// "../resources" from it (the build puts the game in build/app/ and its resources in
// build/resources) and "build/resources" under the working directory, which is also the
// fallback when none exists.
//
// Names map to files by the rule in ResourcePath.h (".txt", ".bytes", ".json" for text; ".png"
// for images; ".json" for templates; ".wav" for audio clips); names that would leave the root are refused with a log line. Loaded assets are
// cached until `UnloadUnusedAssets` finds nobody else holding them, or the root changes.
//
// Example:
//   engine::Resources::SetRoot("/opt/zorv/resources");
//   if (auto table = engine::Resources::LoadText("WWWText/LanguageData")) Parse(table->text());
//   if (auto effect = engine::Resources::LoadTemplate("particles/Tanbantexiao")) effect->Instantiate(bar);
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Image.h"
#include "engine/resources/LoadResult.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/ObjectTemplate.h"

namespace CLI {
class App;
}

namespace engine {

class Resources {
 public:
  // kRootSetting: the environment setting that moves the resource root.
  static constexpr const char* kRootSetting = "ZORV_RESOURCES";

  static std::filesystem::path root();
  // SetRoot: loads from `root` from now on; an empty path goes back to the default. Drops the cache.
  static void SetRoot(const std::filesystem::path& root);
  // rootGeneration: counts the SetRoot calls, so a cache of parsed assets knows its texts are stale.
  static std::uint64_t rootGeneration();
  // AddCommandLineOption: registers "--resources DIR" on the app's command line; a given folder
  // becomes the root once the command line is parsed.
  static void AddCommandLineOption(CLI::App& app);

  // LoadText, LoadBytes: the text asset `name` (the same asset; the name says how it is read).
  static LoadResult<const TextAsset> LoadText(std::string_view name);
  static LoadResult<const TextAsset> LoadBytes(std::string_view name) { return LoadText(name); }
  // ReadText: LoadText for a caller that keeps only what it parses from the text: a text not
  // cached yet is read and handed over without being cached.
  static LoadResult<const TextAsset> ReadText(std::string_view name);
  // LoadImage: the PNG picture `name`, decoded to RGBA8.
  static LoadResult<const Image> LoadImage(std::string_view name);
  // LoadTemplate: the object template (or scene file) `name`, checked against the registered
  // component types (ObjectTemplate.h).
  static LoadResult<const ObjectTemplate> LoadTemplate(std::string_view name);
  // LoadAudioClip: the WAV sound `name` ("sounds/SFX_Jump"), named after its last piece.
  static LoadResult<const AudioClip> LoadAudioClip(std::string_view name);
  // Exists: whether `name` names an asset of `kind`; a refused name is logged and gives false.
  static bool Exists(std::string_view name, AssetKind kind = AssetKind::Any);

  // UnloadUnusedAssets: forgets cached assets that no caller still holds.
  static void UnloadUnusedAssets();
};

}  // namespace engine
