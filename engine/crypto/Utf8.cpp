/*
 * Decodes UTF-8 strictly and converts between UTF-8, UTF-16 and code points. Reading goes through
 * Next, which checks each byte and reports ill-formed input with a marker; NextCodePoint turns
 * that marker into U+FFFD, while IsValid stops at it. Writing UTF-8 goes through Append, which
 * replaces what UTF-8 cannot hold. Nothing is shared between calls: the caller's offset is the
 * whole decoding state.
 */
#include "engine/crypto/Utf8.h"

namespace engine {
namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Lies above U+10FFFF, so it cannot be a decoded value. Returning U+FFFD from Next instead would
// make IsValid reject a text that genuinely contains that character.
constexpr char32_t kIllFormed = 0xFFFFFFFF;

// Next: the code point at `offset`, or kIllFormed after skipping the maximal ill-formed subpart.
char32_t Next(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;

  int more = 0;
  char32_t value = 0;
  // The second byte's range is narrower for some leads: it rules out overlong forms,
  // surrogates and values above U+10FFFF (the well-formed table of the Unicode standard).
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (InRange(lead, 0xC2, 0xDF)) {
    more = 1;
    value = lead & 0x1F;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    more = 2;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    more = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // The bytes 80..C1 and F5..FF cannot start a sequence; each is skipped alone as one ill-formed
    // byte.
    return kIllFormed;
  }
  for (int i = 0; i < more; ++i) {
    if (offset >= text.size()) return kIllFormed;
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (!InRange(byte, low, high)) return kIllFormed;  // the offending byte starts the next read
    // Each further byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC, the euro sign.
    value = (value << 6) | (byte & 0x3F);
    ++offset;
    // Only the second byte has a narrowed range; later ones take the full 80..BF.
    low = 0x80;
    high = 0xBF;
  }
  return value;
}

}  // namespace

char32_t Utf8::NextCodePoint(std::string_view text, std::size_t& offset) {
  const char32_t c = Next(text, offset);
  return c == kIllFormed ? kReplacement : c;
}

void Utf8::Append(std::string& out, char32_t c) {
  if (IsSurrogate(c) || c > 0x10FFFF) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Utf8::Decode(ByteView bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Valid text is copied as it is; only ill-formed text pays for the decoding and re-encoding
  // below.
  if (IsValid(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t offset = 0; offset < text.size();) Append(out, NextCodePoint(text, offset));
  return out;
}

bool Utf8::IsValid(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    if (Next(text, offset) == kIllFormed) return false;
  }
  return true;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t c = NextCodePoint(text, offset);
    if (c >= 0x10000) {
      // For U+1D11E the subtraction leaves 0xD11E: its bits above the low ten give 0xD834 and the
      // low ten give 0xDD1E.
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::u32string Utf8::ToCodePoints(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) out.push_back(NextCodePoint(text, offset));
  return out;
}

std::string Utf8::FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // The next unit is looked at only when there is one, so a high surrogate that ends the text
    // goes to the branch below.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      Append(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      Append(out, unit);  // an unpaired surrogate turns into U+FFFD inside Append
    }
  }
  return out;
}

std::string Utf8::FromCodePoints(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) Append(out, c);
  return out;
}

}  // namespace engine
