/*
 * Moves bytes, big-endian integers and enciphered text over standard streams. Every read goes
 * through ReadOnce, which asks the stream's buffer directly and records the end as eofbit; ReadInt
 * builds on ReadByte, and ReadByAES collects the whole stream before deciphering it. The cipher
 * calls share one static AESCode and set its key first, so two threads must not be in them at
 * once.
 */
#include "core/cipher/StreamHelper.h"

#include <algorithm>
#include <string>

namespace Core::Kernel {
namespace {

// Starts without a key and afterwards keeps the last one set, so a caller must set its own before
// use.
Cipher::AESCode& SharedCipher() {
  static Cipher::AESCode cipher;
  return cipher;
}

// ReadOnce: one request to the stream's buffer; 0 at the end or when there is no usable buffer.
std::size_t ReadOnce(std::istream& in, std::uint8_t* into, std::size_t count) {
  std::streambuf* buffer = in.rdbuf();
  // After eofbit is set good() is false, so later reads return 0 without asking the buffer again.
  if (buffer == nullptr || !in.good() || count == 0) return 0;
  const std::streamsize got =
      buffer->sgetn(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
  if (got <= 0) {
    // sgetn works below the istream and sets no flags, so the end has to be recorded here.
    in.setstate(std::ios::eofbit);
    return 0;
  }
  return static_cast<std::size_t>(got);
}

}  // namespace

Cipher::AESCode::Result StreamHelper::Decrypt(std::string_view vStr, std::string_view signKey) {
  SharedCipher().SetKey(std::string(signKey));
  return SharedCipher().Decrypt(vStr);
}

Cipher::AESCode::Result StreamHelper::Encrypt(std::string_view valStr, std::string_view signKey) {
  SharedCipher().SetKey(std::string(signKey));
  return SharedCipher().Encrypt(valStr);
}

Cipher::AESCode::Result StreamHelper::ReadByAES(std::istream& ns, std::string_view signKey) {
  const std::optional<engine::Bytes> bytes = ReadBytesFully(ns);
  if (!bytes) return {std::nullopt, "stream read failed"};
  return Decrypt(engine::ToText(*bytes), signKey);
}

bool StreamHelper::WriteByAES(std::ostream& ns, std::string_view v, std::string_view signKey) {
  Cipher::AESCode::Result sealed = Encrypt(v, signKey);
  if (!sealed) return false;
  // Empty input enciphers to no text, so nothing is written and the result is just the stream's
  // state.
  return WriteBytes(ns, engine::AsBytes(sealed.text.value_or("")));
}

bool StreamHelper::WriteByAES(std::ostream& ns, engine::ByteView v, std::string_view signKey) {
  // The explicit string_view picks the text overload, and a temporary from ToText lives until that
  // call returns.
  return WriteByAES(ns, std::string_view(engine::ToText(v)), signKey);
}

int StreamHelper::ReadByte(std::istream& src) {
  // A failed stream gives -1 only if it also reached its end. With eofbit alone fail() is false,
  // and ReadOnce's 0 becomes -1 below.
  if (src.bad() || src.fail()) return src.eof() ? -1 : 0;
  std::uint8_t byte = 0;
  return ReadOnce(src, &byte, 1) == 1 ? byte : -1;
}

std::int32_t StreamHelper::ReadInt(std::istream& src) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const int byte = ReadByte(src);
    if (byte < 0) return 0;  // the end of the stream before four bytes
    // For 00 00 01 02 the value goes 0, 0, 1, then 1 * 256 + 2 = 258. Unsigned arithmetic keeps
    // the shift into the top bit well defined.
    value = (value << 8) | static_cast<std::uint32_t>(byte);
  }
  return static_cast<std::int32_t>(value);
}

std::optional<engine::Bytes> StreamHelper::ReadBytesFully(std::istream& src) {
  if (src.bad()) return std::nullopt;
  engine::Bytes all;
  std::uint8_t chunk[1024];
  for (std::size_t got = ReadOnce(src, chunk, sizeof chunk); got > 0;
       got = ReadOnce(src, chunk, sizeof chunk)) {
    all.insert(all.end(), chunk, chunk + got);
  }
  if (src.bad()) return std::nullopt;
  return all;
}

engine::Bytes& StreamHelper::ReadBytes(std::istream& ns, engine::Bytes& bts, std::size_t off, std::size_t len) {
  // This also keeps the subtraction below from wrapping: with 4 bytes and off 1, a len of 9
  // becomes 3.
  if (off >= bts.size()) return bts;
  len = std::min(len, bts.size() - off);
  std::size_t filled = 0;
  // The limit counts reads, not bytes, so a source giving one byte at a time fills at most 1000.
  for (int reads = 0; reads < 1000 && filled < len; ++reads) {
    const std::size_t got = ReadOnce(ns, bts.data() + off + filled, len - filled);
    if (got == 0) break;
    filled += got;
  }
  return bts;
}

engine::Bytes StreamHelper::ReadBytes(std::istream& ns, std::size_t len) {
  // The size stays len even when the stream runs short; the unfilled tail is zeros.
  engine::Bytes bts(len);
  ReadBytes(ns, bts);
  return bts;
}

bool StreamHelper::WriteBytes(std::ostream& ns, engine::ByteView bts) {
  ns.write(reinterpret_cast<const char*>(bts.data()), static_cast<std::streamsize>(bts.size()));
  return static_cast<bool>(ns);
}

bool StreamHelper::WriteByte(std::ostream& ns, std::uint8_t bte) {
  ns.put(static_cast<char>(bte));
  return static_cast<bool>(ns);
}

bool StreamHelper::WriteInt(std::ostream& ns, std::int32_t v) {
  const auto bits = static_cast<std::uint32_t>(v);
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
                                 static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
  return WriteBytes(ns, bytes);
}

}  // namespace Core::Kernel
