// SDKOppoAccountManager: the Oppo store channel's account bridge. Its senders write JSON commands
// by the JSON writer and send them on the plug-in channel (EU_Bridge::SendAndCall) to the Oppo
// listener class, with onResultAndQX as the receiver of the replies, which come on a later frame;
// the parser turns each reply into one of the class-wide one-shot events (ChannelEvent). The
// token answer is confirmed by the game server's token check ("/Zorv/servlet/OppoAuth" on the
// channel account server, ChannelCheck): "200" raises the token success event; any other
// answer, or a transport failure, shows the network-check popup and raises the token failure
// event, so that a waiting caller ends. The real-name answer keeps the verified flag and the
// adult flag (an age above 18).
//
// Ids, tokens and orders are never logged. An order number that is not all digits (it goes bare)
// refuses the pay command, logged.
//
// Example:
//   SDKOppoAccountManager::oppoLogInSuccessEvent.Add([](const std::string&) { SignedIn(); });
//   SDKOppoAccountManager::oppoNormalLogin();
#pragma once

#include <string>
#include <string_view>

#include "services/payment/channels/ChannelEvent.h"

struct ReportUserGameInfoParam;

// oppopayInfo: one Oppo pay order; `amount` in the unit of whoever fills it.
struct oppopayInfo {
  std::string order;
  std::string attach;
  int amount = 0;
  std::string productName;
  std::string productDesc;
  std::string callbackUrl;
};

class SDKOppoAccountManager {
 public:
  static constexpr std::string_view _clazz = "com.drevanquil.android.oppo.SDKPlgOppo";
  static constexpr std::string_view CMD_INIT = "oppo_init";
  static constexpr std::string_view CMD_LOGIN = "oppo_login";
  static constexpr std::string_view CMD_GetToken = "oppo_gettoken";
  static constexpr std::string_view CMD_GetUserInfo = "oppo_getuserinfo";
  static constexpr std::string_view CMD_REALINFO = "oppo_real";
  static constexpr std::string_view CMD_ReportUserGameInfo = "oppo_reportUserGameInfo";
  static constexpr std::string_view CMD_PAY = "oppo_pay";
  static constexpr std::string_view CMD_LOGOUT = "oppo_logout";
  static constexpr std::string_view CMD_Permission = "oppo_permission";
  static constexpr std::string_view CMD_Back = "oppo_back";
  static constexpr std::string_view CMD_IS_GAME_SCENE = "is_game_scene";
  // kAuthServlet: the game server's check of a token.
  static constexpr std::string_view kAuthServlet = "/Zorv/servlet/OppoAuth";

  static inline ChannelEvent<std::string> oppoIniteSuccessEvent;
  static inline ChannelEvent<std::string, int> oppoIniteFailEvent;
  static inline ChannelEvent<std::string> oppoLogInSuccessEvent;
  static inline ChannelEvent<std::string, int> oppoLogInFailEvent;
  // oppoGetTokenAndSsoidCallbackSuccessEvent: the game server confirmed the token (the text is empty).
  static inline ChannelEvent<std::string> oppoGetTokenAndSsoidCallbackSuccessEvent;
  static inline ChannelEvent<std::string, int> oppoGetTokenAndSsoidCallbackFailEvent;
  static inline ChannelEvent<> oppoDeviceRealNameVerifiedSuccessEvent;
  static inline ChannelEvent<std::string> oppoDeviceRealNameVerifiedFailEvent;
  static inline ChannelEvent<std::string> oppoPaySuccessEvent;
  static inline ChannelEvent<std::string, int> oppoPayFailEvent;
  static inline ChannelEvent<std::string> oppoGetUserInfoCallBackSuccessEvent;
  static inline ChannelEvent<std::string, int> oppoGetUserInfoCallBackFailEvent;
  static inline ChannelEvent<std::string> oppoReportUserGameInfoDataCallBackSuccessEvent;
  static inline ChannelEvent<std::string, int> oppoReportUserGameInfoDataCallBackSFailEvent;

  // isDebug: the steps (never their data) in the engine log with the prefix "== Oppo.SDKOppo==".
  static inline bool isDebug = false;

  static void initialoppoSDK();
  static void oppoNormalLogin();
  static void oppoGetTokenAndSsoid();
  static void GetUserInfo();
  static void GetVerifiedInfo();
  static void GetReportUserGameInfoData(const ReportUserGameInfoParam& param);
  // oppoPay: false (nothing sent, logged) when the order is not all digits.
  static bool oppoPay(const oppopayInfo& info);

  static void onResultAndQX(const std::string& reply);
  // AccountVerification: the game server's check of the token (see above).
  static void AccountVerification(const std::string& ssoid, const std::string& token);

  static bool GetisRealNameVerifie() { return DeviceisRealNameVerified; }
  static bool GetisAdult() { return DeviceisAdult; }
  static const std::string& GetuserOpenID() { return userOpenID; }
  static const std::string& GetOPPOToken() { return OPPOToken; }
  static void ClearnOpenID() { userOpenID.clear(); }

  static void oppoIniteSuccess(const std::string& message) { oppoIniteSuccessEvent.Raise(message); }
  static void oppoIniteFail(const std::string& message, int code) { oppoIniteFailEvent.Raise(message, code); }
  static void oppoLogInSuccess(const std::string& message) { oppoLogInSuccessEvent.Raise(message); }
  static void oppoLogInFail(const std::string& message, int code) { oppoLogInFailEvent.Raise(message, code); }
  // oppoGetTokenAndSsoidCallbackSuccess: keeps the ssoid and token, then the server's check.
  static void oppoGetTokenAndSsoidCallbackSuccess(const std::string& message, const std::string& token,
                                                  const std::string& ssoid);
  static void oppoGetTokenAndSsoidCallbackFail(const std::string& message, int code) {
    oppoGetTokenAndSsoidCallbackFailEvent.Raise(message, code);
  }
  // oppoDeviceRealNameVerifiedSuccess: verified, adult above 18, then the event.
  static void oppoDeviceRealNameVerifiedSuccess(const std::string& message, bool verified, int age);
  static void oppoDeviceRealNameVerifiedFail(const std::string& message) { oppoDeviceRealNameVerifiedFailEvent.Raise(message); }
  static void oppoPaySuccess(const std::string& message) { oppoPaySuccessEvent.Raise(message); }
  static void oppoPayFail(const std::string& message, int code) { oppoPayFailEvent.Raise(message, code); }
  static void oppoGetUserInfoCallBackSuccess(const std::string& message) { oppoGetUserInfoCallBackSuccessEvent.Raise(message); }
  static void oppoGetUserInfoCallBackFail(const std::string& message, int code) {
    oppoGetUserInfoCallBackFailEvent.Raise(message, code);
  }
  static void oppoReportUserGameInfoDataCallBackSuccess(const std::string& message) {
    oppoReportUserGameInfoDataCallBackSuccessEvent.Raise(message);
  }
  static void oppoReportUserGameInfoDataCallBackSFail(const std::string& message, int code) {
    oppoReportUserGameInfoDataCallBackSFailEvent.Raise(message, code);
  }

  // ResetForTesting: forgets the account, the flags and every handler.
  static void ResetForTesting();

 private:
  static void Log(std::string_view step);
  static void Send(const std::string& command);
  static void TokenRefused(const std::string& why, int code);

  static inline std::string userOpenID;
  static inline std::string OPPOToken;
  static inline bool DeviceisRealNameVerified = false;
  static inline bool DeviceisAdult = false;
};
