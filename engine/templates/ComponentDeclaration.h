// ZORV_COMPONENT: what a component class's header says about the class's place in the component
// registry (ComponentRegistry.h), and nothing more: its registry name. The header stays cheap,
// since registering a class (building its factory and field table) happens in one source file
// per folder, never in every file that includes the header.
//
// A class that templates may name writes `ZORV_COMPONENT(Class);` in its body and, when it has
// template fields, declares `static void DescribeFields(engine::Fields<Class>& fields);` there
// too; the body of DescribeFields lives in the class's .cpp (it is the only place that needs
// engine/templates/Fields.h). The folder's registration source lists the class.
//
// Example:
//   // level/Spinner.h
//   class Spinner : public engine::ComponentOf<Spinner> {
//    public:
//     ZORV_COMPONENT(Spinner);
//     static void DescribeFields(engine::Fields<Spinner>& fields);   // body in Spinner.cpp
//     float speed = 90.0f;
//   };
#pragma once

#include <string_view>

namespace engine {

template <class T>
class Fields;

}  // namespace engine

// ZORV_COMPONENT_NAMED(Class, name): Class registers under `name` (a constant expression); for
// class templates whose instances carry different names.
#define ZORV_COMPONENT_NAMED(Type, name) \
  using ZorvComponentClass = Type;       \
  static constexpr std::string_view kComponentName = name

// ZORV_COMPONENT(Class): Class registers under its own name, as written.
#define ZORV_COMPONENT(Type) ZORV_COMPONENT_NAMED(Type, #Type)
