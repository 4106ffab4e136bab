// AnimationPose: what the curves of a player's clips write, bound once to the objects below the
// player's object and blended each frame.
//
// A player samples its clips into the pose layer by layer, each with a weight (the two states of
// a cross-fade share the weight of their layer); a layer's result overrides what the layers below
// it gave by the layer's weight, and Apply writes it. Within a layer, a property that only some of
// the sampled clips animate is blended with its rest value (what the property held when the pose
// first bound it; for a component's float field, which cannot be read back, the value the first
// sample gave). What no clip has animated is left alone, so code may move the other nodes freely;
// what an earlier frame animated and this one does not stays, or goes back to its rest value when
// the player asks for that (Apply). A curve whose object is not (yet) there is tried again once
// the hierarchy has changed (engine/scene/HierarchyVersion.h), so a model built under the player
// later is animated from then on. After its first frame with a clip, sampling allocates nothing.
//
// Example (a player's frame):
//   pose.BeginLayer();
//   pose.Sample(*gameObject(), *from, fromSeconds, 1.0f - fade);
//   pose.Sample(*gameObject(), *to, toSeconds, fade);
//   pose.EndLayer(1.0f);
//   pose.Apply();
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/templates/FieldValue.h"

namespace engine {

class AnimationClip;
class Component;
class GameObject;
class Material;
class Transform;
struct FieldEntry;

class AnimationPose {
 public:
  AnimationPose();
  ~AnimationPose();
  AnimationPose(const AnimationPose&) = delete;
  AnimationPose& operator=(const AnimationPose&) = delete;

  void BeginLayer();
  // Sample: `clip` at `seconds` since it started (wrapped by its wrap mode), by `weight`.
  void Sample(GameObject& root, const AnimationClip& clip, double seconds, float weight);
  void EndLayer(float weight);
  // Apply: writes what this frame's layers gave, and makes the pose ready for the next frame.
  // With `restoreUnanimated`, a property an earlier frame animated and this one does not goes
  // back to its rest value (once), so what a state left does not linger into the next state.
  void Apply(bool restoreUnanimated = false);
  // Prepare: binds `clip`'s curves now, so that its first sample builds nothing (an object made
  // while a scene loads then plays every clip of its controller without allocating).
  void Prepare(const AnimationClip& clip) { (void)BindingFor(clip); }
  // Forget: drops every binding (the player's object tree was swapped for another).
  void Forget();

  // boundProperties: how many distinct properties the pose has bound (for tests).
  int boundProperties() const { return static_cast<int>(slots_.size()); }

 private:
  struct Slot {
    std::string path;
    CurveProperty property = CurveProperty::Position;
    std::string component;
    std::string field;
    bool resolved = false;
    bool restKnown = false;
    // The hierarchy version of the last failed look-up; never one the hierarchy reaches until
    // tried, since a slot made while its object is still being built must look once it is.
    std::uint64_t triedAt = std::numeric_limits<std::uint64_t>::max();
    Ref<Transform> transform;
    Ref<Component> target;  // ComponentFloat: the component
    const FieldEntry* entry = nullptr;
    FieldValue value;  // ComponentFloat: one float, kept so that a write allocates nothing
    std::shared_ptr<Material> material;
    CurveValue rest{};
    CurveValue sum{};
    float sumWeight = 0.0f;
    int samples = 0;  // in the current layer
    std::uint64_t layerStamp = 0;
    CurveValue out{};
    bool written = false;
    bool held = false;  // an earlier frame wrote it, and its rest has not been put back since
    // Rotation: the value last written and what the transform held after it, so that writing the
    // same value again (a held pose, a frozen player) leaves out the transform's normalising.
    bool rotationStored = false;
    CurveValue lastRotation{};
    Quaternion storedRotation;
  };
  struct ClipBinding {
    std::uint64_t clip = 0;  // AnimationClip::serial
    std::vector<int> slots;  // per curve
    std::vector<int> cursors;  // per curve: where its last sample found its keys
  };

  ClipBinding& BindingFor(const AnimationClip& clip);
  bool Resolve(GameObject& root, Slot& slot);
  void Write(Slot& slot);

  std::vector<Slot> slots_;
  std::vector<ClipBinding> bindings_;
  std::uint64_t stamp_ = 0;
};

}  // namespace engine
