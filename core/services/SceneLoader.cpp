/*
 * Routes the shared scene loader through one InstalledService slot, so Install and Shared work on
 * the same place.
 */
#include "core/services/SceneLoader.h"

#include <utility>

#include "core/services/InstalledService.h"
#include "engine/log/Log.h"

namespace {

// Overrides just the two pure virtuals; GoLoadScene and IsHome keep the base's defaults, a silent
// no-op and false.
class UncomposedLoader : public SceneLoader {
 public:
  void GoGameScene() override { engine::Log::Error("scene loader: the run scene was asked for before start-up composed the loader"); }
  void GoHomeScene() override { engine::Log::Error("scene loader: the home scene was asked for before start-up composed the loader"); }
};

using SceneLoaderSlot = InstalledService<SceneLoader, UncomposedLoader>;

}  // namespace

SceneLoader& SceneLoader::Shared() { return SceneLoaderSlot::Shared(); }

std::unique_ptr<SceneLoader> SceneLoader::Install(std::unique_ptr<SceneLoader> loader) { return SceneLoaderSlot::Install(std::move(loader)); }
