#include "player/InputManager.h"

#include <cmath>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "home/GameDataLocal.h"

namespace {
bool PositiveNumber(float value) { return std::isfinite(value) && value > 0.0f; }
}  // namespace

float InputManager::time() { return IsInTestShouGan ? engine::Time::realtimeSinceStartup() : engine::Time::time(); }

int InputManager::DirectionOf(engine::Vector2 position) {
  const engine::Vector2 d = position - fingerStartPos;
  userInputDetected = false;
  if (!isSwipe || !(d.magnitude() > minSwipeDist)) return -1;
  isSwipe = false;
  // An exact diagonal counts as sideways.
  if (std::fabs(d.y) > std::fabs(d.x)) return d.y > 0.0f ? 2 : 3;
  return d.x >= 0.0f ? 1 : 0;
}

int InputManager::GetUserInput() {
  int result = -1;
  if (engine::Input::TouchCount() > 0) {
    const engine::Touch& touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        isSwipe = true;
        fingerStartTime = time();
        fingerStartPos = touch.position;
        break;
      case engine::TouchPhase::Moved:
        if (time() - fingerStartTime > maxTime && isSwipe &&
            engine::Vector2::Distance(fingerStartPos, touch.position) > minSwipeDist) {
          result = DirectionOf(touch.position);
        }
        break;
      case engine::TouchPhase::Ended:
        result = DirectionOf(touch.position);
        break;
      case engine::TouchPhase::Canceled:
        isSwipe = false;
        break;
      case engine::TouchPhase::Stationary:
        break;
    }
  }
  if (engine::Input::GetKeyDown("left")) {
    result = 0;
  } else if (engine::Input::GetKeyDown("right")) {
    result = 1;
  } else if (engine::Input::GetKeyDown("up")) {
    result = 2;
  } else if (engine::Input::GetKeyDown("down")) {
    result = 3;
  }
  return result;
}

float InputManager::PixelsPerInch() {
  const float dpi = engine::Screen::Dpi();
  return PositiveNumber(dpi) ? dpi : engine::Screen::kDefaultDpi;
}

void InputManager::SetShouGanValue(float _minSwipeDist) {
  // A zero or NaN length would make every touch a swipe, or none.
  if (!PositiveNumber(_minSwipeDist)) {
    engine::Log::Warning("==== swipe distance " + std::to_string(_minSwipeDist) + " is not a positive number; " +
                         "the default distance is used ====");
    _minSwipeDist = kDefaultSwipeInches;
  }
  minSwipeDist = PixelsPerInch() * _minSwipeDist;
}

void InputManager::InHomeSceneCheckAndSaveShouGanValue() {
  GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
  SetShouGanValue(local != nullptr ? local->GetUserSlideDistance() : kDefaultSwipeInches);
}
