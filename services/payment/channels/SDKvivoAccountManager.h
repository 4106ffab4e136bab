// SDKvivoAccountManager: the vivo store channel's account bridge, on the Oppo bridge's pattern
// (SDKOppoAccountManager.h): JSON commands by the JSON writer on the plug-in channel to the vivo
// listener class, one reply parser, class-wide one-shot events, and the real-name flags (adult:
// an age above 18). The login answer itself carries the account's id, name and token.
//
// Bare members ("rid", "cpOid") must be all digits, else the command is refused, logged. Ids and
// tokens are never logged.
//
// Example:
//   SDKvivoAccountManager::vivoAccountLoginSuccessEvent.Add([](auto&, auto&, auto&) { SignedIn(); });
//   SDKvivoAccountManager::vivoLogin();
#pragma once

#include <string>
#include <string_view>

#include "services/payment/channels/ChannelEvent.h"

struct VivoPayInfo {
  std::string appId;
  std::string cpOrderNumber;
  std::string productName;
  std::string productDesc;
  int orderAmount = 0;
  std::string vivoSignature;
  std::string extuid;
  std::string notifyUrl;
};

struct VivoRoleInfo {
  std::string RoleID;
  int RoleLevel = 0;
  std::string RoleName;
  std::string SevID;
  std::string SevName;
};

class SDKvivoAccountManager {
 public:
  static constexpr std::string_view _clazz = "com.drevanquil.android.vivo.SDKPlgVivo";
  static constexpr std::string_view CMD_INIT = "vivo_init";
  static constexpr std::string_view CMD_LOGIN = "vivo_login";
  static constexpr std::string_view CMD_LOGOUT = "vivo_logout";
  static constexpr std::string_view CMD_REALINFO = "vivo_real";
  static constexpr std::string_view CMD_RINFO = "vivo_rinfo";
  static constexpr std::string_view CMD_PAY = "vivo_pay";
  static constexpr std::string_view CMD_Permission = "vivo_permission";
  static constexpr std::string_view CMD_Back = "vivo_back";
  static constexpr std::string_view CMD_IS_GAME_SCENE = "is_game_scene";

  static inline ChannelEvent<> InitCallBackEvent;
  // vivoAccountLoginSuccessEvent: user name, open id, auth token.
  static inline ChannelEvent<std::string, std::string, std::string> vivoAccountLoginSuccessEvent;
  static inline ChannelEvent<> vivoAccountLoginFailEvent;
  static inline ChannelEvent<> vivoAccountLogoutSuccessEvent;
  static inline ChannelEvent<> vivoAccountLogoutFailEvent;
  static inline ChannelEvent<> vivoRealNameVerifiedSuccessEvent;
  static inline ChannelEvent<> vivoRealNameVerifiedFailEvent;
  // vivoPaySuccessEvent: the channel's order, the game's order, price, status, code.
  static inline ChannelEvent<std::string, std::string, std::string, std::string, std::string> vivoPaySuccessEvent;
  // vivoPayFailEvent: the code text, always empty.
  static inline ChannelEvent<std::string> vivoPayFailEvent;
  static inline ChannelEvent<> vivoAccountLoginCancelSuccessEvent;
  static inline ChannelEvent<std::string> vivoIniteSuccessEvent;
  static inline ChannelEvent<std::string, int> vivoIniteFailEvent;

  // isDebug: the steps (never their data) with the prefix "== vivo.SDKVIVO==".
  static inline bool isDebug = false;

  static void initialvivoSDK();
  static void vivoLogin();
  static void vivoLogOut();
  static void vivogetRealNameInfo();
  // vivoreportRoleInfo, vivoPay: false (nothing sent, logged) when the bare id is not all digits.
  static bool vivoreportRoleInfo(const VivoRoleInfo& role);
  static bool vivoPay(const VivoPayInfo& info);
  static void vivoregisterAccount() {}

  static void onResultAndQX(const std::string& reply);

  static bool GetisRealNameVerifie() { return DeviceisRealNameVerified; }
  static bool GetisAdult() { return DeviceisAdult; }
  static const std::string& GetuserOpenID() { return userOpenID; }
  static void ClearnOpenID() { userOpenID.clear(); }

  static void InitCallBack() { InitCallBackEvent.Raise(); }
  static void vivoAccountLoginSuccess(const std::string& name, const std::string& openId, const std::string& token);
  static void vivoAccountLoginFail() { vivoAccountLoginFailEvent.Raise(); }
  static void vivoAccountLogoutSuccess() { vivoAccountLogoutSuccessEvent.Raise(); }
  static void vivoAccountLogoutFail() { vivoAccountLogoutFailEvent.Raise(); }
  static void vivoRealNameVerifiedSuccess() { vivoRealNameVerifiedSuccessEvent.Raise(); }
  static void vivoRealNameVerifiedFail() { vivoRealNameVerifiedFailEvent.Raise(); }
  static void vivoPaySuccess(const std::string& channelOrder, const std::string& gameOrder, const std::string& price,
                             const std::string& status, const std::string& code) {
    vivoPaySuccessEvent.Raise(channelOrder, gameOrder, price, status, code);
  }
  static void vivoPayFail(const std::string& code) { vivoPayFailEvent.Raise(code); }
  static void vivoAccountLoginCancelSuccess() { vivoAccountLoginCancelSuccessEvent.Raise(); }

  static void ResetForTesting();

 private:
  static void Send(const std::string& command);

  static inline std::string userOpenID;
  static inline bool DeviceisRealNameVerified = false;
  static inline bool DeviceisAdult = false;
};
