// ZorvPhotoUITouchManager: the photo album's swipe detector. One recognised swipe per touch: a
// finger that moves more than `minSwipeDist` pixels from where it went down, sooner than
// `maxSwipeTime` (scaled seconds) after it went down. A swipe to the left asks for the next photo
// ("ShowNextPhoto"), to the right for the previous one ("ShowPreviousPhoto"); up and down post
// nothing. Going up, a swipe counts as horizontal while |x| > `judgeOffSet` × |y| (about 60
// degrees from the horizontal); going down only while |x| > |y| (45 degrees). The left and right
// arrow keys do the same as the swipes. `userInput` is this frame's input: -1 none, 0 left,
// 1 right, 2 up, 3 down. Per frame it allocates nothing.
//
// Example:
//   object->AddComponent<ZorvPhotoUITouchManager>();   // in the album page's template
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ZorvPhotoUITouchManager : public engine::ComponentOf<ZorvPhotoUITouchManager> {
 public:
  ZORV_COMPONENT(ZorvPhotoUITouchManager);
  static void DescribeFields(engine::Fields<ZorvPhotoUITouchManager>& fields);

  void Update() override;
  // Direction: the input a movement `d` from the touch's start gives (0 left .. 3 down).
  int Direction(engine::Vector2 d) const;

  bool isSwipe = false;
  float fingerStartTime = 0.0f;
  engine::Vector2 fingerStartPos;
  bool userInputDetected = false;
  int userInput = -1;
  float maxSwipeTime = 0.3f;
  float minSwipeDist = 10.0f;
  float judgeOffSet = 0.577f;
  float playerXBackup = 0.0f;
  bool downFactorSwitch = false;
  bool upFactorSwitch = false;
};
