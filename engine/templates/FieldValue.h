// FieldType and FieldValue: what a template field holds, in a form free of JSON and of the
// component's C++ types, so that templates are checked once at load and applied cheaply.
//
// `Fields<T>` (Fields.h) describes each registered field by a FieldType; the template loader
// turns the field's JSON into a FieldValue of that type (or a load error); instantiating hands
// the FieldValue to the field's setter. Vectors, colours and quaternions travel as four floats.
//
// Example:
//   engine::FieldType speed{engine::FieldKind::Float};
//   engine::FieldValue value{{engine::FieldScalar{2.5}}};   // what {"speed": 2.5} loads to
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Vector4.h"

namespace engine {

class Component;

enum class FieldKind { Int, Float, Bool, Text, Vector2, Vector3, Vector4, Color, Quaternion, Enum, Ref };

// RefTarget: what a reference field points at inside the instantiated tree.
enum class RefTarget { GameObject, Transform, Component };

struct FieldType {
  FieldKind kind = FieldKind::Int;
  // array: a list of values of `kind` (a std::vector field).
  bool array = false;
  // Int and Enum: the range of the C++ integer type (of the enum's underlying type).
  std::int64_t min = std::numeric_limits<std::int64_t>::min();
  std::int64_t max = std::numeric_limits<std::int64_t>::max();
  // Enum: the names a template may use (numbers in the range above are always accepted).
  std::vector<std::pair<std::string, std::int64_t>> enumNames;
  // Ref: the target, and for components whether one is of the referenced class.
  RefTarget refTarget = RefTarget::GameObject;
  bool (*accepts)(const Component*) = nullptr;
  const std::type_info* refClass = nullptr;
  // typeName: the C++ type, for error texts ("Ref<Label>", "int").
  std::string typeName;
};

// TemplateRef: a reference resolved at load to a node of the template (-1: null).
struct TemplateRef {
  int node = -1;
};

using FieldScalar = std::variant<std::int64_t, double, bool, std::string, Vector4, TemplateRef>;

// FieldValue: one scalar, or every element of an array field.
struct FieldValue {
  std::vector<FieldScalar> items;
};

}  // namespace engine
