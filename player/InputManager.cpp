/*
 * Turns touch 0 and the arrow keys into one code per frame, stores it in userInput and passes 0 to
 * 3 on to the heroine and then to the newbie guide. GetUserInput tracks the touch in static fields
 * and lets DirectionOf judge the distance. A swipe is used up by the call that returns it, so
 * Update stays out while the sensitivity test is open. LateUpdate and CheckArrow work from the
 * code that Update stored.
 */
#include "player/InputManager.h"

#include <cmath>
#include <string>

#include "core/ScreenInfo.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/GameDataLocal.h"
#include "player/Player.h"
#include "player/RayCastManager.h"

namespace {
// False for zero, negative, infinite and NaN values alike.
bool PositiveNumber(float value) { return std::isfinite(value) && value > 0.0f; }
}  // namespace

float InputManager::time() { return IsInTestShouGan ? engine::Time::realtimeSinceStartup() : engine::Time::time(); }

// Gives -1 until the touch has gone far enough, and leaves isSwipe set so that a later call can
// still succeed. With a minimum of 10, a move of (30, -40) is 50 long and mostly vertical, and
// gives 3, down.
int InputManager::DirectionOf(engine::Vector2 position) {
  const engine::Vector2 d = position - fingerStartPos;
  userInputDetected = false;
  if (!isSwipe || !(d.magnitude() > minSwipeDist)) return -1;
  // Uses up the touch: after a swipe resolved during Moved, the Ended phase gives -1 instead of a
  // second one.
  isSwipe = false;
  // An exact diagonal counts as sideways.
  if (std::fabs(d.y) > std::fabs(d.x)) return d.y > 0.0f ? 2 : 3;
  return d.x >= 0.0f ? 1 : 0;
}

int InputManager::GetUserInput() {
  int result = -1;
  if (engine::Input::touchCount() > 0) {
    const engine::Touch& touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        isSwipe = true;
        fingerStartTime = time();
        fingerStartPos = touch.position;
        break;
      case engine::TouchPhase::Moved:
        // Holds a moving touch back until it is older than maxTime, so that its first jitter does
        // not pick the direction; a quicker flick is judged when it ends.
        if (time() - fingerStartTime > maxTime && isSwipe &&
            engine::Vector2::Distance(fingerStartPos, touch.position) > minSwipeDist) {
          result = DirectionOf(touch.position);
        }
        break;
      case engine::TouchPhase::Ended:
        result = DirectionOf(touch.position);
        break;
      case engine::TouchPhase::Canceled:
        // A cancelled touch gives no swipe, however far it had moved.
        isSwipe = false;
        break;
      case engine::TouchPhase::Stationary:
        break;
    }
  }
  // Overwrites the touch's result, so a swipe resolved in the same frame is lost.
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
  const float ppi = ScreenInfo::ppi();
  return PositiveNumber(ppi) ? ppi : engine::Screen::kDefaultDpi;
}

// At 160 pixels per inch the default 0.18157224 inches makes about 29 pixels.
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
  // Without local game data the default distance applies, so minSwipeDist is set either way.
  SetShouGanValue(local != nullptr ? local->GetUserSlideDistance() : kDefaultSwipeInches);
}

void InputManager::Update() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || IsInTestShouGan) return;
  userInput = GetUserInput();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  if (developerKeys && engine::Input::GetKeyDown("f")) {
    // Replaces any swipe read this frame; being above 3, the code stops at the range check below.
    userInput = 11;
    centre->PostNotification(this, ZorVNotificationConstant::STARTEFEVER);
  } else if (developerKeys && engine::Input::GetKeyDown("z")) {
    userInput = 12;
    centre->PostNotification(this, ZorVNotificationConstant::ZORV_START_SCREENSHOT);
  } else if (developerKeys && engine::Input::GetKeyDown("x")) {
    userInput = 13;
    centre->PostNotification(this, ZorVNotificationConstant::ZORV_GM_RESUSEGAME);
  }
  if (!heroine->isCanDoUserInput(userInput)) return;
  // Also keeps the index into kSlices within its four names.
  if (userInput < 0 || userInput > 3) return;
  heroine->UserInput(userInput);
  static constexpr std::string_view kSlices[] = {"LeftSlice", "RightSlice", "UpSlice", "DownSlice"};
  if (INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()) {
    guides->InputEvent(kSlices[userInput], InputType::SLICE);
  }
}

void InputManager::LateUpdate() {
  // The exact comparison ends only the tip's own slow-down; a time scale set to any other value is
  // left alone.
  if (isInContralTips && userInput >= 0 && userInput <= 3 && engine::Time::timeScale() == contralTipsTimeScale) {
    engine::Time::SetTimeScale(1.0f);
  }
}

// The value indexes kNames unchecked, so it must be between 0 and 3.
void InputManager::ShowArrow(GuideContralTips NeedChangeDirection) {
  static constexpr const char* kNames[] = {"Left", "Right", "Up", "Down"};
  NotificationCenter::DefaultCenter()->PostNotification(
      this, ZorVNotificationConstant::SHOW_ARROW_FOR_GUIDETIPS,
      NotificationData{{"direction", std::string(kNames[static_cast<int>(NeedChangeDirection)])},
                       {"timescale", engine::Format("{0}", engine::Time::timeScale())}});
}

void InputManager::CheckArrow() {
  if (!isInContralTipsNeedHitMonster) return;
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  if (heroine->rayCastManager != nullptr && heroine->rayCastManager->CheckHasTarget()) {
    // Once there is a target the arrows stop, until the flag is set again elsewhere.
    isInContralTipsNeedHitMonster = false;
    return;
  }
  const auto monster = static_cast<int>(heroine->GetRealContralTips());
  // Posted before the new arrow, so old hints close even when no arrow follows.
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::CLOSE_ALLHINT_ARROW);
  using Tip = GuideContralTips;
  // Row: this frame's swipe; column: where the nearest monster is.
  static constexpr Tip kArrow[4][4] = {{Tip::Up, Tip::Right, Tip::Right, Tip::Right},
                                       {Tip::Left, Tip::Up, Tip::Left, Tip::Left},
                                       {Tip::Left, Tip::Right, Tip::Down, Tip::Down},
                                       {Tip::Left, Tip::Right, Tip::Up, Tip::Down}};
  // A swipe left (0) with the monster to the right (1) shows Right; with the monster on the left
  // (0) it shows Up. Both indices are checked because either may lie outside the table, as
  // userInput does at -1.
  if (userInput >= 0 && userInput <= 3 && monster >= 0 && monster <= 3) ShowArrow(kArrow[userInput][monster]);
}
