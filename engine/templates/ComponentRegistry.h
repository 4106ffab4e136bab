// ComponentRegistry: the component classes templates may name, each with a factory and its field
// table.
//
// Nothing registers by being included: a class's header only declares its registry name with
// `ZORV_COMPONENT(Class)` (ComponentDeclaration.h) and, when it has template fields, a static
// `DescribeFields(engine::Fields<Class>&)` whose body is in the class's .cpp. Each folder with
// components registers them all from one source file (`RegisterLevelComponents()` in
// level/LevelComponentRegistration.cpp, `engine::RegisterEngineComponents()` in
// engine/EngineComponentRegistration.cpp, ...), and `RegisterAllComponents()`
// (startup/ComponentRegistration.h) calls every folder's; a program calls it before it loads a
// template or a scene file. Registering is explicit so that it never depends on the order of
// static initialisation, and calling it twice is harmless: the same class under the same name is
// taken once, quietly.
//
// How to add a component:
//   // level/Spinner.h: declares, cheaply
//   class Spinner : public engine::ComponentOf<Spinner> {
//    public:
//     ZORV_COMPONENT(Spinner);
//     static void DescribeFields(engine::Fields<Spinner>& fields);
//     float speed = 90.0f;
//   };
//   // level/Spinner.cpp (includes engine/templates/Fields.h)
//   void Spinner::DescribeFields(engine::Fields<Spinner>& fields) { fields.Add("speed", &Spinner::speed); }
//   // level/LevelComponentRegistration.cpp: add Spinner to the list
//   engine::ComponentRegistry::RegisterAll<..., Spinner, ...>();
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
  // stays, while the same class again under its name is ignored quietly. Returns whether it was
  // added.
  static bool Register(ComponentType type);
  static const ComponentType* Find(std::string_view name);
  // NameOf: the registered name of a C++ class, or its demangled C++ name when unregistered.
  static std::string NameOf(const std::type_info& type);

  // Register<T>: T's factory and field table under `name`; Register<T>() under the name T
  // declares with ZORV_COMPONENT; RegisterAll<T...>() each of the classes, the first time it is
  // called with that list (all in Fields.h).
  template <class T>
  static bool Register(std::string_view name);
  template <class T>
  static bool Register();
  template <class... T>
  static void RegisterAll();
};

}  // namespace engine
