// AccountCredentials: the account's password and the server's account secret, kept in the
// platform's credential store (engine/platform/CredentialStore) and nowhere else: never in the
// save store, its files, the cloud copy or the log.
//
// The secret is what the game server handed out at a new account or a log-in; every request that
// names a user id shows it as "Authorization: Bearer <secret>" (AddBearer), beside the game key
// of the game's own server, which every request to that server shows.
//
// Example:
//   AccountCredentials::StoreSecret(reply["secret"]);
//   engine::WebForm form;
//   form.AddField("user_id", id);
//   AccountCredentials::AddBearer(form);
#pragma once

#include <string>
#include <string_view>

namespace engine {
class WebForm;
}

namespace AccountCredentials {

// kSecretHeader: the reply header in which the game server hands out a fresh secret (a bind).
inline constexpr std::string_view kSecretHeader = "X-Zorv-Account-Secret";

std::string Password();
void StorePassword(std::string_view password);
std::string Secret();
// StoreSecret: an empty text forgets the secret.
void StoreSecret(std::string_view secret);
// Forget: both entries go (a log-out or a wipe of the local account).
void Forget();
// kGameKeyHeader: the request header that shows the game key.
inline constexpr std::string_view kGameKeyHeader = "X-Zorv-Game-Key";

// AddBearer: the secret as the form's Authorization header, when one is known, and the game key
// (UseGameKey) when the game's own server gave one; a header the form has already is kept.
void AddBearer(engine::WebForm& form);
// GameKey, UseGameKey: the key of the game server this game started (or ZORV_GAME_KEY's), by
// which that server tells the game's requests from a stranger's; empty shows none. In memory
// only, never stored or logged.
std::string& GameKey();
void UseGameKey(std::string_view key);

}  // namespace AccountCredentials
