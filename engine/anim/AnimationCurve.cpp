/*
 * Turns the JSON description of one animated property into sorted keys with precomputed cubics,
 * then samples them by time. ClipCurve::FromJson checks the input and builds the keys, and the
 * AnimationCurve constructor sorts them, aligns rotations, fills in missing tangents and derives
 * one segment for each pair of neighbouring keys. Evaluate answers times outside the keys itself
 * and relies on KeyAfter only for times strictly inside them. Sampling changes nothing in the
 * curve; the one thing it writes is the caller's cursor.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/json/Json.h"

namespace engine {
namespace {

// Largest difference, in each number separately, at which the first and last values still count as
// equal and the curve as a cycle.
constexpr float kSeamTolerance = 1e-4f;

std::optional<CurveInterpolation> InterpolationNamed(std::string_view name) {
  if (name == "constant" || name == "step") return CurveInterpolation::Constant;
  if (name == "linear") return CurveInterpolation::Linear;
  if (name == "smooth") return CurveInterpolation::Smooth;
  return std::nullopt;
}

// Numbers: every element of `json` as floats, or none when one is not a number.
std::optional<std::vector<float>> Numbers(const Json& json) {
  if (!json.is_array()) return std::nullopt;
  std::vector<float> out;
  for (const Json& item : json) {
    if (!item.is_number()) return std::nullopt;
    const double value = item.get<double>();
    // A NaN or infinity would spread through the slopes and cubics, so one such element rejects
    // the whole list.
    if (!std::isfinite(value)) return std::nullopt;
    out.push_back(static_cast<float>(value));
  }
  return out;
}

}  // namespace

float CurveDot(const CurveValue& a, const CurveValue& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]; }

// Works on its own copy of the value. The negated test also catches a NaN length, which a plain
// comparison with zero would let through to the division.
CurveValue UnitRotation(CurveValue v) {
  const float length = std::sqrt(CurveDot(v, v));
  if (!(length > 0.0f)) return {0.0f, 0.0f, 0.0f, 1.0f};
  const float inverse = 1.0f / length;
  for (float& c : v) c *= inverse;
  return v;
}

AnimationCurve::AnimationCurve(int dimension, CurveInterpolation interpolation, std::vector<Key> keys,
                               std::vector<bool> hasTangents, bool rotation)
    : dimension_(std::clamp(dimension, 1, 4)), interpolation_(interpolation), rotation_(rotation) {
  // The flags may be left out or be fewer than the keys; a key without a flag counts as having no
  // tangents of its own.
  hasTangents.resize(keys.size(), false);
  std::vector<std::size_t> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted rather than keys, so that each flag can follow its key. Stability matters
  // for keys at the same time: they keep their given order, which makes a deliberate jump, the
  // earlier one ending the span before and the later one starting the span after.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a].time < keys[b].time; });
  std::vector<bool> given;
  for (std::size_t i : order) {
    keys_.push_back(keys[i]);
    given.push_back(hasTangents[i]);
  }
  const std::size_t n = keys_.size();
  if (rotation_) {
    // Each key on the side of its predecessor, so that blending and bending take the short way.
    for (std::size_t i = 0; i < n; ++i) {
      keys_[i].value = UnitRotation(keys_[i].value);
      // A quaternion and its negative are the same rotation, but blending their components is not.
      // The predecessor has already been flipped if it needed to be, so the choice carries along
      // the whole curve: (0, 0, 0, 1) followed by (0, 0, 0, -1) becomes two equal keys.
      if (i > 0 && CurveDot(keys_[i - 1].value, keys_[i].value) < 0.0f) {
        for (float& c : keys_[i].value) c = -c;
      }
    }
  }
  // With fewer than two keys there are no spans, so times_ and segments_ stay empty. Evaluate
  // returns before it would read either.
  if (n < 2) return;
  bool cyclic = true;
  for (int d = 0; d < dimension_; ++d) {
    if (std::fabs(keys_.front().value[d] - keys_.back().value[d]) > kSeamTolerance) cyclic = false;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (given[i]) continue;
    CurveValue slope{};
    if (i > 0 && i + 1 < n) {
      const float span = keys_[i + 1].time - keys_[i - 1].time;
      for (int d = 0; d < dimension_; ++d) {
        // Keys at 0, 0.5 and 2 s with values 0, 1 and 6 give the middle one (6 - 0) / 2 = 3 per
        // second. Three keys at one time have no span and get a flat tangent instead of a division
        // by zero.
        slope[d] = span > 0.0f ? (keys_[i + 1].value[d] - keys_[i - 1].value[d]) / span : 0.0f;
      }
    } else if (cyclic && n > 2) {
      // The seam of a cycle: the neighbours are the second key and the one before the last.
      const float span = (keys_[1].time - keys_[0].time) + (keys_[n - 1].time - keys_[n - 2].time);
      for (int d = 0; d < dimension_; ++d) {
        // Both ends get this same slope. For values 0, 1, 0, -1, 0 at quarter seconds it is (1 -
        // -1) / (0.25 + 0.25) = 4 per second.
        slope[d] = span > 0.0f ? (keys_[1].value[d] - keys_[n - 2].value[d]) / span : 0.0f;
      }
    }
    keys_[i].inTangent = slope;
    keys_[i].outTangent = slope;
  }
  for (const Key& key : keys_) times_.push_back(key.time);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Key& a = keys_[i];
    const Key& b = keys_[i + 1];
    const float span = b.time - a.time;
    Segment segment;
    for (int d = 0; d < 4; ++d) {
      const float p0 = a.value[d];
      const float p1 = b.value[d];
      if (interpolation_ == CurveInterpolation::Smooth) {
        // Tangents are per second but the cubic runs over 0..1, so they are scaled by the span: 2
        // per second over 0.5 s is 1 per segment.
        const float m0 = span * a.outTangent[d];
        const float m1 = span * b.inTangent[d];
        // At s = 0 the cubic gives p0 and at s = 1 the four coefficients add up to p1. With p0 =
        // 1, p1 = 3 and flat tangents they are -4, 6, 0 and 1, which gives 2 at s = 0.5.
        segment.c3[d] = 2.0f * p0 - 2.0f * p1 + m0 + m1;
        segment.c2[d] = -3.0f * p0 + 3.0f * p1 - 2.0f * m0 - m1;
        segment.c1[d] = m0;
      } else {
        // c3 and c2 stay zero, so the same formula in Evaluate yields a straight line.
        segment.c1[d] = p1 - p0;
      }
      segment.c0[d] = p0;
    }
    segments_.push_back(segment);
  }
}

std::size_t AnimationCurve::KeyAfter(float time, int* cursor) const {
  // One index has its key before (or at) `time` and the next after it: the cursor's, or its next.
  auto fits = [&](std::size_t after) { return after > 0 && after < times_.size() && times_[after - 1] <= time && time < times_[after]; };
  // The cursor is only a hint, tested against the times before use. A null or negative one, or one
  // beyond this curve's keys, falls through to the search.
  if (cursor != nullptr && *cursor >= 0) {
    const auto at = static_cast<std::size_t>(*cursor);
    if (fits(at)) return at;
    // This also serves a fresh cursor: 0 never fits, and 1 is the first span.
    if (fits(at + 1)) {
      *cursor = static_cast<int>(at + 1);
      return at + 1;
    }
  }
  // The first time strictly later, so at a doubled key the result lies past both and the later of
  // the two is the key before it.
  const auto after = static_cast<std::size_t>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin());
  if (cursor != nullptr) *cursor = static_cast<int>(after);
  return after;
}

CurveValue AnimationCurve::Evaluate(float time, bool unitRotation, int* cursor) const {
  if (keys_.empty()) return rotation_ ? CurveValue{0.0f, 0.0f, 0.0f, 1.0f} : CurveValue{};
  // Written as a negation so that a NaN time returns the first key instead of reaching the search.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; there is one before it, since time lies inside the keys.
  const std::size_t after = KeyAfter(time, cursor);
  const Key& a = keys_[after - 1];
  if (interpolation_ == CurveInterpolation::Constant) return a.value;
  const float span = times_[after] - times_[after - 1];
  // The position within the span: 0.3 s between keys at 0.2 and 0.6 s is s = 0.25.
  const float s = span > 0.0f ? (time - a.time) / span : 1.0f;
  if (interpolation_ == CurveInterpolation::Linear && rotation_) {
    return FromQuaternion(Quaternion::Slerp(AsQuaternion(a.value), AsQuaternion(keys_[after].value), s));
  }
  const Segment& g = segments_[after - 1];
  CurveValue out{};
  for (int d = 0; d < 4; ++d) out[d] = ((g.c3[d] * s + g.c2[d]) * s + g.c1[d]) * s + g.c0[d];
  // Blending components shortens a quaternion between keys. Slerp results and key values have
  // already returned above, so only smooth rotations need this.
  return rotation_ && unitRotation && interpolation_ == CurveInterpolation::Smooth ? UnitRotation(out) : out;
}

std::optional<ClipCurve> ClipCurve::FromJson(const Json& json, std::string_view where, std::string& error) {
  auto fail = [&](std::string text) -> std::optional<ClipCurve> {
    error = std::string(where) + ": " + text;
    return std::nullopt;
  };
  if (!json.is_object()) return fail("a curve that is not an object");
  ClipCurve curve;
  curve.path = JsonString(json, "path").value_or("");
  const std::string property = JsonString(json, "property").value_or("");
  curve.component = JsonString(json, "component").value_or("");
  int dimension = 3;
  bool euler = false;
  // Tested first, so on a component even a name such as "position" means a field.
  if (!curve.component.empty()) {
    if (property.empty()) return fail("the curve of component \"" + curve.component + "\" names no \"property\"");
    curve.property = CurveProperty::ComponentFloat;
    curve.field = property;
    dimension = 1;
  } else if (property == "position") {
    curve.property = CurveProperty::Position;
  } else if (property == "rotation" || property == "euler") {
    curve.property = CurveProperty::Rotation;
    euler = property == "euler";
  } else if (property == "scale") {
    curve.property = CurveProperty::Scale;
  } else if (property.starts_with("material.") && property.size() > 9) {
    curve.property = CurveProperty::MaterialColor;
    // The prefix "material." has nine characters, so "material._TintColor" leaves "_TintColor".
    curve.field = property.substr(9);
    dimension = 4;
  } else {
    return fail("the curve of \"" + curve.path + "\" has an unknown property \"" + property + "\"");
  }
  CurveInterpolation interpolation = CurveInterpolation::Linear;
  if (std::optional<std::string> name = JsonString(json, "interpolation")) {
    std::optional<CurveInterpolation> named = InterpolationNamed(*name);
    if (!named) return fail("the curve of \"" + curve.path + "\" has an unknown interpolation \"" + *name + "\"");
    interpolation = *named;
  }
  const Json* list = JsonMember(json, "keys");
  if (list == nullptr || !list->is_array() || list->empty()) return fail("the curve of \"" + curve.path + "\" has no keys");
  std::vector<AnimationCurve::Key> keys;
  std::vector<bool> tangents;
  const bool rotation = curve.property == CurveProperty::Rotation;
  for (const Json& item : *list) {
    std::optional<std::vector<float>> numbers;
    std::optional<std::vector<float>> in;
    std::optional<std::vector<float>> out;
    if (item.is_array()) {
      numbers = Numbers(item);
    } else if (item.is_object() && JsonMember(item, "t") != nullptr && JsonMember(item, "v") != nullptr) {
      numbers = Numbers(*JsonMember(item, "v"));
      const Json* t = JsonMember(item, "t");
      // Putting the time in front gives both key forms one layout: t 0.6 with v [0, 0.45, 0]
      // becomes [0.6, 0, 0.45, 0].
      if (numbers && t->is_number()) numbers->insert(numbers->begin(), t->get<float>());
      if (!t->is_number()) numbers.reset();
      if (const Json* given = JsonMember(item, "in")) in = Numbers(*given);
      if (const Json* given = JsonMember(item, "out")) out = Numbers(*given);
      // A key that gives one usable side has it for both, so the curve passes through without a
      // corner.
      if (in && !out) out = in;
      if (out && !in) in = out;
    }
    if (!numbers || numbers->empty()) return fail("the curve of \"" + curve.path + "\" has a key that is not a list of numbers");
    const std::size_t values = numbers->size() - 1;
    AnimationCurve::Key key;
    key.time = (*numbers)[0];
    // Under "rotation" the count decides between angles and a quaternion; "euler" accepts three
    // angles only.
    if (rotation && (euler || values == 3)) {
      if (values != 3) return fail("the rotation of \"" + curve.path + "\" has a key without three angles");
      key.value = FromQuaternion(Quaternion::Euler((*numbers)[1], (*numbers)[2], (*numbers)[3]));
    } else if (rotation) {
      if (values != 4) return fail("the rotation of \"" + curve.path + "\" has a key of neither three angles nor four numbers");
      for (int d = 0; d < 4; ++d) key.value[d] = (*numbers)[static_cast<std::size_t>(d) + 1];
    } else {
      if (values != static_cast<std::size_t>(dimension)) {
        return fail("a key of \"" + curve.path + "\" " + property + " has " + std::to_string(values) + " values, not " +
                    std::to_string(dimension));
      }
      for (int d = 0; d < dimension; ++d) key.value[d] = (*numbers)[static_cast<std::size_t>(d) + 1];
    }
    // Tangents of the wrong length do not reject the key; its slope is worked out from the
    // neighbours instead. Rotations take that route too, since their slopes must come from the
    // normalised and flipped values.
    const bool hasTangents = in && out && !rotation && in->size() == static_cast<std::size_t>(dimension) &&
                             out->size() == static_cast<std::size_t>(dimension);
    if (hasTangents) {
      for (int d = 0; d < dimension; ++d) {
        key.inTangent[d] = (*in)[static_cast<std::size_t>(d)];
        key.outTangent[d] = (*out)[static_cast<std::size_t>(d)];
      }
    }
    keys.push_back(key);
    tangents.push_back(hasTangents);
  }
  curve.curve = AnimationCurve(rotation ? 4 : dimension, interpolation, std::move(keys), std::move(tangents), rotation);
  return curve;
}

}  // namespace engine
