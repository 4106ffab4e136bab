// Component: a piece of behaviour or data attached to one game object.
//
// Concrete component classes derive through `ComponentOf<Self, Base>`, which gives them cloning
// (by copy: `Instantiate` copies every field) and their message table; `Base` is the class they
// extend, `Behaviour` by default. A component is made by `GameObject::AddComponent<T>()` and is
// owned by its object. Components that hold Refs into their own tree may override
// `RemapReferences` so that a clone points into the cloned tree instead of the original.
//
// Example:
//   class Spinner : public engine::ComponentOf<Spinner> {
//    public:
//     float speed = 90.0f;
//     void Update() override { transform()->Rotate({0.0f, speed * engine::Time::deltaTime(), 0.0f}); }
//   };
//   auto* spinner = object->AddComponent<Spinner>();
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;
class Behaviour;
class Collider;

// Callbacks: bits for the callbacks of a behaviour that the loop and the physics step call
// without being asked (see Behaviour.h), for the classes that define them.
enum Callbacks : std::uint8_t {
  kNoCallbacks = 0,
  kFixedUpdateCallback = 1,
  kUpdateCallback = 2,
  kLateUpdateCallback = 4,
  kTriggerEnterCallback = 8,
  kTriggerStayCallback = 16,
  kTriggerExitCallback = 32,
  kAllCallbacks = 63,
};

// ComponentClass: the identity of a component class, for look-ups by type (ComponentAs). Every
// class made through ComponentOf has one (so do Behaviour and Transform, by hand), naming the
// identity of the nearest such class it derives from: "is this component a T" is then a walk up a
// few pointers from the component's own class. A dynamic_cast compares type names along the way,
// and the look-ups that game code makes every frame spent more time in it than in their own work.
// A class with no identity of its own (an interface, Collider) is looked up by dynamic_cast.
struct ComponentClass {
  const ComponentClass* base = nullptr;
  // attached: how many components of this class or one derived from it are attached to objects,
  // so that a search of the whole world for one that does not exist ends at once.
  mutable int attached = 0;
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const { return transform_; }

  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Component lookups of the owning object (see GameObject).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  void SendMessage(MessageName name, const MessageArg& arg = {}) const;
  void BroadcastMessage(MessageName name, const MessageArg& arg = {}) const;

  // CloneComponent: a copy of this component, not yet attached; ComponentOf provides it.
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  // messageTable: this class's handlers, or null when it has none; ComponentOf provides it.
  virtual const MessageTable* messageTable() const { return nullptr; }
  // RemapReferences: after Instantiate, point Refs into the cloned tree (see CloneMap).
  virtual void RemapReferences(const CloneMap& /*map*/) {}
  // definedCallbacks: which of the Callbacks the class defines; the loop and the physics step
  // call a behaviour only for those, and never for one the class leaves as Behaviour's empty one
  // (a run scene holds hundreds of behaviours, most of which define one or two). None for a
  // component with no life cycle, all for a behaviour class not made through ComponentOf;
  // ComponentOf provides it.
  virtual std::uint8_t definedCallbacks() const { return kNoCallbacks; }
  // componentClass: the identity of the nearest class of this component that has one, or null;
  // ComponentOf provides it.
  virtual const ComponentClass* componentClass() const { return nullptr; }
  // lookupClass: componentClass, read once when the component was attached to its object.
  const ComponentClass* lookupClass() const { return class_ != nullptr ? class_ : componentClass(); }

 protected:
  Component() = default;
  // A copy belongs to no object until it is attached.
  Component(const Component& other) : Object(other) {}

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's, kept here because Update code asks often
  const ComponentClass* class_ = nullptr;  // set on attaching, since every look-up reads it
};

namespace detail {
// HasOwnComponentClass<T>: T has an identity of its own (it is not merely derived from a class
// that has one) and is reached from Component by a plain cast.
template <class T>
concept HasOwnComponentClass = requires {
  typename T::ComponentSelf;
  requires std::is_same_v<typename T::ComponentSelf, T>;
  { &T::kComponentClass } -> std::same_as<ComponentClass*>;
  static_cast<T*>(std::declval<Component*>());
};

// ComponentClassOf<Base>: the identity a class derived from Base names as its base.
template <class Base>
constexpr const ComponentClass* ComponentClassOf() {
  if constexpr (requires { typename Base::ComponentSelf; }) {
    return &Base::ComponentSelf::kComponentClass;
  } else {
    return nullptr;
  }
}
}  // namespace detail

// ComponentAs<T>: `component` as a T, or null when it is none (or is null): dynamic_cast's answer,
// by identity where T has one.
template <class T>
T* ComponentAs(Component* component) {
  if (component == nullptr) return nullptr;
  if constexpr (detail::HasOwnComponentClass<T>) {
    for (const ComponentClass* at = component->lookupClass(); at != nullptr; at = at->base) {
      if (at == &T::kComponentClass) return static_cast<T*>(component);
    }
    return nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

// CloneMap: original object to its copy, for the objects and components of one Instantiate.
class CloneMap {
 public:
  // Find: the copy of `original`, or null when it was not part of the copied tree.
  Object* Find(const Object* original) const;
  // Remap: the copy's Ref when `ref` points into the copied tree, else `ref` unchanged.
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    Object* copy = Find(ref.Get());
    return copy != nullptr ? Ref<T>(static_cast<T*>(copy)) : ref;
  }
  void Add(const Object* original, Object* copy) { pairs_.push_back({original, copy}); }

 private:
  struct Pair {
    const Object* original;
    Object* copy;
  };
  std::vector<Pair> pairs_;
};

namespace detail {
template <class T>
const MessageTable* MessageTableOf() {
  if constexpr (requires(MessageTable& table) { T::Messages(table); }) {
    static const MessageTable table = [] {
      MessageTable built;
      T::Messages(built);
      return built;
    }();
    return &table;
  } else {
    return nullptr;
  }
}

// ZORV_DEFINES_CALLBACK: whether `T` or a class between it and Behaviour defines the callback,
// of type `Signature` in Behaviour. Behaviour's own are public, so a name that cannot be taken
// from here was declared again, protected or private, further down: that counts as defined too.
#define ZORV_DEFINES_CALLBACK(T, Callback, Signature)                                 \
  [] {                                                                                \
    if constexpr (requires { &T::Callback; }) {                                       \
      return !std::is_same_v<decltype(&T::Callback), Signature engine::Behaviour::*>; \
    } else {                                                                          \
      return true;                                                                    \
    }                                                                                 \
  }()

template <class T>
constexpr std::uint8_t CallbacksDefinedBy() {
  using Frame = void();
  using Trigger = void(Collider*);
  std::uint8_t callbacks = kNoCallbacks;
  if (ZORV_DEFINES_CALLBACK(T, FixedUpdate, Frame)) callbacks |= kFixedUpdateCallback;
  if (ZORV_DEFINES_CALLBACK(T, Update, Frame)) callbacks |= kUpdateCallback;
  if (ZORV_DEFINES_CALLBACK(T, LateUpdate, Frame)) callbacks |= kLateUpdateCallback;
  if (ZORV_DEFINES_CALLBACK(T, OnTriggerEnter, Trigger)) callbacks |= kTriggerEnterCallback;
  if (ZORV_DEFINES_CALLBACK(T, OnTriggerStay, Trigger)) callbacks |= kTriggerStayCallback;
  if (ZORV_DEFINES_CALLBACK(T, OnTriggerExit, Trigger)) callbacks |= kTriggerExitCallback;
  return callbacks;
}
#undef ZORV_DEFINES_CALLBACK
}  // namespace detail

// ComponentOf<Self, Base>: derive concrete (and abstract base) component classes through it.
// Base defaults to Behaviour (include Behaviour.h); give Component for a component with no
// life cycle (and include GameObject.h, which completes the lookups declared above).
template <class Self, class Base = Behaviour>
class ComponentOf : public Base {
 public:
  using Base::Base;
  using ComponentSelf = Self;
  static inline constinit ComponentClass kComponentClass{detail::ComponentClassOf<Base>()};

  std::unique_ptr<Component> CloneComponent() const override {
    if constexpr (std::is_abstract_v<Self>) {
      return nullptr;
    } else {
      static_assert(std::is_copy_constructible_v<Self>,
                    "a component is cloned by copy: give it a copy constructor");
      return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
  }
  const MessageTable* messageTable() const override { return detail::MessageTableOf<Self>(); }
  const ComponentClass* componentClass() const override { return &kComponentClass; }
  std::uint8_t definedCallbacks() const override {
    if constexpr (std::is_base_of_v<Behaviour, Base>) {
      // A class derived from Self without a ComponentOf of its own may define any of them.
      if (typeid(*this) != typeid(Self)) return kAllCallbacks;
      return detail::CallbacksDefinedBy<Self>();
    } else {
      return Base::definedCallbacks();
    }
  }
};

}  // namespace engine
