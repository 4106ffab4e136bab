/*
 * Turns the first finger's drag, or an arrow key, into a direction code and asks the album for the
 * next or previous photo. Touch phases carry the state between frames: Began records time and
 * place, Moved judges the drag against them, and Ended allows another swipe to be detected. Keys
 * are read after touch and win over it in the same frame.
 */
#include "photo/ZorvPhotoUITouchManager.h"

#include <cmath>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"

void ZorvPhotoUITouchManager::DescribeFields(engine::Fields<ZorvPhotoUITouchManager>& fields) {
  fields.Add("maxSwipeTime", &ZorvPhotoUITouchManager::maxSwipeTime)
      .Add("minSwipeDist", &ZorvPhotoUITouchManager::minSwipeDist)
      .Add("judgeOffSet", &ZorvPhotoUITouchManager::judgeOffSet)
      .Add("playerXBackup", &ZorvPhotoUITouchManager::playerXBackup)
      .Add("downFactorSwitch", &ZorvPhotoUITouchManager::downFactorSwitch)
      .Add("upFactorSwitch", &ZorvPhotoUITouchManager::upFactorSwitch);
}

// Codes are 0 left, 1 right, 2 up and 3 down. Upward drags weigh the vertical part by judgeOffSet,
// downward ones compare plainly. If judgeOffSet were 2, (30, 20) would give 30 > 40, false, hence
// 2, while (30, -20) gives 30 > 20, hence 1.
int ZorvPhotoUITouchManager::Direction(engine::Vector2 d) const {
  const float ax = std::fabs(d.x);
  const float ay = std::fabs(d.y);
  const bool horizontal = d.y > 0.0f ? ax > judgeOffSet * ay : ax > ay;
  if (horizontal) return d.x >= 0.0f ? 1 : 0;
  return d.y > 0.0f ? 2 : 3;
}

void ZorvPhotoUITouchManager::Update() {
  // A code lasts a single frame; -1 means no input, so a swipe is not posted again on the next
  // frame.
  userInput = -1;
  if (engine::Input::touchCount() > 0) {
    const engine::Touch& touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        isSwipe = true;
        fingerStartTime = engine::Time::time();
        fingerStartPos = touch.position;
        break;
      case engine::TouchPhase::Moved:
        if (!userInputDetected) {
          const engine::Vector2 d = touch.position - fingerStartPos;
          const bool switched = downFactorSwitch || upFactorSwitch;
          // Both limits are strict, and time counts from Began, so a drag that outlasts
          // maxSwipeTime cannot become a swipe until a new touch begins.
          if (isSwipe && engine::Time::time() - fingerStartTime < maxSwipeTime && d.magnitude() > minSwipeDist && !switched) {
            userInput = Direction(d);
            // Blocks further detection during the same touch, so one long drag turns one photo at
            // most.
            userInputDetected = true;
          } else if (switched) {
            // While either switch is on, movement is not read as a swipe; the object's x is held
            // at playerXBackup and its y and z stay.
            engine::Vector3 local = transform()->localPosition();
            local.x = playerXBackup;
            transform()->SetLocalPosition(local);
          }
        }
        break;
      case engine::TouchPhase::Ended:
        userInputDetected = false;
        break;
      case engine::TouchPhase::Canceled:
        isSwipe = false;
        break;
      case engine::TouchPhase::Stationary:
        break;
    }
  }
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  // A single chain, so at most one notification goes out per frame. Left, by key or swipe, means
  // next and right means previous; up and down only set the code.
  if (engine::Input::GetKeyDown("left")) {
    userInput = 0;
    center->PostNotification(this, ZorVNotificationConstant::ZORV_PHOTO_REPO_NEXT);
  } else if (engine::Input::GetKeyDown("right")) {
    userInput = 1;
    center->PostNotification(this, ZorVNotificationConstant::ZORV_PHOTO_REPO_PREVIOUS);
  } else if (engine::Input::GetKeyDown("up")) {
    userInput = 2;
  } else if (engine::Input::GetKeyDown("down")) {
    userInput = 3;
  } else if (userInput == 0) {
    center->PostNotification(this, ZorVNotificationConstant::ZORV_PHOTO_REPO_NEXT);
  } else if (userInput == 1) {
    center->PostNotification(this, ZorVNotificationConstant::ZORV_PHOTO_REPO_PREVIOUS);
  }
}
