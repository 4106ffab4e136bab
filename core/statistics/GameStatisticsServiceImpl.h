// GameStatisticsServiceImpl: the player-statistics store on the persistent object
// "Default GameStatisticsService", the one implementation of GameStatisticsService.
//
// Stored entries are read anew on every call (only the total-score cap is kept once worked out);
// each write says whether it flushes the save store. Per-run values, play timing and start ways
// live in memory and start afresh at each launch (InitParameter). Play timing follows the server
// clock and the platform's pause callback. What the store asks of other services goes through
// StatisticsNeighbours. The operations are grouped by theme into several sources:
// GameStatisticsServiceImpl.cpp (service, scores, multipliers, per-run values),
// GameStatisticsTiming.cpp (play timing, days, start ways), GameStatisticsGuides.cpp (guide
// counters and first-time flags), GameStatisticsTrials.cpp (trial end times, try-outfit pushes),
// GameStatisticsRewards.cpp (reward counters, ownership, model names) and GameStatisticsSales.cpp
// (sales, payments, profile flags).
//
// Example:
//   GameStatisticsServiceImpl* stats = GameStatisticsServiceImpl::SharedGameStatisticsService();
//   stats->ClearCurrentData();                     // a run starts
//   stats->SaveTotalComboCount(combos);            // it ended
//   int seconds = stats->StayInBattlegroundTime(); // after SetEndBattlegroundTiming
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/statistics/GameStatisticsService.h"
#include "core/statistics/PlayTiming.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"

// DataStatisticsGameMode: which play-timing measurement runs.
enum class DataStatisticsGameMode { UIMode = 0, GameMode = 1, TransientTimeZone = 2 };

class GameStatisticsServiceImpl : public engine::ComponentOf<GameStatisticsServiceImpl>,
                                  public GameStatisticsService {
 public:
  GameStatisticsServiceImpl();

  // SharedGameStatisticsService: the store; made (and InitParameter run) when none is alive.
  static GameStatisticsServiceImpl* SharedGameStatisticsService();

  // SetNeighbours: the services the store asks; null restores the stand-alone answers.
  static void SetNeighbours(std::unique_ptr<StatisticsNeighbours> neighbours);
  static StatisticsNeighbours& Neighbours();

  // dataStatisticsGameMode: the screen the player is on, for play timing.
  static inline DataStatisticsGameMode dataStatisticsGameMode = DataStatisticsGameMode::UIMode;
  // UNLOCK_*_TRAVEL: the furthest level needed before a monster guide may be offered.
  static constexpr int UNLOCK_HUGEMONSTER_TRAVEL = 6;
  static constexpr int UNLOCK_FLYMONSTER_TRAVEL = 5;
  // LimitHushiLevel: the default character's level that unlocks the nurse event.
  static constexpr int LimitHushiLevel = 11;
  // HAVE_SHOWED_GUIDE_TIMES_KEY: the only key of the store that is not in GMKeys.
  static constexpr std::string_view HAVE_SHOWED_GUIDE_TIMES_KEY = "HAVE_SHOWED_GUIDE_TIMES_KEY";

  // MaxPlayTimes: guide plays after which a guide may be skipped.
  int MaxPlayTimes = 2;
  // NeedShowHugeGuideDieTimes: huge-monster deaths after which its guide is offered.
  int NeedShowHugeGuideDieTimes = 1;
  // MaxTravelTimes: runs ended at the furthest level after which free money is offered.
  int MaxTravelTimes = 2;
  // GotSPTimes: the run count written once that free money was taken.
  int GotSPTimes = -1;
  // LimiteMoney / OneOrderLimiteMoney: a minor's monthly and single-payment limits, in hundredths.
  int LimiteMoney = 20000;
  int OneOrderLimiteMoney = 5000;

  void InitParameter() override;

  // ---- Scores.
  int GetHistoryMaxScore() override;
  int GetTotalScore() override;
  int GetCurrentRoundScore() override { return currentScore; }
  std::string GetCurrentRoundScoreString() { return std::to_string(currentScore); }
  int ReturnTotalPerfectCount() override;
  int ReturnTotalComboCount() override;
  int GetBeforeTotalScore() override;
  int GetBeforeTotalPerfect() override;
  int GetBeforeTotallCombo() override;
  int GetAWeekMaxScoreInRank() override;
  void SetAWeekMaxScore(int _score) override;
  void RefreshCurrentRoundScore(int currentRoundScore) override { currentScore = currentRoundScore; }
  void RefreshHistoryMaxScore(int currentRoundScore) override;
  void RefreshTotalScore(int currentRoundScore) override;
  // MaxEquipScore: the total-score cap, worked out on first use and kept. Without an outfit part
  // obtained by total score the total is not capped (logged once).
  int MaxEquipScore();
  void SaveTotalPerfectCount(int totalPerfect) override;
  void SaveTotalComboCount(int totalCombo) override;
  void SaveTopCombo(int sum) override;
  int ReturnMaxPerfectCount() override;
  int ReturnMaxComboCount() override;
  int ReturnTopCombo() override;
  void RefreshBeforeTotalPerfect() override;
  void RefreshBeforeTotallCombo() override;
  void RefreshBeforeTotalScore() override;
  void SetNeedUpScoreInLocal(int _score) override;
  int GetNeedUpScoreInLocal() override;
  void DeletNeedUpScoreInLocal() override;
  bool iSUnlockRank() override;
  // CheckOverflow4Int: stored + addition, or `maxVal` when that overflows or exceeds it.
  static int CheckOverflow4Int(int bef_val, int add_val, int maxVal);

  // ---- Travel records.
  int GetMaxTravel() override;
  void SetMaxTravel(int _travel) override;
  int GetEventMaxTravel() override;
  void SetEventMaxTravel(int _travel) override;
  int GetBeforeMaxLevel() override;
  void saveBeforeMaxLevel(int _MaxTravel) override;
  void saveDieLevelName(const std::string& _Name) override;
  std::optional<std::string> GetDieLevelName() override;
  void saveDieLevel(int _Travel) override;
  int GetDieLevel() override;

  // ---- Score multipliers.
  float GetEventAdditonScoreMultiplier() override { return eventAdditionScoreMultiplier; }
  void RefreshEventAdditonScoreMultiplier();
  void SetScoreMultiplierWithGameStart() override;
  float GetScoreMultiplierWithGameStart() override;
  void RefreshWeaponBasicScoreMultiplier() override;
  float GetWeaponBasicScoreMultiplier() override;
  void RefreshCharacterBasicScoreMultiplier() override;
  float GetCharacterBasicScoreMultiplier() override;
  void RefreshEquipmentBasicScoreMultiplier() override;
  float GetEquipmentBasicScoreMultiplier() override;
  float getScoreMultiplierWithCharacterLv(int _level) override;
  void SaveLastEntryEquipmentMultiplier(float Multiplier) override;
  float GetLastEntryEquipmentMultiplier() override;
  void SaveLastEntryWeaponWeaponMultiplier(float _WeaponMultiplier) override;
  float GetLastEntryWeaponWeaponMultiplier() override;
  void SetHistoryBestMultiplier(int _Multiplier) override;
  int GetHistoryBestMultiplier() override;
  // updataMultiplierForAdjust: one attribution event per threshold the best has newly passed.
  void updataMultiplierForAdjust(int NowMultiplier, int BeforeMultiplier);

  // ---- Per-run values.
  void UseScoreMultiplierUp() override { useScoreMultiplierUp = 1; }
  void UseCoinMultiplier() override { useCoinMultiplier = 1; }
  void UseLifeAddition() override { useLifeAddition = 1; }
  void UseAttackAccurate() override { useAttackAccurate = 1; }
  std::string GetCurrentUseScoreMultiplierUp() override { return CollectFlag(useScoreMultiplierUp); }
  std::string GetCurrentUseCoinMultiplier() override { return CollectFlag(useCoinMultiplier); }
  std::string GetCurrentUseLifeAddition() override { return CollectFlag(useLifeAddition); }
  std::string GetCurrentUseAttackAccurate() override { return CollectFlag(useAttackAccurate); }
  void RebirthInThisRound() override { ++rebirthTimes; }
  int GetRebirthTimeInThisRound() override { return rebirthTimes; }
  void setRebirth0InThisRound() override { rebirthTimes = 3; }
  // CollectRebirthTimesInThisRound: the count as text, then 0.
  std::string CollectRebirthTimesInThisRound();
  void ClearCurrentData() override { rebirthTimes = 0; }
  void SetPlayerLevelByStartGame(int level) override { playerLevelByStartGame = level; }
  void SetPlayerLevelByEndGame(int level) override { playerLevelByEndGame = level; }
  std::string GetPlayerLevelByStartGame() override { return std::to_string(playerLevelByStartGame); }
  std::string GetPlayerLevelByEndGame() override { return std::to_string(playerLevelByEndGame); }

  // ---- Play timing, days and start ways.
  int GetDownLoadGameDays() override;
  void SetStartUITiming() override;
  void SetEndUITiming() override;
  void SetStartBattlegroundTiming() override;
  void SetEndBattlegroundTiming() override;
  void SetStartUIPauseTiming();
  void SetEndUIPauseTiming();
  void SetStartBattlegroundPauseTiming();
  void SetEndBattlegroundPauseTiming();
  void call4OpenedPauseGamesUI() override;
  void call4ClosedPauseGamesUI() override;
  int StayInBattlegroundTime() override;
  int StayInHomePageTime() override;
  void SetTalkingDataGameMode(DataStatisticsGameMode _dataStatisticsGameMode) {
    dataStatisticsGameMode = _dataStatisticsGameMode;
  }
  // OnApplicationPause: a pause of the application is not play time.
  void OnApplicationPause(bool paused) override;
  void SetStartGameWay(int _StartGameWay) override;
  int GetLastStartGameByWay() override { return lastGameWay; }
  std::string StartGameByWay() override;
  std::string NEWStartGameByWay() override { return std::to_string(StartGameWay); }
  void AddLogInTotalDays() override;
  int GetLogInTotalDays() override;
  void GMfuncAddLogInTotalDays(int Days) override;

  // ---- Guide counters and first-time flags.
  bool GetAgreeGamePrivayPolicy() override;
  void SetAgreeGamePrivayPolicy(bool _isAgree) override;
  void SaveLoadingTipsNumber(int _numb) override;
  int GetLoadingTipsNumber() override;
  void SaveFirstGreenWeapon(int _weaponid) override;
  int GetFirstGreenWeaponID() override;
  void DeleteFirstGreenWeapon() override;
  void AddNeedShowGuideTimes() override;
  void SetNeedShowGuideTimes(int times) override;
  void DeletNeedShowGuideTimes(int times);
  bool NeedShowGuide() override;
  int GetHaveShowedGuideTimes();
  void AddHaveShowGuideTimes() override;
  bool NeedShowHugeMonsterGuide() override;
  bool NeedShowFlyMonsterAndFYZBGuide() override;
  void SetComleteFlyMonsterAndFYZBPlayOneTimes(bool _isCompelete) override;
  bool GetComleteFlyMonsterAndFYZBPlayOneTimes();
  void DeletComleteFlyMonsterAndFYZBPlayOneTimes() override;
  void AddPlayHugeGuideTimes() override;
  int GetPlayHugeGuideTimes();
  void AddPlayFMFYZBGuideTimes() override;
  int GetPlayFMFYZBGuideTimes();
  bool CanSkipFMFYZBGuide() override;
  bool CanSkipHugeGuide() override;
  bool CanShowHugeGuideSkipBth() override;
  void SetCanShowHugeGuideSkipBth(bool _CanSkip) override;
  bool CanShowFMFYZBGuideSkipBth() override;
  void SetCanShowFMFYZBGuideSkipBth(bool _CanSkip) override;
  void addPlayerDieByHMTimes(int times) override;
  int GetPlayerDieByHMTimes();
  void DeletPlayerDieByHMTimes() override;
  bool NeedShowYinMonster() override;
  void SetNeedShowYinMonster(bool isShow) override;
  bool NeedShowHellModeYinMonster() override;
  void SetNeedShowHellModeYinMonster(bool isShow) override;
  void SetWeapLevelHaveHomeGuide(int _level, bool _isGuide) override;
  bool GetWeapLevelHaveHomeGuide(int _Level) override;
  int GetJoinEventTimes() override;
  int GetJoinEventNewTimes() override;
  void AddJoinEventNewTimes() override;
  void AddJoinEventTimesInGMBtn(int Times) override;
  int GetIsOpenSpecialLevelMapNomber() override;
  void SetIsOpenSpecialLevelMapNomber(int Nomber) override;
  bool GetUpGradeWeaponFlurryNextStep() override;
  void SetUpGradeWeaponFlurryNextStep(bool isUpDate) override;
  bool GetUpGradeWeaponStartGameUpDataFlurry() override;
  void SetUpGradeWeaponStartGameUpDataFlurry(bool isUpDate) override;
  void SetCompelteFreeCoinStartGame(bool isStart) override;
  bool GetCompelteFreeCoinStartGame() override;
  void SetISFirstTimeStartGame(bool isStart) override;
  bool GetisFirstTimeStartGame() override;
  void SetISFirstTimeClickChooseGame(bool isStart) override;
  bool GetisFirstTimeClickChooseGame() override;
  void SetISSecondTimeStartGame(bool isStart) override;
  bool GetisSecondTimeStartGame() override;
  void SetISSecondTimeClickChooseGame(bool isStart) override;
  bool GetisSecondTimeClickChooseGame() override;
  void SetISNeedClickChooseGame(bool isNeedClick) override;
  bool GetisNeedClickChooseGame() override;
  void SetisNewSignInMode(bool isNew) override;
  bool GetisNewSignInMode() override;

  // ---- Trial end times and the try-outfit push cycle.
  void SetTryClothTime(const std::string& clothname, std::int64_t _Ticks) override;
  std::int64_t GetTryClothTime(const std::string& clothname) override;
  bool isEndTryClothTime(const std::string& clothname) override;
  int isTryTimeAfterDays(const std::string& clothname) override;
  void SetTryEventAddtionTime(const std::string& Eventclothname, std::int64_t _Ticks) override;
  std::int64_t GetTryEventAddtionTime(const std::string& Eventclothname) override;
  bool isEndTryEventAddtionTime(const std::string& Eventclothname) override;
  void SetDoubleRewardGOTTime(std::int64_t _Ticks) override;
  std::int64_t GetDoubleRewardGOTTime() override;
  bool isEndDoubleReward() override;
  void SetFirstGetDailyDiamondOneDayTime(std::int64_t _Ticks) override;
  std::int64_t GetFirstGetDailyDiamondOneDayTime() override;
  std::optional<std::string> GetNewTryPushID() override;
  std::optional<std::string> GetNowPushClothID() override;
  void SetNowPushClothID(const std::string& _ID) override;
  void SetTryClothIsPush(const std::string& _ID, bool isTryed) override;
  void SetTryedID(const std::string& _ID, bool isTryed) override;
  void RestTryClosePush() override;
  bool NeedPushTryCloth() override;
  int GettryclothPlayTimes() override;
  void SettryclothPlayTimes(int times) override;
  bool GetTryClothIsPush(const std::string& _ID);
  bool GetClothisTryed(const std::string& _ID);
  // DeletTryClothKey / DeletPushClothKey: every row's tried (pushed) flag goes.
  void DeletTryClothKey();
  void DeletPushClothKey();
  // RestALLTryCloth: every offer not tried may be pushed again.
  void RestALLTryCloth();
  void SetFinishPushAllCloth(bool isFinish);
  bool GetFinishPushAllCloth();

  // ---- Reward and advert counters, the dark-mode allowance, ownership and model names.
  int GetLastNotGetFreeCoinTimes() override;
  void SetLastNotGetFreeCoinTimes(int times) override;
  bool GetCanGetLastNotFreeCoin() override;
  void SetCanGetLastNotFreeCoin(bool _CanSkip) override;
  bool GetNeedGiveFreeMoney(int Travel) override;
  bool GotFreeMoney(int Travel) override;
  void RestATMaxTravlPlayTimes(int Travel) override;
  void AddPlayOneTimesATMaxTravl(int Travel) override;
  int GetShopCanGetCount() override;
  void SaveWatchADItemTimes(const std::string& ItemName, int times) override;
  void DeletWatchADItemTimes(const std::string& ItemName) override;
  int GetWatchADItemTimes(const std::string& ItemName) override;
  int GetWatchADItemTimesStartZero(const std::string& ItemName) override;
  void addWatchADLeijiTimes(int times) override;
  int GetWatchADLeijiTimes() override;
  int GetWatchJiLiADTotalTimes() override;
  void AddWatchJiLiADTotalTimes(int Times) override;
  void SetADisFinshWatch(bool _isfinish, bool _isflush) override;
  bool GetADisFinshWatch() override;
  void SetPandaItemState(const std::string& key, bool _isWoin) override;
  bool GetPandaItemState(const std::string& key) override;
  int GetYuRenChoujiangCount() override;
  void SettYuRenChoujiangCount(int Times) override;
  int GetYuRenLianXuXiaoJiang() override;
  void SetYuRenLianXuXiaoJiangCount(int Times) override;
  void addLanMaWeiGaiLv(int addGaiLv) override;
  int GetLanMaWeiGaiLv() override;
  void addLanMaWeiGetTimes() override;
  void addDorudIdiMaxLianxuTimes(int _maxTimes) override;
  void addPiKaMaxLianxuTimes(int _maxTimes) override;
  bool getISUnlockHushiEvent() override;
  bool getIsCompleteHuShiEvent() override;
  bool getIsGailvUp() override;
  int GetCurrentDarkCanJoinTimes() override;
  void GetDarkCanJoinTimesByRMB() override;
  void GetDarkCanJoinTimesByWatchAD() override;
  void JoinDarkUseTimes() override;
  void RecoverJoinDarkUseTime() override;
  bool GetRewardIsOwn(const std::string& RewardName) override;
  bool GetOwnMarketDuiHuanInfoInPrefs(const std::string& MarketDuiHuanID, const std::string& RewardName) override;
  void SetOwnMarketDuiHuanInfoInPrefs(const std::string& MarketDuiHuanID, bool isOwn, bool isFlush) override;
  std::string GetModelNameByReward(const std::string& RewardName) override;
  int GetATMaxTravlPlayTimes(int Travel);
  void SetATMaxTravlPlayTimes(int Travel, int times);
  int GetLanMaWeiGetTimes();
  int GetDorudIdiMaxTimes();
  int GetPikaMaxTimes();

  // ---- Sales, payments and profile flags.
  bool IsNeedShowSaleInHome() override;
  bool IsAllSaleShownInHome() override;
  void SetSaleShownInHomeTimes() override;
  void SetPlayTimesFromShowmSale(int times) override;
  void SetSaleFristBuy() override;
  bool GetSaleisFristBuy() override;
  void SetBannerIsShownInHome(const std::string& _BannerID, bool _isShown) override;
  bool GetBannerIsShownInHome(const std::string& _BannerID) override;
  std::optional<std::vector<std::string>> GetPushLimitSpecailPriceSaleIDS() override;
  void AddPushLimitSpecailPriceSaleIDS(const std::string& _SaleID) override;
  void RemovePushLimitSpecailPriceSaleIDS(const std::string& _SaleID) override;
  void SetTodayNeedShowLimitSpecailPriceSaleID(const std::string& _SaleID) override;
  std::optional<std::string> GetTodayNeedShowLimitSpecailPriceSaleID() override;
  void SetSaleEndTime(const std::string& SaleID, std::int64_t _Ticks) override;
  std::int64_t GetSaleEndTime(const std::string& SaleID) override;
  void SetSaleXianshiIsShow(const std::string& SaleID, bool isShow) override;
  bool GetSaleXianshiIsShow(const std::string& SaleID) override;
  void SetSaleXianshiIsShowInHome(const std::string& SaleID, bool isShow) override;
  bool GetSaleXianshiIsShowInHome(const std::string& SaleID) override;
  void SetisFirstEntryCloth(bool isEntry) override;
  bool GetisEntryCloth() override;
  void SetisBuySaleCloth(bool isBuy) override;
  bool GetisBuySaleCloth() override;
  void SetisBuySaleWeapon(bool isBuy) override;
  bool GetisBuySaleWeapon() override;
  bool GetPlayerIsPayRealMoney() override;
  void SetPlayerIsPayRealMoney(bool IsPaid) override;
  void SetAccountIsRealName(bool isRealName) override;
  bool GetAccountIsRealName() override;
  void SetAccountIsAdult(bool isAdult) override;
  bool GetAccountIsAdult() override;
  bool isRealName() override;
  bool isAdult() override;
  bool NotAdultCanPay(int price) override;
  void AddNotAdultMonthPayCount(int Moneyfen) override;
  void SetPlayerGender(ZorvGender _curSex) override;
  ZorvGender GetPlayerGender() override;
  ZorvGender GetRealGenderFromString(std::string_view _ZorvGenderName) override;
  std::string GetGenderIconName(ZorvGender zorvGender) override;
  engine::Color32 GetGenderIconColor(std::string_view spriteName) override;
  bool GetIsChangeGender() override;
  void SetIsChangeGender(bool isChange) override;
  bool GetIsChangeGenderandName() override;
  void SetIsChangeGenderandName(bool IsShow) override;
  bool GetFollowUsTipsIsClicked() override;
  void SetFollowUsTipsIsClicked(bool IsChange) override;
  void SetISFollowUS(bool follow) override;
  bool GetISFollowUS() override;
  int GetSaleShownInHomeTimes();
  int PlayTimesFromShowmSale();
  void DeletSaleEndTimeKey(const std::string& SaleID);
  int GetNotAdultMonthPayCount();

 private:
  static engine::DateTime Now();
  static std::string CollectFlag(int& flag);
  // SaveMaxCount: raises the stored value to `sum`. SaveTotalCount: adds under `maxVal`; the
  // first write stores `count` as it is; a total never falls.
  static void SaveMaxCount(std::string_view key, int sum);
  static int ReturnMaxCount(std::string_view key);
  static void SaveTotalCount(std::string_view _type, int count, int maxVal);
  static int ReturnTotalCount(std::string_view _type);
  // UseDarkJoins: moves the dark-mode counter by `sign` times the record's `joins` field.
  static void UseDarkJoins(int DarkJoinAllowance::*joins, int sign);
  // RollPayMonth: a minor's payment count starts again in a later calendar month.
  void RollPayMonth();
  // OwnsOutfitPart / OwnsWeapon: the answers of GetRewardIsOwn for those kinds of id.
  static bool OwnsOutfitPart(const std::string& RewardName);
  static bool OwnsWeapon(const std::string& RewardName);
  // SaveRunCount: a run's count joins its total (outside event and challenge runs) and its best,
  // and advances the task tree and the battle pass.
  void SaveRunCount(std::string_view totalKey, std::string_view maxKey, int missionType, int count);

  // JOIN_EVENT_TIMES: copied from the registry when the store is made.
  std::string JOIN_EVENT_TIMES;

  PlayTiming uiTiming;
  PlayTiming battlegroundTiming;
  bool isOpenPauseView = false;
  int StartGameWay = 3;
  int lastGameWay = 0;

  int currentScore = 0;
  int useScoreMultiplierUp = 0;
  int useCoinMultiplier = 0;
  int useLifeAddition = 0;
  int useAttackAccurate = 0;
  float weaponBasicScoreMultiplier = 0.0f;
  float equipmentBasicScoreMultiplier = 0.0f;
  float allCharacterScoreMultiplier = 0.0f;
  float eventAdditionScoreMultiplier = 0.0f;
  float scoreMultiplierWithGameStart = 0.0f;
  int rebirthTimes = 0;
  int playerLevelByStartGame = 1;
  int playerLevelByEndGame = 1;
  // _MaxEquipScore: -1 until worked out.
  int _MaxEquipScore = -1;
};
