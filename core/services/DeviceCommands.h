// DeviceCommands: the device plug-in's command channel as a page sends on it (the photo share):
// a command is a JSON text, "cmd" first, then its members as texts. The game's channel is the
// plug-in bridge (services/payment/EU_Bridge.h).
//
// Example:
//   DeviceCommands* device = Factory()->GetDeviceCommands();
//   if (device->IsReady()) device->Send(device->CommandText("shareImg", {{"nType", "instagram"}}));
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DeviceCommands {
 public:
  using Members = std::vector<std::pair<std::string, std::string>>;
  virtual ~DeviceCommands() = default;

  // IsReady: a plug-in and the bridge's class stand to carry a command.
  virtual bool IsReady() const = 0;
  // CommandText: {"cmd": cmd, ...members} by the JSON writer, "cmd" first.
  virtual std::string CommandText(std::string_view cmd, const Members& members) const = 0;
  // Send: hands `command` to the plug-in; its reply, if any, comes on a later frame.
  virtual void Send(std::string_view command) = 0;
};
