// A stored save file as the store reads it: the file's Base64, then for the secure form the
// Base64 of the DES-CBC cipher text under the device key, then the table's text.
#include "core/PlayerPrefsText.h"
#include "core/cipher/Base64Ex.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const std::string text = Core::Kernel::Cipher::Base64Ex::Decode(zorv_fuzz::Text(data, size));
  (void)Quillon::PlayerPrefsText::Parse(text);
  if (const std::optional<engine::Bytes> cipherText = engine::Base64::Decode(text)) {
    static const std::string key = "Qv7s3f9a";
    const engine::CipherResult opened = engine::Cipher::DecryptDesCbc(engine::AsBytes(key), engine::AsBytes(key), *cipherText);
    if (opened) (void)Quillon::PlayerPrefsText::Parse(zorv_fuzz::Text(opened.bytes.data(), opened.bytes.size()));
  }
  return 0;
}
