// HuaWeiSDKManager: the Huawei store channel's bridge, the Oppo bridge's counterpart
// (SDKOppoAccountManager.h): class-wide one-shot events for the login, connection, update
// check, real-name state, player information, sign check and owned purchases, and a parser of
// the Huawei plug-in's replies ("isAult" is the reply's own spelling). Its senders send nothing
// in this channel build; what the Huawei SDK sends on its own reaches the parser once Listen has
// registered it with the plug-in channel (the launch's IniteHuaWeiSDK does).
//
// CheckHuaweiAuth asks the game server's signature check ("/Zorv/servlet/HuaweiAuth" on the
// channel account server): "rtnCode" 0 calls the success action; any other code, none, an empty
// body, a body that is not JSON or a transport failure the failure action.
//
// Example:
//   HuaWeiSDKManager::HuaWeiAccountLogInSuccessEvent.Add([] { AskPlayerInfo(); });
//   HuaWeiSDKManager::login();
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/payment/channels/ChannelEvent.h"

struct huaweiPayInfo {
  std::string requestId;
  std::string amount;
  std::string productDesc;
  std::string applicationID;
  std::string cpId;
};

class HuaWeiSDKManager {
 public:
  static constexpr std::string_view _clazz = "com.drevanquil.android.huawei.SDKPlgHuaWei";
  static constexpr std::string_view CMD_INIT = "huawei_init";
  static constexpr std::string_view CMD_LOGIN = "huawei_login";
  static constexpr std::string_view CMD_CONNECT = "huawei_connect";
  static constexpr std::string_view CMD_CHECKUPDATE = "huawei_checkupdate";
  static constexpr std::string_view CMD_REALINFO = "huawei_realnameInfo";
  static constexpr std::string_view CMD_REALVERIFY = "huawei_realnameVerify";
  static constexpr std::string_view CMD_GET_PLAYERINFO = "huawei_get_playerinfo";
  static constexpr std::string_view CMD_CHECK_AUTH = "huawei_check_auth";
  static constexpr std::string_view CMD_OWNED_PURCH = "huawei_owned_purch";
  static constexpr std::string_view CMD_PAY = "huawei_pay";
  static constexpr std::string_view CMD_SHOW_FWINDOW = "huawei_showFloatWindow";
  static constexpr std::string_view CMD_HIDE_FWINDOW = "huawei_hideFloatWindow";
  static constexpr std::string_view CMD_UPDATE_DIVINFO = "huawei_update_divinfo";
  static constexpr std::string_view CMD_SUB_GAMESTART = "huawei_sub_gamestart";
  static constexpr std::string_view CMD_IS_GAME_SCENE = "is_game_scene";
  static constexpr std::string_view kAuthServlet = "/Zorv/servlet/HuaweiAuth";

  // AppKey, AppID, AppSecret: the channel's settings ZORV_HUAWEI_APP_KEY, ZORV_HUAWEI_APP_ID and
  // ZORV_HUAWEI_APP_SECRET (placeholders when unset); nothing in this build sends them.
  static std::string AppKey();
  static std::string AppID();
  static std::string AppSecret();

  static inline ChannelEvent<> HuaWeiAccountLogInSuccessEvent;
  static inline ChannelEvent<int> HuaWeiAccountLogInFailEvent;
  static inline ChannelEvent<int> HuaWeiConnectBackEvent;
  static inline ChannelEvent<int> HuaWeiCheckupdateEvent;
  static inline ChannelEvent<> HuaWeiDeviceRealNameVerifiedSuccessEvent;
  static inline ChannelEvent<std::string> HuaWeiDeviceRealNameVerifiedFailEvent;
  static inline ChannelEvent<> HuaWeiGetRealNameInfoSuccessEvent;
  static inline ChannelEvent<std::string> HuaWeiGetRealNameInfoFailEvent;
  // HuaWeiGetGetPlayerInfosuccessEvent: time stamp, player id, player level, player signature.
  static inline ChannelEvent<std::string, std::string, int, std::string> HuaWeiGetGetPlayerInfosuccessEvent;
  static inline ChannelEvent<int> HuaWeiGetGetPlayerInFailEvent;
  static inline ChannelEvent<> HuaWeiAuthSuccessEvent;
  static inline ChannelEvent<> HuaWeiAuthFailEvent;
  static inline ChannelEvent<> HuaWeiqueryPurchasesSuccessEvent;
  static inline ChannelEvent<> HuaWeiqueryPurchasesFailEvent;
  // The pay callbacks are assigned by the caller; each is called once and cleared.
  static inline std::function<void(const std::string& purchaseToken)> HuaWeiPaySuccessEvent;
  static inline std::function<void(int errorCode)> HuaWeiPayFailEvent;

  static inline bool isDebug = false;

  // Listen: the parser takes the replies the Huawei SDK sends.
  static void Listen();

  // The senders send nothing in this channel build.
  static void ConnectHuaWeiSDK() {}
  static void CheckUpdate() {}
  static void UPDATEDivInfo(const std::string& /*purchaseToken*/) {}
  static void getCertificationInfo() {}
  static void getCertificationIntent() {}
  static void CheckAuth(const std::string& /*ts*/, const std::string& /*playerId*/, const std::string& /*playerLevel*/,
                        const std::string& /*playerSSign*/) {}
  static void login() {}
  static void showFloatWindow() {}
  static void hideFloatWindow() {}
  static void Pay(const std::string& /*productId*/) {}
  static void GetPlayerInfo() {}
  static void UpdataGamestart(const std::string& /*uuid*/) {}
  static void GetRealNameInfo() {}
  static void HuaWeiqueryPurchases() {}

  static void onResultAndQX(const std::string& reply);
  static void CheckHuaweiAuth(const std::string& ts, const std::string& playerId, int playerLevel,
                              const std::string& playerSSign, std::function<void()> success, std::function<void()> failure);

  static bool GetisRealNameVerifie() { return DeviceisRealNameVerified; }
  static bool GetisAdult() { return DeviceisAdult; }
  static const std::string& GetuserOpenID() { return userOpenID; }
  static const std::string& GetidToken() { return idToken; }
  static void ClearnOpenID() { userOpenID.clear(); }

  static void ResetForTesting();

 private:
  static inline std::string userOpenID;
  static inline std::string idToken;
  static inline bool DeviceisRealNameVerified = false;
  static inline bool DeviceisAdult = false;
};
