// TemporarySavePointDataManager: what the run's save points tally, on the heroine's object and
// reached through the run state's `temporarySavePointDataManager`. So far: the difficulty level
// (the run's level number), the heroine's attack value for the run, and the coins and event
// currency gained; the loot records, level counts and payout arrive with the save points.
//
// Example:
//   TemporarySavePointDataManager* tallies = run->temporarySavePointDataManager;
//   if (tallies->GetDifficultLevel() > 14) { /* hits cost one more */ }
//   monsterBlood -= tallies->jiaosegongji;
#pragma once

#include "engine/scene/Behaviour.h"

class TemporarySavePointDataManager : public engine::ComponentOf<TemporarySavePointDataManager> {
 public:
  // difficultLevel: 1 at the start of a run, one more at each save point.
  int difficultLevel = 1;
  // jiaosegongji: the heroine's attack value, what the first hit on a monster costs it.
  int jiaosegongji = 1;
  int coin = 0;
  int yuRenBi = 0;
  bool isGoToResultPage = false;

  int GetDifficultLevel() const { return difficultLevel; }
  void NotGoToResultPage() { isGoToResultPage = false; }
  void GainCoin(int count) { coin += count; }
  void GainYuRenbi(int count) { yuRenBi += count; }
};
