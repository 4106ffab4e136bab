// TemporarySavePointDataManager: the run's ledger of what happens between save points, one per
// run on the heroine's object, reached through the run state's `temporarySavePointDataManager`.
//
// It holds the difficulty level (the number of the level she runs, 1 at the start and one more
// at each save point that is not a guide checkpoint), the level counts for the best-level
// records, the loot in normal, fever and final records, loot by source for statistics, and the
// heroine's attack value for the run. At a save point it records the save point and tells the
// run a new level begins; at the run's end the settlement pays the final loot out, and the
// result page has it hand the run's progress to tasks and statistics once
// (TemporarySavePointDataManagerReports.cpp).
//
// Gains pick the fever records while the heroine is in fever, else the normal ones; only normal
// gains reach the final record (a fever's loot comes back through the fever's settlement).
//
// Example:
//   TemporarySavePointDataManager* tallies = run->temporarySavePointDataManager;
//   tallies->EnterSavePoint(false);                   // a save point passed
//   if (tallies->GetDifficultLevel() > 14) { /* hits cost one more */ }
//   monsterBlood -= tallies->jiaosegongji();
//   tallies->SaveFinalTrophy(1);                      // the settlement pays out
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "run/TrophyData.h"

class InGameDataManager;
class Player;

class TemporarySavePointDataManager : public engine::ComponentOf<TemporarySavePointDataManager> {
 public:
  ZORV_COMPONENT(TemporarySavePointDataManager);
  // OfTheRun: the tallies of the heroine's run; null without a heroine or a run state.
  static TemporarySavePointDataManager* OfTheRun();

  // The ids of the chests a run may gain reach up to this level.
  static constexpr int kMostTrophyChestLevel = 107;
  // kChestsReserved: room in each chest list for a long revived run (about one chest a save point,
  // some ten save points a minute: well over an hour), so the lists never grow mid-run.
  static constexpr std::size_t kChestsReserved = 1024;

  int difficultLevel = 1;
  bool isCanShowNewRecord = false;
  bool HaveFeverGuideLevel = false;
  bool isGuideCheckPoint = false;
  bool isGoToResultPage = false;
  bool checkedHasTrophy = false;
  bool IsSavedInGameData = false;
  bool TempISDoubelReward = false;
  TrophyData currentTrophyData, lastTrophyData;
  TrophyData currentFeverTrophyData, lastFeverTrophyData;
  TrophyData finalTrophyData;
  std::string lastGainTrophyTreasurechestLevel;
  int FromMonsterTrophyCoin = 0;
  int FromFeverMonsterCoin = 0;
  int FromFeverMonsterYRCoin = 0;
  int FromPassCheckPointCoin = 0;
  int FromPassCheckPointYRCoin = 0;
  int FromMonsterTrophyDiamond = 0;
  int FromTaskTrophyDiamond = 0;
  int TaskTrophyCoin = 0;
  int TaskFinalCoin = 0;
  int CompleteLevelFullBloodTimes = 0;
  int KillHugeMonstercount = 0;
  inline static int FeverYinDaoBuShu = 0;

  // ---- life cycle ----
  // Start: the run-start reset, before the component's first frame.
  void Start() override;

  // ---- difficulty and level counts ----
  int GetDifficultLevel() const { return difficultLevel; }
  int GetDifficultLevelForMonsterAndLevelShow() const { return HaveFeverGuideLevel ? difficultLevel - 1 : difficultLevel; }
  void LiftDifficultLevel();
  // maxLevel, EventmaxLevel: the level this run reached; reading yields at least 1 (and stores it).
  int maxLevel();
  void SetmaxLevel(int level) { maxLevel_ = level; }
  int EventmaxLevel();
  void SetEventmaxLevel(int level) { EventmaxLevel_ = level; }
  bool isFinishedBattleGuid() const;
  void saveBeforeMaxLevel();
  int BeforeMaxLevel() const;

  // ---- save points ----
  void EnterSavePoint(bool _IsGuideCheckPoint);

  // ---- trophy records (copies) ----
  TrophyData GetCurrentTrophyData() const { return currentTrophyData.Copy(); }
  TrophyData GetLastTrophyData() const { return lastTrophyData.Copy(); }
  TrophyData GetCurrentFeverTrophyData() const { return currentFeverTrophyData.Copy(); }
  TrophyData GetLastFeverTrophyData() const { return lastFeverTrophyData.Copy(); }
  TrophyData GetFinalTrophyData() const { return finalTrophyData.Copy(); }
  void ResetCurrentLevelTrophyData() {
    currentTrophyData.Clear();
    lastTrophyData.Clear();
  }
  void ResetCurrentFeverLevelTrophyData() {
    currentFeverTrophyData.Clear();
    lastFeverTrophyData.Clear();
  }
  void EnterFeverChangeUI() { ResetCurrentFeverLevelTrophyData(); }
  void ResetFinalTrophyData() { finalTrophyData.Clear(); }
  bool NeedShowTrophyCollectPage();
  void ResetCheckedHasTrophy() { checkedHasTrophy = false; }
  const std::string& GetLastTrophyTreasureChestLevel() const { return lastGainTrophyTreasurechestLevel; }
  // DoubleReward: 2 while the player's double-reward period lasts, else 1.
  int DoubleReward() const { return TempISDoubelReward ? 1 : 2; }

  // ---- gains ----
  void GainCoin(int coinCount);
  void GainDiamond(int diamondCount);
  void GainDiamondFurtive(int diamondCount);
  void GainYuRenbi(int YuRenCount);
  void GainHushiChest(int ChestCount);
  void GainChristmasChest(int ChestCount);
  // GainTrophyTreasureChest: a chest id ("b101"); one whose level does not parse or passes 107
  // is logged and not recorded.
  void GainTrophyTreasureChest(const std::string& chestId);
  void GainTaskTrophyCoin(int coinCount) { TaskTrophyCoin = coinCount; }

  // ---- payout ----
  void SaveFinalTrophy(int BeiShu);
  void UpdataFinalTrophyToFlurry(int beishu);

  // ---- attack value ----
  // jiaosegongji: the heroine's attack value, computed on first reading (-1 until then).
  int jiaosegongji();
  void Setjiaosegongji(int value) { jiaosegongji_ = value; }
  void Addattack(int _addATK);

  // ---- result-page flags ----
  void GoToResultPage() { isGoToResultPage = true; }
  void NotGoToResultPage() { isGoToResultPage = false; }

  // ---- chest choice ----
  // GetChestIdByCurrentDifficultLevel: one chest id of the level-chest row of (fevers + 1); empty,
  // with a warning, when the table has no such row or the row no id.
  std::string GetChestIdByCurrentDifficultLevel();

  // ---- end-of-run reports (TemporarySavePointDataManagerReports.cpp) ----
  void SaveInGameData();
  void SaveFinalComboPerfect();
  void saveMaxLevel();
  void CheckNeedAddDiffcult(int NewMaxLevel);
  void saveEventMaxLevel();
  void AddKillMonsterTaskJinDu();
  void KillMonsterTaskJinDu(std::string_view monsterType);
  void ClearKillMonsterDictionary(std::string_view monsterType);
  void TongJiCompleteLevelFullBloodTimes();
  void TongJiUseSpeedUpTimes();
  void TongJiReliveTimes();
  void TongjiEnterFeverTimes();
  // GetNewTaskType: the task measure of a kill direction and monster kind; 0 for an unknown name.
  int GetNewTaskType(int attackDirection, std::string_view monsterType);
  // AddTaskSchedule: a task-tree progress step, made only for an amount above 0.
  void AddTaskSchedule(int ruleType, std::string_view ruleText, int missionType, int amount);

  Player* PlayerScrip() const;
  bool isDarkMode() const;
  bool isGoldCityMode() const;

 private:
  InGameDataManager* RunState() const;
  bool InFever() const;
  bool OnPreLevel() const;
  // Gain: the shared steps of every count's gain (see the file comment).
  void Gain(int TrophyData::*count, int n, std::string_view refresh);

  int maxLevel_ = -1;
  int EventmaxLevel_ = -1;
  int jiaosegongji_ = -1;
  std::map<std::string, int, std::less<>> missionTypes_;
};
