// Fields<T>: the table of a component class's template fields, name -> setter, and
// `ComponentRegistry::Register<T>()`, which builds a class's factory and field table.
//
// A component class fills the table in its static `DescribeFields`, declared in its header
// (which needs only engine/templates/ComponentDeclaration.h) and defined in its .cpp, the one
// file that includes this header for it; templates then set those fields by name
// (ObjectTemplate.h). Supported field types: integers (range-checked), float, double, bool,
// std::string, Vector2/3/4, Color, Quaternion, enums (by name from the names given, or by
// number), `Ref<GameObject>`, `Ref<Transform>`, `Ref<SomeComponent>` (the first such component
// on the referenced object), and std::vector of any of these. A field is a data member (of the
// class or a base) or a setter method taking the value. `Inherit<Base>()` takes a base class's
// table.
//
// Example (Gate.cpp):
//   void Gate::DescribeFields(engine::Fields<Gate>& fields) {
//     fields.Inherit<Door>()
//         .Add("speed", &Gate::speed)
//         .Add("mode", &Gate::mode, {{"Slide", Mode::Slide}, {"Swing", Mode::Swing}})
//         .Add("lamp", &Gate::lamp)                      // Ref<Light>: {"ref": "Frame/Lamp"}
//         .Add("tint", &Gate::SetTint);                  // a setter taking a Color
//   }
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldValue.h"

namespace engine {

namespace detail {

template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};

template <class V>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
  using Target = U;
};

inline void Name(FieldType& type, FieldKind kind, const char* typeName) {
  type.kind = kind;
  type.typeName = typeName;
}

// FieldTraits<V>: the FieldType of a scalar field type and the conversion from its FieldScalar.
template <class V>
struct FieldTraits {
  static FieldType Type() {
    FieldType type;
    if constexpr (std::is_same_v<V, bool>) {
      Name(type, FieldKind::Bool, "bool");
    } else if constexpr (std::is_enum_v<V>) {
      type = FieldTraits<std::underlying_type_t<V>>::Type();
      type.kind = FieldKind::Enum;
      type.typeName = "enum";
    } else if constexpr (std::is_integral_v<V>) {
      type.kind = FieldKind::Int;
      type.min = static_cast<std::int64_t>(std::numeric_limits<V>::min());
      // Unsigned 64-bit values above the signed range cannot be written in a template.
      constexpr auto kSignedMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      type.max = static_cast<std::uint64_t>(std::numeric_limits<V>::max()) > kSignedMax
                     ? std::numeric_limits<std::int64_t>::max()
                     : static_cast<std::int64_t>(std::numeric_limits<V>::max());
      type.typeName = "integer";
    } else if constexpr (std::is_floating_point_v<V>) {
      Name(type, FieldKind::Float, "number");
    } else if constexpr (std::is_same_v<V, std::string>) {
      Name(type, FieldKind::Text, "text");
    } else if constexpr (std::is_same_v<V, Vector2>) {
      Name(type, FieldKind::Vector2, "Vector2");
    } else if constexpr (std::is_same_v<V, Vector3>) {
      Name(type, FieldKind::Vector3, "Vector3");
    } else if constexpr (std::is_same_v<V, Vector4>) {
      Name(type, FieldKind::Vector4, "Vector4");
    } else if constexpr (std::is_same_v<V, Color>) {
      Name(type, FieldKind::Color, "Color");
    } else if constexpr (std::is_same_v<V, Quaternion>) {
      Name(type, FieldKind::Quaternion, "Quaternion");
    } else if constexpr (IsRef<V>::value) {
      using U = typename IsRef<V>::Target;
      type.kind = FieldKind::Ref;
      if constexpr (std::is_same_v<U, GameObject>) {
        type.refTarget = RefTarget::GameObject;
        type.typeName = "Ref<GameObject>";
      } else if constexpr (std::is_same_v<U, Transform>) {
        type.refTarget = RefTarget::Transform;
        type.typeName = "Ref<Transform>";
      } else {
        static_assert(std::is_base_of_v<Component, U>, "a Ref field points to a GameObject or a component");
        type.refTarget = RefTarget::Component;
        type.accepts = [](const Component* component) { return dynamic_cast<const U*>(component) != nullptr; };
        type.refClass = &typeid(U);
        type.typeName = "Ref";
      }
    } else {
      static_assert(sizeof(V) == 0, "this type cannot be a template field");
    }
    return type;
  }

  static V From(const FieldScalar& scalar, const std::vector<GameObject*>& nodes) {
    if constexpr (std::is_same_v<V, bool>) {
      return std::get<bool>(scalar);
    } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
      return static_cast<V>(std::get<std::int64_t>(scalar));
    } else if constexpr (std::is_floating_point_v<V>) {
      return static_cast<V>(std::get<double>(scalar));
    } else if constexpr (std::is_same_v<V, std::string>) {
      return std::get<std::string>(scalar);
    } else if constexpr (std::is_same_v<V, Vector2>) {
      const Vector4& v = std::get<Vector4>(scalar);
      return Vector2{v.x, v.y};
    } else if constexpr (std::is_same_v<V, Vector3>) {
      const Vector4& v = std::get<Vector4>(scalar);
      return Vector3{v.x, v.y, v.z};
    } else if constexpr (std::is_same_v<V, Vector4>) {
      return std::get<Vector4>(scalar);
    } else if constexpr (std::is_same_v<V, Color>) {
      const Vector4& v = std::get<Vector4>(scalar);
      return Color{v.x, v.y, v.z, v.w};
    } else if constexpr (std::is_same_v<V, Quaternion>) {
      const Vector4& v = std::get<Vector4>(scalar);
      return Quaternion{v.x, v.y, v.z, v.w};
    } else {
      using U = typename IsRef<V>::Target;
      const int node = std::get<TemplateRef>(scalar).node;
      GameObject* object = node >= 0 ? nodes[static_cast<std::size_t>(node)] : nullptr;
      if (object == nullptr) return V();
      if constexpr (std::is_same_v<U, GameObject>) {
        return V(object);
      } else {
        return V(object->GetComponent<U>());
      }
    }
  }
};

template <class V>
FieldType TypeOf() {
  if constexpr (IsVector<V>::value) {
    FieldType type = FieldTraits<typename V::value_type>::Type();
    type.array = true;
    type.typeName = "list of " + type.typeName;
    return type;
  } else {
    return FieldTraits<V>::Type();
  }
}

template <class V>
V ValueOf(const FieldValue& value, const std::vector<GameObject*>& nodes) {
  if constexpr (IsVector<V>::value) {
    V list;
    list.reserve(value.items.size());
    for (const FieldScalar& item : value.items) list.push_back(FieldTraits<typename V::value_type>::From(item, nodes));
    return list;
  } else {
    return FieldTraits<V>::From(value.items.front(), nodes);
  }
}

template <class V>
struct EnumOf {
  using type = V;
};
template <class V>
struct EnumOf<std::vector<V>> {
  using type = V;
};

}  // namespace detail

template <class T>
class Fields {
 public:
  // Add: a data member of T or of one of its bases.
  template <class M, class C>
  requires std::is_base_of_v<C, T> Fields& Add(std::string name, M C::*member) {
    return Put<M>(std::move(name), detail::TypeOf<M>(),
                  [member](T& self, M value) { self.*member = std::move(value); });
  }
  // Add: an enum member (or list of enums) with the names a template may use for its values.
  template <class M, class C>
  requires std::is_base_of_v<C, T> && std::is_enum_v<typename detail::EnumOf<M>::type> Fields& Add(
      std::string name, M C::*member,
      std::initializer_list<std::pair<const char*, typename detail::EnumOf<M>::type>> names) {
    FieldType type = detail::TypeOf<M>();
    for (const auto& [text, value] : names) type.enumNames.emplace_back(text, static_cast<std::int64_t>(value));
    return Put<M>(std::move(name), std::move(type), [member](T& self, M value) { self.*member = std::move(value); });
  }
  // Add: a setter method taking the value (by value or const reference).
  template <class P, class C>
  requires std::is_base_of_v<C, T> Fields& Add(std::string name, void (C::*setter)(P)) {
    using M = std::remove_cvref_t<P>;
    return Put<M>(std::move(name), detail::TypeOf<M>(),
                  [setter](T& self, M value) { (self.*setter)(std::move(value)); });
  }
  // Inherit: the fields of base class B (its DescribeFields), added before the ones that follow.
  template <class B>
  requires std::is_base_of_v<B, T> Fields& Inherit() {
    Fields<B> base;
    B::DescribeFields(base);
    for (FieldEntry& entry : base.Take()) entries_.push_back(std::move(entry));
    return *this;
  }

  std::vector<FieldEntry> Take() { return std::move(entries_); }

 private:
  template <class M, class Write>
  Fields& Put(std::string name, FieldType type, Write write) {
    entries_.push_back(
        FieldEntry{std::move(name), std::move(type),
                   [write](Component& component, const FieldValue& value, const std::vector<GameObject*>& nodes) {
                     write(static_cast<T&>(component), detail::ValueOf<M>(value, nodes));
                   }});
    return *this;
  }
  std::vector<FieldEntry> entries_;
};

template <class T>
bool ComponentRegistry::Register(std::string_view name) {
  ComponentType type;
  type.name = std::string(name);
  type.cppType = &typeid(T);
  type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  if constexpr (requires(Fields<T> & fields) { T::DescribeFields(fields); }) {
    Fields<T> fields;
    T::DescribeFields(fields);
    type.fields = fields.Take();
  }
  // The class's message table is built now, at start-up, rather than by the first message its
  // objects receive, which may come in the middle of a run.
  (void)detail::MessageTableOf<T>();
  return Register(std::move(type));
}

template <class T>
bool ComponentRegistry::Register() {
  static_assert(std::is_same_v<typename T::ZorvComponentClass, T>,
                "a registered class declares ZORV_COMPONENT(itself) in its body");
  return Register<T>(T::kComponentName);
}

template <class... T>
void ComponentRegistry::RegisterAll() {
  // Once per list: a folder's registration may run again, and builds its field tables only once.
  static const bool registered = [] {
    (Register<T>(), ...);
    return true;
  }();
  (void)registered;
}

}  // namespace engine
