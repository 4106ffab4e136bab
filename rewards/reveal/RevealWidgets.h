// The small reward widgets: the reward cell `UiRewardItem` (a reward as a 3D model or an atlas
// icon, with a type badge and a count) and `ChestUIJump`, the button relay of the reveal page's
// template. (The got-currency panel is the popup hub's, ui/popups/GetCoinPanel.h.)
//
// Example:
//   cell->Init({"W016", 1}, /*IsModel=*/true, /*NeedShowCountLab=*/false, nullptr);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ImplViewBase.h"

namespace engine {
class Atlas;
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class UiRewardItem : public ImplViewBase {
 public:
  ZORV_COMPONENT(UiRewardItem);
  static void DescribeFields(engine::Fields<UiRewardItem>& fields);

  void Init(const ZorvReward& reward, bool IsModel, bool NeedShowCountLab, std::shared_ptr<const engine::Atlas> atlas);
  void SetRewardModel(const ZorvReward& reward);
  void SetRewardIcon(engine::AtlasSprite* sprite, const ZorvReward& reward, std::shared_ptr<const engine::Atlas> atlas);
  void SetSprItemTpye(std::string_view code);
  void SetLabRewardCount(std::string text, bool active);
  static std::string GetRewardModelName(const ZorvReward& reward);
  // TypeBadge: the badge sprite of a code, "" for none.
  static std::string TypeBadge(std::string_view code);
  void SetRewardModelPOS(const ZorvReward& reward);

  engine::Ref<engine::GameObject> GobjModelPoint;
  engine::Ref<engine::AtlasSprite> ItemType, ItemTypeBg, SprIcon, HairIcon;
  engine::Ref<engine::Label> LabRewardCount;
  int m_ModelLayer = 5;
  ZorvReward reward;
  engine::Ref<engine::GameObject> model;
};

class ChestUIJump : public engine::ComponentOf<ChestUIJump> {
 public:
  ZORV_COMPONENT(ChestUIJump);
  static void DescribeFields(engine::Fields<ChestUIJump>& fields);
  static void Messages(engine::MessageTable& table);
  void OpenTreasureChest();
  void ContinueOpenTreasureChest();
  void OpenUnlock();

  engine::Ref<engine::GameObject> resultInfocontroller;

 protected:
  void Start() override;
};
