// BSGSDKManager: the bilibili store channel's bridge that the game calls: login, logout,
// real-name check, user information, role reports and payment, each answered later through a
// class-wide one-shot event. Its commands send nothing in this channel build; the replies the
// channel's plug-in sends on its own reach onResultAndQX once InitBSGSDK has registered it with
// the plug-in channel. The merchant, app and server ids and the app key are placeholder settings
// (never logged).
//
// Example:
//   BSGSDKManager::BSGAccountLogInSuccessEvent.Add([] { SignedIn(); });
//   BSGSDKManager::logIn();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/payment/channels/ChannelEvent.h"

class BSGSDKManager {
 public:
  static constexpr std::string_view _clazz = "com.drevanquil.android.bilibili.SDKPlgbilibili";
  static constexpr std::string_view server_name = "bilibili区";
  static constexpr std::string_view userLoginType = "bili";
  static constexpr std::string_view CMD_INIT = "bilibili_init";
  static constexpr std::string_view CMD_LOGIN = "bilibili_login";
  static constexpr std::string_view CMD_LOGOUT = "bilibili_logout";
  static constexpr std::string_view CMD_REALINFO = "bilibili_real";
  static constexpr std::string_view CMD_PAY = "bilibili_pay";
  static constexpr std::string_view CMD_GetUserInfo = "bilibili_getuserinfo";
  static constexpr std::string_view CMD_CROLE = "bilibili_crole";
  static constexpr std::string_view CMD_NotifyZone = "bilibili_notifyzone";

  // merchant_id, app_id, serever_id, app_key: the settings ZORV_BILIBILI_MERCHANT_ID, _APP_ID,
  // _SERVER_ID and _APP_KEY; placeholders when unset.
  static std::string merchant_id();
  static std::string app_id();
  static std::string serever_id();
  static std::string app_key();

  static inline bool isInit = false;
  static inline bool isDebug = false;
  static inline bool IsLogIn = false;
  static inline bool AccountIsRealNameAuth = false;
  static inline bool isPaying = false;
  static inline bool isInite = false;

  static inline ChannelEvent<> BSGAccountLogInSuccessEvent;
  static inline ChannelEvent<> BSGAccountLogInFailEvent;
  static inline ChannelEvent<std::string> BSGGetUserInfoSuccessEvent;
  static inline ChannelEvent<std::string> BSGGetUserInfoFailEvent;
  static inline ChannelEvent<> BilibiliRealNameVerifiedSuccessEvent;
  static inline ChannelEvent<std::string> BilibiliRealNameVerifiedFailEvent;
  static inline ChannelEvent<> BilibiliAccountLogoutSuccessEvent;
  static inline ChannelEvent<> BilibiliAccountLogoutFailEvent;
  static inline ChannelEvent<> BilibiliIniteSuccessEvent;
  static inline ChannelEvent<> BilibiliIniteFailEvent;
  // BilibiliPaySuccessEvent: the order number and the user id.
  static inline ChannelEvent<std::string, std::string> BilibiliPaySuccessEvent;
  // BilibiliPayFailEvent: the code, the order number and the message.
  static inline ChannelEvent<int, std::string, std::string> BilibiliPayFailEvent;

  // InitBSGSDK: the fields' start values and the reply handler's registration; sends nothing.
  static void InitBSGSDK();
  static void logIn() {}
  static void LogOut() {}
  static void GetUserInfo() {}
  static void CheckIsRealNameAuth() {}
  static void CreateRole(const std::string& /*role_name*/, const std::string& /*role_id*/) {}
  static void NotifyZone(const std::string& /*role_id*/, const std::string& /*role_name*/) {}
  static void pay(std::int64_t /*uid*/, const std::string& /*username*/, const std::string& /*role*/,
                  const std::string& /*serverId*/, std::int64_t /*total_fee*/, std::int64_t /*game_money*/,
                  const std::string& /*out_trade_no*/, const std::string& /*product_name*/) {}

  static std::string GetServerId() { return serever_id(); }
  static bool GetisRealNameVerifie() { return DeviceisRealNameVerified; }
  static bool GetisAdult() { return DeviceisAdult; }
  static const std::string& GetuserOpenID() { return userOpenID; }
  static const std::string& GetUserName() { return username; }
  static void ClearnOpenID() { userOpenID.clear(); }
  template <class Handler>
  static void SetBilibiliPaySuccessEvent(Handler handler) { BilibiliPaySuccessEvent.Replace(std::move(handler)); }
  template <class Handler>
  static void SetBilibiliPayFailEvent(Handler handler) { BilibiliPayFailEvent.Replace(std::move(handler)); }

  static void BilibiliIniteSuccess() { BilibiliIniteSuccessEvent.Raise(); }
  static void BilibiliIniteFail() { BilibiliIniteFailEvent.Raise(); }
  static void BilibiliAccountLogoutSuccess() { BilibiliAccountLogoutSuccessEvent.Raise(); }
  static void BilibiliAccountLogoutFail() { BilibiliAccountLogoutFailEvent.Raise(); }
  static void BSGLogInSuccess(const std::string& uid, const std::string& name, const std::string& nickname);
  static void BSGLogInFail(const std::string& /*reason*/) { BSGAccountLogInFailEvent.Raise(); }
  static void BilibiliRealNameVerifiedSuccess(bool verified);
  static void BilibiliRealNameVerified(const std::string& reason) { BilibiliRealNameVerifiedFailEvent.Raise(reason); }
  static void BSGGetUserInfoSuccess(const std::string& uid) { BSGGetUserInfoSuccessEvent.Raise(uid); }
  static void BSGGetUserInfoFail(const std::string& reason) { BSGGetUserInfoFailEvent.Raise(reason); }
  static void BilibiliPaySuccess(const std::string& order, const std::string& uid) { BilibiliPaySuccessEvent.Raise(order, uid); }
  static void BilibiliPayFail(int code, const std::string& order, const std::string& message) {
    BilibiliPayFailEvent.Raise(code, order, message);
  }

  static void onResultAndQX(const std::string& reply);
  static void ResetForTesting();

 private:
  static inline std::string username;
  static inline std::string userOpenID;
  static inline bool DeviceisRealNameVerified = false;
  static inline bool DeviceisAdult = false;
};
