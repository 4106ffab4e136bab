// The layouts of a run's pages, one table each ("layout/<Component>"): the score multiplier's
// element, the pre-run tools panel, the guide's element, the score-multiplier tips panel (which
// treats the home scene apart), the run's dialog container (pause and revive) and the result page.
// Each applies its device class's branch once, when its object is created.
#pragma once

#include <array>
#include <string_view>

#include "engine/templates/ComponentDeclaration.h"
#include "layout/LayoutComponent.h"

class ZorvipxscoreMulxiaolian : public layout::LayoutComponent<ZorvipxscoreMulxiaolian, 0> {
 public:
  ZORV_COMPONENT(ZorvipxscoreMulxiaolian);
  static constexpr std::string_view kLayoutName = "ZorvipxscoreMulxiaolian";
  static constexpr std::array<std::string_view, 0> kPartNames{};
};

class ZorvIpxPreUseBuffes : public layout::LayoutComponent<ZorvIpxPreUseBuffes, 0> {
 public:
  ZORV_COMPONENT(ZorvIpxPreUseBuffes);
  static constexpr std::string_view kLayoutName = "ZorvIpxPreUseBuffes";
  static constexpr std::array<std::string_view, 0> kPartNames{};
};

class ZorvIpxGuide : public layout::LayoutComponent<ZorvIpxGuide, 0> {
 public:
  ZORV_COMPONENT(ZorvIpxGuide);
  static constexpr std::string_view kLayoutName = "ZorvIpxGuide";
  static constexpr std::array<std::string_view, 0> kPartNames{};
};

class ZorVIpxMultiplier : public layout::LayoutComponent<ZorVIpxMultiplier, 3> {
 public:
  ZORV_COMPONENT(ZorVIpxMultiplier);
  static constexpr std::string_view kLayoutName = "ZorVIpxMultiplier";
  static constexpr std::array<std::string_view, 3> kPartNames{"Tips", "TIPS1", "TIPS2"};
};

class ZorvIpxRebirth : public layout::LayoutComponent<ZorvIpxRebirth, 15> {
 public:
  ZORV_COMPONENT(ZorvIpxRebirth);
  static constexpr std::string_view kLayoutName = "ZorvIpxRebirth";
  static constexpr std::array<std::string_view, 15> kPartNames{
      "PicButton", "PicReturn", "PicCount", "TuoweiOnOff", "PAROnOff", "SliderHIGH", "PHOTO", "DarkPHOTO",
      "PIC", "CAMERAx", "CAMERAy", "CAMERAz", "CameraButtons", "ChangeCamera", "Shougan"};
};

class ZorvIpxResultPage : public layout::LayoutComponent<ZorvIpxResultPage, 10> {
 public:
  ZORV_COMPONENT(ZorvIpxResultPage);
  static constexpr std::string_view kLayoutName = "ZorvIpxResultPage";
  static constexpr std::array<std::string_view, 10> kPartNames{
      "baseBG", "WeaponDes", "eventmark", "Darkmark", "Goldmark", "model", "shadow", "best", "Feikuai_1", "Feikuai_2"};
};
