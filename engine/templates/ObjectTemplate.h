// ObjectTemplate: a tree of objects described in a JSON file (the game's prefabs and page
// templates), checked completely at load and instantiated into the scene as the exact tree.
//
// A template file is one object node; a scene file is {"roots": [node, ...]}. A node:
//   {"name": "Weaponpanel",                 required
//    "active": true, "layer": 5, "tag": "Untagged",
//    "position": [0, 1, 0], "scale": [1, 1, 1],
//    "rotation": [0, 90, 0]                  Euler degrees, or [x, y, z, w] a quaternion
//    "components": [{"type": "Spinner", "fields": {"speed": 90, "hand": {"ref": "Arm/Hand"}}}],
//    "children": [node, ...]}                in order
// A behaviour may start switched off: {"type": "Animator", "enabled": false}.
// Field values follow the field's C++ type (Fields.h): numbers, true/false, texts, [x, y(, z(, w))]
// for vectors, [r, g, b(, a)] or "RRGGBB(AA)" for colours, enum names or numbers, lists, and
// {"ref": "a/b/c"} for references: a child path from the root of the node's tree ("" is the root
// itself), or "/Root/a/b" starting at a root of a scene file; null for none.
//
// An unknown key, component type or field, a wrong value kind or a path that names no object (or
// an object without the referenced component) fails the whole load with an error naming the
// source and the object path; nothing is built from a template that did not load.
//
// Example:
//   auto page = engine::Resources::LoadTemplate("UI/Weaponpanel");
//   if (!page) return;
//   engine::GameObject* panel = page->Instantiate(canvas->transform());
//   panel->SetName("Weaponpanel");
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/LoadResult.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

class GameObject;
class Transform;

struct TemplateComponent {
  const ComponentType* type = nullptr;
  std::vector<std::pair<const FieldEntry*, FieldValue>> fields;
  // enabled: false for a behaviour that starts switched off ("enabled": false); code turns it on.
  bool enabled = true;
};

struct TemplateNode {
  std::string name;
  // path: from the root, root name included ("Weaponpanel/Arm/Hand"); names errors.
  std::string path;
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();
  std::vector<TemplateComponent> components;
  int parent = -1;
  std::vector<int> children;
};

class ObjectTemplate {
 public:
  // Parse: the template or scene in `json`; `source` (a file or resource name) names it in the
  // error text. Resources and bundles log the errors of what they load.
  static LoadResult<const ObjectTemplate> Parse(std::string_view json, std::string_view source);

  const std::string& source() const { return source_; }
  // nodes: every object, parents before children; roots: the indices of the top-level nodes.
  const std::vector<TemplateNode>& nodes() const { return nodes_; }
  const std::vector<int>& roots() const { return roots_; }

  // Instantiate: the tree of the first root, under `parent` with the template's pose as the local
  // pose, or as a root of the active scene. Awake and OnEnable run once the whole tree is built
  // and its fields set.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // Instantiate at a world pose: position and rotation are world values, under `parent` or not.
  GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
  // InstantiateRoots: every root in order (a scene file's content) in the active scene.
  std::vector<GameObject*> InstantiateRoots() const;

 private:
  friend class TemplateParser;
  struct Placement;
  std::vector<GameObject*> Build(std::span<const int> roots, Transform* parent, const Placement* placement) const;

  std::string source_;
  std::vector<TemplateNode> nodes_;
  std::vector<int> roots_;
};

}  // namespace engine
