// ZorvGuideTipsPopup: the guide popup the home tips and the settings page open through the popup
// hub: replay the first battle, play the huge-monster or the flying-monster guide level once the
// best travel reaches it (a locked one shows the distance it needs), or read the help pages.
//
// GuideHelpLinks: the six help pages (a Chinese and an English page per subject), as settings; only
// https addresses open.
//
// Example:
//   if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kGuideTips);
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class Label;
class Transform;
}  // namespace engine

class GuideHelpLinks {
 public:
  struct Description {
    std::string_view name, fallback, meaning;
  };
  enum class Subject { HugeMonster = 0, WallRun = 1, FlyMonster = 2 };
  static constexpr std::array<Description, 6> kDescriptions{{
      {"ZORV_HELP_HUGEMONSTER_CN", "https://help.zorv.invalid/cn/huge-monster", "the huge-monster help page, Chinese"},
      {"ZORV_HELP_HUGEMONSTER_EN", "https://help.zorv.invalid/en/huge-monster", "the huge-monster help page, English"},
      {"ZORV_HELP_WALLRUN_CN", "https://help.zorv.invalid/cn/wall-run", "the wall-running help page, Chinese"},
      {"ZORV_HELP_WALLRUN_EN", "https://help.zorv.invalid/en/wall-run", "the wall-running help page, English"},
      {"ZORV_HELP_FLYMONSTER_CN", "https://help.zorv.invalid/cn/fly-monster", "the flying-monster help page, Chinese"},
      {"ZORV_HELP_FLYMONSTER_EN", "https://help.zorv.invalid/en/fly-monster", "the flying-monster help page, English"},
  }};
  // Address: the subject's page in the system language's pair; empty (logged) unless https.
  static std::string Address(Subject subject, bool chinese);
  // Open: the page in the device's browser when its address may open.
  static void Open(Subject subject);
};

class ZorvGuideTipsPopup : public engine::ComponentOf<ZorvGuideTipsPopup> {
 public:
  ZORV_COMPONENT(ZorvGuideTipsPopup);
  static void DescribeFields(engine::Fields<ZorvGuideTipsPopup>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr int UNLOCK_HUGEMONSTER_TRAVEL = 6;
  static constexpr int UNLOCK_FLYMONSTER_TRAVEL = 5;
  static constexpr std::string_view kTemplate = "UI/GuideTipsPopup";

  void ShowTheGuideTipsPopup();
  void SetGuideButton();
  void ShowJuGuaiGuide();
  void ShowFlyMonsterAndFeiYanZouBiGuide();
  void StartHugeMonsterGuide();
  void StartFlyMonsterAndFeiYanZouBiGuide();
  void StartNewGuide();
  void CloseTheGuideTipsPopup() { RealCloseTheGuideTipsPopup(); }
  void RealCloseTheGuideTipsPopup();
  void ReturnToButtonPage();
  void WEB_JuGuaiGuide() { GuideHelpLinks::Open(GuideHelpLinks::Subject::HugeMonster); }
  void WEB_FeiYanZouBiGuide() { GuideHelpLinks::Open(GuideHelpLinks::Subject::WallRun); }
  void WEB_FlyMonsterGuide() { GuideHelpLinks::Open(GuideHelpLinks::Subject::FlyMonster); }
  // LockedToast: the toast of a guide level locked below `distance`.
  static std::string LockedToast(int distance);

  engine::Ref<engine::Transform> container;
  engine::Ref<engine::AtlasSprite> SprJuguaiGuideButtonBG1, SprJuguaiGuideButtonBG2, SprFMFYZBGuideButtonBG1,
      SprFMFYZBGuideButtonBG2;
  engine::Ref<engine::Label> LabJuguaiGuideButtonText, LabFMFYZBGuideButtonText;

 private:
  static bool Reached(int distance);
  void StartGuideLevel(std::string_view functionId);
};

// RegisterGuidePageOpeners: the hub opens the guide popup from now on.
void RegisterGuidePageOpeners();
