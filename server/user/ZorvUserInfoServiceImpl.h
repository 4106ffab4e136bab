// ZorvUserInfoServiceImpl: the user record (ZorvUserInfoService, core/services/) on the scene
// object "Default ZorvUserInfoService". Unlike the other shared services it is not kept across
// scene loads: each scene that asks makes a fresh one, which runs its creation steps again.
//
// Creation: the sensitive words ("SensitiveWords") go into the shared filter (Trie); 0.1 s
// later the first-run check (once per save store: the sign-in counters, full stamina from the
// stamina table); then the pulse, once a second: with the home scene's player holder present,
// every tenth pulse flushes the save store; without it (the run scene) each pulse posts
// "AutoReturnRoad", the clock of the roads' return to the pool.
//
// Every value lives in the save store; the object keeps only its pulse count. A getter either
// creates a missing entry with its default or returns the default without writing, as each
// says. Every wallet change ends with one cloud upload (UserInfoNeighbours::SaveUserData).
//
// Example:
//   ZorvUserInfoService* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
//   user->AddCoinCount(120);                 // analytics, progress, totals, upload
//   int coins = user->GetCoinCount();
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Notification.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class UserInfoNeighbours;
class TimeService;

class ZorvUserInfoServiceImpl : public engine::ComponentOf<ZorvUserInfoServiceImpl>, public ZorvUserInfoService {
 public:
  static constexpr std::string_view kObjectName = "Default ZorvUserInfoService";
  static constexpr int YuRenMaxGetTimes = 1;
  static constexpr int FreechestbyADMaxTimesAday = 0;
  static constexpr int eventWatchADMaxTimesAday = 1;
  static constexpr int eventBuyTicksTimesAday = 1;
  static constexpr int eventGetDailyDiamondMaxTimes = 1;
  static constexpr float SalelimitTimeSecond = 86400.0f;
  static constexpr float SaleRefreshSecond[] = {3.0f};
  int OnedayFreeNurseChestTime = 1;
  int OnedayWatchADGetJinYaoTimes = 1;
  int yuekaLimiteDays = 31;

  // Keys other subsystems share with the time service.
  static constexpr std::string_view GET_LASTFREECHEST_TIME_KEY = "K_T_GET_LC";
  static constexpr std::string_view GET_YUREN_FREECHEST_TIME_KEY = "K_T_YR_C";
  static constexpr std::string_view GET_YUREN_WATCHADGETCOIN_TIME_KEY = "K_T_YR_ADC";
  static constexpr std::string_view GET_FREECHEST_BYAD_TIME_KEY = "K_FC_AD_TIMES";
  static constexpr std::string_view GET_HUANHUA_CARD_TIME_KEY = "K_HH_AD_T";
  static constexpr std::string_view BUY_DIAMONDDAILY_DAY_KEY = "K_T_BDD";
  static constexpr std::string_view BUY_YUEKA_DAY_KEY = "K_BMC_D";
  static constexpr std::string_view GET_LOVECHEST_TIME_KEY = "K_T_LOVE_C";
  static constexpr std::string_view GET_WEAPON_WATCHAD_TODAY_KEY = "K_TD_W_AD_";
  static constexpr std::string_view ZORV_EVENT_WATCHAD_TIME_POINT_KEY = "K_EVT_AD_DATE";
  static constexpr std::string_view MARKETCOINPAGE_ISSEED = "K_MCP_S";
  static constexpr std::string_view GET_SEE_MARKETCOINPAGE_DATETIME = "K_MCP_DT";
  static std::string_view CD_STRENGTH_KEY();
  static std::string_view TOTAL_COIN_KEY();
  static std::string_view TOTAL_DIAMOND_KEY();
  static std::string_view TOTAL_YURENCOIN_KEY();
  static std::string_view TOTAL_HUANHUACARD_KEY();
  static std::string_view ZORV_TOTAL_USE_MONEY_KEY();
  static std::string_view key_Can_Get_freeChest_num();
  static std::string_view key_Can_Get_YuRenChest_num();
  static std::string_view key_Can_Get_freeChest_byAD_num();
  static std::string_view ZORV_EVENT_CAN_JOIN_COUNT();
  static std::string_view ZORV_EVENT_GOLD_JOINTICK_KEY();
  static std::string_view ZORV_EVENT_WATCHAD_TIMES_KEY();
  static std::string_view TOTAL_STRENGTH_KEY();
  static std::string_view FREE_STRENGTH_KEY();
  static std::string_view ZORV_BGM_STATUS_KEY();
  static std::string_view ZORV_AUDIO_EFFECT_STATUS_KEY();
  static std::string_view ZORV_USER_ID_KEY();
  static std::string_view ZORV_USER_DATA_ID_KEY();
  static std::string_view ZORV_USER_INFO_KEY();
  static std::string_view ZORV_NICK_NAME_CHANGE_KEY();
  static std::string_view FIRST_RUN_KEY();
  static std::string_view NOT_UPDATEWUJIN_SCROE_KEY();
  static constexpr std::string_view TOTAL_REBIRTHITEM_KEY = "K_TOT_RI";
  static constexpr std::string_view USER_PAYTIMES = "K_U_PT";
  static constexpr std::string_view FREECOINS_TRIPLE_CARD = "K_FCTC_C";
  static constexpr std::string_view USER_TOTAL_GETCOIN = "K_U_T_GC";
  static constexpr std::string_view USER_TOTAL_COSTCOIN = "K_U_T_CC";
  static constexpr std::string_view USER_TOTAL_GEM_GET = "K_U_T_CG";
  static constexpr std::string_view USER_TOTAL_GEM_COST = "K_U_T_GG";

  // SharedZorvUserInfoService: the live service, or a new one on a new object of this scene.
  static ZorvUserInfoServiceImpl* SharedZorvUserInfoService();
  // SetNeighbours: the services around it (nullptr: the base answers); returns the one before.
  static std::unique_ptr<UserInfoNeighbours> SetNeighbours(std::unique_ptr<UserInfoNeighbours> neighbours);
  static UserInfoNeighbours& Neighbours();

  ZorvUserInfoServiceImpl() = default;
  // A copy starts afresh: its pulse builds its own notification.
  ZorvUserInfoServiceImpl(const ZorvUserInfoServiceImpl& other) : ComponentOf(other) {}

  void Awake() override;

  // ZorvUserInfoService.
  int GetCoinCount() override;
  void AddCoinCount(int delta) override;
  int GetDiamondCount() override;
  void AddDiamondCount(int delta, bool isPlayAudio) override;
  bool GetBGMStatus() override;
  void SetBGMStatus(bool _status) override;
  bool GetAudioEffectStatus() override;
  void SetAudioEffectStatus(bool _status) override;
  std::string GetZorvUserId() override;
  void SetZorvUserId(std::string_view userId) override;
  // GetZorvUserInfo: the account record as stored, without its password.
  std::string GetZorvUserInfo() override;
  // SetZorvUserInfo: stores the record with its `passWord` member taken out into the protected
  // credential store; the save store never holds the password.
  void SetZorvUserInfo(std::string_view userInfo) override;
  // GetZorvUserInfoForRequest: the record with the password put back, for the requests that
  // send it.
  std::string GetZorvUserInfoForRequest();
  void DeletZorvUserDataId() override;
  bool GetNickNameIsChange() override;
  void SetNickNameIsChange(bool isChange) override;
  int GetStrengthCount() override;
  void AddStrengthCount(int delta, bool type) override;
  // GetLastStrengthCoolDown: the stamina countdown's reference (the time service's entry).
  std::string GetLastStrengthCoolDown() override;
  bool GetFreeState() override;
  void SetFreeState(bool value) override;
  void CheckAndResetData() override;
  void SetCanGetFreeChestTimes(int num) override;
  int GetCanGetFreeChestTimes() override;
  int GetCanGetFreeChestByADTimes() override;
  void SetCanGetFreeChestByADTimes(int num) override;
  int GetEventGoldTicksCount() override;
  void SetEventGoldTicksCount(int num) override;
  int GetEventWatchADCount() override;
  void SetEventWatchADCount(int num) override;
  int GetEventDailyBuyCount() override;
  void SetEventDailyBuyCount(int num) override;
  void SetEventCanJoinCount(int num) override;
  int GetEventCanJoinCount() override;
  void SaveUserMoney(int Money) override;
  bool GetisNotUpScroe() override;
  void SetisNotUpScroee(bool _isShow) override;
  int GetYuRenCoinCount() override;
  void AddYuRenCoinCount(int delta, bool isPlayAudio) override;
  void SetCanGetYuRenChestTimes(int num) override;
  int GetCanGetYuRenChestTimes() override;
  int GetHuanHuaCardCount() override;
  void AddHuanHuaCardCount(int delta) override;
  void SetCanGetDailyDiamondTimes(int num) override;
  int GetCanGetDailyDiamondTimes() override;
  bool GetIsSeedMarketCoinPageToday() override;
  void SetIsSeedMarketCoinPageToday(bool IsSeed) override;
  int GetUserChongzhi() override;
  bool GetUserIsLogIn() override;
  int GetFreeCoinsTripleCardCount() override;
  void AddFreeCoinsTripleCardCount(int count) override;
  int GetRebirthItemCount() override;
  void AddRebirthItemCount(int delta) override;
  int GetUserTotalGetCoin() override;
  int GetUserTotalCostCoin() override;
  int GetUserTotalGetDiamond() override;
  int GetUserTotalCostDiamond() override;
  int GetUserPayTimes() override;
  void AddUserPayTimes(int times) override;

  void CheckFirstRun();
  void ZorvUserInfoInitialize();
  void SetCooldown(std::string_view TimeType, std::string_view time);
  int GetHaveMaxTimeCount(std::string_view key, int StartNum);
  void SetHaveMaxTimeCount(std::string_view key, int MaxNum, int num);
  static int MaxEventJoinCountOneDay();
  static int FreechestMaxGetTimes();

  int pulseCount = 0;
  // roadReturnCount: "AutoReturnRoad" pulses posted since creation.
  int roadReturnCount = 0;

 private:
  engine::Routine FirstRunAfterAMoment();
  engine::Routine Pulse();
  // CreatedInt: the int under `key`, first stored (flushed) as `value` when missing.
  static int CreatedInt(std::string_view key, int value);
  static TimeService& gmTime();
  std::optional<Notification> roadReturn_;
};
