#include "engine/templates/SceneFiles.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void SceneFiles::Use(std::string folder) {
  auto load = [folder = std::move(folder)](std::string_view name) {
    return Resources::LoadTemplate(folder + "/" + std::string(name));
  };
  SceneManager::SetSceneSource({
      // Loading (and caching) the file up front turns a broken scene into an unknown one.
      [load](std::string_view name) { return static_cast<bool>(load(name)); },
      [load](std::string_view name) {
        if (auto scene = load(name)) (void)scene->InstantiateRoots();
      },
  });
}

}  // namespace engine
