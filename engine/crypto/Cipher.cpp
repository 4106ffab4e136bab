#include "engine/crypto/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// The legacy provider goes into a library context of its own, so loading it changes nothing for
// the rest of the process (the HTTP client keeps OpenSSL's default set of algorithms).
struct LegacyDes {
  OSSL_LIB_CTX* context = nullptr;
  OSSL_PROVIDER* provider = nullptr;
  EVP_CIPHER* desCbc = nullptr;
};

const LegacyDes& Legacy() {
  static LegacyDes legacy;
  static std::once_flag once;
  std::call_once(once, [] {
    legacy.context = OSSL_LIB_CTX_new();
    if (legacy.context != nullptr) {
      legacy.provider = OSSL_PROVIDER_load(legacy.context, "legacy");
    }
    if (legacy.provider != nullptr) {
      legacy.desCbc = EVP_CIPHER_fetch(legacy.context, "DES-CBC", nullptr);
    }
    if (legacy.desCbc == nullptr) {
      ERR_clear_error();
      Log::Error("DES-CBC is unavailable: the OpenSSL legacy provider could not be loaded");
    }
  });
  return legacy;
}

std::string OpenSslError(const char* what) {
  std::string text = what;
  unsigned long code = ERR_get_error();
  if (code != 0) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    text += " (";
    text += buffer;
    text += ")";
  }
  ERR_clear_error();
  return text;
}

CipherResult Fail(std::string error) { return CipherResult{{}, std::move(error)}; }

CipherResult Run(const EVP_CIPHER* cipher, bool encrypt, ByteView key, ByteView iv,
                 ByteView input) {
  const auto keyLength = static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher));
  const auto ivLength = static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher));
  if (key.size() != keyLength) return Fail("cipher key must be " + std::to_string(keyLength) + " bytes");
  if (iv.size() != ivLength) return Fail("initialisation vector must be " + std::to_string(ivLength) + " bytes");
  if (!encrypt && input.empty()) return Fail("cipher text is empty");

  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1) {
    return Fail(OpenSslError("cipher set-up failed"));
  }
  const auto block = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
  if (!encrypt && input.size() % block != 0) {
    return Fail("cipher text is not a whole number of " + std::to_string(block) + "-byte blocks");
  }
  Bytes out(input.size() + block);
  int written = 0;
  // OpenSSL takes int lengths; texts beyond 2 GB are not something the game ciphers.
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return Fail(OpenSslError("cipher update failed"));
  }
  int tail = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    return Fail(OpenSslError(encrypt ? "cipher final block failed" : "bad padding or wrong key"));
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return CipherResult{std::move(out), {}};
}

const EVP_CIPHER* AesCbcFor(std::size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

CipherResult Aes(bool encrypt, ByteView key, ByteView iv, ByteView input) {
  const EVP_CIPHER* cipher = AesCbcFor(key.size());
  if (cipher == nullptr) return Fail("AES key must be 16, 24 or 32 bytes");
  return Run(cipher, encrypt, key, iv, input);
}

CipherResult Des(bool encrypt, ByteView key, ByteView iv, ByteView input) {
  const LegacyDes& legacy = Legacy();
  if (legacy.desCbc == nullptr) return Fail("DES-CBC needs the OpenSSL legacy provider, which is not installed");
  return Run(legacy.desCbc, encrypt, key, iv, input);
}

}  // namespace

CipherResult Cipher::EncryptAesCbc(ByteView key, ByteView iv, ByteView plain) { return Aes(true, key, iv, plain); }
CipherResult Cipher::DecryptAesCbc(ByteView key, ByteView iv, ByteView cipherText) { return Aes(false, key, iv, cipherText); }
CipherResult Cipher::EncryptDesCbc(ByteView key, ByteView iv, ByteView plain) { return Des(true, key, iv, plain); }
CipherResult Cipher::DecryptDesCbc(ByteView key, ByteView iv, ByteView cipherText) { return Des(false, key, iv, cipherText); }
bool Cipher::desAvailable() { return Legacy().desCbc != nullptr; }

}  // namespace engine
