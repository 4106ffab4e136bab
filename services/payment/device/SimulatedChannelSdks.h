// SimulatedChannelSdks: the store channels' and the advert SDK's sides of the simulated device,
// beside the Xiaomi channel and payment provider of SimulatedChannelDevice:
// - the plug-in listener classes of the Oppo, vivo, Huawei, bilibili and DoZad bridges, which
//   answer their JSON commands on the plug-in channel (a later frame). Each command answers as the
//   channel would ("<cmd>" success with its members), or as its switch says (the payment road's
//   switches: fail, cancel, silent, late, twice, broken data); `Push` sends a reply the SDK sends
//   on its own (the Huawei and bilibili SDKs, whose commands this build leaves empty, and the
//   advert SDK's notices).
// - the union login SDK class behind the Oppo direct proxy (SimulatedLGSDK), the vivo plug-in
//   class behind the vivo direct proxy (SimulatedVivoPlugin), the bilibili game SDK with its
//   toasts and callbacks (SimulatedBSGameSdk), the MSDK activity's pay method and the carrier
//   pay plug-in (SimulatedCarrierPay).
//
// The Oppo token and the Huawei player signature are signed under the installation's channel key
// (SimulatedChannelDevice::Stamped and Signature), which the game server's token and signature
// checks verify, each once and near the device's own clock (the token carries its time and a
// nonce, the signature its `ts` in milliseconds); the device's ids are this device's, never logged.
//
// Example:
//   auto device = std::make_shared<SimulatedChannelDevice>();
//   device->switches["oppo_login"] = {SimulatedChannelDevice::Reply::Fail};
//   device->channelSdks.Push(SimulatedChannelSdks::HuaweiPlayerInfo());
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"

class SimulatedChannelSdks {
 public:
  enum class Reply { Answer, Fail, Cancel, Silent, Late, Twice, BrokenData };
  struct Switch {
    Reply reply = Reply::Answer;
    int frames = 0;
  };

  static constexpr int kAdultAge = 20;

  // Answer: the reply to a command of these SDKs, nothing for another command; `how` is its switch.
  std::optional<std::string> Answer(const std::string& cmd, const engine::Json& command, const Switch& how);
  std::vector<std::string> TakeSent();
  bool Provides(std::string_view listenerClass) const;
  // Push: `reply` (a whole plug-in reply) on the next frame.
  void Push(std::string reply) { pushed_.push_back(std::move(reply)); }

  // commands: the commands taken, oldest first ("cmd" and the members, as sent).
  std::vector<std::string> commands;

  // The channels' accounts of this device.
  static std::string AccountId(std::string_view channel);
  // OppoToken: a token the game server's check takes for `ssoid`.
  static std::string OppoToken(std::string_view ssoid);
  // HuaweiSignature: the player signature of `ts`, `playerId` and `playerLevel`.
  static std::string HuaweiSignature(std::string_view ts, std::string_view playerId, int playerLevel);
  static std::string HuaweiSigned(std::string_view ts, std::string_view playerId, int playerLevel);
  // HuaweiLogin, HuaweiPlayerInfo, BilibiliLogin: the SDKs' own replies, signed.
  static std::string HuaweiLogin();
  static std::string HuaweiPlayerInfo();
  static std::string BilibiliLogin();

 private:
  struct Due {
    int frames = 0;
    std::string reply;
  };
  std::vector<Due> due_;
  std::vector<std::string> pushed_;
  std::set<std::string, std::less<>> signedIn_;
};

// SimulatedSdkResult: a result object of the union login SDK.
struct SimulatedSdkResult {
  int resultCode = 0;
  std::string resultMsg;
};

// SimulatedLGCallback: the union SDK's callback interface, which the direct proxies implement.
class SimulatedLGCallback {
 public:
  virtual ~SimulatedLGCallback() = default;
  virtual void onSuccess(const SimulatedSdkResult* result) = 0;
  virtual void onFailure(const SimulatedSdkResult* result) = 0;
};

// SimulatedLGSDK: the union login and pay SDK class; every method answers at once, success with
// "ok" unless it is in `failing` (code -1, "refused"). `calls` lists the methods called.
class SimulatedLGSDK {
 public:
  static void init(std::string_view appSecret);
  static void Call(std::string_view method, const std::shared_ptr<SimulatedLGCallback>& callback);
  static inline std::vector<std::string> calls;
  static inline std::set<std::string, std::less<>> failing;
  static void ResetForTesting();
};

struct OrderResultInfo;

// SimulatedVivoListener: the vivo plug-in's callback interfaces in one, for its proxies.
class SimulatedVivoListener {
 public:
  virtual ~SimulatedVivoListener() = default;
  virtual void onExitCancel() {}
  virtual void onExitConfirm() {}
  virtual void onVivoAccountLogin(const std::string&, const std::string&, const std::string&) {}
  virtual void onVivoAccountLogout(int) {}
  virtual void onVivoAccountLoginCancel() {}
  virtual void onGetRealNameInfoSucc(bool, int) {}
  virtual void onGetRealNameInfoFailed() {}
  virtual void onPaySucc() {}
  virtual void onPaySFailed() {}
  virtual void process(const OrderResultInfo&) {}
  virtual void onResult(int, const OrderResultInfo&) {}
};

// SimulatedVivoPlugin: the vivo plug-in class's static methods; the account callback registered
// hears the login; the real-name query answers a verified adult, a pay succeeds, an exit confirms.
class SimulatedVivoPlugin {
 public:
  static void Call(std::string_view method, const std::shared_ptr<SimulatedVivoListener>& listener = nullptr);
  static inline std::vector<std::string> calls;
  static void ResetForTesting();

 private:
  static inline std::shared_ptr<SimulatedVivoListener> account_;
};

// SimulatedBSGameSdk: the bilibili game SDK: its toasts, kept in order, and the callbacks it
// sends by name ("OnBSGameSdkCallback") to the listener object "BSCallbackListerner".
class SimulatedBSGameSdk {
 public:
  static void showToast(const std::string& text) { toasts.push_back(text); }
  static void Callback(std::string_view callbackType, int code, const engine::Json& data);
  static inline std::vector<std::string> toasts;
};

// SimulatedCarrierPay: the MSDK activity's "MyLaunchPay" and the carrier pay plug-in: a launched
// pay answers `unipayIndex` to "Msdk" ("0" paid) and `carrierStatus` to "PayBackGameObejct".
class SimulatedCarrierPay {
 public:
  static void MyLaunchPay(const std::string& number);
  static inline std::vector<std::string> launched;
  static inline std::string unipayIndex = "0";
  static inline std::string carrierStatus = "success";
  static void ResetForTesting();
};
