/*
 * Pages' commands pass through here to EU_Bridge: CommandText turns named members into one
 * JSON-based text, which Send forwards unchanged.
 */
#include "services/payment/PluginCommands.h"

#include "engine/json/Json.h"
#include "engine/platform/PluginBridge.h"
#include "services/payment/EU_Bridge.h"

bool PluginCommands::IsReady() const {
  // Both halves are asked afresh on every call, since the installed plug-in can be swapped while
  // running.
  return EUP_JavaBridge::instance()->hasBridgeClass() && engine::PluginBridge::plugin() != nullptr;
}

std::string PluginCommands::CommandText(std::string_view cmd, const Members& members) const {
  engine::Json json = engine::Json::object();
  for (const auto& [name, value] : members) json[name] = value;
  return EU_Bridge::CommandText(cmd, json);
}

void PluginCommands::Send(std::string_view command) { EU_Bridge::Send(command); }
