// PluginBridge: the device plug-in's command channel: the game sends a JSON command text
// ({"cmd":"xiaomi_login"}) and reads the plug-in's JSON answer. The plug-in of this platform is
// installed by the game (a local simulated device stands in for the store channel's SDK); with
// none installed a command answers the empty text, logged.
//
// Main thread only; a plug-in answers before Call returns. What a plug-in sends later on its own
// (a reply it held back) the game collects with TakeSent, once a frame.
//
// Example:
//   engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
//   std::string answer = engine::PluginBridge::Call(R"({"cmd":"xiaomi_login"})");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PluginBridge {
 public:
  class Plugin {
   public:
    virtual ~Plugin() = default;
    // Answer: the plug-in's answer to one command text.
    virtual std::string Answer(std::string_view command) = 0;
    // TakeSent: the messages the plug-in sends now without being asked, oldest first.
    virtual std::vector<std::string> TakeSent() { return {}; }
    // Provides: the plug-in has a listener object of `listenerClass` to register.
    virtual bool Provides(std::string_view /*listenerClass*/) { return false; }
  };

  // Use: installs `plugin` (null: none) and returns the one it replaces.
  static std::shared_ptr<Plugin> Use(std::shared_ptr<Plugin> plugin);
  static Plugin* plugin();
  static std::string Call(std::string_view command);
  // TakeSent: what the installed plug-in sends now (nothing without one).
  static std::vector<std::string> TakeSent();
};

}  // namespace engine
