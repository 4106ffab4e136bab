/*
 * Checks key and vector lengths, then enciphers or deciphers in CBC mode, handing back either the
 * bytes or an error text. AES calls pass through `Aes`, which picks the OpenSSL cipher by key
 * length, into `CipherRun`, which drives one OpenSSL context from set-up to final block. DES calls
 * go to the routines of Des.h once the lengths hold, since those report no reason for a failure.
 * No state is kept between calls.
 */
#include "engine/crypto/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <optional>

#include "engine/crypto/Des.h"

namespace engine {
namespace {

// Lets a `unique_ptr` own the context, so that each early return in `CipherRun` frees it.
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Takes the oldest error OpenSSL has queued for this thread, then empties the queue so that a
// later failure does not report a stale cause. With nothing queued, the text is `what` alone.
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

CipherResult CipherRun(const EVP_CIPHER* cipher, bool encrypt, ByteView key, ByteView iv,
                 ByteView input) {
  const auto keyLength = static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher));
  const auto ivLength = static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher));
  // OpenSSL gets the key and vector as bare pointers without lengths, so a short one must be
  // stopped here or it would be read past its end.
  if (key.size() != keyLength) return Fail("cipher key must be " + std::to_string(keyLength) + " bytes");
  if (iv.size() != ivLength) return Fail("initialisation vector must be " + std::to_string(ivLength) + " bytes");
  if (!encrypt && input.empty()) return Fail("cipher text is empty");

  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1) {
    return Fail(OpenSslError("cipher set-up failed"));
  }
  const auto block = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
  // Left to the final step, a cut text would be reported as bad padding or a wrong key.
  if (!encrypt && input.size() % block != 0) {
    return Fail("cipher text is not a whole number of " + std::to_string(block) + "-byte blocks");
  }
  // Padding adds between one byte and a whole block: with 16-byte blocks, 5 bytes become 16 and 16
  // become 32.
  Bytes out(input.size() + block);
  int written = 0;
  // OpenSSL takes int lengths; texts beyond 2 GB are not something the game ciphers.
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return Fail(OpenSslError("cipher update failed"));
  }
  int tail = 0;
  // Deciphering holds back the last block until this call, which checks and strips its padding.
  // The call writes right after the `written` bytes, and `tail` may be 0.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    return Fail(OpenSslError(encrypt ? "cipher final block failed" : "bad padding or wrong key"));
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return CipherResult{std::move(out), {}};
}

// Null for an unsupported length; `Aes` must test for it before `CipherRun` asks the cipher for
// its sizes.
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
  return CipherRun(cipher, encrypt, key, iv, input);
}

// DesLengthsError: why `key` and `iv` cannot be used by DES, or nothing when they can.
const char* DesLengthsError(ByteView key, ByteView iv) {
  if (key.size() != 8) return "cipher key must be 8 bytes";
  if (iv.size() != 8) return "initialisation vector must be 8 bytes";
  return nullptr;
}

CipherResult Des(bool encrypt, ByteView key, ByteView iv, ByteView input) {
  if (const char* error = DesLengthsError(key, iv)) return Fail(error);
  // The key schedule reads eight bytes without checking, so the length test has to come first.
  const DesKey rounds(key);
  if (encrypt) return CipherResult{DesCbcEncrypt(rounds, iv, input), {}};
  if (input.empty()) return Fail("cipher text is empty");
  if (input.size() % 8 != 0) return Fail("cipher text is not a whole number of 8-byte blocks");
  std::optional<Bytes> opened = DesCbcDecrypt(rounds, iv, input);
  // Empty and uneven texts are already turned away above, so no result here can only mean that the
  // padding did not match.
  if (!opened) return Fail("bad padding or wrong key");
  return CipherResult{std::move(*opened), {}};
}

}  // namespace

CipherResult Cipher::EncryptAesCbc(ByteView key, ByteView iv, ByteView plain) { return Aes(true, key, iv, plain); }
CipherResult Cipher::DecryptAesCbc(ByteView key, ByteView iv, ByteView cipherText) { return Aes(false, key, iv, cipherText); }
CipherResult Cipher::EncryptDesCbc(ByteView key, ByteView iv, ByteView plain) { return Des(true, key, iv, plain); }
// On success `error` keeps whatever it held, so callers go by the returned value.
bool Cipher::EncryptDesCbcInto(ByteView key, ByteView iv, ByteView plain, Bytes& out, std::string& error) {
  if (const char* why = DesLengthsError(key, iv)) {
    error = why;
    return false;
  }
  DesCbcEncryptInto(DesKey(key), iv, plain, out);
  return true;
}
CipherResult Cipher::DecryptDesCbc(ByteView key, ByteView iv, ByteView cipherText) { return Des(false, key, iv, cipherText); }

}  // namespace engine
