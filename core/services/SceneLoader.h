// SceneLoader: the scene loader as the run sees it: into the run scene and back home. The game's
// loader is MgrLoadScene (services/scenes/), with its loading cover and preloads; the run folders
// reach it only here, through the locator (`Factory()->GetSceneLoader()`), whose creator the
// composition root installs.
//
// Example:
//   if (SceneLoader* loader = Factory()->GetSceneLoader()) loader->GoGameScene();   // under the cover
#pragma once

class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  virtual void GoGameScene() = 0;
  virtual void GoHomeScene() = 0;
};
