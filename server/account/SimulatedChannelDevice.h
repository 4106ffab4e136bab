// SimulatedChannelDevice: the store channel's SDK as a local simulated device, answering the
// plug-in commands of the channel bridges: the log-in ("xiaomi_login": an account id of this
// device and a fresh session), the real-name query ("xiaomi_realname", and for the other store
// channels "<channel>_realname" or "<channel>_real": a verified adult) and the role report
// ("xiaomi_subroledata"). Offline, the log-in fails as the channel's would.
//
// It also signs the ids of its accounts (Proof: HMAC-SHA256 under the installation's channel key,
// engine/net/ChannelKey.h, which the embedded game server shares), which the game server asks for
// before it counts an external id.
//
// Example:
//   engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/PluginBridge.h"

class SimulatedChannelDevice : public engine::PluginBridge::Plugin {
 public:
  // kAdultCode: the channel's code of a verified adult.
  static constexpr int kAdultCode = 408;

  std::string Answer(std::string_view command) override;
  // Proof: lower-case hex of the channel's signature of `externalId`; empty (a proof nothing
  // takes) when the installation has no channel key.
  static std::string Proof(std::string_view externalId);
  // InstallUnlessPresent: this device as the plug-in, unless one is installed.
  static void InstallUnlessPresent();
};
