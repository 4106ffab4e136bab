// ZorvBlindBoxShopModelPage: the model tab of the blind-box shop: the outfits the boxes can give,
// worn by the player's pooled character (skin "k000"), with the outfit's icon and name, and two
// arrows that slide the character out and a newly dressed one in (0.15 s each way). It opens on
// the first outfit not yet got, or the one shown last when all are got.
//
// Example:
//   modelPage->InitModelPage();
//   modelPage->NextCloth();
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class Transform;
}  // namespace engine

class ZorvBlindBoxShopModelPage : public engine::ComponentOf<ZorvBlindBoxShopModelPage> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopModelPage);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopModelPage>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr engine::Vector3 kFirstShow{0, 73, -600}, kShown{0, 79, 0}, kRight{630, 60, -600}, kLeft{-630, 60, -600};

  void InitModelPage();
  void NextCloth();
  void PreviousCloth();
  void ActiveIconAndModel(bool active);
  void HideNurseModel();
  static bool CheckIsGetItem(std::string_view id);
  void ResetRoleModel(engine::Vector3 position);
  void RefreshModelCloth();
  void RefreshChangeSuitBtn();
  void MoveInModel();
  void MoveOutModel(bool ClickRight);
  int RowCount() const;

  engine::Ref<engine::Transform> roleModelParent, ModelPoint, IconPoint;
  engine::Ref<engine::GameObject> LeftBtn, RightBtn;
  engine::Ref<engine::AtlasSprite> SprIcon;
  engine::Ref<engine::Label> LabEquipmentName1, LabEquipmentName2;
  engine::Ref<engine::GameObject> roleModel;
  int CurClothIndex = 0;
  float MoveModelUseTime = 0.15f;
  bool IsOnMove = false;

 private:
  engine::Routine ChangeModel(bool ClickRight);
  engine::GameObject* weaponHolder_ = nullptr;  // inside roleModel, which owns it
};
