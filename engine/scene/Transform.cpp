/*
 * Keeps the local pose as the stored truth, derives world position, rotation and scale from the
 * chain of parents, and edits the hierarchy. World setters convert their value into the parent's
 * space and write the local part through Assign, which marks this transform and its subtree stale;
 * the getters then recompute a part when it is next asked for. SetParent keeps parent_ and the
 * parent's children_ in step, and the order of children_ is the sibling order.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyVersion.h"

namespace engine {
namespace {

// Dividing by a zero scale axis has no answer; 0 keeps the result finite.
Vector3 DivideScale(Vector3 v, Vector3 scale) {
  return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f,
          scale.z != 0.0f ? v.z / scale.z : 0.0f};
}

}  // namespace

// The cached world parts are not copied: stale_ starts with all bits set, so the copy computes its
// own, as a root.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

std::unique_ptr<Component> Transform::CloneComponent() const { return std::make_unique<Transform>(*this); }

void Transform::MarkWorldPoseChanged() {
  stale_ = kStaleAll;
  ++poseVersion_;
  for (Transform* child : children_) {
    // An all-stale child has an all-stale subtree, so it can be skipped. Moving a parent twice
    // with no read in between therefore raises a child's version at most once.
    if (child->stale_ != kStaleAll) child->MarkWorldPoseChanged();
  }
}

Vector3 Transform::position() const {
  if ((stale_ & kStalePosition) != 0) {
    if (parent_ != nullptr) {
      // TransformPoint walks the local poses and refreshes no cache. Without this call a fresh
      // child could sit under an all-stale parent, marking would stop at that parent, and the
      // child would keep an outdated position.
      parent_->position();  // keeps the parent's part computed before this one (see stale_)
      worldPosition_ = parent_->TransformPoint(localPosition_);
    } else {
      worldPosition_ = localPosition_;
    }
    stale_ &= static_cast<unsigned char>(~kStalePosition);
  }
  return worldPosition_;
}

void Transform::SetPosition(Vector3 position) {
  Assign(localPosition_, parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  if ((stale_ & kStaleRotation) != 0) {
    worldRotation_ = parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
    stale_ &= static_cast<unsigned char>(~kStaleRotation);
  }
  return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  // Chosen so that the parent's rotation times local gives the requested one: under a parent
  // turned 30 degrees about y, a target of 90 is stored as 60.
  const Quaternion local = parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
  Assign(localRotation_, local.normalized());
}

Vector3 Transform::lossyScale() const {
  if ((stale_ & kStaleScale) != 0) {
    worldScale_ = parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
    stale_ &= static_cast<unsigned char>(~kStaleScale);
  }
  return worldScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  // The order does not matter, because each part is converted through the parent alone.
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::SetForward(Vector3 direction) {
  // The limit is on the squared length, so directions shorter than about 1e-6 are ignored.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
}

// Scales, rotates and then offsets, one level at a time up to the root. Unrotated at (1,0,0) with
// scale 2, a root maps (3,0,0) to (7,0,0).
Vector3 Transform::TransformPoint(Vector3 point) const {
  const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
  return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, the ancestors' steps first: for the same root, (7,0,0) gives
// (7-1)/2 = 3 on x.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(point) : point;
  return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

// The steps of TransformPoint without the offsets, so the result does not depend on where the
// transforms stand.
Vector3 Transform::TransformVector(Vector3 vector) const {
  const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, vector);
  return parent_ != nullptr ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformVector(vector) : vector;
  return DivideScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  // Self applies rotation without scale, so the distance moved in the world is the length given,
  // even under a scaled parent.
  const Vector3 move = relativeTo == Space::Self ? TransformDirection(translation) : translation;
  SetPosition(position() + move);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  // Multiplying the turn on the right applies it about the object's own axes, on the left about
  // the world's. The Self case can thus stay in local space.
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the point, then the object by the same turn: a half turn about y around
  // the origin takes (1,0,0) to (-1,0,0) and leaves the object showing the point the same side.
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  const Vector3 direction = worldPosition - position();
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target != nullptr) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf also covers the transform itself. A cycle would make the walks up through parent_
  // endless.
  if (parent != nullptr && parent->IsChildOf(this)) {
    Log::Error("SetParent: '" + name() + "' cannot become a child of itself or of its own descendant '" +
                   parent->name() + "'",
               this);
    return;
  }
  // Read before the links change, since afterwards the getters would compose with the new parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  if (parent_ != nullptr) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  NoteHierarchyChanged();
  // Needed even when the pose is restored below, because Assign marks nothing if the converted
  // part has the same bits as before.
  MarkWorldPoseChanged();
  if (worldPositionStays) {
    SetPositionAndRotation(worldPosition, worldRotation);
    // Written without Assign, hence the explicit mark that follows. A world scale of 6 under a
    // parent of scale 2 becomes a local 3.
    localScale_ = parent_ != nullptr ? DivideScale(worldScale, parent_->lossyScale()) : worldScale;
    MarkWorldPoseChanged();
  }
  // With a null parent the object stays in the scene it was in.
  if (parent_ != nullptr) gameObject()->SetSceneRecursive(parent_->gameObject()->scene().handle());
  gameObject()->RefreshActive();
}

// Leaves the child's own parent_ untouched; SetParent overwrites it right after this call.
void Transform::RemoveChild(Transform* child) {
  NoteHierarchyChanged();
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

Transform* Transform::root() const {
  const Transform* at = this;
  while (at->parent_ != nullptr) at = at->parent_;
  return const_cast<Transform*>(at);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("GetChild: '" + name() + "' has no child " + std::to_string(index) + " (it has " +
                   std::to_string(childCount()) + ")",
               this);
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child of that name is taken and there is no going back: if two are called "a",
    // "a/b" is looked for under the first alone. A trailing slash is harmless, and an empty path
    // gives null.
    for (const Transform* child : at->children_) {
      if (child->name() == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts positions after the removal. With children A, B, C, moving A to 1 gives B, A,
  // C, and an index of 3 is clamped to 2, giving B, C, A. SetAsLastSibling relies on this clamp.
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* at = this; at != nullptr; at = at->parent_) {
    if (at == ancestor) return true;
  }
  return false;
}

void Transform::DetachChildren() {
  // Copied, because each SetParent call erases the child from children_ during the loop.
  const std::vector<Transform*> children = children_;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
