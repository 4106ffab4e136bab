// XiaoMiSDKManager: the Xiaomi store channel's account bridge. It sends the channel's commands to
// the device plug-in (JSON texts made by the JSON writer, members in the channel's order), reads
// every reply in the plug-in's envelope ({"code":..., "data":"<JSON text with cmd>"}) in
// onResultAndQX, keeps the account's open id and session, and asks the channel account server
// (the servlet "/Zorv/servlet/XiaomiAuth", host and port the settings accountHost/accountPort)
// whether the holder is real-name verified and adult.
//
// Every event is one-shot: a subscriber adds its handler before each request; when the answer
// comes the handlers run once and the whole list is forgotten. A reply that is not JSON, or
// whose "data" is not, raises nothing. The open id, session and order ids are never logged.
//
// Example:
//   XiaoMiSDKManager::XiaoMiAccountLogInSuccessEvent.Add([] { SignedIn(); });
//   XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.Add([] { Retry(); });
//   XiaoMiSDKManager::logIn();
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "services/account/OneShotEvent.h"

// miBuyInfo: one Xiaomi pay request: the game server's order id, the goods code and the price in
// whole yuan (both numbers as decimal text).
struct miBuyInfo {
  std::string cpOrderId;
  std::string cpUserInfo;
  std::string amount;
};

class XiaoMiSDKManager {
 public:
  static constexpr std::string_view _clazz = "com.drevanquil.android.mi.SDKPlgxiaomi";
  static constexpr std::string_view CMD_INIT = "xiaomi_init";
  static constexpr std::string_view CMD_LOGIN = "xiaomi_login";
  static constexpr std::string_view CMD_PAY = "xiaomi_pay";
  static constexpr std::string_view CMD_REALNAME_VERIFY = "xiaomi_realnameVerify";
  static constexpr std::string_view CMD_REALNAME_INFO = "xiaomi_realnameInfo";
  static constexpr std::string_view CMD_SubRoleData = "xiaomi_subroledata";
  static constexpr std::string_view CMD_IS_GAME_SCENE = "is_game_scene";
  // kAuthServlet: the channel account server's real-name check.
  static constexpr std::string_view kAuthServlet = "/Zorv/servlet/XiaomiAuth";
  // kMaxBareOrderDigits: the longest order id written as a bare JSON number (it stays exact in 64 bits).
  static constexpr std::size_t kMaxBareOrderDigits = 18;

  static inline OneShotEvent<> XiaoMiIniteSuccessEvent;
  static inline OneShotEvent<> XiaoMiIniteFailEvent;
  static inline OneShotEvent<> XiaoMiAccountLogInSuccessEvent;
  static inline OneShotEvent<> XiaoMiAccountLogInFailEvent;
  // XiaoMiPaySuccessEvent: the channel's result code and the paid order id.
  static inline OneShotEvent<int, std::string> XiaoMiPaySuccessEvent;
  // XiaoMiPayFailEvent: the reason, always empty from this channel.
  static inline OneShotEvent<std::string> XiaoMiPayFailEvent;
  static inline OneShotEvent<> XiaoMiDeviceRealNameVerifiedSuccessEvent;
  static inline OneShotEvent<> XiaoMiDeviceRealNameVerifiedFailEvent;
  static inline OneShotEvent<> XiaoMiGetRealNameInfoSuccessEvent;
  static inline OneShotEvent<std::string> XiaoMiGetRealNameInfoFailEvent;

  // isDebug: log lines with the prefix "== xiaomi.SDKxiaomi==".
  static inline bool isDebug = false;
  static inline bool isInit = false;

  // AppKey, AppID: the channel's app key and id, from the settings ZORV_XIAOMI_APP_KEY and
  // ZORV_XIAOMI_APP_ID (the published values when unset).
  static std::string AppKey();
  static std::string AppID();

  // InitXiaoMiSDK: the init command, sent at most once (an AppID that is not all digits sends
  // nothing, logged).
  static void InitXiaoMiSDK();
  static void logIn();
  // Pay: the pay command; false (nothing sent, logged) when the order id is not 1 to 18 digits or
  // the amount is not digits, which the pay flow reports as an order failure.
  [[nodiscard]] static bool Pay(const miBuyInfo& info);
  static void realNameVerify();
  static void SubRoleData(std::string_view level, std::string_view roleId, std::string_view roleName,
                          std::string_view serverId, std::string_view serverName, std::string_view zoneId,
                          std::string_view zoneName);
  // xiaomigetRealNameInfo: asks the account server about the signed-in account; the real-name
  // info events answer on a later frame.
  static void xiaomigetRealNameInfo();
  using SessionSuccess = std::function<void(int errcode, int adult, int age)>;
  using SessionFailure = std::function<void(const std::string& reason)>;
  // GetUserSession: the account server's check of `session`: success with its three integers
  // (0 when missing; an empty reply is all 0); failure with an empty reason on a transport
  // failure or a reply that is not a JSON object.
  static void GetUserSession(const std::string& session, SessionSuccess success, SessionFailure failure);
  // onResultAndQX: the plug-in's reply parser.
  static void onResultAndQX(std::string_view reply);

  static bool GetisRealNameVerifie() { return DeviceisRealNameVerified; }
  static bool GetisAdult() { return DeviceisAdult; }
  static const std::string& GetuserOpenID() { return userOpenID; }
  // GetSession: the channel's session of the signed-in account from its log-in.
  static const std::string& GetSession() { return session; }
  // TakeSession: the session to show the game server, which takes each once: the log-in's on
  // its first use, then a fresh one from the channel device; empty while nobody is signed in.
  static std::string TakeSession();
  // SetSessionForTesting: the session the next TakeSession hands out (forgery tests).
  static void SetSessionForTesting(std::string value) {
    session = std::move(value);
    sessionTaken = false;
  }
  static void ClearnOpenID() { userOpenID.clear(); }
  static void Log(std::string_view message);
  // ResetForTesting: forgets the account, the flags, the init mark and every handler.
  static void ResetForTesting();

 private:
  static void Send(std::string_view cmd, const std::string& command);
  static void RealNameKnown(int adult, int age);
  static void RealNameUnknown(const std::string& reason);

  static inline std::string userOpenID;
  // sessionTaken: the log-in's session was shown once already.
  static inline bool sessionTaken = false;
  static inline std::string session;
  static inline bool DeviceisRealNameVerified = false;
  static inline bool DeviceisAdult = false;
};
