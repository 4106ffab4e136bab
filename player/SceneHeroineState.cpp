/*
 * Answers each question by looking up Player::sharedPlayer and, where needed, her run data at the
 * moment of the call, so no answer is cached. SceneRun and DifficultLevel return nothing when a
 * link in that chain is null, while the plain counts fall back to 0 and the multiple to 1. The one
 * piece of state is the fever counter, a process-wide function that every instance shares and
 * UseFeverTimes swaps.
 */
#include "player/SceneHeroineState.h"

#include <utility>

#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

// The function-local static is built on first use, so a counter can be handed over at any point of
// the start-up.
std::function<int()>& FeverTimes() {
  static std::function<int()> feverTimes = &SceneHeroineState::LeastFormFeverTimes;
  return feverTimes;
}

}  // namespace

std::function<int()> SceneHeroineState::UseFeverTimes(std::function<int()> feverTimes) {
  // An empty function is replaced before it is stored, since SceneRun calls the counter unchecked
  // and an empty std::function would throw.
  return std::exchange(FeverTimes(), feverTimes ? std::move(feverTimes) : &SceneHeroineState::LeastFormFeverTimes);
}

std::optional<AudioRun> SceneHeroineState::SceneRun() const {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return std::nullopt;
  AudioRun run;
  run.isPause = heroine->isPause;
  run.isInResult = heroine->isInResult;
  run.isStarted = heroine->isStarted;
  run.isFever = heroine->isFever;
  // Without a run state the heroine counts as healthy.
  run.blood = heroine->ingamedatamanager != nullptr ? heroine->ingamedatamanager->getBlood() : 3;
  // The first brackets fetch the stored counter, the second call it.
  run.feverCount = FeverTimes()();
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

int SceneHeroineState::CurrentCheckPointIndex() const {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->ingamedatamanager != nullptr ? heroine->ingamedatamanager->GetCurrentCheckPointIndex() : 0;
}

bool SceneHeroineState::IsGuideRun() const {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isGuide();
}

int SceneHeroineState::AddtionMutiple() const {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->GetAddtionMutiple() : 1;
}
