#include "engine/crypto/Base64.h"

#include <array>
#include <cstring>

#include "engine/crypto/Utf8.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kPad = -3;
constexpr std::int8_t kBad = -1;

constexpr std::array<std::int8_t, 256> MakeTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& entry : table) entry = kBad;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  table[' '] = table['\t'] = table['\r'] = table['\n'] = kSkip;
  table['='] = kPad;
  return table;
}

constexpr std::array<std::int8_t, 256> kTable = MakeTable();

// kPairs: the two characters of every 12-bit value, so that three bytes take two look-ups (the
// secure save passes some 140 kB through here on every flush).
constexpr std::array<std::array<char, 2>, 4096> MakePairs() {
  std::array<std::array<char, 2>, 4096> pairs{};
  for (int v = 0; v < 4096; ++v) pairs[v] = {kAlphabet[v >> 6], kAlphabet[v & 63]};
  return pairs;
}

constexpr std::array<std::array<char, 2>, 4096> kPairs = MakePairs();

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  // Written through a pointer into a text sized once: a long save passes through here twice per
  // flush, and a push per character costs several times the encoding itself.
  std::string text;
  EncodeTo(bytes, text);
  return text;
}

void Base64::EncodeTo(ByteView bytes, std::string& out) {
  out.resize(EncodedSize(bytes.size()));
  EncodeInto(bytes, out);
}

void Base64::EncodeInto(ByteView bytes, std::span<char> into) {
  char* out = into.data();
  const std::uint8_t* in = bytes.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
    std::memcpy(out, kPairs[group >> 12].data(), 2);
    std::memcpy(out + 2, kPairs[group & 0xFFF].data(), 2);
    out += 4;
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t group = in[i] << 16;
    if (rest == 2) group |= in[i + 1] << 8;
    out[0] = kAlphabet[(group >> 18) & 63];
    out[1] = kAlphabet[(group >> 12) & 63];
    out[2] = rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    out[3] = '=';
  }
}

namespace {

// DecodeEach: checks the whole text and hands each decoded byte to `put`, in order; false when
// the text is not valid Base64 (`put` may then have seen the bytes before the fault).
template <class Put>
bool DecodeEach(std::string_view text, Put put) {
  std::uint32_t group = 0;
  int inGroup = 0;   // characters of the current quad seen so far
  int padding = 0;   // '=' seen; only more '=' and blanks may follow
  for (char c : text) {
    const std::int8_t value = kTable[static_cast<unsigned char>(c)];
    if (value == kSkip) continue;
    if (value == kBad) return false;
    if (value == kPad) {
      // Padding fills the third and/or fourth place of the last quad only.
      if (inGroup < 2) return false;
      ++padding;
      ++inGroup;
    } else {
      if (padding > 0) return false;
      group = (group << 6) | static_cast<std::uint32_t>(value);
      ++inGroup;
    }
    if (inGroup == 4) {
      if (padding == 0) {
        put(static_cast<std::uint8_t>(group >> 16));
        put(static_cast<std::uint8_t>(group >> 8));
        put(static_cast<std::uint8_t>(group));
      } else if (padding == 1) {
        group >>= 2;  // 18 bits: two bytes and two unused bits
        put(static_cast<std::uint8_t>(group >> 8));
        put(static_cast<std::uint8_t>(group));
      } else {
        group >>= 4;  // 12 bits: one byte and four unused bits
        put(static_cast<std::uint8_t>(group));
      }
      group = 0;
      inGroup = 0;
      // A padded quad is the last one: anything but blanks after it fails above.
    }
  }
  return inGroup == 0;
}

}  // namespace

std::optional<Bytes> Base64::Decode(std::string_view text) {
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  if (!DecodeEach(text, [&out](std::uint8_t byte) { out.push_back(byte); })) return std::nullopt;
  return out;
}

std::optional<std::string> Base64::DecodeText(std::string_view text) {
  std::optional<Bytes> bytes = Decode(text);
  if (!bytes) return std::nullopt;
  std::string decoded(bytes->begin(), bytes->end());
  if (!Utf8::IsValid(decoded)) return std::nullopt;
  return decoded;
}

std::optional<std::size_t> Base64::DecodeInto(std::string_view text, std::span<std::uint8_t> out) {
  std::size_t length = 0;
  const auto put = [&](std::uint32_t byte) {
    if (length < out.size()) out[length] = static_cast<std::uint8_t>(byte);
    ++length;
  };
  // A text of whole quads without blanks (every stored number is one) is decoded a quad at a
  // time; anything else goes through the checking walk, which gives the same bytes.
  if (text.size() % 4 == 0) {
    bool plain = true;
    for (std::size_t i = 0; i < text.size() && plain; i += 4) {
      const int a = kTable[static_cast<unsigned char>(text[i])];
      const int b = kTable[static_cast<unsigned char>(text[i + 1])];
      const int c = kTable[static_cast<unsigned char>(text[i + 2])];
      const int d = kTable[static_cast<unsigned char>(text[i + 3])];
      const bool last = i + 4 == text.size();
      if (a >= 0 && b >= 0 && c >= 0 && d >= 0) {
        const std::uint32_t group = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
        put(group >> 16);
        put((group >> 8) & 0xFF);
        put(group & 0xFF);
      } else if (last && a >= 0 && b >= 0 && c >= 0 && d == kPad) {
        const std::uint32_t group = static_cast<std::uint32_t>(a << 12 | b << 6 | c) >> 2;
        put(group >> 8);
        put(group & 0xFF);
      } else if (last && a >= 0 && b >= 0 && c == kPad && d == kPad) {
        put(static_cast<std::uint32_t>(a << 6 | b) >> 4);
      } else {
        plain = false;
      }
    }
    if (plain) return length;
    length = 0;
  }
  const bool valid = DecodeEach(text, [&](std::uint8_t byte) {
    if (length < out.size()) out[length] = byte;
    ++length;
  });
  if (!valid) return std::nullopt;
  return length;
}

}  // namespace engine
