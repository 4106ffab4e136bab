// Three one-job components of the HUD's layouts:
//   HideTexiaoOutOfUIScoreView  hides an effect that has scrolled outside a clipped list area;
//   PushMapToolControll         shows and hides the tool list panel (its child 0) by notification;
//   CloseToolList               a click on its object asks the tool list to close ("ToolHide").
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class MessageTable;
class Panel;
}  // namespace engine

class HideTexiaoOutOfUIScoreView : public engine::ComponentOf<HideTexiaoOutOfUIScoreView> {
 public:
  ZORV_COMPONENT(HideTexiaoOutOfUIScoreView);
  static void DescribeFields(engine::Fields<HideTexiaoOutOfUIScoreView>& fields);

  engine::Ref<engine::Panel> mUiPanel;
  engine::Ref<engine::GameObject> gameObjNeedActive;
  float itemSize = 100.0f;
  engine::Vector3 buttom;
  engine::Vector3 upPostion;
  bool isInitPostion = false;

  void Start() override;
  void Update() override;
};

class PushMapToolControll : public engine::ComponentOf<PushMapToolControll> {
 public:
  ZORV_COMPONENT(PushMapToolControll);
  static void Messages(engine::MessageTable& table);
  void ShowPushMapToolControll();
  void HidePushMapToolControll();
  void Start() override;
};

class CloseToolList : public engine::ComponentOf<CloseToolList> {
 public:
  ZORV_COMPONENT(CloseToolList);
  static void Messages(engine::MessageTable& table);
  void OnClick();
};
