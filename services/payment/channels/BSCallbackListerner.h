// BSCallbackListerner: the receiver of the bilibili game SDK's own callbacks, on the persistent
// object "BSCallbackListerner" the SDK addresses by name (OnBSGameSdkCallback). It decodes the
// callback text ({"callbackType", "code", "data"}; success is code 10010), shows the SDK's toasts
// through the SDK's showToast (codes and messages, never ids), keeps the account's open id and
// real-name state, quits the application on the two exit callbacks and raises its one-shot
// events. It logs only the callback's type and code, and only with isDebug set.
//
// BSGSDKAccountManager holds the same events and raise operations without a decoder.
//
// Example:
//   BSCallbackListerner::SharedInstance();
//   BSCallbackListerner::BSGAccountLogInSuccessEvent.Add([] { SignedIn(); });
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "services/payment/channels/ChannelEvent.h"

// BSGAccountEvents: the account state and one-shot events of one bilibili account holder.
template <class Holder>
struct BSGAccountEvents {
  static inline std::string userOpenID;
  static inline std::string userLoginType;
  static inline bool DeviceisRealNameVerified = false;
  static inline bool DeviceisAdult = false;
  static inline bool isInite = false;

  static inline ChannelEvent<> BSGAccountBindSuccessEvent;
  static inline ChannelEvent<std::string> BSGAccountBindFailEvent;
  static inline ChannelEvent<> BSGAccountLogInSuccessEvent;
  static inline ChannelEvent<> BSGAccountLogInFailEvent;
  static inline ChannelEvent<> BSGGetUserInfoSuccessEvent;
  static inline ChannelEvent<std::string> BSGGetUserInfoFailEvent;
  static inline ChannelEvent<> BSGAccountLogOutSuccessEvent;
  static inline ChannelEvent<std::string> BSGAccountLogOutFailEvent;
  static inline ChannelEvent<> BilibiliRealNameVerifiedSuccessEvent;
  static inline ChannelEvent<std::string> BilibiliRealNameVerifiedFailEvent;
  static inline ChannelEvent<> BilibiliAccountLogoutSuccessEvent;
  static inline ChannelEvent<> BilibiliAccountLogoutFailEvent;
  static inline ChannelEvent<> BilibiliIniteSuccessEvent;
  static inline ChannelEvent<> BilibiliIniteFailEvent;
  // BilibiliPaySuccessEvent: our order number and the channel's.
  static inline ChannelEvent<std::string, std::string> BilibiliPaySuccessEvent;
  static inline ChannelEvent<int, std::string, std::string> BilibiliPayFailEvent;

  static void BSGAccountBindSuccess() { BSGAccountBindSuccessEvent.Raise(); }
  static void BSGAccountBindFail(const std::string& reason) { BSGAccountBindFailEvent.Raise(reason); }
  static void BSGLogInSuccess(const std::string& uid, const std::string& /*username*/, const std::string& /*nickname*/) {
    userOpenID = uid;
    BSGAccountLogInSuccessEvent.Raise();
  }
  static void BSGLogInFail() { BSGAccountLogInFailEvent.Raise(); }
  static void BSGGetUserInfoSuccess() { BSGGetUserInfoSuccessEvent.Raise(); }
  static void BSGGetUserInfoFail(const std::string& reason) { BSGGetUserInfoFailEvent.Raise(reason); }
  static void BSGLogOutSuccess() { BSGAccountLogOutSuccessEvent.Raise(); }
  static void BSGLogOutFail(const std::string& reason) { BSGAccountLogOutFailEvent.Raise(reason); }
  static void BilibiliRealNameVerifiedSuccess() { BilibiliRealNameVerifiedSuccessEvent.Raise(); }
  static void BilibiliRealNameVerified(const std::string& reason) { BilibiliRealNameVerifiedFailEvent.Raise(reason); }
  static void BilibiliAccountLogoutSuccess() { BilibiliAccountLogoutSuccessEvent.Raise(); }
  static void BilibiliAccountLogoutFail() { BilibiliAccountLogoutFailEvent.Raise(); }
  static void BilibiliIniteSuccess() { BilibiliIniteSuccessEvent.Raise(); }
  static void BilibiliIniteFail() { BilibiliIniteFailEvent.Raise(); }
  static void BilibiliPaySuccess(const std::string& order, const std::string& channelOrder) {
    BilibiliPaySuccessEvent.Raise(order, channelOrder);
  }
  static void BilibiliPayFail(int code, const std::string& order, const std::string& message) {
    BilibiliPayFailEvent.Raise(code, order, message);
  }

  static bool GetisRealNameVerifie() { return DeviceisRealNameVerified; }
  static bool GetisAdult() { return DeviceisAdult; }
  static const std::string& GetuserOpenID() { return userOpenID; }

  static void ResetForTesting() {
    userOpenID.clear();
    userLoginType.clear();
    DeviceisRealNameVerified = DeviceisAdult = isInite = false;
    for (ChannelEvent<>* event : {&BSGAccountBindSuccessEvent, &BSGAccountLogInSuccessEvent, &BSGAccountLogInFailEvent,
                                  &BSGGetUserInfoSuccessEvent, &BSGAccountLogOutSuccessEvent,
                                  &BilibiliRealNameVerifiedSuccessEvent, &BilibiliAccountLogoutSuccessEvent,
                                  &BilibiliAccountLogoutFailEvent, &BilibiliIniteSuccessEvent, &BilibiliIniteFailEvent}) {
      event->Clear();
    }
    for (ChannelEvent<std::string>* event : {&BSGAccountBindFailEvent, &BSGGetUserInfoFailEvent, &BSGAccountLogOutFailEvent,
                                             &BilibiliRealNameVerifiedFailEvent}) {
      event->Clear();
    }
    BilibiliPaySuccessEvent.Clear();
    BilibiliPayFailEvent.Clear();
  }
};

class BSCallbackListerner : public engine::ComponentOf<BSCallbackListerner>, public BSGAccountEvents<BSCallbackListerner> {
 public:
  static constexpr int StatusCode_Success = 10010;
  static constexpr int StatusCode_Failed = 200;
  static constexpr int StatusCode_Error = 300;
  static constexpr std::string_view CALLBACKTYPE_IsLogin = "IsLogin";
  static constexpr std::string_view CALLBACKTYPE_Login = "Login";
  static constexpr std::string_view CALLBACKTYPE_Logout = "Logout";
  static constexpr std::string_view CALLBACKTYPE_Register = "Register";
  static constexpr std::string_view CALLBACKTYPE_UserCenter = "UserCenter";
  static constexpr std::string_view CALLBACKTYPE_GetUserInfo = "GetUserInfo";
  static constexpr std::string_view CALLBACKTYPE_Pay = "Pay";
  static constexpr std::string_view CALLBACKTYPE_Init = "Init";
  static constexpr std::string_view CALLBACKTYPE_AccountInvalid = "AccountInvalid";
  static constexpr std::string_view CALLBACKTYPE_isRealNameAuth = "IsRealNameAuth";
  static constexpr std::string_view CALLBACKTYPE_NotPayExit = "NotPayExit";
  static constexpr std::string_view CALLBACKTYPE_Exit = "Exit";
  static constexpr std::string_view NM_Gobj = "BSCallbackListerner";

  // isDebug: the callbacks' types and codes in the engine log ("== bilibli.SDKbilibli==").
  static inline bool isDebug = false;

  // SharedInstance: the listener on its persistent object, made on first use.
  static BSCallbackListerner* SharedInstance();
  static void Messages(engine::MessageTable& table);

  void OnBSGameSdkCallback(const std::string& callback);
  virtual void OnInitCallback() {}
  virtual void OnExitCallback();
  static void Log(std::string_view value);
  static void log(std::string_view /*text*/) {}

  void OnDestroy() override;
};

class BSGSDKAccountManager : public engine::ComponentOf<BSGSDKAccountManager>, public BSGAccountEvents<BSGSDKAccountManager> {
 public:
  static inline bool isDebug = false;
  static void Log(std::string_view /*value*/) {}
};
