// Ref<T>: a weak handle to a scene object that tests false once the object is gone.
//
// Every `Object` owns a slot in one process-wide table; freeing the object bumps the slot's
// generation, so a Ref made earlier stops matching. An object given to `Destroy` stays alive
// (and its Refs true) until the end of that frame; `DestroyImmediate` ends it at once. The table
// never shrinks and survives world resets, so a stale Ref is always safe to test. Refs compare
// like the objects they point to: two Refs to gone objects are equal, and equal to null.
// `T` may be only declared where a Ref is declared, copied or reset (a header holding
// `Ref<Road> road;` needs `class Road;`); reaching the object needs the full type.
//
// Example:
//   engine::Ref<Monster> target = FindTarget();
//   co_await engine::WaitForSeconds(1.0f);
//   if (target) target->Hit(1);                   // skipped when it died meanwhile
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
namespace detail {

struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

// Slot 0 is never handed out, so a default Ref {0, 0} finds no object.
inline std::vector<ObjectSlot> objectSlots(1);

inline Object* LookUpSlot(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= objectSlots.size()) return nullptr;
  const ObjectSlot& entry = objectSlots[slot];
  return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    static_assert(std::is_base_of_v<Object, T>, "Ref points to engine::Object types");
    if (object != nullptr) {
      slot_ = object->handleSlot();
      generation_ = object->handleGeneration();
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {
    // A gone object still converts to a gone handle, not to null: keeps identity for hashing.
    if (!other) {
      slot_ = other.slot();
      generation_ = other.generation();
    }
  }

  // Get: the object, or null once it is gone.
  T* Get() const {
    // Checked here, not at class scope, so that a Ref can name a type that is only declared.
    static_assert(std::is_base_of_v<Object, T>, "Ref points to engine::Object types");
    return static_cast<T*>(detail::LookUpSlot(slot_, generation_));
  }
  T* operator->() const {
    T* object = Get();
    assert(object != nullptr && "Ref used after its object was destroyed");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }

  // Reset: forget the object.
  void Reset() { slot_ = generation_ = 0; }
  // Is: true when this handle was made from that object (even after it is gone).
  bool Is(const Object* object) const {
    return object != nullptr && object->handleSlot() == slot_ && object->handleGeneration() == generation_;
  }

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }
  // key: identifies the handle itself, for maps keyed by Ref.
  std::uint64_t key() const { return (static_cast<std::uint64_t>(generation_) << 32) | slot_; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
  }
  bool operator==(const T* object) const { return Get() == object; }
  // A non-const pointer matches this exactly, so it does not compete with the built-in
  // comparison through `operator T*`.
  bool operator==(T* object) const
    requires(!std::is_const_v<T>)
  {
    return Get() == object;
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// RefCast: a Ref of a more derived type, null when the object is not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const { return std::hash<std::uint64_t>()(ref.key()); }
};
