// The role page's hair list and skin list as the page drives them: the entry points
// the page calls when it is built, when another character is shown and each frame. Until the
// lists themselves are built here they keep only what the page hands them (the shown character)
// and answer "no red point".
//
// Example:
//   hairs->InitHair(row); hairs->ResetHairPosition();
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

class HairUiManager : public engine::ComponentOf<HairUiManager> {
 public:
  ZORV_COMPONENT(HairUiManager);
  static void DescribeFields(engine::Fields<HairUiManager>& fields);

  void InitHair(const ZorvCharacterData* characterData);
  void ResetHairPosition() {}
  // CheckHairTitleHaveRedPoint: whether the hair title shows its red point.
  bool CheckHairTitleHaveRedPoint() { return false; }

  std::string shownCharacterId;
};

class skinscrollManager : public engine::ComponentOf<skinscrollManager> {
 public:
  ZORV_COMPONENT(skinscrollManager);
  static void DescribeFields(engine::Fields<skinscrollManager>& fields);

  void InitSkin() { ++builds; }
  void ResetSkinPosition() {}

  int builds = 0;
};
