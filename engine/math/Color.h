// RGBA colour with float channels in [0, 1], and its 8-bit form.
//
// Example:
//   auto tint = engine::Color::FromHex("FF8800");      // std::optional<Color>
//   label.SetColor(engine::Color::Lerp(engine::Color::white(), *tint, 0.5f));
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One byte per channel, compared exactly. The default is fully transparent, while a default Color
// is opaque.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

// The constructors and operators do not clamp, so sums and products may leave [0, 1]; ToColor32
// brings them back into range.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // Not pure {1, 1, 0}: the channels are 255, 235 and 4 out of 255, so ToHex gives "FFEB04".
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // t is clamped to [0, 1], and alpha is blended like the other channels.
  static Color Lerp(Color a, Color b, float t);
  // FromHex: "RRGGBB" or "RRGGBBAA" (an optional leading '#'); nothing for anything else.
  static std::optional<Color> FromHex(std::string_view text);
  // ToHex: "RRGGBB", or "RRGGBBAA" with alpha.
  std::string ToHex(bool withAlpha = false) const;
  Color32 ToColor32() const;
  // Bytes survive the trip through Color and back through ToColor32 unchanged; floats between two
  // byte steps do not survive the opposite trip.
  static Color FromColor32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

  // The operators treat alpha like any other channel: white() * 0.5f is half-transparent grey, not
  // opaque grey.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Equal within a small tolerance per channel, unlike the exact comparison of Color32.
  bool operator==(Color o) const;
};

}  // namespace engine
