// Transform: an object's place in the hierarchy and its local and world pose.
//
// Every game object has exactly one, its first component. Children are ordered; the world pose
// is composed from the parents on each query (position, rotation, and a lossy scale that ignores
// the skew of rotated, non-uniformly scaled parents). Rotations are in the engine frame of
// Quaternion.h: left-handed, y up, Euler angles in degrees.
//
// Example:
//   engine::Transform* muzzle = gun->transform()->Find("Model/Barrel/Muzzle");
//   muzzle->SetParent(effects, /*worldPositionStays=*/true);
//   engine::Vector3 local = road->transform()->InverseTransformPoint(player->transform()->position());
//   camera->transform()->LookAt(player->transform());
#pragma once

#include <cstdint>
#include <cstring>

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  using ComponentSelf = Transform;
  static inline constinit ComponentClass kComponentClass{};
  const ComponentClass* componentClass() const override { return &kComponentClass; }

  Transform() = default;
  // A copy has the same local pose and no parent or children.
  Transform(const Transform& other);
  ~Transform() override;

  // Local pose, relative to the parent. Setting the pose a transform already has, to the bit,
  // changes nothing (what is kept of the world pose stays; see worldPoseVersion).
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { Assign(localPosition_, position); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { Assign(localRotation_, rotation.normalized()); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { Assign(localRotation_, Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { Assign(localScale_, scale); }

  // World pose.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  // Axes of the world rotation; SetForward turns the object to face `direction` (zero: no-op).
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void SetForward(Vector3 direction);

  // Space conversions. Points take position, rotation and scale; directions rotation only;
  // vectors rotation and scale. A zero scale axis maps back to 0 on the inverse.
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(Vector3 direction) const;
  Vector3 TransformVector(Vector3 vector) const;
  Vector3 InverseTransformVector(Vector3 vector) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  // Movement. Self: along or about the object's own axes; World: the world's.
  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  // LookAt: forward toward the target, up as close to worldUp as it can be; no-op when the
  // target is at the object's position.
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // SetParent: null makes the object a root of its scene. With worldPositionStays the world
  // pose is kept (the local pose changes), otherwise the local pose. The object moves to the
  // parent's scene. Parenting to itself or to one of its own descendants is refused (logged).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // GetChild: the index-th child, or null (logged) when out of range.
  Transform* GetChild(int index) const;
  // Find: a descendant by a "a/b/c" path of child names, inactive ones too; null when missing.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // IsChildOf: true for the transform itself and any descendant of `ancestor`.
  bool IsChildOf(const Transform* ancestor) const;
  void DetachChildren();
  const std::vector<Transform*>& children() const { return children_; }
  // ReserveChildren: room for `count` children, for a parent that many objects join and leave
  // while a scene plays (the run's monster root), so that joining makes nothing.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  // worldPoseVersion: changes whenever this transform's world pose may have changed (its own
  // local pose, an ancestor's, or its parent); what is derived from the world pose can be kept
  // while it stays the same. A setter given the pose part the transform already has (the same
  // bits: 0 and -0 differ) leaves it as it is: many scripts set the same pose at every frame.
  std::uint32_t worldPoseVersion() const { return poseVersion_; }

  std::unique_ptr<Component> CloneComponent() const override;

  // Engine-internal: unlinks a child that is being freed.
  void RemoveChild(Transform* child);

 private:
  // The world pose is read far more often than it changes (physics asks for every collider's
  // world shape at every fixed step), so position, rotation and scale are kept once computed.
  // A bit set in stale_ means that part must be computed again. A part is only ever computed
  // after the parent's same part, so a transform whose parts are all stale has a subtree whose
  // parts are all stale too, and marking can stop there. The cached values are computed by
  // exactly the expressions used without a cache, so results are the same to the bit.
  enum StalePart : unsigned char { kStalePosition = 1, kStaleRotation = 2, kStaleScale = 4, kStaleAll = 7 };
  void MarkWorldPoseChanged();
  // Assign: a local pose part set to `value`, and the world pose marked changed unless it has
  // the very same bits already.
  template <class Part>
  void Assign(Part& part, const Part& value) {
    static_assert(std::is_trivially_copyable_v<Part>, "pose parts are compared by their bytes");
    if (std::memcmp(&part, &value, sizeof(Part)) == 0) return;
    part = value;
    MarkWorldPoseChanged();
  }

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
  mutable unsigned char stale_ = kStaleAll;
  std::uint32_t poseVersion_ = 0;
};

}  // namespace engine
