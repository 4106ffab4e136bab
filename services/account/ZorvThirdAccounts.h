// The settings page's controllers for accounts of other services, through the publisher channel's
// account bridge (ByteSDKAccountManager): log in with such an account (ZorvThirdLogInController),
// switch to another one (ZorvSwichThirdAccount), and bind one to this game's account
// (ZorvBindThirdController: a guest's first binding earns the 200-gem sign-up reward, once).
// LogOutController shows and hides the log-out page.
//
// Each controller subscribes to the bridge's answer once per request, so one answer (a frame
// after the request) runs one handler however often the button was pressed. The log-in and switch send the account's id
// prefixed by the channel name; the game-server client adds the channel's proof of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/AppConstant.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class ByteSDKAccountManager;
class ZorvUser;
namespace engine {
class GameObject;
}

namespace third_accounts {
// Bridge: the channel's account bridge these controllers use.
ByteSDKAccountManager& Bridge();
// SignedInRecord: a new account record for the bridge's signed-in account (no name, no password,
// `third_id` the prefixed open id when the channel has a prefix).
ZorvUser SignedInRecord();
// ShowFailure: the channel's message (after `prefix`) with a connection, else the network popup.
void ShowFailure(std::string_view prefix, const std::string& message);
}  // namespace third_accounts

class ZorvThirdLogInController : public engine::ComponentOf<ZorvThirdLogInController> {
 public:
  ZORV_COMPONENT(ZorvThirdLogInController);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kFailurePrefix = "登录失败\n原因:";
  void CheckLogIn();

 private:
  bool waiting_ = false;
};

class ZorvSwichThirdAccount : public engine::ComponentOf<ZorvSwichThirdAccount> {
 public:
  ZORV_COMPONENT(ZorvSwichThirdAccount);
  static void Messages(engine::MessageTable& table);
  void CheckLogIn();
  void SwitchAccountSuccess(PlatformName platform);
  void SwitchAccountFail(const std::string& message);
  bool isDebug = false;

 private:
  void Log(const std::string& line) const;
  bool waiting_ = false;
};

class ZorvBindThirdController : public engine::ComponentOf<ZorvBindThirdController> {
 public:
  ZORV_COMPONENT(ZorvBindThirdController);
  static void Messages(engine::MessageTable& table);
  void IniteAccountBind_BYTEDANCE();
  // SuccessDo: after the server accepted the binding: a guest's first binding is a sign-up with
  // its reward; the save is uploaded quietly; the page callback runs once.
  static void SuccessDo();
  // SetBindThirdSuceesFun: the page's callback after a binding (one slot: added callbacks
  // combine, RemoveBindThirdSuceesFun clears it).
  static void SetBindThirdSuceesFun(std::function<void()> action);
  static void RemoveBindThirdSuceesFun() { UIFunction = nullptr; }
  static inline std::function<void()> UIFunction;
  static inline bool isDebug = false;

 private:
  bool waiting_ = false;
};

class LogOutController : public engine::ComponentOf<LogOutController> {
 public:
  ZORV_COMPONENT(LogOutController);
  static void Messages(engine::MessageTable& table);
  void LogOutPageShow();
  void LogOutPageHide();
  engine::Ref<engine::GameObject> page;

 protected:
  void Start() override;
};
