// ZorvUserInfoService: the user record: the wallet, the daily claim counters, stamina and the
// account flags, every value in the save store under a short key. The game's implementation is
// ZorvUserInfoServiceImpl (services/user/), one per scene, reached through
// ZorvServiceFactory::GetZorvUserInfoService.
//
// The operations are listed in the record's slot order; the sale, monthly-card, face-part,
// nurse-event and user-icon slots join the list with their own services. Counters have no floor:
// callers check before they spend. Coins and diamonds change only through the Purse
// (core/services/Purse.h), which checks the balance; AddCoinCount and AddDiamondCount are its
// workings, called inside services/ alone (scripts/rule-check.sh holds it).
//
// Example:
//   ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
//   if (user->GetStrengthCount() >= 1) user->AddStrengthCount(-1, false);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date/DateTime.h"

class ZorvUserInfoService {
 public:
  virtual ~ZorvUserInfoService() = default;
  // GetUserIconIsOwn: whether the player owns the user icon (default icons always).
  virtual bool GetUserIconIsOwn(std::string_view /*iconId*/) { return false; }
  // GetAllMorenUserIcon: the icon table's default icons, in its order.
  virtual const std::vector<std::string>& GetAllMorenUserIcon() = 0;
  // GetUserHaveVipCard: the player holds the monthly VIP card.
  virtual bool GetUserHaveVipCard() = 0;
  virtual int GetCoinCount() = 0;
  virtual void AddCoinCount(int delta) = 0;
  virtual int GetDiamondCount() = 0;
  virtual void AddDiamondCount(int delta, bool isPlayAudio) = 0;
  virtual bool GetBGMStatus() = 0;
  virtual void SetBGMStatus(bool _status) = 0;
  virtual bool GetAudioEffectStatus() = 0;
  virtual void SetAudioEffectStatus(bool _status) = 0;
  virtual std::string GetZorvUserId() = 0;
  virtual void SetZorvUserId(std::string_view userId) = 0;
  virtual std::string GetZorvUserInfo() = 0;
  virtual void SetZorvUserInfo(std::string_view userInfo) = 0;
  virtual void DeletZorvUserDataId() = 0;
  virtual bool GetNickNameIsChange() = 0;
  virtual void SetNickNameIsChange(bool isChange) = 0;
  virtual int GetStrengthCount() = 0;
  virtual void AddStrengthCount(int delta, bool type) = 0;
  virtual std::string GetLastStrengthCoolDown() = 0;
  virtual bool GetFreeState() = 0;
  virtual void SetFreeState(bool value) = 0;
  virtual void CheckAndResetData() = 0;
  virtual void SetCanGetFreeChestTimes(int num) = 0;
  virtual int GetCanGetFreeChestTimes() = 0;
  virtual int GetCanGetFreeChestByADTimes() = 0;
  virtual void SetCanGetFreeChestByADTimes(int num) = 0;
  virtual int GetEventGoldTicksCount() = 0;
  virtual void SetEventGoldTicksCount(int num) = 0;
  virtual int GetEventWatchADCount() = 0;
  virtual void SetEventWatchADCount(int num) = 0;
  virtual int GetEventDailyBuyCount() = 0;
  virtual void SetEventDailyBuyCount(int num) = 0;
  virtual void SetEventCanJoinCount(int num) = 0;
  virtual int GetEventCanJoinCount() = 0;
  virtual void SaveUserMoney(int Money) = 0;
  virtual bool GetisNotUpScroe() = 0;
  virtual void SetisNotUpScroee(bool _isShow) = 0;
  virtual int GetYuRenCoinCount() = 0;
  virtual void AddYuRenCoinCount(int delta, bool isPlayAudio) = 0;
  // AddNurseChestCount: the nurse chests the player holds; a gain also advances the nurse measures.
  virtual void AddNurseChestCount(int count) = 0;
  virtual int GetNurseChestCount() = 0;
  virtual void SetCanGetYuRenChestTimes(int num) = 0;
  virtual int GetCanGetYuRenChestTimes() = 0;
  virtual int GetHuanHuaCardCount() = 0;
  virtual void AddHuanHuaCardCount(int delta) = 0;
  virtual void SetCanGetDailyDiamondTimes(int num) = 0;
  virtual int GetCanGetDailyDiamondTimes() = 0;
  virtual bool GetIsSeedMarketCoinPageToday() = 0;
  virtual void SetIsSeedMarketCoinPageToday(bool IsSeed) = 0;
  virtual int GetUserChongzhi() = 0;
  virtual bool GetUserIsLogIn() = 0;
  virtual int GetFreeCoinsTripleCardCount() = 0;
  virtual void AddFreeCoinsTripleCardCount(int count) = 0;
  virtual int GetRebirthItemCount() = 0;
  virtual void AddRebirthItemCount(int delta) = 0;
  virtual int GetUserTotalGetCoin() = 0;
  virtual int GetUserTotalCostCoin() = 0;
  virtual int GetUserTotalGetDiamond() = 0;
  virtual int GetUserTotalCostDiamond() = 0;
  virtual int GetUserPayTimes() = 0;
  virtual void AddUserPayTimes(int times) = 0;

  // The limits and day keys the pages compare with.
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
  // SaveUserData: the record's cloud upload (a page that changed the record outside its setters).
  virtual void SaveUserData(bool isLogout, bool showNetTip) = 0;
  // MaxEventJoinCountOneDay: the live event's daily joins, with the character's and the card's extra ones.
  virtual int MaxEventJoinCountOneDay() = 0;
  // The pushed sale, the once-only packs, the monthly card, the coffee and daily-mission counters,
  // the face parts, the user icons and the nurse event's chests and pills.
  virtual void AddNurseHongYaoCount(int count) = 0;
  virtual void AddNurseJinYaoCount(int count) = 0;
  virtual void AddNurseLanHongYaoCount(int count) = 0;
  virtual void AddNurseLanYaoCount(int count) = 0;
  virtual void AddNurseSaleChestCount(int Count) = 0;
  virtual void AddUserCoffeeCount(int Count) = 0;
  virtual void AddUserCompleteDailyMissionCount() = 0;
  virtual void CleanUserGotCoffee() = 0;
  virtual void DeleteRefreshKEY() = 0;
  virtual bool GetAllUserIconHaveNew() = 0;
  virtual bool GetEntryChangeUseIcon() = 0;
  virtual bool GetEyesIsOwn(std::string_view textrueID, std::string_view costtype) = 0;
  virtual int GetFreeNurseChestCount() = 0;
  virtual bool GetMaxNurse() = 0;
  virtual bool GetMouthIsOwn(std::string_view textrueID, std::string_view costtype) = 0;
  virtual int GetNurseHongYaoCount() = 0;
  virtual int GetNurseJinYaoCount() = 0;
  virtual int GetNurseLanHongCount() = 0;
  virtual int GetNurseLanYaoCount() = 0;
  virtual int GetNurseSaleChestCount() = 0;
  virtual std::int64_t GetSaleFinshTime() = 0;
  virtual bool GetSaleIsShowInHome() = 0;
  virtual std::string GetSaleLastPushID() = 0;
  virtual std::string GetSalePushID() = 0;
  virtual std::int64_t GetSaleRefreshTime() = 0;
  virtual int GetUserHaveCoffeeCount() = 0;
  virtual int GetUserIconIsOwnCount() = 0;
  virtual bool GetUserIconisNew(std::string_view id) = 0;
  virtual int GetWatchADGetJinYaoCount() = 0;
  virtual engine::DateTime GetYueCarEndDateTime() = 0;
  virtual bool GetYueKaTimeEnd() = 0;
  virtual bool GetZorvCoinSaleIsBuy(std::string_view id) = 0;
  virtual bool GetZorvGemSaleIsBuy(std::string_view id) = 0;
  virtual std::string GetZorvUserInfoForRequest() = 0;
  virtual bool NeedShowNurseDuiHuanNewTips() = 0;
  virtual void RestSaleRfreshtime() = 0;
  virtual void SetCoinSaleIsBuy(std::string_view id, bool isBuy) = 0;
  virtual void SetEntryChangeUseIcon(bool value) = 0;
  virtual void SetFreeNurseChestCount(int num) = 0;
  virtual void SetGemSaleIsBuy(std::string_view id, bool isBuy) = 0;
  virtual void SetMonthlyCardFunctionActive(bool Active) = 0;
  virtual void SetMouthIsOwn(std::string_view MouthTextrueID, bool IsOwn) = 0;
  virtual void SetSaleCoinIsShowInHome(bool shown) = 0;
  virtual void SetSaleFinshTime(std::int64_t ticks) = 0;
  virtual void SetSaleIsShowInHome(bool shown) = 0;
  virtual void SetSalePushID(std::string_view value) = 0;
  virtual void SetUserIconIsOwn(std::string_view id, bool _isOwn, bool _canFlash) = 0;
  virtual void SetUserIconisNew(std::string_view id, bool value) = 0;
  virtual void SetWatchADGetJinYaoCount(int num) = 0;
  virtual int YueKaAddFreeChestTimes() = 0;
  virtual int YueKaAddHuanHuaCount() = 0;
  virtual bool isNeedInitSaleCoin() = 0;
  virtual bool isSaleCoinIsEnoughBuy(int NeedCoin) = 0;
};
