// ChannelDevice: a fresh simulated channel device installed as the plug-in for a test's life
// (the plug-in channel's bridge forgotten first), and the replies the channel SDKs send, written
// as their plug-ins write them.
//
// Example:
//   class OppoTest : public AccountServerFixture {
//    protected:
//     ChannelDevice channel;
//   };
//   SDKOppoAccountManager::onResultAndQX(ChannelSaid(true, ChannelData("oppo_login", {{"resultMsg", "in"}})));
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/platform/PluginBridge.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/device/SimulatedChannelDevice.h"

struct ChannelDevice {
  ChannelDevice() {
    EUP_JavaBridge::ResetForTesting();
    before = engine::PluginBridge::Use(device);
  }
  ~ChannelDevice() { engine::PluginBridge::Use(before); }
  ChannelDevice(const ChannelDevice&) = delete;
  ChannelDevice& operator=(const ChannelDevice&) = delete;
  SimulatedChannelDevice* operator->() const { return device.get(); }

  std::shared_ptr<SimulatedChannelDevice> device = std::make_shared<SimulatedChannelDevice>();
  std::shared_ptr<engine::PluginBridge::Plugin> before;
};

// ChannelData: a reply's inner object: "cmd" and the members in order.
inline engine::Json ChannelData(const char* cmd, std::initializer_list<std::pair<const char*, engine::Json>> members) {
  engine::Json data = engine::Json::object();
  data["cmd"] = cmd;
  for (const auto& [name, value] : members) data[name] = value;
  return data;
}

// ChannelSaid: the whole reply text.
inline std::string ChannelSaid(bool success, const engine::Json& data) { return BridgeReply::Make(success, data); }
