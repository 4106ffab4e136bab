// SceneFiles: scenes loaded by name from scene files among the resources.
//
// `Use` makes the scene manager build every scene that has no registered builder from the
// resource folder + "/" + scene name (a ".json" scene file, ObjectTemplate.h): the file's roots
// are instantiated in order into the new scene. A scene whose file is missing or does not load
// counts as unknown, so loading it logs an error and keeps the current scene. A world reset
// clears the scene source; call `Use` again after one.
//
// Example:
//   engine::SceneFiles::Use();                        // "Scenes/SC_Game" for "SC_Game"
//   engine::SceneManager::LoadSceneAsync("SC_Game", [] { StartRun(); });
#pragma once

#include <string>

namespace engine {

class SceneFiles {
 public:
  static constexpr const char* kDefaultFolder = "Scenes";
  static void Use(std::string folder = kDefaultFolder);
};

}  // namespace engine
