// SceneHeroineState: the game's answer to what core/ reads of the heroine (core/HeroineState.h):
// the scene's heroine (Player::sharedPlayer) and her run's data, or nothing when the scene has
// no heroine. Installed by the start-up.
//
// The fever count is the battle HUD's energy bar's (how many fevers it has started); the HUD
// hands its counter over with UseFeverTimes when it lands. Until then LeastFormFeverTimes
// answers: no fever counted.
//
// Example:
//   IHeroineState::Install(std::make_unique<SceneHeroineState>());
//   std::optional<AudioRun> run = IHeroineState::Current().SceneRun();
#pragma once

#include <functional>

#include "core/HeroineState.h"

class SceneHeroineState : public IHeroineState {
 public:
  static int LeastFormFeverTimes() { return 0; }
  // UseFeverTimes: the counter the fever count is read from; empty restores the least form.
  // Returns the counter used before.
  static std::function<int()> UseFeverTimes(std::function<int()> feverTimes);

  std::optional<AudioRun> SceneRun() const override;
  std::optional<int> DifficultLevel() const override;
  int CurSmallLevelModeNumb() const override;
  int CurrentCheckPointIndex() const override;
  bool IsGuideRun() const override;
  int AddtionMutiple() const override;
};
