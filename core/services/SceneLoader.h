// SceneLoader: the scene loader as the run and the pages see it: into the run scene, back home, or
// back to the launch scene (a language or account change starts the game over). The game's loader
// is MgrLoadScene (services/scenes/), with its loading cover and preloads; the run folders and the
// pages reach it only here, through the locator (`Factory()->GetSceneLoader()`), whose creator the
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
  // GoLoadScene: the launch scene (a test's loader that does not count it does nothing).
  virtual void GoLoadScene() {}
  // IsHome: the home scene is the current one.
  virtual bool IsHome() const { return false; }
};
