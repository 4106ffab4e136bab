// GameStatisticsService: the player-statistics store as its callers see it.
//
// The store keeps what the game must remember about the player that belongs to no other service:
// best, weekly and total scores, combo and perfect totals, the furthest level, the score
// multiplier taken into a run, play timing, days and start ways, guide counters and first-time
// flags. Nearly everything lives in the save store under GMKeys key texts; the values of the
// current run and launch live in memory. Reached through the service factory or
// GameStatisticsServiceImpl::SharedGameStatisticsService(). Main thread only.
//
// Example:
//   GameStatisticsService* stats = GameStatisticsServiceImpl::SharedGameStatisticsService();
//   stats->RefreshCurrentRoundScore(score);       // the run ended
//   stats->RefreshHistoryMaxScore(score);         // the results page
//   stats->RefreshTotalScore(score);
//   float multiplier = stats->GetScoreMultiplierWithGameStart();
#pragma once

#include <optional>
#include <string>

class GameStatisticsService {
 public:
  virtual ~GameStatisticsService() = default;

  // InitParameter: the per-launch values, set once right after the store is made.
  virtual void InitParameter() = 0;

  // ---- Scores. Totals are capped; "Before" values are the totals as a run started.
  virtual int GetHistoryMaxScore() = 0;
  virtual int GetTotalScore() = 0;
  virtual int GetCurrentRoundScore() = 0;
  virtual int ReturnTotalPerfectCount() = 0;
  virtual int ReturnTotalComboCount() = 0;
  virtual int GetBeforeTotalScore() = 0;
  virtual int GetBeforeTotalPerfect() = 0;
  virtual int GetBeforeTotallCombo() = 0;
  // GetAWeekMaxScoreInRank: the best score of the ranking week as last known; -1 when none.
  virtual int GetAWeekMaxScoreInRank() = 0;
  virtual void SetAWeekMaxScore(int _score) = 0;
  virtual void RefreshCurrentRoundScore(int currentRoundScore) = 0;
  // RefreshHistoryMaxScore: raises the best; reports the best to the tasks even when unchanged.
  virtual void RefreshHistoryMaxScore(int currentRoundScore) = 0;
  // RefreshTotalScore: adds to the total, which stops at the dearest score-unlocked outfit part.
  virtual void RefreshTotalScore(int currentRoundScore) = 0;
  // SaveTotalPerfectCount / SaveTotalComboCount: the run's counts join the totals (not in event,
  // dark-mode or gold-city runs), raise the best run counts and advance task progress.
  virtual void SaveTotalPerfectCount(int totalPerfect) = 0;
  virtual void SaveTotalComboCount(int totalCombo) = 0;
  virtual void SaveTopCombo(int sum) = 0;
  virtual int ReturnMaxPerfectCount() = 0;
  virtual int ReturnMaxComboCount() = 0;
  virtual int ReturnTopCombo() = 0;
  virtual void RefreshBeforeTotalPerfect() = 0;
  virtual void RefreshBeforeTotallCombo() = 0;
  virtual void RefreshBeforeTotalScore() = 0;
  // GetNeedUpScoreInLocal: a score waiting for the endless-mode ranking; -1 when none.
  virtual void SetNeedUpScoreInLocal(int _score) = 0;
  virtual int GetNeedUpScoreInLocal() = 0;
  virtual void DeletNeedUpScoreInLocal() = 0;
  // iSUnlockRank: the ranking opens above a best score of 3000.
  virtual bool iSUnlockRank() = 0;

  // ---- Travel records (level numbers; the first level is 1).
  virtual int GetMaxTravel() = 0;
  virtual void SetMaxTravel(int _travel) = 0;
  virtual int GetEventMaxTravel() = 0;
  virtual void SetEventMaxTravel(int _travel) = 0;
  virtual int GetBeforeMaxLevel() = 0;
  virtual void saveBeforeMaxLevel(int _MaxTravel) = 0;
  virtual void saveDieLevelName(const std::string& _Name) = 0;
  virtual std::optional<std::string> GetDieLevelName() = 0;
  virtual void saveDieLevel(int _Travel) = 0;
  virtual int GetDieLevel() = 0;

  // ---- Score multipliers (1.0 = +100 %).
  virtual float GetEventAdditonScoreMultiplier() = 0;
  virtual void SetScoreMultiplierWithGameStart() = 0;
  virtual float GetScoreMultiplierWithGameStart() = 0;
  virtual void RefreshWeaponBasicScoreMultiplier() = 0;
  virtual float GetWeaponBasicScoreMultiplier() = 0;
  virtual void RefreshCharacterBasicScoreMultiplier() = 0;
  virtual float GetCharacterBasicScoreMultiplier() = 0;
  virtual void RefreshEquipmentBasicScoreMultiplier() = 0;
  virtual float GetEquipmentBasicScoreMultiplier() = 0;
  // getScoreMultiplierWithCharacterLv: the multiplier with the default character at `_level`.
  virtual float getScoreMultiplierWithCharacterLv(int _level) = 0;
  virtual void SaveLastEntryEquipmentMultiplier(float Multiplier) = 0;
  virtual float GetLastEntryEquipmentMultiplier() = 0;
  virtual void SaveLastEntryWeaponWeaponMultiplier(float _WeaponMultiplier) = 0;
  virtual float GetLastEntryWeaponWeaponMultiplier() = 0;
  // SetHistoryBestMultiplier: the best start-of-run multiplier in percent; only ever raised.
  virtual void SetHistoryBestMultiplier(int _Multiplier) = 0;
  virtual int GetHistoryBestMultiplier() = 0;

  // ---- Per-run values (memory only). The GetCurrentUse* texts are "0" or "1" and reset the flag.
  virtual void UseScoreMultiplierUp() = 0;
  virtual void UseCoinMultiplier() = 0;
  virtual void UseLifeAddition() = 0;
  virtual void UseAttackAccurate() = 0;
  virtual std::string GetCurrentUseScoreMultiplierUp() = 0;
  virtual std::string GetCurrentUseCoinMultiplier() = 0;
  virtual std::string GetCurrentUseLifeAddition() = 0;
  virtual std::string GetCurrentUseAttackAccurate() = 0;
  virtual void RebirthInThisRound() = 0;
  virtual int GetRebirthTimeInThisRound() = 0;
  // setRebirth0InThisRound: uses up the run's revives (the count becomes 3).
  virtual void setRebirth0InThisRound() = 0;
  virtual void ClearCurrentData() = 0;
  virtual void SetPlayerLevelByStartGame(int level) = 0;
  virtual void SetPlayerLevelByEndGame(int level) = 0;
  virtual std::string GetPlayerLevelByStartGame() = 0;
  virtual std::string GetPlayerLevelByEndGame() = 0;

  // ---- Play timing (seconds net of pauses), days and start ways.
  // GetDownLoadGameDays: days since the first start, the first day counting as 1.
  virtual int GetDownLoadGameDays() = 0;
  virtual void SetStartUITiming() = 0;
  virtual void SetEndUITiming() = 0;
  virtual void SetStartBattlegroundTiming() = 0;
  virtual void SetEndBattlegroundTiming() = 0;
  virtual void call4OpenedPauseGamesUI() = 0;
  virtual void call4ClosedPauseGamesUI() = 0;
  // StayInBattlegroundTime / StayInHomePageTime: the measured seconds, then a fresh measurement.
  virtual int StayInBattlegroundTime() = 0;
  virtual int StayInHomePageTime() = 0;
  // Start ways: 0 normal, 1 gold city, 3 dark mode, else an event id; 3 also means "none recorded".
  virtual void SetStartGameWay(int _StartGameWay) = 0;
  virtual int GetLastStartGameByWay() = 0;
  // StartGameByWay: the way as text, then the way is forgotten (3); NEWStartGameByWay keeps it.
  virtual std::string StartGameByWay() = 0;
  virtual std::string NEWStartGameByWay() = 0;
  virtual void AddLogInTotalDays() = 0;
  virtual int GetLogInTotalDays() = 0;
  virtual void GMfuncAddLogInTotalDays(int Days) = 0;

  // ---- Guide counters and first-time flags.
  virtual bool GetAgreeGamePrivayPolicy() = 0;
  virtual void SetAgreeGamePrivayPolicy(bool _isAgree) = 0;
  virtual void SaveLoadingTipsNumber(int _numb) = 0;
  virtual int GetLoadingTipsNumber() = 0;
  // SaveFirstGreenWeapon: keeps the first one; -1 from GetFirstGreenWeaponID when none.
  virtual void SaveFirstGreenWeapon(int _weaponid) = 0;
  virtual int GetFirstGreenWeaponID() = 0;
  virtual void DeleteFirstGreenWeapon() = 0;
  virtual void AddNeedShowGuideTimes() = 0;
  virtual void SetNeedShowGuideTimes(int times) = 0;
  virtual bool NeedShowGuide() = 0;
  virtual void AddHaveShowGuideTimes() = 0;
  virtual bool NeedShowHugeMonsterGuide() = 0;
  virtual bool NeedShowFlyMonsterAndFYZBGuide() = 0;
  virtual void SetComleteFlyMonsterAndFYZBPlayOneTimes(bool _isCompelete) = 0;
  virtual void DeletComleteFlyMonsterAndFYZBPlayOneTimes() = 0;
  virtual void AddPlayHugeGuideTimes() = 0;
  virtual void AddPlayFMFYZBGuideTimes() = 0;
  virtual bool CanSkipFMFYZBGuide() = 0;
  virtual bool CanSkipHugeGuide() = 0;
  virtual bool CanShowHugeGuideSkipBth() = 0;
  virtual void SetCanShowHugeGuideSkipBth(bool _CanSkip) = 0;
  virtual bool CanShowFMFYZBGuideSkipBth() = 0;
  virtual void SetCanShowFMFYZBGuideSkipBth(bool _CanSkip) = 0;
  virtual void addPlayerDieByHMTimes(int times) = 0;
  virtual void DeletPlayerDieByHMTimes() = 0;
  virtual bool NeedShowYinMonster() = 0;
  virtual void SetNeedShowYinMonster(bool isShow) = 0;
  virtual bool NeedShowHellModeYinMonster() = 0;
  virtual void SetNeedShowHellModeYinMonster(bool isShow) = 0;
  virtual void SetWeapLevelHaveHomeGuide(int _level, bool _isGuide) = 0;
  virtual bool GetWeapLevelHaveHomeGuide(int _Level) = 0;
  virtual int GetJoinEventTimes() = 0;
  virtual int GetJoinEventNewTimes() = 0;
  virtual void AddJoinEventNewTimes() = 0;
  virtual void AddJoinEventTimesInGMBtn(int Times) = 0;
  virtual int GetIsOpenSpecialLevelMapNomber() = 0;
  virtual void SetIsOpenSpecialLevelMapNomber(int Nomber) = 0;
  virtual bool GetUpGradeWeaponFlurryNextStep() = 0;
  virtual void SetUpGradeWeaponFlurryNextStep(bool isUpDate) = 0;
  virtual bool GetUpGradeWeaponStartGameUpDataFlurry() = 0;
  virtual void SetUpGradeWeaponStartGameUpDataFlurry(bool isUpDate) = 0;
  virtual void SetCompelteFreeCoinStartGame(bool isStart) = 0;
  virtual bool GetCompelteFreeCoinStartGame() = 0;
  virtual void SetISFirstTimeStartGame(bool isStart) = 0;
  virtual bool GetisFirstTimeStartGame() = 0;
  virtual void SetISFirstTimeClickChooseGame(bool isStart) = 0;
  virtual bool GetisFirstTimeClickChooseGame() = 0;
  virtual void SetISSecondTimeStartGame(bool isStart) = 0;
  virtual bool GetisSecondTimeStartGame() = 0;
  virtual void SetISSecondTimeClickChooseGame(bool isStart) = 0;
  virtual bool GetisSecondTimeClickChooseGame() = 0;
  virtual void SetISNeedClickChooseGame(bool isNeedClick) = 0;
  virtual bool GetisNeedClickChooseGame() = 0;
  virtual void SetisNewSignInMode(bool isNew) = 0;
  virtual bool GetisNewSignInMode() = 0;
};
