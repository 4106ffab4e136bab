/*
 * Keeps one process-wide root with an asset library reading from it, and forwards each load to
 * that library. The state is built on first use, and SetRoot swaps in a new library, which drops
 * the cache. The generation count lets holders of parsed data notice such a swap.
 */
#include "engine/resources/Resources.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/platform/Files.h"
#include "engine/resources/AssetLibrary.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Follows the Linux link to the running program. A failure gives an empty path, and DefaultRoot
// then skips both candidates beside the executable.
fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self.parent_path();
}

fs::path DefaultRoot() {
  // A variable set to an empty string counts as unset. Any other value is taken without testing
  // that the folder exists.
  if (const char* setting = std::getenv(Resources::kRootSetting); setting != nullptr && *setting != '\0') {
    return setting;
  }
  // The build's own resources come first, so a second build folder never reads another's.
  const fs::path working = fs::current_path() / "build" / "resources";
  std::vector<fs::path> candidates;
  if (const fs::path exe = ExecutableFolder(); !exe.empty()) {
    candidates.push_back(exe / "resources");
    candidates.push_back(exe.parent_path() / "resources");
  }
  candidates.push_back(working);
  for (const fs::path& candidate : candidates) {
    // The error_code overload turns a failed lookup into "not a directory" instead of an
    // exception, so the search goes on.
    std::error_code error;
    if (fs::is_directory(candidate, error)) return candidate;
  }
  return working;
}

// Both functions capture their own copy of the root, so the library stays valid when State::root
// is reassigned.
AssetLibrary MakeLibrary(const fs::path& root) {
  return AssetLibrary("resources at " + root.string(),
                      {[root](const std::string& file) {
                         std::error_code error;
                         return fs::is_regular_file(root / file, error);
                       },
                       [root](const std::string& file) { return Files::ReadAllText(root / file); }});
}

struct State {
  fs::path root = DefaultRoot();
  // Initialised from root, so it must stay declared after it.
  AssetLibrary library = MakeLibrary(root);
  std::uint64_t generation = 0;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

fs::path Resources::root() { return Current().root; }

void Resources::SetRoot(const fs::path& root) {
  State& state = Current();
  state.root = root.empty() ? DefaultRoot() : root;
  // Assets that callers still hold outlive the old library, since ownership is shared.
  state.library = MakeLibrary(state.root);
  ++state.generation;
}

std::uint64_t Resources::rootGeneration() { return Current().generation; }

void Resources::AddCommandLineOption(CLI::App& app) {
  // The callback runs while the command line is parsed, and not at all without the flag. Anything
  // loaded earlier came from the previous root.
  app.add_option_function<std::string>(
      "--resources", [](const std::string& folder) { SetRoot(folder); }, "Folder the game loads its resources from");
}

LoadResult<const TextAsset> Resources::LoadText(std::string_view name) { return Current().library.LoadText(name); }

LoadResult<const TextAsset> Resources::ReadText(std::string_view name) { return Current().library.ReadText(name); }

LoadResult<const Image> Resources::LoadImage(std::string_view name) { return Current().library.LoadImage(name); }

LoadResult<const ObjectTemplate> Resources::LoadTemplate(std::string_view name) {
  return Current().library.LoadTemplate(name);
}

LoadResult<const AudioClip> Resources::LoadAudioClip(std::string_view name) {
  return Current().library.LoadAudioClip(name);
}

bool Resources::Exists(std::string_view name, AssetKind kind) { return Current().library.Exists(name, kind); }

void Resources::UnloadUnusedAssets() { Current().library.DropUnused(); }

}  // namespace engine
