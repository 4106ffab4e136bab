// RealNameChecks: the store channels' real-name queries the real-name pages ask: is the account's
// holder verified, as the channel tells after it answered. Each query has one answer: the outcome
// that comes takes the other's handler with it, so a later answer of another query cannot run it.
// The game's are the channels' bridges (services/payment/channels/RealNameChannelChecks.h).
//
// Example:
//   Factory()->GetRealNameChecks()->Ask(RealNameChannel::Xiaomi,
//       [](bool verified) { ShowTip(!verified); },
//       [](const std::string& message, int) { Toast(message); });
#pragma once

#include <functional>
#include <string>

enum class RealNameChannel {
  Publisher,      // the publisher's account verification
  Xiaomi,         // the Xiaomi account server
  Oppo,
  Vivo,
  HuaWeiAccount,  // the Huawei account's certification
  HuaWeiDevice,   // the Huawei device's certification
  Bilibili,
};

class RealNameChecks {
 public:
  // Answered: the channel's verified state after its answer; Refused: its reason (empty when the
  // channel gives none) and error number (0 when it gives none).
  using Answered = std::function<void(bool verified)>;
  using Refused = std::function<void(const std::string& message, int errorNumber)>;
  virtual ~RealNameChecks() = default;

  // Ask: the channel's query; its one answer runs `answered` or `refused`.
  virtual void Ask(RealNameChannel channel, Answered answered, Refused refused) = 0;
  // IsVerified: the verified state the channel last told.
  virtual bool IsVerified(RealNameChannel channel) = 0;
  // MarkMinorNoticeClosed: a notice for minors closed in a run.
  virtual void MarkMinorNoticeClosed() = 0;
};
