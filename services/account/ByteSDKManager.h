// The publisher's (ByteDance) account bridge: ByteSDKManager owns the persistent object
// "ByteSDKManager" and carries the minors' play-time events; ByteSDKAccountManager, a component on
// that object, signs in, switches and binds accounts and asks for real-name verification.
//
// Each answer comes through a result entry point (BytesLogInSuccess, BytesLogInFail, ...), which
// raises its event one frame later: the handlers added before the request run once and the
// event forgets them all; with none, the answer is dropped. The log-in, switch and binding go to
// the simulated device's "bytedance" channel on this platform; the real-name requests, the
// visitor query and the minors' events are never answered here (nothing raises them).
//
// Example:
//   ByteSDKAccountManager* account = ByteSDKAccountManager::SharedByteSDKAccountManager();
//   account->BytesLogInSuccessEvent.Add([] { SignedIn(ByteSDKAccountManager::userOpenID); });
//   account->NormalLogin();      // the handlers run on a later frame
#pragma once

#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "services/account/OneShotEvent.h"

class ChannelAccountBridge;
namespace engine {
class GameObject;
}

class ByteSDKAccountManager : public engine::ComponentOf<ByteSDKAccountManager> {
 public:
  static ByteSDKAccountManager* SharedByteSDKAccountManager();

  OneShotEvent<> BytesLogInSuccessEvent;
  OneShotEvent<std::string> BytesLogInFailEvent;
  OneShotEvent<> BytesSwichAccountSuccessEvent;
  OneShotEvent<std::string> BytesSwichAccountFailEvent;
  OneShotEvent<> BytesAccountBindSuccessEvent;
  OneShotEvent<std::string> BytesAccountBindFailEvent;
  OneShotEvent<> BytesRealNameVerifiedSuccessEvent;
  // BytesRealNameVerifiedFailEvent: the reason and the channel's error number.
  OneShotEvent<std::string, int> BytesRealNameVerifiedFailEvent;
  OneShotEvent<> BytesDeviceRealNameVerifiedSuccessEvent;
  OneShotEvent<std::string> BytesDeviceRealNameVerifiedFailEvent;

  static inline std::string userOpenID;
  static inline std::string userLoginType;
  static inline bool AccountisAdult = false;
  static inline bool AccountisRealNameVerified = false;
  static inline bool DeviceisRealNameVerified = false;
  static inline bool DeviceisAdult = false;
  static inline bool isDebug = false;

  // NormalLogin, SwitchAccount, VisitorAccountBind: "bytedance_login", "_switch", "_bind" to the
  // device; the account's open id and log-in type are kept before the success is raised.
  void NormalLogin();
  void SwitchAccount();
  void VisitorAccountBind();
  void IsVisitor() {}
  void RealNameVerified() {}
  void GetDeviceRealNameVerifiedInfo() {}
  static bool ByteIsVisitor() { return false; }
  static bool GetisRealNameVerifie() { return AccountisRealNameVerified; }
  static bool GetisAdult() { return AccountisAdult; }
  static void ClearnOpenID() { userOpenID.clear(); }
  // Device: the simulated device's "bytedance" channel the requests go through (the launch also
  // starts the channel's event log through it).
  static ChannelAccountBridge& Device();

  // The result entry points.
  void BytesLogInSuccess();
  void BytesLogInFail(std::string reason);
  void BytesSwichAccountSuccess();
  void BytesSwichAccountFail(std::string reason);
  void BytesAccountBindSuccess();
  void BytesAccountBindFail(std::string reason);
  void BytesRealNameVerifiedSuccess();
  void BytesRealNameVerifiedFail(std::string reason, int erronumber);
  void BytesDeviceRealNameVerifiedSuccess();
  void BytesDeviceRealNameVerifiedFail(std::string reason);

  // ResetForTesting: forgets the account, the flags and the shared component's handlers.
  static void ResetForTesting();

 private:
  template <class... Args>
  engine::Routine RaiseNextFrame(OneShotEvent<Args...>& event, Args... args);
  void Ask(std::string_view what, void (ByteSDKAccountManager::*success)(),
           void (ByteSDKAccountManager::*fail)(std::string));
};

class ByteSDKManager : public engine::ComponentOf<ByteSDKManager> {
 public:
  static constexpr std::string_view kObjectName = "ByteSDKManager";
  // gobjByte: the persistent object "ByteSDKManager", found or made.
  static engine::GameObject* gobjByte();
  static ByteSDKManager* shareInstance();
  // appID: the channel's app id, the setting ZORV_BYTEDANCE_APP_ID (empty when unset); nothing
  // reads it in this channel build.
  static const std::string& appID();

  // isNeedFangChenMi: set when a notice for minors closes in a run; nothing reads it.
  static inline bool isNeedFangChenMi = false;
  static inline OneShotEvent<> BytesFangChenmiTimeUPEvent;
  static inline OneShotEvent<> BytesFangChenmiLimiteTimeEvent;
  // BytesFangChenmiTimeLeftEvent: the play time left.
  static inline OneShotEvent<int> BytesFangChenmiTimeLeftEvent;
};
