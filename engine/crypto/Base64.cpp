#include "engine/crypto/Base64.h"

#include <array>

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

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    text.push_back(kAlphabet[(group >> 18) & 63]);
    text.push_back(kAlphabet[(group >> 12) & 63]);
    text.push_back(kAlphabet[(group >> 6) & 63]);
    text.push_back(kAlphabet[group & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t group = bytes[i] << 16;
    if (rest == 2) group |= bytes[i + 1] << 8;
    text.push_back(kAlphabet[(group >> 18) & 63]);
    text.push_back(kAlphabet[(group >> 12) & 63]);
    text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
    text.push_back('=');
  }
  return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int inGroup = 0;   // characters of the current quad seen so far
  int padding = 0;   // '=' seen; only more '=' and blanks may follow
  for (char c : text) {
    const std::int8_t value = kTable[static_cast<unsigned char>(c)];
    if (value == kSkip) continue;
    if (value == kBad) return std::nullopt;
    if (value == kPad) {
      // Padding fills the third and/or fourth place of the last quad only.
      if (inGroup < 2) return std::nullopt;
      ++padding;
      ++inGroup;
    } else {
      if (padding > 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(value);
      ++inGroup;
    }
    if (inGroup == 4) {
      if (padding == 0) {
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        out.push_back(static_cast<std::uint8_t>(group >> 8));
        out.push_back(static_cast<std::uint8_t>(group));
      } else if (padding == 1) {
        group >>= 2;  // 18 bits: two bytes and two unused bits
        out.push_back(static_cast<std::uint8_t>(group >> 8));
        out.push_back(static_cast<std::uint8_t>(group));
      } else {
        group >>= 4;  // 12 bits: one byte and four unused bits
        out.push_back(static_cast<std::uint8_t>(group));
      }
      group = 0;
      inGroup = 0;
      // A padded quad is the last one: anything but blanks after it fails above.
    }
  }
  if (inGroup != 0) return std::nullopt;
  return out;
}

}  // namespace engine
