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
  // The battle bar's fever count arrives with the battle HUD; until then no fever counts. Without
  // a run state the heroine counts as healthy.
  run.blood = heroine->ingamedatamanager != nullptr ? heroine->ingamedatamanager->getBlood() : 3;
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
