// SimulatedChannelDevice: the store channel's SDK as a local simulated device, answering the
// plug-in commands of the channel bridges: the log-in ("xiaomi_login": an account id of this
// device and a fresh session), the real-name query ("xiaomi_realname", and for the other store
// channels "<channel>_realname" or "<channel>_real": a verified adult) and the role report
// ("xiaomi_subroledata"). Offline, the log-in fails as the channel's would.
//
// It is also the channel's payment provider: "xiaomi_pay" answers on the plug-in channel's later
// frame (EU_Bridge), through the listener class kPayListener. A successful payment first sends the
// game server the provider's paid notice (order, amount in fen, account), signed like the ids;
// then the reply. Each command's answer can be switched (`switches`): fail, cancel, silent (no
// reply), late (after some frames), twice, or a broken "data"; the notice can be skipped or sent
// late.
//
// Before it charges, the device asks on its own sheet (StoreConfirmSheet: the price, pay or
// cancel) when a person can answer, that is while a window is open (`askBeforePaying` unset), or
// whenever `askBeforePaying` says so; the pay reply then comes with the answer, a cancel as the
// channel's "cancelled", with nothing charged.
//
// The device's share service ("shareImg") is its shareDevice (SimulatedShareDevice.h).
//
// The other store channels, the advert SDK and the carrier pay are its channelSdks
// (SimulatedChannelSdks.h), scripted by the same switches.
//
// It also signs the ids of its accounts (Proof) and their sessions (SignedSession) under the
// installation's channel key (engine/net/ChannelKey.h, which the embedded game server shares):
// each is stamped with the device's clock and a fresh nonce, and the game server takes it once,
// within minutes of that time, before it counts an external id or a session.
//
// Example:
//   engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PluginBridge.h"
#include "services/payment/device/SimulatedChannelSdks.h"
#include "services/payment/device/SimulatedShareDevice.h"

class SimulatedChannelDevice : public engine::PluginBridge::Plugin {
 public:
  // kAdultCode: the channel's code of a verified adult.
  static constexpr int kAdultCode = 408;

  static constexpr const char* kPayListener = "com.sdkplugin.bridge.XiaomiListener";
  // kNoticePath: where the provider's paid notice goes, under the game server's address.
  static constexpr const char* kNoticePath = "/Zorv/servlet/XiaomiPayNotify";

  using Reply = SimulatedChannelSdks::Reply;
  struct Switch {
    Reply reply = Reply::Answer;
    // frames: how many frames a late reply waits.
    int frames = 0;
  };
  enum class Notice { Send, Skip };

  // switches: by command name; a command without one answers.
  std::map<std::string, Switch, std::less<>> switches;
  Notice notice = Notice::Send;
  // noticeBaseUrl: the provider's view of the game server; empty: the game's own address.
  std::string noticeBaseUrl;
  // pays: pay commands taken; notices: notices the server took.
  int pays = 0;
  int notices = 0;
  // askBeforePaying: whether a pay command asks on the sheet first; unset: while a window is open.
  std::optional<bool> askBeforePaying;
  // sheetsPaid, sheetsCancelled: the sheet's answers.
  int sheetsPaid = 0;
  int sheetsCancelled = 0;
  // PriceText: the price a pay command of `yuan` charges, as the sheet shows it.
  static std::string PriceText(std::int64_t yuan);

  std::string Answer(std::string_view command) override;
  std::vector<std::string> TakeSent() override;
  bool Provides(std::string_view listenerClass) override {
    return listenerClass == kPayListener || channelSdks.Provides(listenerClass);
  }
  SimulatedChannelSdks channelSdks;
  // shareDevice: the device's share service ("shareImg").
  SimulatedShareDevice shareDevice;
  // AccountId: the channel account id this device logs in with.
  static std::string AccountId();
  // Proof: a fresh proof that this device holds `externalId`, "<ms>.<nonce>.<signature>"
  // (engine::SignChannelProof, label engine::kSignInProofLabel), good for one request; empty (a proof nothing
  // takes) when the installation has no channel key.
  static std::string Proof(std::string_view externalId);
  // SignedSession: a fresh channel session of `account`, shaped as Proof with engine::kSessionProofLabel,
  // which the game server takes once before it takes the account on the session's word.
  static std::string SignedSession(std::string_view account);
  // Stamped: a fresh proof of `subject` for `label`, shaped as Proof (the Oppo token among them).
  static std::string Stamped(std::string_view label, std::string_view subject);
  // Signature: lower-case hex of the channel's plain signature of `text` (the pay notice and the
  // Huawei player signature); empty without a channel key.
  static std::string Signature(std::string_view text);
  // NowMs: the device's own UTC time in milliseconds, never the game's (a stage that pins the
  // game's date must not date the channel's proofs).
  static std::int64_t NowMs();
  // InstallUnlessPresent: this device as the plug-in, unless one is installed.
  static void InstallUnlessPresent();
  // NoticeProof: the provider's signature of a paid notice.
  static std::string NoticeProof(std::string_view orderId, long long amountFen, std::string_view account);

 private:
  std::string Pay(std::string_view command);
  // Charge: the money taken (as the switches say) and the pay reply, or nothing when it comes later.
  std::string Charge(const std::string& orderId, std::int64_t yuan);
  static std::string Cancelled();
  bool SendNotice(const std::string& orderId, long long amountFen);
  struct Due {
    int frames = 0;
    std::string reply;
  };
  std::vector<Due> due_;
  // alive_: the sheet's answer finds the device still there.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
