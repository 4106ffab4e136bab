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
//
// A proof of something under the key is "<ms>.<nonce>.<signature>": the signer's UTC time, a
// fresh nonce and the HMAC-SHA256 hex of "<label>|<subject>|<ms>|<nonce>". The time and the nonce
// let a checker take each proof once and only for a while, so a captured proof is soon worth
// nothing; the label keeps a proof made for one purpose from standing for another.
//   const std::string proof = engine::SignChannelProof(key, engine::kSignInProofLabel, id, nowMs, nonce);
//   std::optional<engine::ChannelProofStamp> stamp = engine::ReadChannelProof(key, engine::kSignInProofLabel, id, proof);
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

// kSignInProofLabel, kSessionProofLabel: the labels of a device's proof that it holds an external
// id and of a channel session of an account.
inline constexpr std::string_view kSignInProofLabel = "sign-in";
inline constexpr std::string_view kSessionProofLabel = "session";
// kChannelNonceMaxBytes: the longest nonce a proof may carry; longer ones are no proof.
inline constexpr std::size_t kChannelNonceMaxBytes = 64;
// SignChannelProof: the proof of `subject` for `label` at `ms` with `nonce` (letters and digits,
// at most kChannelNonceMaxBytes), as above.
std::string SignChannelProof(std::string_view key, std::string_view label, std::string_view subject, std::int64_t ms,
                             std::string_view nonce);
// ChannelProofStamp: what a proof that holds says of when and by which nonce it was made.
struct ChannelProofStamp {
  std::int64_t ms = 0;
  std::string nonce;
};
// ReadChannelProof: the proof's stamp when its signature holds for `label` and `subject` under
// `key` (compared in constant time); nothing for an empty key or subject, another shape, a time
// that is no decimal or a nonce that is empty, too long or not letters and digits.
std::optional<ChannelProofStamp> ReadChannelProof(std::string_view key, std::string_view label, std::string_view subject,
                                                  std::string_view proof);
// NewChannelNonce: 32 random hex digits.
std::string NewChannelNonce();

}  // namespace engine
