// AccountCredentials: the account's password and the server's account secret, kept in the
// platform's credential store (engine/platform/CredentialStore) and nowhere else: never in the
// save store, its files, the cloud copy or the log.
//
// The secret is what the game server handed out at a new account or a log-in; every request that
// names a user id shows it as "Authorization: Bearer <secret>" (AddBearer). The game key a server
// knows the game by is no account's: it is set with that server's address (ServerSettings) and
// shown to that server alone.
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
// AddBearer: the secret as the form's Authorization header, when one is known; a header the
// form has already is kept.
void AddBearer(engine::WebForm& form);

}  // namespace AccountCredentials
