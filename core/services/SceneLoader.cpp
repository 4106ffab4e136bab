#include "core/services/SceneLoader.h"

#include "engine/log/Log.h"

namespace {

class UncomposedLoader : public SceneLoader {
 public:
  void GoGameScene() override { engine::Log::Error("scene loader: the run scene was asked for before start-up composed the loader"); }
  void GoHomeScene() override { engine::Log::Error("scene loader: the home scene was asked for before start-up composed the loader"); }
};

std::unique_ptr<SceneLoader>& Current() {
  static std::unique_ptr<SceneLoader> current = std::make_unique<UncomposedLoader>();
  return current;
}

}  // namespace

SceneLoader& SceneLoader::Shared() { return *Current(); }

std::unique_ptr<SceneLoader> SceneLoader::Install(std::unique_ptr<SceneLoader> loader) {
  if (!loader) loader = std::make_unique<UncomposedLoader>();
  std::swap(Current(), loader);
  return loader;
}
