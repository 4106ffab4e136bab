// UiPages: the one way a page or popup is built from its stored template: the atlases its
// sprites name are registered first (from "atlases/<name>" in the resources), then the template
// is loaded by resource path and instantiated under its parent at local scale 1, no rotation
// and the given local position (whose z puts it in front of the pages behind).
//
// A template or atlas that does not load is logged and gives null; nothing half-built is left.
//
// Example:
//   engine::GameObject* hub = UiPages::Load(UiPages::kCommonPopup, uiRoot->transform());
//   engine::GameObject* window = UiPages::Load(UiPages::kCommonWindow, hub->transform(), {0, 0, -100});
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UiPages {
 public:
  static constexpr std::string_view kCommonPopup = "UI/ZorvCommonPopup";
  static constexpr std::string_view kCommonWindow = "UI/CommonWindow";
  static constexpr std::string_view kListPage = "UI/ListPage";
  static constexpr std::string_view kListCell = "UI/ListCell";
  // kCommonAtlas: the atlas every page template of the framework draws from.
  static constexpr std::string_view kCommonAtlas = "Common";

  // EnsureAtlas: registers the atlas `name` from "atlases/<name>" unless one of that name is
  // registered; false (logged) when it cannot be read.
  static bool EnsureAtlas(std::string_view name);
  // Load: the page built from the template at `path` under `parent`, or null (logged).
  static engine::GameObject* Load(std::string_view path, engine::Transform* parent, engine::Vector3 localPosition = {});
  // LoadInItsPlace: as Load, the page keeping the place, turn and scale its template gives its
  // root: a bar authored at one edge of the screen stays there instead of over its parent's middle.
  static engine::GameObject* LoadInItsPlace(std::string_view path, engine::Transform* parent);
  // ActiveSceneRoot: the interface root of the active scene (its scale and camera make a page
  // under it fill the screen and take presses), or null when the scene has none.
  static engine::Transform* ActiveSceneRoot();
};
