/*
 * Keeps named secrets in a map that is filled from one sealed file on first use and written back
 * whole after a change. The public readers and writers call Load first, which does its work once
 * per object: it checks the seal, deciphers the JSON and fills the map, or sets the file aside.
 * Changes then go through Store, which seals the whole map under a fresh IV and replaces the file
 * by rename. Both get the installation key from Key, but only Store lets it make a new one.
 */
#include "engine/platform/CredentialStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Setting ZORV_CREDENTIAL_KEY_DIR (path, environment; default: the data directory + "-keys"):
// the directory of the credential store's key, kept apart from the data directory.
constexpr const char* kKeyDirSetting = "ZORV_CREDENTIAL_KEY_DIR";
constexpr std::string_view kMagic = "ZCS1";
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;

// Hashes key and purpose together, so the "enc" and "mac" keys differ although both come from one
// installation key. Load and Store must use the same two labels, or files already written no
// longer open.
Bytes SubKey(std::string_view key, std::string_view purpose) {
  std::string material(key);
  material += purpose;
  return Digest::Sha256(material);
}

Bytes Mac(ByteView key, ByteView data) { return Digest::HmacSha256(key, data); }

// Visits every byte even after a difference, so the time taken does not tell how much of a seal
// matched. Only a length mismatch returns early, and a genuine seal's length is no secret.
bool ConstantTimeEqual(ByteView a, ByteView b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// WriteOwnerOnly: writes `content` to a sibling file created with mode 0600 and renames it over
// `path`, so the secret is never readable by others, not even for a moment.
bool WriteOwnerOnly(const std::filesystem::path& path, std::string_view content) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  ::chmod(path.parent_path().c_str(), 0700);
  const std::filesystem::path temporary = path.string() + ".tmp";
  // The mode given here counts only when the file is created. A leftover temporary file is
  // truncated but keeps its old mode, hence the fchmod that follows before any byte is written.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::fchmod(fd, 0600);
  std::size_t written = 0;
  // One write may take only part of the content, so the loop goes on from the first byte not yet
  // written.
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n <= 0) {
      ::close(fd);
      ::unlink(temporary.c_str());
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  // The data is flushed before the rename; otherwise a crash could leave the final name on a file
  // whose content never reached the disk.
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

// The generation records which data directory the store was opened for; Shared compares it with
// the current one.
struct SharedStore {
  int generation = -1;
  std::unique_ptr<CredentialStore> store;
  std::optional<std::filesystem::path> keyDirectory;
};

SharedStore& TheShared() {
  static SharedStore shared;
  return shared;
}

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path file, std::filesystem::path keyFile)
    : file_(std::move(file)), keyFile_(std::move(keyFile)) {}

// Dropping the store makes the next Shared call build one with the new key path. References
// obtained from Shared earlier dangle after this call.
void CredentialStore::SetKeyDirectory(std::optional<std::filesystem::path> directory) {
  TheShared().keyDirectory = std::move(directory);
  TheShared().store.reset();
}

// The fixed directory wins, then the environment setting, where an empty value counts as unset,
// then the default: data in "/home/u/zorv" puts the key in "/home/u/zorv-keys", beside the data
// and not inside it.
std::filesystem::path CredentialStore::keyDirectory() {
  if (TheShared().keyDirectory) return *TheShared().keyDirectory;
  if (const char* setting = std::getenv(kKeyDirSetting); setting && *setting) return setting;
  return Application::persistentDataPath() + "-keys";
}

CredentialStore& CredentialStore::Shared() {
  SharedStore& shared = TheShared();
  if (!shared.store || shared.generation != Application::persistentDataGeneration()) {
    shared.generation = Application::persistentDataGeneration();
    shared.store = std::make_unique<CredentialStore>(
        std::filesystem::path(Application::persistentDataPath()) / kFileName, keyDirectory() / kKeyFileName);
  }
  return *shared.store;
}

// A key file of any size but 32 bytes counts as absent: with create false the result is nullopt,
// with create true a new key replaces it. A new key is returned only once it is on disk, so
// nothing gets sealed under a key that would be lost.
std::optional<std::string> CredentialStore::Key(bool create) {
  if (auto kept = Files::ReadAllBytes(keyFile_); kept && kept->size() == kKeyBytes) {
    return std::string(kept->begin(), kept->end());
  }
  if (!create) return std::nullopt;
  Bytes key(kKeyBytes);
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
    Log::Error("CredentialStore: no random source for the installation key");
    return std::nullopt;
  }
  std::string text(key.begin(), key.end());
  if (!WriteOwnerOnly(keyFile_, text)) {
    Log::Error("CredentialStore: the installation key could not be written to " + keyFile_.string());
    return std::nullopt;
  }
  return text;
}

void CredentialStore::Load() {
  if (loaded_) return;
  // Set before any check, so a file that fails to open is reported and set aside once, not again
  // on each access.
  loaded_ = true;
  if (file_.empty() || !Files::Exists(file_)) return;
  const auto text = Files::ReadAllText(file_);
  // Never creates a key here: a fresh one could not open a file sealed earlier.
  const auto key = Key(false);
  const auto setAside = [this](std::string_view why) {
    Log::Error("CredentialStore: " + file_.string() + " " + std::string(why) + "; it is set aside and the store starts empty");
    (void)Files::MoveAside(file_, ".unreadable");
  };
  if (!text || !key) return setAside("cannot be opened (no file or no installation key)");
  // Form: magic, IV (hex), cipher text (Base64), MAC (hex), one per line.
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Store ends its text with a newline, so its four lines split into five pieces, the last one
  // empty. That is why the check below asks for at least four.
  while (start <= text->size()) {
    const std::size_t end = text->find('\n', start);
    lines.push_back(text->substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (lines.size() < 4 || lines[0] != kMagic) return setAside("is not a credential store");
  const auto iv = Base64::Decode(lines[1]);
  const auto sealed = Base64::Decode(lines[2]);
  const auto mac = Base64::Decode(lines[3]);
  if (!iv || !sealed || !mac || iv->size() != kIvBytes) return setAside("is damaged");
  Bytes signedPart(kMagic.begin(), kMagic.end());
  signedPart.insert(signedPart.end(), iv->begin(), iv->end());
  signedPart.insert(signedPart.end(), sealed->begin(), sealed->end());
  // The seal covers magic, IV and cipher text and is checked before deciphering, so altered bytes
  // never reach the cipher or the JSON parser.
  if (!ConstantTimeEqual(Mac(SubKey(*key, "mac"), signedPart), *mac)) return setAside("fails its seal");
  CipherResult plain = Cipher::DecryptAesCbc(SubKey(*key, "enc"), *iv, *sealed);
  if (!plain) return setAside("cannot be deciphered");
  const nlohmann::json entries = nlohmann::json::parse(ToText(plain.bytes), nullptr, false);
  if (entries.is_discarded() || !entries.is_object()) return setAside("holds no entries");
  for (const auto& [name, value] : entries.items()) {
    if (value.is_string()) entries_[name] = value.get<std::string>();
  }
}

bool CredentialStore::Store() {
  if (file_.empty()) return true;
  // No entries means no file at all, and no key is needed or made on this path.
  if (entries_.empty()) {
    std::string error;
    if (!Files::Delete(file_, &error)) {
      Log::Error("CredentialStore: " + file_.string() + " could not be deleted: " + error);
      return false;
    }
    return true;
  }
  const auto key = Key(true);
  if (!key) return false;
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [name, value] : entries_) entries[name] = value;
  // A new IV for each write keeps equal contents from giving equal cipher text.
  Bytes iv(kIvBytes);
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) return false;
  CipherResult sealed = Cipher::EncryptAesCbc(SubKey(*key, "enc"), iv, AsBytes(entries.dump()));
  if (!sealed) {
    Log::Error("CredentialStore: " + sealed.error);
    return false;
  }
  // Must join the same parts in the same order as Load does, or the seal never matches.
  Bytes signedPart(kMagic.begin(), kMagic.end());
  signedPart.insert(signedPart.end(), iv.begin(), iv.end());
  signedPart.insert(signedPart.end(), sealed.bytes.begin(), sealed.bytes.end());
  const std::string text = std::string(kMagic) + "\n" + Base64::Encode(iv) + "\n" + Base64::Encode(sealed.bytes) + "\n" +
                           Base64::Encode(Mac(SubKey(*key, "mac"), signedPart)) + "\n";
  if (!WriteOwnerOnly(file_, text)) {
    Log::Error("CredentialStore: " + file_.string() + " could not be written; the entry is kept for this process only");
    return false;
  }
  return true;
}

std::optional<std::string> CredentialStore::Read(std::string_view name) {
  Load();
  const auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

bool CredentialStore::Write(std::string_view name, std::string_view value) {
  Load();
  const auto found = entries_.find(name);
  // An unchanged value returns without sealing and rewriting the file.
  if (found != entries_.end() && found->second == value) return true;
  entries_[std::string(name)] = std::string(value);
  return Store();
}

bool CredentialStore::Erase(std::string_view name) {
  Load();
  const auto found = entries_.find(name);
  if (found == entries_.end()) return true;
  entries_.erase(found);
  return Store();
}

bool CredentialStore::EraseAll() {
  Load();
  entries_.clear();
  return Store();
}

}  // namespace engine
