// InputManager: the run scene's one input component. Each frame it reads the first touch (or the
// arrow keys) as a direction code and hands it to the heroine's swipe handler.
//
// Direction codes: 0 left, 1 right, 2 up, 3 down, -1 nothing this frame; the developer keys "f",
// "z" and "x" write 11, 12 and 13, which never reach the heroine. The shared (static) fields
// outlive scenes: a swipe length chosen on the home screen stays in force in every later run,
// and a touch that began before a scene change is still tracked.
//
// A swipe resolves when its finger lifts, or while it still moves once it has lasted more than
// `maxTime`; one touch gives at most one swipe. It must be longer than `minSwipeDist` pixels,
// which is the player's swipe distance in inches (device setting "K_GC_VA") times the screen's
// pixels per inch, and never zero or NaN (bad values fall back to the default distance).
//
// Example:
//   InputManager::InHomeSceneCheckAndSaveShouGanValue();   // after login: the stored distance
//   InputManager::SetShouGanValue(0.3f);                  // the settings slider, in inches
//   int code = InputManager::GetUserInput();              // the sensitivity test reads it too
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

// Declared with its type in player/Player.h.
enum class GuideContralTips : int;

class InputManager : public engine::ComponentOf<InputManager> {
 public:
  ZORV_COMPONENT(InputManager);

  // kDefaultSwipeInches: the swipe distance of a new player, and the fallback for a bad one.
  static constexpr float kDefaultSwipeInches = 0.18157224f;

  // ---- shared fields ----
  // isSwipe: a touch began and has not produced its swipe yet.
  inline static bool isSwipe = false;
  inline static float fingerStartTime = 0.0f;
  inline static engine::Vector2 fingerStartPos;
  // IsInTestShouGan: the settings page's sensitivity test is open (time runs unscaled then).
  inline static bool IsInTestShouGan = false;
  // minSwipeDist: a swipe must be longer than this, in pixels.
  inline static float minSwipeDist = 10.0f;
  // maxTime: a moving touch younger than this never resolves before its finger lifts.
  inline static float maxTime = 0.025f;
  // isInContralTips: a guide control tip is showing (a swipe then ends the tip's slow-down).
  inline static bool isInContralTips = false;
  inline static bool isInContralTipsNeedHitMonster = false;
  inline static bool userInputDetected = false;
  // contralTipsTimeScale: the slow-down of a guide control tip, which a swipe ends.
  inline static float contralTipsTimeScale = 0.3f;
  // developerKeys: the fever, screenshot and revive keys ("f", "z", "x") act. The windowed game
  // turns them off outside developer builds: there those letters are only the player's to type.
  inline static bool developerKeys = true;

  // userInput: this frame's code.
  int userInput = -1;

  // Update: this frame's swipe to the heroine, when she takes input; the developer keys, while
  // they act, post their notifications in any case.
  void Update() override;
  // LateUpdate: a swipe ends a guide tip's slow-down.
  void LateUpdate() override;
  // CheckArrow, ShowArrow: the guide's arrow hints towards the nearest monster.
  void CheckArrow();
  void ShowArrow(GuideContralTips NeedChangeDirection);

  // time: seconds since start-up, unscaled while the sensitivity test is open, else game time.
  static float time();
  // GetUserInput: this frame's direction code from touch 0 and the arrow keys (a pressed arrow
  // key wins, "left" before "right", "up", "down").
  static int GetUserInput();
  // SetShouGanValue: the swipe length for a distance in inches. A distance that is not a
  // positive number, or a screen density that is not, is logged and replaced by its default.
  static void SetShouGanValue(float _minSwipeDist);
  // InHomeSceneCheckAndSaveShouGanValue: applies the player's stored swipe distance.
  static void InHomeSceneCheckAndSaveShouGanValue();
  // PixelsPerInch: the screen's density; the platform's default when the screen reports none.
  static float PixelsPerInch();

 private:
  static int DirectionOf(engine::Vector2 position);
};
