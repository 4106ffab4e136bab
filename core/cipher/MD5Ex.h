// MD5Ex: the shared MD5 hasher behind the text cipher's key derivation.
//
// MD5 here only stretches a key text into an initialisation vector; it protects nothing on its
// own. The hasher holds no state between calls, so sharing it is safe.
//
// Example:
//   engine::Bytes iv = Core::Kernel::Cipher::MD5Ex::MD5().ComputeHash(engine::AsBytes(keyText));
//   // iv.size() == 16
#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Digest.h"

namespace Core::Kernel::Cipher {

class MD5Ex {
 public:
  class Hasher {
   public:
    engine::Bytes ComputeHash(engine::ByteView bytes) const { return engine::Digest::Md5(bytes); }
  };

  // MD5: the shared hasher, made on first use.
  static const Hasher& MD5() {
    static const Hasher hasher;
    return hasher;
  }
};

}  // namespace Core::Kernel::Cipher
