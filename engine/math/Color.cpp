/*
 * Blends and compares colours and converts them between float channels, bytes and hex text. Hex
 * goes through Color32 both ways, so writing rounds each channel to one of 256 steps.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"
#include "engine/text/HexDigit.h"

namespace engine {
namespace {

// Clamping first makes out-of-range channels saturate instead of wrapping in the cast. 0.5 gives
// 127.5, which lround takes to 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    const int hi = HexDigit(text[i * 2]);
    const int lo = HexDigit(text[i * 2 + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return FromColor32({bytes[0], bytes[1], bytes[2], bytes[3]});
}

std::string Color::ToHex(bool withAlpha) const {
  const Color32 c = ToColor32();
  // Eight digits and the terminating null.
  char buffer[9];
  if (withAlpha) {
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  } else {
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
  }
  return buffer;
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

// The tolerance is far below one byte step (about 0.0039), so colours a step apart still differ.
bool Color::operator==(Color o) const {
  return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
         std::fabs(a - o.a) < 1e-5f;
}

}  // namespace engine
