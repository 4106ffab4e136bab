// VwDialogs4ProgressInfo: the progress panel of the pause and revive dialogs: how far the run has
// come through its level (the level progress bar's share, capped at 1), the level shown (the
// difficulty level of a normal run, the mode's level number with a leading "0" below 10 in the
// dark and gold-city modes), the new-record mark and the bar's colour.
//
// Example:
//   panel->RefreshProgress();   // slider 0.456 reads "45%"
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine

class VwDialogs4ProgressInfo : public engine::ComponentOf<VwDialogs4ProgressInfo> {
 public:
  ZORV_COMPONENT(VwDialogs4ProgressInfo);
  static void DescribeFields(engine::Fields<VwDialogs4ProgressInfo>& fields);

  void RefreshProgress();
  void SetDarkLevelLab();
  void SetGoldCityLevelLab();
  // TwoDigits: the mode's level index as the panel shows it ("07", "12").
  static std::string TwoDigits(int index);
  // PercentText: the share as whole percent ("45%"), capped at 100.
  static std::string PercentText(float share);

  engine::Ref<engine::Slider> SlidProgressNow;
  engine::Ref<engine::Label> LabProgress, NowTravel;
  engine::Ref<engine::GameObject> NewRecord;
  engine::Ref<engine::AtlasSprite> SprXiong, SprJinduTiaoColor;

 protected:
  void Start() override;
};
