#include "engine/platform/PluginBridge.h"

#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::shared_ptr<PluginBridge::Plugin>& PluginBridgeInstalled() {
  static std::shared_ptr<PluginBridge::Plugin> installed;
  return installed;
}

}  // namespace

std::shared_ptr<PluginBridge::Plugin> PluginBridge::Use(std::shared_ptr<Plugin> plugin) {
  return std::exchange(PluginBridgeInstalled(), std::move(plugin));
}

PluginBridge::Plugin* PluginBridge::plugin() { return PluginBridgeInstalled().get(); }

std::string PluginBridge::Call(std::string_view command) {
  // The keep-alive copy lets a plug-in replace itself while it answers.
  const std::shared_ptr<Plugin> plugin = PluginBridgeInstalled();
  if (!plugin) {
    // Only the command's name: its members may carry order ids and sessions.
    const JsonParseResult parsed = ParseJsonObject(command);
    const std::string name = parsed ? JsonString(parsed.value, "cmd").value_or("?") : "?";
    Log::Warning("PluginBridge: no device plug-in answers \"" + name + "\"");
    return {};
  }
  return plugin->Answer(command);
}

std::vector<std::string> PluginBridge::TakeSent() {
  const std::shared_ptr<Plugin> plugin = PluginBridgeInstalled();
  return plugin ? plugin->TakeSent() : std::vector<std::string>{};
}

}  // namespace engine
