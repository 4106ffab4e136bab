// RealNameChannelChecks: the real-name queries of the store channels' bridges (the publisher's
// account manager, Xiaomi, Oppo, vivo, Huawei, bilibili) as the real-name pages ask them
// (RealNameChecks). The Huawei and bilibili requests send nothing in this channel build; an
// answer their SDK sends on its own is taken as the others' are.
//
// Example:
//   RealNameChannelChecks checks;
//   checks.Ask(RealNameChannel::Oppo, [](bool verified) { ... }, [](const std::string& why, int) { ... });
#pragma once

#include "core/services/RealNameChecks.h"

class RealNameChannelChecks final : public RealNameChecks {
 public:
  void Ask(RealNameChannel channel, Answered answered, Refused refused) override;
  bool IsVerified(RealNameChannel channel) override;
  void MarkMinorNoticeClosed() override;
};
