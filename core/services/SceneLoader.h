// SceneLoader: the scene loader as the run sees it: into the run scene and back home. The game's
// loader is MgrLoadScene (server/scenes/), with its loading cover and preloads; the run folders
// reach it only here, through the loader the composition root installs. Without one installed a
// request logs an error and loads nothing: a start-up path forgot to compose.
//
// Example:
//   SceneLoader::Shared().GoGameScene();                       // the run scene, under the cover
//   SceneLoader::Install(std::make_unique<MgrLoadSceneLoader>());   // by the start-up
#pragma once

#include <memory>

class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  virtual void GoGameScene() = 0;
  virtual void GoHomeScene() = 0;

  // Shared: the installed loader; Install puts in another (null: the one that logs and loads nothing).
  static SceneLoader& Shared();
  // Install returns what was installed before.
  static std::unique_ptr<SceneLoader> Install(std::unique_ptr<SceneLoader> loader);
};
