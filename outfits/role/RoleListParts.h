// skinscrollManager: the role page's skin list as the page drives it: the entry points the page
// calls when it is built. Until the list itself is built here it counts its builds.
//
// Example:
//   skins->InitSkin(); skins->ResetSkinPosition();
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
}  // namespace engine
struct ZorvCharacterData;

class skinscrollManager : public engine::ComponentOf<skinscrollManager> {
 public:
  ZORV_COMPONENT(skinscrollManager);
  static void DescribeFields(engine::Fields<skinscrollManager>& fields);

  void InitSkin() { ++builds; }
  void ResetSkinPosition() {}

  int builds = 0;
};
