/*
 * Lets the player tune the swipe distance with a slider and try it on a ball. `OpenIn` builds or
 * reuses the window and runs `Init`, which raises the input's test flag, shows the stored distance
 * and arms the ball. Slider moves go through `SliderOnMove` to the live input and the saved data,
 * while `Update` turns recognised swipes into ball jumps. `CanInputMove` is the gate both sides
 * share: a drag or a running jump closes it, and the drag's end or the ball's return opens it
 * again.
 */
#include "home/settings/VwDialogs4ShouGanControl.h"

#include <cstdio>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetTween.h"
#include "home/GameDataLocalImpl.h"
#include "home/settings/SettingsKit.h"
#include "player/InputManager.h"
#include "ui/UiPages.h"

namespace {
// `UserInput` and `CloseWindow` stop the jump by this name, so it must be the name the jump was
// started under.
constexpr const char* kBallRoutine = "TweenTestBoll";

GameDataLocal* ShouGanControlLocal() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal(); }
}  // namespace

void VwDialogs4ShouGanControl::DescribeFields(engine::Fields<VwDialogs4ShouGanControl>& fields) {
  fields.Add("TestBall", &VwDialogs4ShouGanControl::TestBall)
      .Add("ShouZhi", &VwDialogs4ShouGanControl::ShouZhi)
      .Add("ShouGanSlider", &VwDialogs4ShouGanControl::ShouGanSlider)
      .Add("LabShouGanValue", &VwDialogs4ShouGanControl::LabShouGanValue);
}

void VwDialogs4ShouGanControl::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(VwDialogs4ShouGanControl, ClosePauseWindows));
  table.Add(ZORV_MESSAGE(VwDialogs4ShouGanControl, ReturnToButtonPage));
  table.Add(ZORV_MESSAGE(VwDialogs4ShouGanControl, CloseWindow));
}

// `holder` and `localPosition` matter only when the window is built; a reused window stays where
// it was first placed. `Init` runs before the window is shown, so it appears with the stored value
// already on the slider.
VwDialogs4ShouGanControl* VwDialogs4ShouGanControl::OpenIn(engine::Ref<VwDialogs4ShouGanControl>& window,
                                                           engine::Transform* holder, engine::Vector3 localPosition,
                                                           bool isInGamePause) {
  if (!window) {
    engine::GameObject* built = UiPages::Load(kTemplate, holder, localPosition);
    if (built == nullptr) return nullptr;
    window = engine::Ref<VwDialogs4ShouGanControl>(built->GetComponent<VwDialogs4ShouGanControl>());
    if (!window) {
      engine::Log::Error("VwDialogs4ShouGanControl: the template \"UI/ShouGan\" carries no window component");
      // Without its component the built object is useless to the host, and since nothing else
      // refers to it, it is destroyed here.
      engine::Object::Destroy(built);
      return nullptr;
    }
  }
  window->Init(isInGamePause);
  window->gameObject()->SetActive(true);
  return window.Get();
}

// The stored distance, or the built-in best value when there is no local data service. The two
// limits below fall back in the same way, so the slider can be worked out without the service.
float VwDialogs4ShouGanControl::CurShouGanValue() const {
  GameDataLocal* local = ShouGanControlLocal();
  return local != nullptr ? local->GetUserSlideDistance() : GameDataLocalImpl::BestShouGanValue;
}

float VwDialogs4ShouGanControl::ShortDistance() {
  GameDataLocal* local = ShouGanControlLocal();
  return local != nullptr ? local->GetShortDistance() : GameDataLocalImpl::kShortDistance;
}

float VwDialogs4ShouGanControl::LongDistance() {
  GameDataLocal* local = ShouGanControlLocal();
  return local != nullptr ? local->GetLongDistance() : GameDataLocalImpl::kLongDistance;
}

// Runs on every opening, so it must undo what `CloseWindow` and the last use left behind: the
// cleared test flag, the closed input gate and the hidden finger hint. `isInite` is not reset and
// keeps its value for the window's life.
void VwDialogs4ShouGanControl::Init(bool isInGamePause) {
  IsInGamePause = isInGamePause;
  InputManager::IsInTestShouGan = true;
  CanInputMove = true;
  // On the first opening this comes before the change handler is added; on later ones
  // `refreshing_` keeps the handler quiet.
  RefleshShouGanSlider();
  settings_kit::SetActive(ShouZhi.Get(), true);
  if (ShouGanSlider) {
    // One change handler for the window's life: a reopened window handles a slider move once.
    if (sliderHandler_ == 0) {
      // The callbacks hold a `Ref` and test it, so a slider event that arrives after the window is
      // destroyed does nothing.
      engine::Ref<VwDialogs4ShouGanControl> self(this);
      sliderHandler_ = ShouGanSlider->AddOnChange([self] {
        if (self) self->SliderOnMove();
      });
    }
    engine::Ref<VwDialogs4ShouGanControl> self(this);
    ShouGanSlider->onDragFinished.Set([self] {
      if (self) self->SliderFinishMove();
    });
  }
  SetBallHint(true);
}

// Brings the slider to the step count the position arithmetic relies on, writing it only when the
// template's count differs. Without a slider the same count is returned, so the label can still be
// worked out.
int VwDialogs4ShouGanControl::SliderOfSteps() {
  if (!ShouGanSlider) return GameDataLocalImpl::Slider_numberOfSteps;
  if (ShouGanSlider->numberOfSteps() != GameDataLocalImpl::Slider_numberOfSteps) {
    ShouGanSlider->SetNumberOfSteps(GameDataLocalImpl::Slider_numberOfSteps);
  }
  return ShouGanSlider->numberOfSteps();
}

void VwDialogs4ShouGanControl::ShowPosition(float position) {
  if (!LabShouGanValue) return;
  char text[32];
  // Seven significant digits hide float noise and drop trailing zeros, so a whole position such as
  // 8 shows as "8" and not "8.000000".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(position));
  LabShouGanValue->SetText(text);
}

void VwDialogs4ShouGanControl::RefleshShouGanSlider() {
  const float longest = LongDistance();
  // The inverse of the distance formula in `SliderOnMove`: the longest distance gives 0 and the
  // shortest gives 1. The default gives 0.7, and with 11 steps the label shows 0.7 × 10 + 1 = 8.
  const float v = (longest - CurShouGanValue()) / (longest - ShortDistance());
  const int steps = SliderOfSteps();
  if (!ShouGanSlider) return ShowPosition(v * static_cast<float>(steps - 1) + 1.0f);
  // Showing the stored value is no move of the player's: the change handler lets it pass, so a
  // reopened window neither disarms the ball nor stores and sounds again.
  refreshing_ = true;
  ShouGanSlider->SetValue(v);
  refreshing_ = false;
  // Read back from the slider rather than taken from `v`, so the label agrees with the position
  // the slider really holds.
  ShowPosition(ShouGanSlider->value() * static_cast<float>(steps - 1) + 1.0f);
}

void VwDialogs4ShouGanControl::SliderOnMove() {
  if (refreshing_) return;
  // The first change in the window's life only sets `isInite` and leaves the ball armed. Each
  // later one disarms it until `SliderFinishMove`, so the drag itself is not taken for a test
  // swipe.
  if (isInite) {
    CanInputMove = false;
  } else {
    isInite = true;
  }
  const float v = ShouGanSlider ? ShouGanSlider->value() : 0.0f;
  // The 10 is the step count 11 less one, so it must change together with `Slider_numberOfSteps`.
  // For example v = 0.5 shows position 6.
  ShowPosition(v * 10.0f + 1.0f);
  const float distance = LongDistance() - v * (LongDistance() - ShortDistance());
  // The new distance goes both to the running input, so the next test swipe already uses it, and
  // to the local data, from which `CurShouGanValue` reads it at the next opening.
  InputManager::SetShouGanValue(distance);
  if (GameDataLocal* local = ShouGanControlLocal()) local->SetUserSlideDistance(distance);
  if (ZorvAudioService* audio = settings_kit::Audio()) audio->PlaytAudioInterruptedNoPitch("SFX_SLIDER", 1.0f);
}

void VwDialogs4ShouGanControl::SliderFinishMove() { CanInputMove = true; }

void VwDialogs4ShouGanControl::Update() {
  if (CanInputMove) UserInput(InputManager::GetUserInput());
}

// Directions 0 to 3 send the ball along -x, +x, +y and -y; any other value means no swipe and
// leaves a running jump alone.
void VwDialogs4ShouGanControl::UserInput(int direction) {
  engine::Vector3 target;
  switch (direction) {
    case 0: target = {-kBallReach, 0.0f, 0.0f}; break;
    case 1: target = {kBallReach, 0.0f, 0.0f}; break;
    case 2: target = {0.0f, kBallReach, 0.0f}; break;
    case 3: target = {0.0f, -kBallReach, 0.0f}; break;
    default: return;
  }
  // One jump at a time: a new swipe ends the old routine, and the ball sets off from wherever it
  // is.
  StopRoutine(kBallRoutine);
  StartRoutine(kBallRoutine, TweenTestBoll(target));
}

void VwDialogs4ShouGanControl::SetBallHint(bool on) {
  if (!TestBall) return;
  if (auto* hint = TestBall->GetComponent<engine::WidgetTweenScale>()) hint->SetEnabled(on);
  // The hint can be switched off in the middle of a pulse, so the scale is put back to 1 by hand.
  if (!on) TestBall->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// One jump: out to `target`, then back to the centre. The first jump after an opening also removes
// the finger hint and the ball's pulse, which `Init` brings back. Without a ball the waits and the
// input gate still run as usual.
engine::Routine VwDialogs4ShouGanControl::TweenTestBoll(engine::Vector3 target) {
  if (ShouZhi && ShouZhi->activeSelf()) {
    ShouZhi->SetActive(false);
    SetBallHint(false);
  }
  CanInputMove = false;
  engine::Ref<engine::Transform> ball(TestBall ? TestBall->transform() : nullptr);
  const auto moveTo = [this, ball](engine::Vector3 to, float seconds) {
    // Both moves share `ballTween_`, so the earlier one is ended first and two tweens never pull
    // the ball at once.
    ballTween_.Kill();
    if (!ball) return;
    engine::Transform* at = ball.Get();
    ballTween_ = engine::Tween::To([at] { return at->localPosition(); }, [at](engine::Vector3 p) { at->SetLocalPosition(p); },
                                   to, seconds)
                     .SetTarget(at)
                     .SetUpdate(true);
  };
  moveTo(target, kBallOutSeconds);
  // Waits in real time like the tween; at time scale 0 a scaled wait would never finish and the
  // ball would stay out.
  co_await engine::WaitForSecondsRealtime(kBallOutSeconds);
  // The wait can end in the frame before the move's last step: the ball lands first.
  ballTween_.Kill(true);
  moveTo({0.0f, 0.0f, 0.0f}, kBallBackSeconds);
  // Swipes are accepted again as soon as the return starts, 0.08 s after the jump began, not when
  // the ball reaches the centre.
  CanInputMove = true;
}

// Hides the window without destroying it, so the host's `Ref` stays good for the next `OpenIn`.
// The routine is stopped first, because its last step would set `CanInputMove` to true again.
void VwDialogs4ShouGanControl::CloseWindow() {
  StopRoutine(kBallRoutine);
  InputManager::IsInTestShouGan = false;
  CanInputMove = false;
  gameObject()->SetActive(false);
}

// The tween's functions hold a plain pointer to the ball's transform, so the tween must not
// outlive the window. The flag is cleared here too, as a host can be destroyed without
// `CloseWindow` being called.
void VwDialogs4ShouGanControl::OnDestroy() {
  ballTween_.Kill();
  InputManager::IsInTestShouGan = false;
}

// This and `ReturnToButtonPage` only post a notification; neither hides the window or clears the
// test flag itself.
void VwDialogs4ShouGanControl::ClosePauseWindows() { NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_PAUSE_RESUME); }

void VwDialogs4ShouGanControl::ReturnToButtonPage() { NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SETTING_UI_HIDE); }
