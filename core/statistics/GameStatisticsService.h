// GameStatisticsService: the player-statistics store as its callers see it.
//
// The store keeps what the game must remember about the player that belongs to no other service:
// best, weekly and total scores, combo and perfect totals, the furthest level, the score
// multiplier taken into a run, play timing, days and start ways, guide counters and first-time
// flags, trial end times and the try-outfit push cycle, reward and advert counters, ownership and
// reward model names, sale pushes, payments and profile flags. Nearly everything lives in the save store under GMKeys key texts; the values of the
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

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

// ZorvGender: the player's gender as the profile stores it (by name).
enum class ZorvGender { MALE = 0, FEMALE = 1, SECRET = 2, UNKNOW = 3 };

class StatisticsNeighbours;

class GameStatisticsService {
 public:
  virtual ~GameStatisticsService() = default;

  // Neighbours: the services the store asks (the run's modes, the analytics sinks), which the
  // run and the pages ask the same way; the composition root installs them.
  static StatisticsNeighbours& Neighbours();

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

  // ---- Trial end times (date-time ticks of the server clock) and the try-outfit push cycle.
  virtual void SetTryClothTime(const std::string& clothname, std::int64_t _Ticks) = 0;
  virtual std::int64_t GetTryClothTime(const std::string& clothname) = 0;
  // isEndTryClothTime: the trial has ended; an item never tried counts as ended.
  virtual bool isEndTryClothTime(const std::string& clothname) = 0;
  // isTryTimeAfterDays: today's calendar day against the trial end's: >0 later, 0 same, <0 earlier.
  virtual int isTryTimeAfterDays(const std::string& clothname) = 0;
  virtual void SetTryEventAddtionTime(const std::string& Eventclothname, std::int64_t _Ticks) = 0;
  virtual std::int64_t GetTryEventAddtionTime(const std::string& Eventclothname) = 0;
  virtual bool isEndTryEventAddtionTime(const std::string& Eventclothname) = 0;
  virtual void SetDoubleRewardGOTTime(std::int64_t _Ticks) = 0;
  virtual std::int64_t GetDoubleRewardGOTTime() = 0;
  virtual bool isEndDoubleReward() = 0;
  virtual void SetFirstGetDailyDiamondOneDayTime(std::int64_t _Ticks) = 0;
  virtual std::int64_t GetFirstGetDailyDiamondOneDayTime() = 0;
  // GetNewTryPushID: the first offer neither pushed, tried nor already owned; none when none.
  virtual std::optional<std::string> GetNewTryPushID() = 0;
  // GetNowPushClothID: the offer to show now, choosing one once the main guide is done.
  virtual std::optional<std::string> GetNowPushClothID() = 0;
  // SetNowPushClothID: an empty id takes the next offer, or ends the cycle when none is left.
  virtual void SetNowPushClothID(const std::string& _ID) = 0;
  virtual void SetTryClothIsPush(const std::string& _ID, bool isTryed) = 0;
  // SetTryedID: trying an offer (true) restarts the cycle first.
  virtual void SetTryedID(const std::string& _ID, bool isTryed) = 0;
  virtual void RestTryClosePush() = 0;
  virtual bool NeedPushTryCloth() = 0;
  virtual int GettryclothPlayTimes() = 0;
  virtual void SettryclothPlayTimes(int times) = 0;

  // ---- Reward and advert counters, the dark-mode allowance, ownership and model names.
  virtual int GetLastNotGetFreeCoinTimes() = 0;
  virtual void SetLastNotGetFreeCoinTimes(int times) = 0;
  virtual bool GetCanGetLastNotFreeCoin() = 0;
  virtual void SetCanGetLastNotFreeCoin(bool _CanSkip) = 0;
  // GetNeedGiveFreeMoney: two runs ended at `Travel` while every weapon is below it.
  virtual bool GetNeedGiveFreeMoney(int Travel) = 0;
  virtual bool GotFreeMoney(int Travel) = 0;
  virtual void RestATMaxTravlPlayTimes(int Travel) = 0;
  virtual void AddPlayOneTimesATMaxTravl(int Travel) = 0;
  virtual int GetShopCanGetCount() = 0;
  virtual void SaveWatchADItemTimes(const std::string& ItemName, int times) = 0;
  virtual void DeletWatchADItemTimes(const std::string& ItemName) = 0;
  // GetWatchADItemTimes counts from 1 for a new item, GetWatchADItemTimesStartZero from 0.
  virtual int GetWatchADItemTimes(const std::string& ItemName) = 0;
  virtual int GetWatchADItemTimesStartZero(const std::string& ItemName) = 0;
  virtual void addWatchADLeijiTimes(int times) = 0;
  virtual int GetWatchADLeijiTimes() = 0;
  virtual int GetWatchJiLiADTotalTimes() = 0;
  virtual void AddWatchJiLiADTotalTimes(int Times) = 0;
  // SetADisFinshWatch: always flushes; `_isflush` is not used.
  virtual void SetADisFinshWatch(bool _isfinish, bool _isflush) = 0;
  virtual bool GetADisFinshWatch() = 0;
  virtual void SetPandaItemState(const std::string& key, bool _isWoin) = 0;
  virtual bool GetPandaItemState(const std::string& key) = 0;
  virtual int GetYuRenChoujiangCount() = 0;
  virtual void SettYuRenChoujiangCount(int Times) = 0;
  virtual int GetYuRenLianXuXiaoJiang() = 0;
  virtual void SetYuRenLianXuXiaoJiangCount(int Times) = 0;
  virtual void addLanMaWeiGaiLv(int addGaiLv) = 0;
  virtual int GetLanMaWeiGaiLv() = 0;
  virtual void addLanMaWeiGetTimes() = 0;
  virtual void addDorudIdiMaxLianxuTimes(int _maxTimes) = 0;
  virtual void addPiKaMaxLianxuTimes(int _maxTimes) = 0;
  virtual bool getISUnlockHushiEvent() = 0;
  virtual bool getIsCompleteHuShiEvent() = 0;
  virtual bool getIsGailvUp() = 0;
  virtual int GetCurrentDarkCanJoinTimes() = 0;
  virtual void GetDarkCanJoinTimesByRMB() = 0;
  virtual void GetDarkCanJoinTimesByWatchAD() = 0;
  virtual void JoinDarkUseTimes() = 0;
  virtual void RecoverJoinDarkUseTime() = 0;
  // GetRewardIsOwn: by the id's first letter (outfit part, weapon, hair, icon, skin); else false.
  virtual bool GetRewardIsOwn(const std::string& RewardName) = 0;
  virtual bool GetOwnMarketDuiHuanInfoInPrefs(const std::string& MarketDuiHuanID, const std::string& RewardName) = 0;
  virtual void SetOwnMarketDuiHuanInfoInPrefs(const std::string& MarketDuiHuanID, bool isOwn, bool isFlush) = 0;
  // GetModelNameByReward: the model or icon name that shows a reward.
  virtual std::string GetModelNameByReward(const std::string& RewardName) = 0;

  // ---- Sales, payments and profile flags.
  virtual bool IsNeedShowSaleInHome() = 0;
  virtual bool IsAllSaleShownInHome() = 0;
  virtual void SetSaleShownInHomeTimes() = 0;
  virtual void SetPlayTimesFromShowmSale(int times) = 0;
  virtual void SetSaleFristBuy() = 0;
  virtual bool GetSaleisFristBuy() = 0;
  virtual void SetBannerIsShownInHome(const std::string& _BannerID, bool _isShown) = 0;
  virtual bool GetBannerIsShownInHome(const std::string& _BannerID) = 0;
  // GetPushLimitSpecailPriceSaleIDS: none before the first push; empty once all were removed.
  virtual std::optional<std::vector<std::string>> GetPushLimitSpecailPriceSaleIDS() = 0;
  virtual void AddPushLimitSpecailPriceSaleIDS(const std::string& _SaleID) = 0;
  virtual void RemovePushLimitSpecailPriceSaleIDS(const std::string& _SaleID) = 0;
  // SetTodayNeedShowLimitSpecailPriceSaleID: an empty id forgets today's sale.
  virtual void SetTodayNeedShowLimitSpecailPriceSaleID(const std::string& _SaleID) = 0;
  virtual std::optional<std::string> GetTodayNeedShowLimitSpecailPriceSaleID() = 0;
  virtual void SetSaleEndTime(const std::string& SaleID, std::int64_t _Ticks) = 0;
  virtual std::int64_t GetSaleEndTime(const std::string& SaleID) = 0;
  virtual void SetSaleXianshiIsShow(const std::string& SaleID, bool isShow) = 0;
  virtual bool GetSaleXianshiIsShow(const std::string& SaleID) = 0;
  virtual void SetSaleXianshiIsShowInHome(const std::string& SaleID, bool isShow) = 0;
  virtual bool GetSaleXianshiIsShowInHome(const std::string& SaleID) = 0;
  virtual void SetisFirstEntryCloth(bool isEntry) = 0;
  virtual bool GetisEntryCloth() = 0;
  virtual void SetisBuySaleCloth(bool isBuy) = 0;
  virtual bool GetisBuySaleCloth() = 0;
  virtual void SetisBuySaleWeapon(bool isBuy) = 0;
  virtual bool GetisBuySaleWeapon() = 0;
  virtual bool GetPlayerIsPayRealMoney() = 0;
  virtual void SetPlayerIsPayRealMoney(bool IsPaid) = 0;
  virtual void SetAccountIsRealName(bool isRealName) = 0;
  virtual bool GetAccountIsRealName() = 0;
  // SetAccountIsAdult: an adult account never turns back into a minor's.
  virtual void SetAccountIsAdult(bool isAdult) = 0;
  virtual bool GetAccountIsAdult() = 0;
  virtual bool isRealName() = 0;
  virtual bool isAdult() = 0;
  // NotAdultCanPay: a minor may pay `price` (hundredths) when it is within the single-payment
  // limit and the month's payments with it stay within the monthly limit.
  virtual bool NotAdultCanPay(int price) = 0;
  virtual void AddNotAdultMonthPayCount(int Moneyfen) = 0;
  virtual void SetPlayerGender(ZorvGender _curSex) = 0;
  virtual ZorvGender GetPlayerGender() = 0;
  virtual ZorvGender GetRealGenderFromString(std::string_view _ZorvGenderName) = 0;
  virtual std::string GetGenderIconName(ZorvGender zorvGender) = 0;
  virtual engine::Color32 GetGenderIconColor(std::string_view spriteName) = 0;
  virtual bool GetIsChangeGender() = 0;
  virtual void SetIsChangeGender(bool isChange) = 0;
  virtual bool GetIsChangeGenderandName() = 0;
  virtual void SetIsChangeGenderandName(bool IsShow) = 0;
  virtual bool GetFollowUsTipsIsClicked() = 0;
  virtual void SetFollowUsTipsIsClicked(bool IsChange) = 0;
  virtual void SetISFollowUS(bool follow) = 0;
  virtual bool GetISFollowUS() = 0;
};
