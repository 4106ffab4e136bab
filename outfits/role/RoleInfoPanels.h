// RoleInfoDetailManager and RoleBuyPageInfo: the role page's info panel. For an owned character
// it shows the level panel (its paid level-up group only in development builds); for one not
// owned, the purchase panel with the character's diamond price. Buying costs the price in
// diamonds, adds the character's level-1 record and shows its level panel; the bought character
// does not become the current one.
//
// Example:
//   info->RefreshRoleInfo(roles->GetCharacter("c001"), characters->GetCharacterData("c001"));
//   buyPanel->BuyCharacter();
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class RoleBuyPageInfo;
class RoleUiManager;
class RoleUpgradePageInfo;
struct RoleDetailData;
struct ZorvCharacterData;

class RoleInfoDetailManager : public engine::ComponentOf<RoleInfoDetailManager> {
 public:
  ZORV_COMPONENT(RoleInfoDetailManager);
  static void DescribeFields(engine::Fields<RoleInfoDetailManager>& fields);

  void RefreshRoleInfo(const RoleDetailData* roleData, const ZorvCharacterData* characterData);

  engine::Ref<RoleBuyPageInfo> buyPage;
  engine::Ref<RoleUpgradePageInfo> upgradePage;
};

class RoleBuyPageInfo : public engine::ComponentOf<RoleBuyPageInfo> {
 public:
  ZORV_COMPONENT(RoleBuyPageInfo);
  static void DescribeFields(engine::Fields<RoleBuyPageInfo>& fields);
  static void Messages(engine::MessageTable& table);

  void Setdata(const RoleDetailData* roleData, const ZorvCharacterData* characterData);
  void BuyCharacter();

  engine::Ref<engine::Label> priceLabel;
  const ZorvCharacterData* characterData = nullptr;
  std::string characterId;
  engine::Ref<RoleUpgradePageInfo> upgradePage;
  engine::Ref<RoleUiManager> page;
};
