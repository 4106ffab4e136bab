// GameLevelModeStatisticsServiceImpl: the game's challenge-ladder progress
// (core/services/GameLevelModeStatisticsService.h) on the persistent object
// "GameLevelModeStatistics". The two ladders differ only in their level list and reward rows (the
// configuration data's LevelModeTables), their save-store keys and their constants, so each is
// one `Ladder` and every operation is told once. The run flags live for the process; the per-level
// flags, start counts, unlock and tip indexes live in the save store (every write flushed).
//
// Example:
//   GameLevelModeStatisticsServiceImpl* modes = GameLevelModeStatisticsServiceImpl::SharedGameStatisticsService();
//   modes->SetisDarkMode(true);
//   modes->SetDarkModeIndex(modes->GetcurDarkModeLevel());
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/GameLevelModeStatisticsService.h"
#include "core/tables/LevelModeTables.h"
#include "engine/scene/Behaviour.h"

// Engine component and service interface in one object. The dark and gold halves mirror each
// other: an override either touches a plain run field or passes dark_ or gold_ to a private
// function, so a change there changes both ladders. Several const getters can still write to the
// save store, because HomeTips and UnlockIndex create a missing key on first read.
class GameLevelModeStatisticsServiceImpl : public engine::ComponentOf<GameLevelModeStatisticsServiceImpl>,
                                           public GameLevelModeStatisticsService {
 public:
  static constexpr std::string_view kObjectName = "GameLevelModeStatistics";

  // SharedGameStatisticsService: the one service, made with its object on first use.
  static GameLevelModeStatisticsServiceImpl* SharedGameStatisticsService();

  // ---- dark mode ----
  bool isUnlockDarkMode() const override;
  bool GetisDarkMode() const override { return isDarkMode; }
  int GetDarkModeIndex() const override { return DarkModeIndex; }
  // Touches this flag alone: the gold-city flag and the level index keep their values, so a caller
  // switching modes sets each itself.
  void SetisDarkMode(bool _isDarkMode) override { isDarkMode = _isDarkMode; }
  void SetDarkModeIndex(int Index) override { DarkModeIndex = Index; }
  // Tells whether the travel is enough, not whether the level is open; that also takes the unlock
  // index, as GetTiaoZhanZhuangTai reads it.
  bool GetDarkModeLevelTraveliSUnlock(int LevelNumb) const override { return TravelReached(dark_, LevelNumb); }
  bool GetDarkModeLevelisCompelet(int LevelNumb) const override { return Completed(dark_, LevelNumb); }
  // Also tries to open LevelNumb + 1; a refusal there leaves the completion stored all the same.
  void SetDarkModeLevelisCompelet(int LevelNumb) override { Complete(dark_, LevelNumb); }
  bool GetDarkModeRewardisGet(int LevelNumb) const override { return Claimed(dark_, LevelNumb); }
  void SetDarkModeRewardisGet(int LevelNumb) override { Claim(dark_, LevelNumb); }
  TiaoZhanZhuangTai GetTiaoZhanZhuangTai(int LevelNumb) const override { return State(dark_, LevelNumb); }
  void SetisFromDarkModeResult(bool isTrue) override { ResultisFromDarkMode = isTrue; }
  bool GetisFromDarkModeResult() const override { return ResultisFromDarkMode; }
  void SetHomeTipsDarkModeIndex(int Index) override { SetHomeTips(dark_, Index); }
  int GetCompHomeTipsDarkModeIndex() const override { return HomeTips(dark_); }
  // A refused index is dropped without a sign: one lower than the present index, past the last
  // level, or short of its travel. Read GetDarkModeUnlcokIndex to learn what holds.
  void SetDarkModeUnlockIndex(int Index) override { SetUnlockIndex(dark_, Index); }
  int GetDarkModeUnlcokIndex() const override { return UnlockIndex(dark_); }
  // Changes no progress by itself; to carry out the skip the caller sets the unlock index to the
  // next level, for instance 3 after a yes for 2.
  bool CanWatchADUnlockDarkLevel(int Index) const override { return CanSkip(dark_, Index); }
  int GetcurDarkModeLevel() const override { return CurrentLevel(dark_); }
  int GetDarkLevelModeMaxLevel() const override { return MaxLevel(dark_); }
  // Adds one start to the given level; the argument is the level, not a count.
  void SetDarkModeLevelStartTimes(int level) override { CountStart(dark_, level); }
  int GetDarkModeLevelStartTimes(int level) const { return StartTimes(dark_, level); }
  int GetDarkLevelUnlockTravelFromLevel(int LvIndex) const override { return UnlockTravel(dark_, LvIndex); }

  // ---- gold city ----
  bool isUnlockGoldCityMode() const override;
  bool GetisGoldCityMode() const override { return isGoldCityMode; }
  int GetGoldCityModeIndex() const override { return GoldCityModeIndex; }
  void SetisGoldCityMode(bool _isGoldCityMode) override { isGoldCityMode = _isGoldCityMode; }
  void SetGoldCityModeIndex(int Index) override { GoldCityModeIndex = Index; }
  bool GetGoldCityModeLevelTraveliSUnlock(int LevelNumb) const override { return TravelReached(gold_, LevelNumb); }
  bool GetGoldCityModeLevelisCompelet(int LevelNumb) const override { return Completed(gold_, LevelNumb); }
  void SetGoldCityModeLevelisCompelet(int LevelNumb) override { Complete(gold_, LevelNumb); }
  bool GetGoldCityModeRewardisGet(int LevelNumb) const override { return Claimed(gold_, LevelNumb); }
  void SetGoldCityModeRewardisGet(int LevelNumb) override { Claim(gold_, LevelNumb); }
  TiaoZhanZhuangTai GetGoldCityTiaoZhanZhuangTai(int LevelNumb) const override { return State(gold_, LevelNumb); }
  void SetisFromGoldCityModeResult(bool isTrue) override { ResultisFromGoldCityMode = isTrue; }
  bool GetisFromGoldCityModeResult() const override { return ResultisFromGoldCityMode; }
  void SetHomeTipsGoldCityIndex(int Index) override { SetHomeTips(gold_, Index); }
  int GetCompHomeTipsGoldCityIndex() const override { return HomeTips(gold_); }
  void SetGoldCityModeUnlockIndex(int Index) override { SetUnlockIndex(gold_, Index); }
  int GetGoldCityModeUnlcokIndex() const override { return UnlockIndex(gold_); }
  bool CanWatchADUnlockGoldCityLevel(int Index) const override { return CanSkip(gold_, Index); }
  // May be one ahead of GetGoldCityModeUnlcokIndex: if level 3 needs travel 1 and levels 1 and 2
  // are done at travel 0, this gives 3 while the index stays 2.
  int GetcurGoldCityModeLevel() const override { return CurrentLevel(gold_); }
  int GetGoldCityLevelModeMaxLevel() const override { return MaxLevel(gold_); }
  void SetGoldCityModeLevelStartTimes(int level) override { CountStart(gold_, level); }
  int GetGoldCityModeLevelStartTimes(int level) const { return StartTimes(gold_, level); }
  int GetGoldCityLevelUnlockTravelFromLevel(int LvIndex) const override { return UnlockTravel(gold_, LvIndex); }

 private:
  // Ladder: what tells the two ladders apart; `max` caches the highest level number (-1: not
  // yet worked out; never cleared).
  struct Ladder {
    bool gold;
    // homeTipsKey and unlockKey are whole keys; the other three are prefixes that get the level
    // number appended. The views own no text, so they must point at strings that outlive the
    // ladder, as constants do.
    std::string_view rewardKey, homeTipsKey, unlockKey, completeKey, startTimesKey;
    // Both the cap at which CountStart stops and the count CanSkip asks for, so raising it also
    // lets the stored counts grow further.
    int canSkipStartTimes;
    // Mutable because MaxLevel fills it through a const reference.
    mutable int max = -1;
  };

  std::vector<int> Levels(const Ladder& ladder) const;
  // RewardRow: the level's reward row, null (warned once) without one.
  const ZorvLevelModeRewardData* RewardRow(const Ladder& ladder, int level) const;
  int UnlockTravel(const Ladder& ladder, int level) const;
  bool TravelReached(const Ladder& ladder, int level) const;
  bool Completed(const Ladder& ladder, int level) const;
  void Complete(Ladder& ladder, int level);
  bool Claimed(const Ladder& ladder, int level) const;
  void Claim(Ladder& ladder, int level);
  // Completion outranks the index: a completed level is COMPLETED until claimed, then PASS,
  // whatever the index says.
  TiaoZhanZhuangTai State(const Ladder& ladder, int level) const;
  void SetHomeTips(Ladder& ladder, int index);
  int HomeTips(const Ladder& ladder) const;
  void SetUnlockIndex(Ladder& ladder, int index);
  int UnlockIndex(const Ladder& ladder) const;
  bool CanSkip(const Ladder& ladder, int index) const;
  int CurrentLevel(const Ladder& ladder) const;
  int MaxLevel(const Ladder& ladder) const;
  void CountStart(Ladder& ladder, int level);
  int StartTimes(const Ladder& ladder, int level) const;

  bool isDarkMode = false;
  bool isGoldCityMode = false;
  // Stays -1 until SetDarkModeIndex is called; a service made anew starts from it again.
  int DarkModeIndex = -1;
  int GoldCityModeIndex = -1;
  bool ResultisFromDarkMode = false;
  bool ResultisFromGoldCityMode = false;
  // Only max changes in a ladder after construction; the progress itself is in the save store.
  Ladder dark_;
  Ladder gold_;

 public:
  GameLevelModeStatisticsServiceImpl();
};
