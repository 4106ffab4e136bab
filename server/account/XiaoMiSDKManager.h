// XiaoMiSDKManager: the Xiaomi store channel's account bridge: its log-in and real-name query,
// sent as plug-in commands (engine::PluginBridge, answered here by the simulated device).
//
// Callers add handlers to the class-wide events first. A log-in answer with code "success"
// keeps the account's uid and session and runs the success handlers once (then clears them);
// any other answer runs the failure handlers once (then clears them); the event that did not
// fire keeps its handlers. The real-name query works the same way with its own two events.
//
// Example:
//   XiaoMiSDKManager::XiaoMiAccountLogInSuccessEvent.push_back([] { SignedIn(); });
//   XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.push_back([] { Retry(); });
//   XiaoMiSDKManager::logIn();
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class XiaoMiSDKManager {
 public:
  using Handlers = std::vector<std::function<void()>>;
  using MessageHandlers = std::vector<std::function<void(const std::string&)>>;

  static inline Handlers XiaoMiAccountLogInSuccessEvent;
  static inline Handlers XiaoMiAccountLogInFailEvent;
  static inline Handlers XiaoMiGetRealNameInfoSuccessEvent;
  static inline MessageHandlers XiaoMiGetRealNameInfoFailEvent;

  // logIn: sends {"cmd":"xiaomi_login"}.
  static void logIn();
  // xiaomigetRealNameInfo: asks for the signed-in account's real-name and age state.
  static void xiaomigetRealNameInfo();
  static bool GetisRealNameVerifie() { return isRealNameVerified_; }
  static bool GetisAdult() { return isAdult_; }
  // GetuserOpenID: the channel account's open id (empty before a sign-in).
  static const std::string& GetuserOpenID() { return uid_; }
  static void ClearnOpenID() { uid_.clear(); }
  static void SubRoleData(int level, std::string_view roleId, std::string_view roleName, std::string_view serverId,
                          std::string_view serverName, std::string_view zoneId, std::string_view zoneName);
  // ResetForTesting: forgets the account and every handler.
  static void ResetForTesting();

 private:
  static inline std::string uid_;
  static inline std::string session_;
  static inline bool isRealNameVerified_ = false;
  static inline bool isAdult_ = false;
};
