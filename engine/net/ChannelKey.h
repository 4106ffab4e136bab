// ChannelKey: the key the simulated store channel signs its accounts' ids with, and the game
// server checks them by.
//
// No key is built in: a server elsewhere takes its key from the setting ZORV_CHANNEL_KEY, and a
// game that embeds the server shares one with its simulated device, made at random on first use
// and kept in the data directory as "channel.key", readable by the user only (0600). The setting,
// when given, wins everywhere, so a game can be pointed at a server that has its own.
//
// Example:
//   std::string error;
//   const std::string key = engine::InstallationChannelKey(dataDir, &error);
//   if (key.empty()) Log::Error(error);   // external ids then prove nothing
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

inline constexpr const char* kChannelKeySetting = "ZORV_CHANNEL_KEY";
inline constexpr std::string_view kChannelKeyFile = "channel.key";

// ChannelKeySetting: the setting's value, empty when it is not set.
std::string ChannelKeySetting();
// InstallationChannelKey: the setting when set, else the key kept in `dataDir` (made there on
// first use; two processes making it at once agree on one). Empty with `error` set when the
// folder holds no readable key and none can be written, or the file holds no key.
std::string InstallationChannelKey(const std::filesystem::path& dataDir, std::string* error = nullptr);
// KeyKeptInFile: the random key kept in `file` (made there on first use, readable by the user
// only), as the channel key is kept; `what` names it in `error`. Other secrets of an
// installation (the game server store's row key) are kept the same way.
std::string KeyKeptInFile(const std::filesystem::path& file, std::string_view what, std::string* error = nullptr);

}  // namespace engine
