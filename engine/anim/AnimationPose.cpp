/*
 * Turns sampled clip curves into values on transforms, component fields and materials. Each
 * distinct animated property is one slot in slots_, shared by the clips that animate it, and a
 * clip's binding maps its curves to slot indices. BeginLayer starts a new stamp, Sample adds
 * weighted values to the slots, EndLayer mixes the touched slots over what lower layers gave or
 * over the rest value, and Apply writes the results to the scene. The order matters: the stamp and
 * the written flag are what tell this layer's and this frame's values from older ones.
 */
#include "engine/anim/AnimationPose.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "engine/anim/AnimationClip.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyVersion.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {
namespace {

// Blend: a + (b - a) * t, a rotation by the short way and normalised.
CurveValue Blend(const CurveValue& a, CurveValue b, float t, bool rotation) {
  // Full weight hands b back bit for bit, not normalised, which lets Write recognise a held
  // rotation by comparing bytes.
  if (t >= 1.0f) return b;
  // A quaternion and its negation are the same rotation, so b changes sign when the two point
  // apart; otherwise the blend would turn the long way round.
  if (rotation && CurveDot(a, b) < 0.0f) {
    for (float& c : b) c = -c;
  }
  CurveValue out{};
  for (int d = 0; d < 4; ++d) out[d] = a[d] + (b[d] - a[d]) * t;
  if (rotation) out = UnitRotation(out);
  return out;
}

// FindByName: the first transform called `name` at or below `from`, depth first.
Transform* FindByName(Transform* from, std::string_view name) {
  if (from->name() == name) return from;
  for (Transform* child : from->children()) {
    if (Transform* found = FindByName(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

AnimationPose::AnimationPose() = default;
AnimationPose::~AnimationPose() = default;

void AnimationPose::Forget() {
  slots_.clear();
  bindings_.clear();
}

// Finds the clip's binding by serial or builds it. A slot with the same property, path, component
// and field is reused, so two clips on one property meet in it. Slots are kept by index because
// slots_ may move as it grows; the returned reference is good until bindings_ next changes.
AnimationPose::ClipBinding& AnimationPose::BindingFor(const AnimationClip& clip) {
  for (ClipBinding& binding : bindings_) {
    if (binding.clip == clip.serial()) return binding;
  }
  ClipBinding binding;
  binding.clip = clip.serial();
  for (const ClipCurve& curve : clip.curves()) {
    int index = -1;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      const Slot& slot = slots_[i];
      if (slot.property == curve.property && slot.path == curve.path && slot.component == curve.component &&
          slot.field == curve.field) {
        index = static_cast<int>(i);
        break;
      }
    }
    if (index < 0) {
      Slot slot;
      slot.path = curve.path;
      slot.property = curve.property;
      slot.component = curve.component;
      slot.field = curve.field;
      // The one item that Write later overwrites in place.
      slot.value.items.emplace_back(0.0);
      slots_.push_back(std::move(slot));
      index = static_cast<int>(slots_.size()) - 1;
    }
    binding.slots.push_back(index);
  }
  binding.cursors.assign(binding.slots.size(), 0);
  bindings_.push_back(std::move(binding));
  return bindings_.back();
}

// Finds the slot's target and records its rest value. On failure resolved stays false and Sample
// notes the hierarchy version, so neither the search nor the warning below is repeated each frame.
bool AnimationPose::Resolve(GameObject& root, Slot& slot) {
  slot.resolved = false;
  Transform* base = root.transform();
  // An empty path is the root itself, a path with a slash goes through Find, and a bare name is
  // searched depth first from the root, the root included.
  Transform* node = slot.path.empty()                              ? base
                    : slot.path.find('/') != std::string::npos ? base->Find(slot.path)
                                                                   : FindByName(base, slot.path);
  if (node == nullptr) return false;
  slot.transform = node;
  switch (slot.property) {
    case CurveProperty::Position: slot.rest = {node->localPosition().x, node->localPosition().y, node->localPosition().z, 0.0f}; break;
    case CurveProperty::Rotation: slot.rest = FromQuaternion(node->localRotation()); break;
    case CurveProperty::Scale: slot.rest = {node->localScale().x, node->localScale().y, node->localScale().z, 0.0f}; break;
    case CurveProperty::ComponentFloat: {
      const ComponentType* type = ComponentRegistry::Find(slot.component);
      const FieldEntry* entry = type != nullptr ? type->FindField(slot.field) : nullptr;
      if (entry == nullptr || entry->type.kind != FieldKind::Float || entry->type.array) {
        Log::Warning("AnimationPose on \"" + root.name() + "\": \"" + slot.component + "\" has no float field \"" +
                     slot.field + "\"; its curve is left out");
        return false;
      }
      GameObject* object = node->gameObject();
      Component* found = nullptr;
      for (int i = 0; i < object->componentCount() && found == nullptr; ++i) {
        Component* component = object->GetComponentAtIndex(i);
        // The type must match exactly: a component of a derived class is not taken.
        if (component != nullptr && typeid(*component) == *type->cppType) found = component;
      }
      if (found == nullptr) return false;
      slot.target = found;
      slot.entry = entry;
      break;
    }
    case CurveProperty::MaterialColor: {
      Renderer* renderer = node->gameObject()->GetComponent<Renderer>();
      if (renderer == nullptr) return false;
      slot.material = renderer->material();
      if (!slot.material) return false;
      const Color rest = slot.material->GetColor(slot.field);
      slot.rest = {rest.r, rest.g, rest.b, rest.a};
      break;
    }
  }
  slot.restKnown = slot.property != CurveProperty::ComponentFloat;
  slot.resolved = true;
  return true;
}

void AnimationPose::BeginLayer() { ++stamp_; }

void AnimationPose::Sample(GameObject& root, const AnimationClip& clip, double seconds, float weight) {
  // Phrased as a negation so that a NaN weight is turned away as well.
  if (!(weight > 0.0f) || clip.curves().empty()) return;
  ClipBinding& binding = BindingFor(clip);
  const float time = clip.CurveTime(seconds);
  const std::vector<ClipCurve>& curves = clip.curves();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    Slot& slot = slots_[static_cast<std::size_t>(binding.slots[i])];
    // A target that died is noticed when the pose is written (Write), which unbinds it.
    if (!slot.resolved) {
      const std::uint64_t version = HierarchyVersion();
      if (slot.triedAt == version) continue;
      if (!Resolve(root, slot)) {
        slot.triedAt = version;
        continue;
      }
    }
    // Rotations unnormalised: the transform normalises what it is given, and a blend once.
    CurveValue value = curves[i].Sample(time, false, &binding.cursors[i]);
    if (!slot.restKnown) {
      slot.rest = value;
      slot.restKnown = true;
    }
    // An old stamp means the sum belongs to an earlier layer, so the first sample overwrites it
    // and no pass over the slots is needed to clear them.
    if (slot.layerStamp != stamp_) {
      slot.layerStamp = stamp_;
      slot.samples = 1;
      slot.sumWeight = weight;
      for (int d = 0; d < 4; ++d) slot.sum[d] = value[d] * weight;
      continue;
    }
    // Brought to the same side as the running sum, since two signs of one rotation would cancel
    // each other.
    if (slot.property == CurveProperty::Rotation && CurveDot(slot.sum, value) < 0.0f) {
      for (float& c : value) c = -c;
    }
    for (int d = 0; d < 4; ++d) slot.sum[d] += value[d] * weight;
    slot.sumWeight += weight;
    ++slot.samples;
  }
}

void AnimationPose::EndLayer(float weight) {
  const float layerWeight = std::clamp(std::isfinite(weight) ? weight : 0.0f, 0.0f, 1.0f);
  for (Slot& slot : slots_) {
    if (slot.layerStamp != stamp_ || !(slot.sumWeight > 0.0f)) continue;
    const bool rotation = slot.property == CurveProperty::Rotation;
    CurveValue layer = slot.sum;
    // Normalising is skipped here, so at full layer weight a held rotation keeps the same bits
    // from frame to frame, as the comparison in Write needs.
    if (slot.samples == 1 && slot.sumWeight == 1.0f) {
      // One clip in full: its value as sampled.
      slot.out = Blend(slot.written ? slot.out : slot.rest, layer, layerWeight, rotation);
      slot.written = true;
      slot.sumWeight = 0.0f;
      continue;
    }
    if (slot.sumWeight < 1.0f) {
      // The share no clip of the layer gave is the property's rest value.
      CurveValue rest = slot.rest;
      if (rotation && CurveDot(layer, rest) < 0.0f) {
        for (float& c : rest) c = -c;
      }
      // Example: a clip gives x = 8 at weight 0.25 and the rest is 4; the sum 2 plus 4 * 0.75
      // makes 5.
      for (int d = 0; d < 4; ++d) layer[d] += rest[d] * (1.0f - slot.sumWeight);
    } else if (slot.sumWeight > 1.0f) {
      for (float& c : layer) c /= slot.sumWeight;
    }
    if (rotation) layer = UnitRotation(layer);
    slot.out = Blend(slot.written ? slot.out : slot.rest, layer, layerWeight, rotation);
    slot.written = true;
    // Marks the sum as used, so another EndLayer under the same stamp passes the slot by.
    slot.sumWeight = 0.0f;
  }
}

void AnimationPose::Apply(bool restoreUnanimated) {
  for (Slot& slot : slots_) {
    if (!slot.written) {
      // Example: written in frame 1, held is true; not written in frame 2, the rest value goes out
      // and held turns false; frame 3 skips the slot.
      if (!restoreUnanimated || !slot.held) continue;
      slot.out = slot.rest;
    }
    slot.held = slot.written;
    slot.written = false;
    if (slot.resolved) Write(slot);
  }
}

void AnimationPose::Write(Slot& slot) {
  const CurveValue& v = slot.out;
  Transform* node = slot.transform.Get();
  if (node == nullptr) {
    // Gone since it was bound: looked up again once the hierarchy changes (its removal did).
    slot.resolved = false;
    slot.triedAt = HierarchyVersion();
    return;
  }
  switch (slot.property) {
    case CurveProperty::Position: node->SetLocalPosition({v[0], v[1], v[2]}); break;
    case CurveProperty::Rotation: {
      // The same value onto what the last write left changes nothing; anything else is written.
      const Quaternion now = node->localRotation();
      // Both halves are needed: the second notices a rotation that other code has changed since
      // the last write.
      if (slot.rotationStored && std::memcmp(&slot.lastRotation, &v, sizeof v) == 0 &&
          std::memcmp(&slot.storedRotation, &now, sizeof now) == 0) {
        break;
      }
      node->SetLocalRotation(AsQuaternion(v));
      slot.rotationStored = true;
      slot.lastRotation = v;
      // Read back rather than copied from v, because the transform normalises what it is given.
      slot.storedRotation = node->localRotation();
      break;
    }
    case CurveProperty::Scale: node->SetLocalScale({v[0], v[1], v[2]}); break;
    case CurveProperty::ComponentFloat:
      if (Component* component = slot.target.Get()) {
        slot.value.items[0] = static_cast<double>(v[0]);
        slot.entry->set(*component, slot.value, {});
      } else {
        // Unlike a lost transform, triedAt is not set here, so a later Sample need not wait for
        // this version to pass before looking for the component again.
        slot.resolved = false;
      }
      break;
    case CurveProperty::MaterialColor: slot.material->SetColor(slot.field, Color(v[0], v[1], v[2], v[3])); break;
  }
}

}  // namespace engine
