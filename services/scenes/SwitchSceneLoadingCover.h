// SwitchSceneLoadingCover: the cover that hides a scene change. Two halves slide together to
// close the screen (0.3 s) and apart to open it (0.3 s); the lower half shows the progress bar,
// the percentage and a tip, the upper half the loading caption. Each scene that is entered
// behind the cover holds one, which starts closed; the preloaders report progress to the
// current one (`switchSceneLoadingCover`).
//
// Layout, by child index: the cover's child 0 is the panel; the panel's children are the lower
// half, the upper half, (2) anything, and (3) the object shown once the halves meet. Each half
// holds its progress bar at 0; the lower half holds the percentage label at 1 and the tip area
// at 2, the upper half the caption at 1. `GobjRealTips` (one child per tip) and `TongJi` with
// its three labels are set by the scene.
//
// The tip shown is the save store's tip number ("K_TIPS_NUM", the last tip when it is past the
// end); reaching 100% moves it to the next tip, wrapping to the first.
//
// Example:
//   if (SwitchSceneLoadingCover* cover = SwitchSceneLoadingCover::switchSceneLoadingCover) cover->SetLoadingValue(0.5f);
#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Label;
class ProgressBar;
}  // namespace engine

class SwitchSceneLoadingCover : public engine::ComponentOf<SwitchSceneLoadingCover> {
 public:
  ZORV_COMPONENT(SwitchSceneLoadingCover);
  static void DescribeFields(engine::Fields<SwitchSceneLoadingCover>& fields);
  static constexpr float kTipSeconds = 8.0f;
  static constexpr engine::Vector3 kClosed{0.0f, 0.0f, 0.0f};
  static constexpr engine::Vector3 kDownOpen{0.0f, -800.0f, 0.0f};
  static constexpr engine::Vector3 kUpOpen{0.0f, 800.0f, 0.0f};

  static void Messages(engine::MessageTable& table);
  static inline engine::Ref<SwitchSceneLoadingCover> switchSceneLoadingCover;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void SetLoadingValue(float value);
  void ZorvSwicthSceneLoadingCoverShow();
  void ZorvARLoadingCoverShow();
  void ZorvSwicthSceneLoadingCoverHide();
  void ClickChangeTips();
  void ChangeTips();
  engine::Routine ShowTipsCircle();

  // The tip number, kept by the statistics store (written as 0 when first read and missing).
  static int GetLoadingTipsNumber();
  static void SaveLoadingTipsNumber(int number);
  // PercentText: the progress as a truncated whole percentage ("29%" for 0.29).
  static std::string PercentText(float value);

  engine::GameObject* switchScenePanel = nullptr;
  engine::GameObject* downSideGameobj = nullptr;
  engine::GameObject* upSideGameobj = nullptr;
  engine::ProgressBar* downUiSlider = nullptr;
  engine::ProgressBar* upUiSlider = nullptr;
  engine::Label* sliderValue = nullptr;
  engine::Label* loadingText = nullptr;
  engine::GameObject* TipsGameobj = nullptr;
  engine::GameObject* GobjRealTips = nullptr;
  engine::GameObject* TongJi = nullptr;
  engine::Label* weaponTongJi = nullptr;
  engine::Label* suitsTongJi = nullptr;
  engine::Label* girlTongJi = nullptr;
  float showPanelTime = 0.3f;
  float hidePanelTime = 0.3f;

  // The scene's own parts of the cover, set by its template.
  void SetGobjRealTips(engine::Ref<engine::GameObject> tips);
  void SetTongJi(engine::Ref<engine::GameObject> totals);
  void SetWeaponTongJi(engine::Ref<engine::Label> label);
  void SetSuitsTongJi(engine::Ref<engine::Label> label);
  void SetGirlTongJi(engine::Ref<engine::Label> label);

 private:
  void Find();
  void SetBars(float value);
  void Close(bool withProgress);
  void ShowTotals();
  void Slide(engine::Vector3 down, engine::Vector3 up, float seconds, std::function<void()> done);
  engine::Tween downTween_;
  engine::Tween upTween_;
  bool found_ = false;
};
