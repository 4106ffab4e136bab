// ZorvGetBuffPopup: the battle screen's small popup for a random buff taken and for event
// currency gained at a checkpoint: the kind's icon and the amount ("+" for a gain, "%" after a
// score multiplier) in the gain or the loss panel, hidden again 2 s after the latest buff.
//
// Example:
//   ZorvGetBuffPopup::Show({SuijiBuff::YRCoin, 30});   // "+30" beside the event-currency icon
#pragma once

#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "pickups/SuijiBuffTool.h"

namespace engine {
class AtlasSprite;
class Label;
}  // namespace engine

class ZorvGetBuffPopup : public engine::ComponentOf<ZorvGetBuffPopup> {
 public:
  ZORV_COMPONENT(ZorvGetBuffPopup);
  static void DescribeFields(engine::Fields<ZorvGetBuffPopup>& fields);

  // kHideAfter: seconds from the latest buff until both panels hide.
  static constexpr float kHideAfter = 2.0f;

  // ZorvGetBuffPopupInstance: the popup of the current battle screen, or null.
  inline static engine::Ref<ZorvGetBuffPopup> ZorvGetBuffPopupInstance;
  // Show: the current popup shows `tool`; without a battle screen nothing is shown.
  static void Show(SuijiBuffTool tool);
  static std::string_view GetBuffShowUiSpriteName(SuijiBuff kind);

  void Start() override;
  void ShowGetSuiJiToolGetUi(SuijiBuffTool tool);

  engine::Ref<engine::AtlasSprite> SprUpBuffSprName, SprDownBuffSprName;
  engine::Ref<engine::Label> LabUpBuffAddCount, LabDownBuffAddCount;
  engine::Ref<engine::GameObject> GobjUpinfo, GobjDowninfo;

 private:
  void HidePanels();
  engine::Routine HideLater();
};
