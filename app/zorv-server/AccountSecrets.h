// AccountSecrets: the server's account secrets, password digests and channel sign-in proofs.
//
// A user id names an account but opens nothing: whoever makes or signs in to an account gets a
// random secret and must show it (an "Authorization: Bearer" header) on every request that names
// the id. The server keeps only digests: SHA-256 of a secret (a random 256-bit value needs no
// stretching) and salted PBKDF2-HMAC-SHA256 of a password. A channel signature is the
// HMAC-SHA256 of a text under the simulated device's channel key, in hex: the provider's paid
// notices and the other store channels' tokens carry one (sign-in proofs and sessions carry a time
// and a nonce as well, engine/net/ChannelKey.h, and are taken by ServerState).
//
// Example:
//   const std::string secret = NewSecret();
//   store.AddSecretHash(id, HashSecret(secret));
//   PasswordHash kept = HashPassword("abc123xyz", kDefaultPasswordIterations);
//   bool ok = CheckPassword("abc123xyz", kept);
#pragma once

#include <string>
#include <string_view>

#include "app/zorv-server/ServerStore.h"

namespace zorv_server {

inline constexpr int kDefaultPasswordIterations = 600000;

// NewSecret: 32 random bytes as 64 lower-case hex digits.
std::string NewSecret();
std::string HashSecret(std::string_view secret);
PasswordHash HashPassword(std::string_view password, int iterations);
// CheckPassword: compares in constant time; false for a digest with no iterations.
bool CheckPassword(std::string_view password, const PasswordHash& kept);
// SameSecretText: equal texts, compared in a time that tells nothing of where they differ.
bool SameSecretText(std::string_view a, std::string_view b);
// IsValidCredential: letters and digits only, at least six of them.
bool IsValidCredential(std::string_view text);
// ChannelProof: the channel signature of `text`; CheckChannelProof: `proof` is it (constant time,
// never for an empty text).
std::string ChannelProof(std::string_view channelKey, std::string_view text);
bool CheckChannelProof(std::string_view channelKey, std::string_view text, std::string_view proof);

}  // namespace zorv_server
