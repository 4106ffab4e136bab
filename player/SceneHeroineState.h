// SceneHeroineState: the game's answer to what core/ reads of the heroine (core/HeroineState.h):
// the scene's heroine (Player::sharedPlayer) and her run's data, or nothing when the scene has
// no heroine. Installed by the start-up.
//
// Example:
//   IHeroineState::Install(std::make_unique<SceneHeroineState>());
//   std::optional<AudioRun> run = IHeroineState::Current().SceneRun();
#pragma once

#include "core/HeroineState.h"

class SceneHeroineState : public IHeroineState {
 public:
  std::optional<AudioRun> SceneRun() const override;
  std::optional<int> DifficultLevel() const override;
  int CurSmallLevelModeNumb() const override;
};
