// The credential store's file as a start reads it, under a key file of the target's own. The
// first byte picks whether the rest is the file itself (to reach the header and seal checks) or
// the entries' text, sealed here as the store seals it (to reach the reader behind a good seal).
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Files.h"
#include "fuzz/targets/FuzzInput.h"

namespace {

namespace fs = std::filesystem;

// Scratch: the folder the store and its key live in, removed when the run ends.
struct Scratch {
  fs::path folder = fs::temp_directory_path() / ("zorv-fuzz-credentials-" + std::to_string(::getpid()));
  std::string key = std::string(32, 'k');
  Scratch() {
    fs::create_directories(folder);
    (void)engine::Files::WriteAllText(folder / "credential.key", key);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  // Clean: everything but the key goes (a damaged store is set aside beside itself).
  void Clean() const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
      if (entry.path().filename() != "credential.key") fs::remove(entry.path(), ignored);
    }
  }
};

engine::Bytes SubKey(const std::string& key, std::string_view purpose) { return engine::Digest::Sha256(key + std::string(purpose)); }

// Sealed: `entries` in the store's file form: magic, IV, cipher text and seal, one a line.
std::string Sealed(const std::string& key, std::string_view entries) {
  const engine::Bytes iv(16, 7);
  const engine::CipherResult sealed = engine::Cipher::EncryptAesCbc(SubKey(key, "enc"), iv, engine::AsBytes(entries));
  engine::Bytes signedPart{'Z', 'C', 'S', '1'};
  signedPart.insert(signedPart.end(), iv.begin(), iv.end());
  signedPart.insert(signedPart.end(), sealed.bytes.begin(), sealed.bytes.end());
  const engine::Bytes mac = engine::Digest::HmacSha256(SubKey(key, "mac"), signedPart);
  return "ZCS1\n" + engine::Base64::Encode(engine::ByteView(iv)) + "\n" + engine::Base64::Encode(engine::ByteView(sealed.bytes)) +
         "\n" + engine::Base64::Encode(engine::ByteView(mac)) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  static const Scratch scratch;
  if (size == 0) return 0;
  scratch.Clean();
  const std::string_view rest = zorv_fuzz::Text(data + 1, size - 1);
  const fs::path file = scratch.folder / "credentials.sealed";
  const std::string content = (data[0] & 1) != 0 ? Sealed(scratch.key, rest) : std::string(rest);
  if (!engine::Files::WriteAllText(file, content)) return 0;
  engine::CredentialStore store(file, scratch.folder / "credential.key");
  (void)store.Read("account.secret");
  return 0;
}
