#include "services/account/AccountCredentials.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "engine/platform/CredentialStore.h"

namespace AccountCredentials {
namespace {

constexpr std::string_view kPasswordEntry = "account.password";
constexpr std::string_view kSecretEntry = "account.secret";

void Put(std::string_view entry, std::string_view value) {
  engine::CredentialStore& store = engine::CredentialStore::Shared();
  const bool ok = value.empty() ? store.Erase(entry) : store.Write(entry, value);
  if (!ok) engine::Log::Warning("AccountCredentials: the " + std::string(entry) + " entry is kept for this run only");
}

}  // namespace

std::string Password() { return engine::CredentialStore::Shared().Read(kPasswordEntry).value_or(""); }
void StorePassword(std::string_view password) { Put(kPasswordEntry, password); }
std::string Secret() { return engine::CredentialStore::Shared().Read(kSecretEntry).value_or(""); }
void StoreSecret(std::string_view secret) { Put(kSecretEntry, secret); }

void Forget() {
  if (!engine::CredentialStore::Shared().EraseAll()) engine::Log::Warning("AccountCredentials: the credential store could not be emptied");
}

void AddBearer(engine::WebForm& form) {
  const auto has = [&form](std::string_view name) {
    return std::any_of(form.headers().begin(), form.headers().end(), [name](const auto& header) { return header.first == name; });
  };
  const std::string secret = Secret();
  if (!secret.empty() && !has("Authorization")) form.AddHeader("Authorization", "Bearer " + secret);
}

}  // namespace AccountCredentials
