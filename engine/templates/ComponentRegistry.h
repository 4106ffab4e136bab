// ComponentRegistry: the component classes templates may name, each with a factory and its field
// table, registered once per class.
//
// A class registers with `ZORV_COMPONENT(Class)` (Fields.h) inside its body and describes its
// fields in a public static `DescribeFields(engine::Fields<Class>&)` (optional for classes
// without fields). The registry name is the class name as written in the macro. The macro defines an
// inline static member, so a class is registered in every program that includes its header.
//
// Example:
//   class Spinner : public engine::ComponentOf<Spinner> {
//    public:
//     ZORV_COMPONENT(Spinner);
//     static void DescribeFields(engine::Fields<Spinner>& fields) { fields.Add("speed", &Spinner::speed); }
//     float speed = 90.0f;
//   };
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/templates/FieldValue.h"

namespace engine {

class Component;
class GameObject;

// FieldEntry: one named field of a component class and how a template sets it.
struct FieldEntry {
  std::string name;
  FieldType type;
  // set: writes `value` into the component; refs are looked up among `nodes`, the instantiated
  // objects by template node index.
  std::function<void(Component& component, const FieldValue& value, const std::vector<GameObject*>& nodes)> set;
};

struct ComponentType {
  std::string name;
  const std::type_info* cppType = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldEntry> fields;

  const FieldEntry* FindField(std::string_view fieldName) const;
  // IsA: whether instances of this type pass `accepts` (a "dynamic_cast to the referenced
  // class" test); answered once per pair from a detached probe instance.
  bool IsA(bool (*accepts)(const Component*)) const;
};

class ComponentRegistry {
 public:
  // Register: adds a type; a second class under a taken name is refused (logged) and the first
  // stays. Returns whether it was added.
  static bool Register(ComponentType type);
  static const ComponentType* Find(std::string_view name);
  // NameOf: the registered name of a C++ class, or its demangled C++ name when unregistered.
  static std::string NameOf(const std::type_info& type);

  // Register<T>: T's factory and field table (defined in Fields.h).
  template <class T>
  static bool Register(std::string_view name);
};

}  // namespace engine
