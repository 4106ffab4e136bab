// CredentialStore: the platform's protected store for account secrets (the password and the
// server's account secret), apart from the save store and the settings store.
//
// The entries are kept in one owner-only file (mode 0600) in the persistent data directory,
// enciphered with AES-256-CBC and sealed with HMAC-SHA256 under a per-installation key. The key
// is 32 random bytes in an owner-only file of its own, in a directory kept apart from the data
// directory (the setting ZORV_CREDENTIAL_KEY_DIR; by default the data directory's path followed
// by "-keys"), so a copy of the data directory (a backup, a shared save folder) carries no
// readable secret. A store file that is damaged, sealed under another key or unreadable is set
// aside (logged, never its contents) and the store starts empty. Values never reach the log.
// Main thread only.
//
// Example:
//   engine::CredentialStore& store = engine::CredentialStore::Shared();
//   if (!store.Write("account.password", password)) { /* logged; kept for this process only */ }
//   std::string secret = store.Read("account.secret").value_or("");
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
 public:
  static constexpr std::string_view kFileName = "credentials.sealed";
  static constexpr std::string_view kKeyFileName = "credential.key";

  // An empty store path keeps the entries in memory only (nothing is written).
  CredentialStore(std::filesystem::path file, std::filesystem::path keyFile);

  // Shared: the store of the persistent data directory; opened anew when that directory changes.
  static CredentialStore& Shared();
  // keyDirectory: where the shared store's key lives, worked out from the settings.
  static std::filesystem::path keyDirectory();
  // SetKeyDirectory: a fixed key directory instead of the settings (nullopt restores them); the
  // shared store is opened anew. Tests keep the key inside their temporary folder.
  static void SetKeyDirectory(std::optional<std::filesystem::path> directory);

  std::optional<std::string> Read(std::string_view name);
  // Write: stores the value and seals the file; false (logged) when the file could not be
  // written, the value then being kept for this process only.
  bool Write(std::string_view name, std::string_view value);
  bool Erase(std::string_view name);
  // EraseAll: forgets every entry (a log-out or a wipe of the local state).
  bool EraseAll();

  const std::filesystem::path& filePath() const { return file_; }

 private:
  void Load();
  bool Store();
  std::optional<std::string> Key(bool create);

  std::filesystem::path file_;
  std::filesystem::path keyFile_;
  std::map<std::string, std::string, std::less<>> entries_;
  bool loaded_ = false;
};

}  // namespace engine
