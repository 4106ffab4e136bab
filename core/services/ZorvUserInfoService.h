// ZorvUserInfoService: the user record: the wallet, the daily claim counters, stamina and the
// account flags, every value in the save store under a short key. The game's implementation is
// ZorvUserInfoServiceImpl (server/user/), one per scene, reached through
// ZorvServiceFactory::GetZorvUserInfoService.
//
// The operations are listed in the record's slot order; the sale, monthly-card, face-part,
// nurse-event and user-icon slots join the list with their own services. Balances and counters
// have no floor: callers check before they spend.
//
// Example:
//   ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
//   if (user->GetCoinCount() >= price) user->AddCoinCount(-price);
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
};
