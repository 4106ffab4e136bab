// RoleButtonManager and RoleButtonItem: the role page's column of character buttons. The
// manager fills its children with the character rows in table order, one row per child spaced
// `itemWidth` apart (rows beyond the children get no button); an item shows its character's
// picture when the character is open and the not-open icon otherwise, and its focus icon while
// selected. Clicking an open character shows it on the page and, when owned, makes it current.
// `isOwned` is read when the buttons are filled and kept until the page is built again.
//
// Example:
//   buttons->SetRoleItemPage();
//   buttons->SetNowSelectedCharacter("c001");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
}  // namespace engine
class RoleButtonItem;
class RoleUiManager;
struct ZorvCharacterData;

class RoleButtonManager : public engine::ComponentOf<RoleButtonManager> {
 public:
  ZORV_COMPONENT(RoleButtonManager);
  static void DescribeFields(engine::Fields<RoleButtonManager>& fields);

  void SetRoleItemPage();
  void SetNowSelectedCharacter(std::string_view characterDataId);

  std::vector<ZorvCharacterData>* allCharacterData = nullptr;
  std::vector<engine::Ref<RoleButtonItem>> roleButtonList;
  std::string selectedCharacterId;
  float itemWidth = -110.0f;
};

class RoleButtonItem : public engine::ComponentOf<RoleButtonItem> {
 public:
  ZORV_COMPONENT(RoleButtonItem);
  static void DescribeFields(engine::Fields<RoleButtonItem>& fields);
  static void Messages(engine::MessageTable& table);

  void RefreshButtonItemData(const ZorvCharacterData& characterData);
  void RoleClicle();

  bool selected() const { return selected_; }
  void SetSelected(bool value);

  std::string itemCharacterId;
  bool isOpen = false;
  bool isOwned = false;
  engine::Ref<engine::GameObject> modelNode, notOpenIcon;
  engine::Ref<engine::AtlasSprite> focusIcon;
  engine::Ref<RoleUiManager> page;
  engine::Ref<RoleButtonManager> buttonManager;

 private:
  bool selected_ = false;
};
