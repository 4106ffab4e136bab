// Scene: a handle to a loaded scene (its name and root objects).
//
// There is always one active scene, where new objects go, and the persistent scene
// "DontDestroyOnLoad" holding the objects that survive scene loads. Loading is done by
// `SceneManager` (SceneManager.h).
//
// Example:
//   if (engine::SceneManager::GetActiveScene().name() == "SC_Game") StartRun();
//   for (engine::GameObject* root : object->scene().GetRootGameObjects()) Inspect(root);
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  // name: the scene's name; empty for an invalid handle.
  const std::string& name() const;
  // IsValid: the handle names a scene that is still loaded.
  bool IsValid() const;
  bool isLoaded() const { return IsValid(); }
  // GetRootGameObjects: the scene's root objects, in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const;

  bool operator==(const Scene& other) const { return handle_ == other.handle_; }

 private:
  int handle_ = 0;
};

}  // namespace engine
