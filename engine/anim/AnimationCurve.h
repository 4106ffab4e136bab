// AnimationCurve: keyframes of one to four numbers over a clip's time, and ClipCurve, what one
// curve of a clip drives: the position, rotation or scale of a named descendant of the animated
// object, a float field of one of its components, or a colour of its renderer's material.
//
// Interpolation is per curve: "constant" (each key holds until the next), "linear", or "smooth"
// (cubic Hermite through the keys; a key's tangents, in value per second, are its own when it
// gives them, else the slope between its neighbours, flat at an end, or across the seam when the
// curve's first and last values match, so a cycle runs on without a hitch). Rotations travel as
// quaternions: "linear" turns by the shortest path, "smooth" bends the components (each key
// flipped to lie on the side of its predecessor) and normalises. Before the first key a curve has
// its first value, after the last its last.
//
// In a clip's JSON ("curves" beside "events"):
//   {"path": "Hips", "property": "position", "interpolation": "smooth",
//    "keys": [[0, 0, 0.45, 0], [0.3, 0, 0.5, 0], {"t": 0.6, "v": [0, 0.45, 0], "in": [0, 0, 0]}]}
//   {"path": "Bip/Leg_L", "property": "rotation", "keys": [[0, 30, 0, 0], [0.3, -30, 0, 0]]}
//   {"path": "", "component": "Light", "property": "intensity", "keys": [[0, 1], [1, 0]]}
//   {"path": "Body", "property": "material._TintColor", "keys": [[0, 1, 1, 1, 1], [0.5, 1, 0, 0, 1]]}
// "path" with a "/" is a path of child names below the animated object; without one it names a
// descendant (the first found depth first; "" is the object itself). Rotation keys are three
// Euler angles in degrees or a quaternion (x, y, z, w); "euler" is the same property keyed in
// angles. A float field is one a template could set on that component class.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/math/Quaternion.h"

namespace engine {

enum class CurveInterpolation { Constant, Linear, Smooth };

using CurveValue = std::array<float, 4>;

class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    CurveValue value{};
    CurveValue inTangent{};
    CurveValue outTangent{};
  };

  AnimationCurve() = default;
  // `dimension` numbers per key (1..4); keys are sorted by time, and tangents a key does not
  // carry (`hasTangents` false) are worked out as described above.
  AnimationCurve(int dimension, CurveInterpolation interpolation, std::vector<Key> keys,
                 std::vector<bool> hasTangents = {}, bool rotation = false);

  int dimension() const { return dimension_; }
  CurveInterpolation interpolation() const { return interpolation_; }
  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  // Evaluate: the value at `time` seconds (clip time, already wrapped). A smooth rotation comes
  // out of unit length unless `unitRotation` is false (for a caller that blends and normalises
  // once itself).
  CurveValue Evaluate(float time, bool unitRotation = true) const { return Evaluate(time, unitRotation, nullptr); }
  // Evaluate with a cursor: the same value, found from where the caller's last evaluation of this
  // curve left `cursor` (a player moves on a little each frame, so the key it needs is the one it
  // used or the next) instead of a search of all the keys. Any time may follow any other; a cursor
  // starts at 0.
  CurveValue Evaluate(float time, bool unitRotation, int* cursor) const;

 private:
  // KeyAfter: the index of the first key later than `time`, which lies inside the keys.
  std::size_t KeyAfter(float time, int* cursor) const;

  // Segment: the cubic of the stretch from one key to the next in its own 0..1 time, so that
  // sampling is three multiply-adds a number: ((c3 s + c2) s + c1) s + c0.
  struct Segment {
    CurveValue c3{}, c2{}, c1{}, c0{};
  };

  int dimension_ = 1;
  CurveInterpolation interpolation_ = CurveInterpolation::Linear;
  bool rotation_ = false;
  std::vector<Key> keys_;
  std::vector<float> times_;
  std::vector<Segment> segments_;
};

enum class CurveProperty { Position, Rotation, Scale, ComponentFloat, MaterialColor };

struct ClipCurve {
  std::string path;
  CurveProperty property = CurveProperty::Position;
  // ComponentFloat: the component class and its field; MaterialColor: the material property.
  std::string component;
  std::string field;
  AnimationCurve curve;

  // Sample: the value at `time`; a rotation as a quaternion (see Evaluate for `unitRotation` and
  // `cursor`).
  CurveValue Sample(float time, bool unitRotation = true, int* cursor = nullptr) const {
    return curve.Evaluate(time, unitRotation, cursor);
  }

  // FromJson: one curve of a clip (the form above); none, with `error` naming `where`, when it
  // cannot be used.
  static std::optional<ClipCurve> FromJson(const Json& json, std::string_view where, std::string& error);
};

// CurveDot: the dot product of two values; UnitRotation: a rotation value scaled to unit
// length (the identity for a zero one).
float CurveDot(const CurveValue& a, const CurveValue& b);
CurveValue UnitRotation(CurveValue v);

// AsQuaternion / FromQuaternion: a rotation curve's value as the engine's quaternion and back.
inline Quaternion AsQuaternion(const CurveValue& v) { return {v[0], v[1], v[2], v[3]}; }
inline CurveValue FromQuaternion(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace engine
