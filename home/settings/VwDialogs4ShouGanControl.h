// VwDialogs4ShouGanControl: the touch-sensitivity window ("UI/ShouGan"): a slider of 11 positions
// for the swipe distance and a test ball that jumps 75 the way of every swipe the new setting
// recognises. Its two hosts, the settings page and the pause dialog, each make it once and reuse
// it through `OpenIn`, which runs `Init` on every opening.
//
// While open the input's test flag (InputManager::IsInTestShouGan) is set: the run's input stops
// handing swipes to the heroine and times swipes in real time, and the ball's moves run on real
// time too, so the window works in a paused run. The flag is cleared on CloseWindow and when the
// window is destroyed, so no run starts with the heroine deaf to swipes.
//
// Slider value v runs 0..1 in tenths: position = v × 10 + 1, distance = L − v × (L − S), so
// position 1 is the longest swipe (L = 0.59659201 in) and the default 0.18157224 is position 8.
//
// Example:
//   engine::Ref<VwDialogs4ShouGanControl> window;               // the host keeps it
//   VwDialogs4ShouGanControl::OpenIn(window, pauseHolder->transform(), {0, 0, 0}, true);
//   ...; window->CloseWindow();
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Transform;
}  // namespace engine

class VwDialogs4ShouGanControl : public engine::ComponentOf<VwDialogs4ShouGanControl> {
 public:
  ZORV_COMPONENT(VwDialogs4ShouGanControl);
  static void DescribeFields(engine::Fields<VwDialogs4ShouGanControl>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/ShouGan";
  static constexpr float kBallReach = 75.0f;
  static constexpr float kBallOutSeconds = 0.08f;
  static constexpr float kBallBackSeconds = 0.03f;

  // OpenIn: the host's window, made from the template under `holder` at `localPosition` when
  // `window` holds none (or a destroyed one), then Init(isInGamePause) and shown. Null (logged)
  // when the template cannot be built.
  static VwDialogs4ShouGanControl* OpenIn(engine::Ref<VwDialogs4ShouGanControl>& window, engine::Transform* holder,
                                          engine::Vector3 localPosition, bool isInGamePause);

  void Init(bool isInGamePause);
  void CloseWindow();
  float CurShouGanValue() const;
  static float ShortDistance();
  static float LongDistance();
  int SliderOfSteps();
  void RefleshShouGanSlider();
  void SliderOnMove();
  void SliderFinishMove();
  void UserInput(int direction);
  engine::Routine TweenTestBoll(engine::Vector3 target);
  // Button handlers (which one a button uses is the template's choice).
  void ClosePauseWindows();
  void ReturnToButtonPage();

  engine::Ref<engine::GameObject> TestBall;
  engine::Ref<engine::GameObject> ShouZhi;
  engine::Ref<engine::Slider> ShouGanSlider;
  engine::Ref<engine::Label> LabShouGanValue;
  bool CanInputMove = true;
  bool isInite = false;
  bool IsInGamePause = true;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void SetBallHint(bool on);
  void ShowPosition(float position);
  // sliderHandler_: the slider's change handler, added once for the window's life.
  int sliderHandler_ = 0;
  bool refreshing_ = false;
  engine::Tween ballTween_;
};
