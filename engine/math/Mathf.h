// Scalar helpers with the game engine's conventions (single precision, degrees for angles,
// rounding halves to even).
//
// Example:
//   float speed = engine::Mathf::MoveTowards(speed, target, accel * dt);
//   int lane = engine::Mathf::RoundToInt(x / 3.0f);   // 0.5 -> 0, 1.5 -> 2
#pragma once

#include <cmath>
#include <limits>

namespace engine {

class Mathf {
 public:
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static float Abs(float v) { return std::fabs(v); }
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Sin(float r) { return std::sin(r); }
  static float Cos(float r) { return std::cos(r); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

  // Round: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), like the engine's Round.
  static float Round(float v) { return std::nearbyint(v); }
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  static double RoundHalfEven(double v) { return std::nearbyint(v); }

  // Clamp: a reversed range (min > max) yields max, as the engine's does.
  static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
  static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

  // Lerp clamps t to [0, 1]; LerpUnclamped does not.
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  // LerpAngle: interpolates along the shorter way round, in degrees.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

  static float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }

  // SmoothDamp: critically damped spring towards target; velocity is carried between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                          float maxSpeed = Infinity);

  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
  }

  // Repeat: t wrapped into [0, length). PingPong: t bounced between 0 and length.
  static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  // DeltaAngle: shortest signed difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
};

}  // namespace engine
