// PluginCommands: the device plug-in's command channel (EU_Bridge) as the pages reach it
// (DeviceCommands, from the locator).
//
// Example:
//   PluginCommands commands;
//   commands.Send(commands.CommandText("shareImg", {{"nType", "instagram"}}));
#pragma once

#include "core/services/DeviceCommands.h"

class PluginCommands final : public DeviceCommands {
 public:
  bool IsReady() const override;
  std::string CommandText(std::string_view cmd, const Members& members) const override;
  void Send(std::string_view command) override;
};
