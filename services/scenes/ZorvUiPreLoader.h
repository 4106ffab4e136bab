// ZorvUiPreLoader: the home scene's preloader. 0.2 s after it starts it makes sure the game-server
// client exists, takes one instance of every weapon model from the pool ("Weapon/W" and the
// weapon's number with at least three digits, one a physics step) so the weapon pages and the
// heroine's model open without delay, puts the fever data and the level map into the content
// cache (read once a process), rebuilds the role models and wakes the scene's carrier "Momo" child
// by child, reporting progress to the loading cover; at the end it posts "GameInitComplete", on
// which the home hub routes the arrival and opens the cover. A scene without "Momo" is logged and
// the notification is still posted.
//
// Example (the home scene file):
//   {"name": "HomePreload", "components": [{"type": "ZorvUiPreLoader"}]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ZorvUiPreLoader : public engine::ComponentOf<ZorvUiPreLoader> {
 public:
  ZORV_COMPONENT(ZorvUiPreLoader);
  static void DescribeFields(engine::Fields<ZorvUiPreLoader>& fields);
  static constexpr float kStartDelay = 0.2f;
  static constexpr std::string_view kFeverBytes = "pfeverBytesData";
  static constexpr std::string_view kLevelMapBytes = "plevel_map";

  bool started = false;
  // progressReported, warmed, bytesRead: what the routine reported, the models it warmed and the
  // byte data it read into the cache, in order (the main job prints them).
  std::vector<float> progressReported;
  std::vector<std::string> warmed;
  std::vector<std::string> bytesRead;
  bool done = false;

  void Start() override;
  void InvokeFunc();
  void Preload(std::string_view objectName);

  // WeaponModelName: "Weapon/W" and the number with at least three digits ("Weapon/W007").
  static std::string WeaponModelName(int locUniqueId);
  // WeaponProgress: the progress after weapon i of n, in single precision as the cover shows it.
  static float WeaponProgress(int i, int n);

 private:
  engine::Routine DelayedInvoke();
  engine::Routine UiPreloadObjects();
  void Progress(float value);
};
