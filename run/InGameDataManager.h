// InGameDataManager: the run state of the heroine, in the least form the road and the movers need
// so far: the run's save-point data (its difficulty level), the challenge-mode small-level
// counter, the current checkpoint, and the combo calls of the movement (which change nothing
// yet). The heroine adds it at her creation and callers reach it through her field
// `ingamedatamanager`. Blood, shield, energy, score and combo come with the run's own subsystem.
//
// Example:
//   InGameDataManager* run = Player::sharedPlayer()->ingamedatamanager;
//   if (run->temporarySavePointDataManager.GetDifficultLevel() > 14) HitHarder();
//   run->AddSmallLevelNumb();
#pragma once

#include "engine/scene/Behaviour.h"

// TemporarySavePointDataManager: what the run's save points have tallied; here its difficulty.
class TemporarySavePointDataManager {
 public:
  // GetDifficultLevel: the run's difficulty level, raised by one at every save point.
  int GetDifficultLevel() const { return difficultLevel; }
  int difficultLevel = 0;
};

class InGameDataManager : public engine::ComponentOf<InGameDataManager> {
 public:
  void AddSmallLevelNumb() { ++CurSmallLevelModeNumb; }
  // SetCurrentCheckPointIndex, SetCurrentCheckPointZ: the checkpoint the heroine passes next.
  void SetCurrentCheckPointIndex() { ++currentCheckPointIndex; }
  void SetCurrentCheckPointZ(float z) { currentCheckPointZ = z; }
  void SetComboCanEnd() {}
  void SetComboCanNotEnd() {}
  void SetComboHoldInTargetTiming(float /*seconds*/) {}

  TemporarySavePointDataManager temporarySavePointDataManager;
  int CurSmallLevelModeNumb = 0;
  int currentCheckPointIndex = 0;
  float currentCheckPointZ = 0.0f;
};
