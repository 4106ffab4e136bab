#include "player/SceneHeroineState.h"

#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"

std::optional<AudioRun> SceneHeroineState::SceneRun() const {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return std::nullopt;
  AudioRun run;
  run.isPause = heroine->isPause;
  run.isInResult = heroine->isInResult;
  run.isStarted = heroine->isStarted;
  run.isFever = heroine->isFever;
  // The run's health and the battle bar's fever count arrive with the run state and the battle
  // HUD; until then the heroine counts as healthy and no fever as counted.
  run.blood = 3;
  run.feverCount = 0;
  return run;
}

std::optional<int> SceneHeroineState::DifficultLevel() const {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->ingamedatamanager == nullptr) return std::nullopt;
  const TemporarySavePointDataManager* savePoint = heroine->ingamedatamanager->temporarySavePointDataManager;
  if (savePoint == nullptr) return std::nullopt;
  return savePoint->GetDifficultLevel();
}

int SceneHeroineState::CurSmallLevelModeNumb() const {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->ingamedatamanager != nullptr ? heroine->ingamedatamanager->CurSmallLevelModeNumb
                                                                    : 0;
}
