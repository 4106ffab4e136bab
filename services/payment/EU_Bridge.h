// The device plug-in's command channel as the game's senders use it: a command is one JSON text
// handed to the plug-in's "request"; its reply ({"code": ..., "data": "<JSON text with cmd>"})
// reaches the game on a later frame, through the persistent object "JavaBridge" and its
// `OnResult`, never inside the send.
//
// `EUP_JavaBridge` holds the plug-in's reply target, the listener objects by class name and the
// one result slot; `EU_Bridge` is the static facade every sender goes through. A reply goes to
// the callback that sent a command of its inner "cmd" (the latest such sender); only a reply no
// sender claims falls to the one slot, so two senders never take each other's replies.
//
// Example:
//   EU_Bridge::SendAndCall(CommandText("xiaomi_pay", {...}), [](const std::string& reply) {
//     if (const std::optional<BridgeReply> read = BridgeReply::Read(reply)) Handle(*read);
//   }, "com.sdkplugin.bridge.XiaomiListener");
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/scene/Behaviour.h"

// The plain records channel bridges hand to their plug-ins.
struct ReportUserGameInfoParam {
  std::string roleId;
  std::string roleName;
  int roleLevel = 0;
  std::string realmId;
  std::string realmName;
  std::string chapter;
  std::string ext;
};
struct queryOrderInfo {
  std::string APP_ID_PARAM;
  std::string CP_ID_PARAM;
  std::string CP_ORDER_NUMBER;
  std::string ORDER_NUMBER;
  int ORDER_AMOUNT = 0;
  std::string VERSION;
};
struct OrderResultInfo {};
struct MiAppInfo {};

// BridgeReply: a reply in the channel's envelope, read by the receiver pattern: the outer JSON,
// then the JSON text of "data" with its "cmd". Read gives nothing for a reply either layer of
// which is no JSON object.
struct BridgeReply {
  bool success = false;
  std::string cmd;
  // members: the inner object's members as text (texts as they are, numbers in decimal).
  std::map<std::string, std::string, std::less<>> members;
  std::string Member(std::string_view name) const;
  static std::optional<BridgeReply> Read(std::string_view reply);
  // Make: a reply as the plug-in writes it (the simulated device and tests).
  static std::string Make(bool success, const engine::Json& data);
};

class EUP_JavaBridge : public engine::ComponentOf<EUP_JavaBridge> {
 public:
  using CallBackBridge = std::function<void(const std::string& reply)>;
  static constexpr const char* NM_JAVA_BRIDGE_CLASS = "com.sdkplugin.bridge.U3DBridge";
  static constexpr const char* NM_Gobj = "JavaBridge";
  static constexpr const char* NM_ON_RESULT_FUNC = "OnResult";
  static constexpr const char* NM_JAVA_METHOD_INITALL = "initAll";
  static constexpr const char* NM_JAVA_METHOD_INITPARS = "initPars";
  static constexpr const char* NM_JAVA_METHOD_NOTIFY = "request";

  // instance: the live bridge; finds or makes the persistent object "JavaBridge".
  static EUP_JavaBridge* instance();

  void Init(std::string_view clsListener, CallBackBridge callBack);
  void Init(CallBackBridge callBack) { Init({}, std::move(callBack)); }
  // SendToJava: hands `command` to the plug-in; its reply waits for the next frame. `sender`, when
  // given, becomes the receiver of replies to the command's "cmd".
  void SendToJava(std::string_view command, CallBackBridge sender = {});
  // Listen: `receiver` takes the replies of "cmd" `cmd` with nothing sent (what a channel's SDK
  // sends on its own).
  void Listen(std::string_view cmd, CallBackBridge receiver) { senders_[std::string(cmd)] = std::move(receiver); }
  void OnResult(const std::string& reply);
  // GetListener: whether the plug-in has a listener object of `clsName` (kept once made).
  bool GetListener(std::string_view clsName);
  // call4Listener: `method` of the listener of `clsName` with `args`; the empty text without a
  // listener or when the call fails.
  std::string call4Listener(std::string_view clsName, std::string_view method, const engine::Json& args);
  std::string call(std::string_view clsName, std::string_view method, const engine::Json& args) {
    return call4Listener(clsName, method, args);
  }
  void Clear();
  void Log(std::string_view message) const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { _isAppQuit = true; }

  bool isDebug = false;
  // What the plug-in was asked to register, in order: "initAll:<listener>" or "initPars".
  std::vector<std::string> registrations;
  const std::string& clsListener() const { return _clsListener; }
  bool hasBridgeClass() const { return jcBridge_; }
  std::size_t queuedReplies() const { return replies_.size(); }

  // ResetForTesting: forgets the bridge, its queue and every sender.
  static void ResetForTesting();

 private:
  void Deliver(const std::string& reply);

  bool jcBridge_ = false;
  std::map<std::string, bool, std::less<>> dicJo;
  std::string _clsListener = "-1";
  CallBackBridge _callBack;
  bool _isAppQuit = false;
  std::map<std::string, CallBackBridge, std::less<>> senders_;
  std::deque<std::string> replies_;
};

class EU_Bridge {
 public:
  using CallBackBridge = EUP_JavaBridge::CallBackBridge;
  static void Init(CallBackBridge callBack) { InitBase({}, std::move(callBack)); }
  static void InitBase(std::string_view clsListener, CallBackBridge callBack);
  // Send: the command alone; the result slot stays as it is.
  static void Send(std::string_view command);
  // SendAndCall: `callBack` takes the replies to this command's "cmd" (and the slot).
  static void SendAndCall(std::string_view command, CallBackBridge callBack, std::string_view clsListener);
  // Listen: `callBack` takes the replies of `cmd` the plug-in sends on its own.
  static void Listen(std::string_view cmd, CallBackBridge callBack) { EUP_JavaBridge::instance()->Listen(cmd, std::move(callBack)); }
  // CommandText: {"cmd": cmd, ...members} by the JSON writer, "cmd" first.
  static std::string CommandText(std::string_view cmd, const engine::Json& members);
  static std::string CommandText(std::string_view cmd);
};
