/*
 * Turns JSON text into a checked tree of template nodes and builds live GameObject trees from it.
 * Parse hands the text to a TemplateParser, which appends nodes depth first, converts component
 * fields by the registry's field types and resolves references once the whole tree is known; a
 * TemplateError becomes a failed LoadResult. Build then works in passes: create objects and
 * components, set fields, parent and place the roots, and activate them last. Node indices tie the
 * two halves together, since parents, roots and reference targets are indices into nodes_ and
 * Build's object table uses the same numbering. A component type has to be registered before a
 * template naming it is parsed.
 */
#include "engine/templates/ObjectTemplate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

using json = nlohmann::json;

namespace {

// TemplateError ends one template load; Parse turns it into the load's error result.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A key missing from this list fails the load, so a new node key has to be added here as well as
// read in ParseNode.
constexpr std::string_view kNodeKeys[] = {"name",     "active", "layer",      "tag",     "position",
                                          "rotation", "scale",  "components", "children"};
constexpr std::string_view kComponentKeys[] = {"type", "fields", "enabled"};

// The JSON type name and the value's text, for error messages. Text over 40 characters is cut to
// 37 plus "...", so a large list cannot flood the message.
std::string Shown(const json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return std::string(value.type_name()) + " " + text;
}

// Floats: `count` numbers of a JSON list, or nothing when it is not such a list.
std::optional<Vector4> Floats(const json& value, std::size_t count) {
  if (!value.is_array() || value.size() != count) return std::nullopt;
  // Holds four numbers, so count may be at most 4. Slots past count stay 0: [1, 2] read with count
  // 2 gives (1, 2, 0, 0).
  float out[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return std::nullopt;
    out[i] = value[i].get<float>();
  }
  return Vector4{out[0], out[1], out[2], out[3]};
}

// Rotation: [x, y, z] Euler degrees or [x, y, z, w]; nothing for anything else.
std::optional<Quaternion> Rotation(const json& value) {
  // The list's length alone decides the meaning: three numbers are Euler angles, four a
  // quaternion.
  if (auto euler = Floats(value, 3)) return Quaternion::Euler(euler->x, euler->y, euler->z);
  if (auto q = Floats(value, 4)) {
    // A quaternion is scaled to unit length, so [0, 0, 0, 2] is stored as (0, 0, 0, 1). One of
    // almost zero length has no direction to keep and would divide by about zero, so it is
    // refused.
    const float length = std::sqrt(q->x * q->x + q->y * q->y + q->z * q->z + q->w * q->w);
    if (length < 1e-6f) return std::nullopt;
    return Quaternion{q->x / length, q->y / length, q->z / length, q->w / length};
  }
  return std::nullopt;
}

}  // namespace

// Fills one ObjectTemplate from one file. It writes straight into the target, so after a throw the
// target is half filled and has to be dropped, as Parse does.
class TemplateParser {
 public:
  explicit TemplateParser(ObjectTemplate& out) : out_(out) {}

  void ParseFile(const json& file) {
    if (!file.is_object()) Fail("the file is not a JSON object");
    // A file with "roots" is a scene of one or more trees; without that key the file itself is the
    // single root node. An empty "roots" is refused, which gives a loaded template the first root
    // that Instantiate relies on.
    if (const auto roots = file.find("roots"); roots != file.end()) {
      if (file.size() != 1) Fail("a scene file holds only \"roots\"");
      if (!roots->is_array() || roots->empty()) Fail("\"roots\" is not a list of objects");
      for (std::size_t i = 0; i < roots->size(); ++i) out_.roots_.push_back(ParseNode((*roots)[i], -1, i));
    } else {
      out_.roots_.push_back(ParseNode(file, -1, 0));
    }
    // Has to follow the parsing of every root, since a reference may point to a later sibling or
    // to another root.
    ResolveRefs();
  }

 private:
  // A reference waiting for its target. It records the place to patch as indices, because the
  // node, component and field lists still grow during parsing. The item is the position in
  // FieldValue::items, 0 for a field that is not an array.
  struct PendingRef {
    int node;
    std::size_t component;
    std::size_t field;
    std::size_t item;
    std::string path;
  };

  [[noreturn]] void Fail(const std::string& what) const { throw TemplateError(what); }
  // Needs a node already in nodes_ with its path set. Errors found earlier in ParseNode use the
  // position text instead.
  [[noreturn]] void Fail(int node, const std::string& what) const {
    Fail("object \"" + out_.nodes_[static_cast<std::size_t>(node)].path + "\": " + what);
  }

  // Appends the node, then its components, then its children by recursion, and returns the node's
  // index. Every descendant therefore follows its ancestor without a gap before the next root, an
  // order Build depends on both to find parents and to see where a tree ends.
  int ParseNode(const json& value, int parent, std::size_t position) {
    const std::string parentPath = parent < 0 ? "" : out_.nodes_[static_cast<std::size_t>(parent)].path;
    // Locates a node that has no usable name yet, counting from 1: the second entry under Gate is
    // reported as: child #2 of "Gate".
    const std::string place = parent < 0 ? "root #" + std::to_string(position + 1)
                                         : "child #" + std::to_string(position + 1) + " of \"" + parentPath + "\"";
    if (!value.is_object()) Fail(place + ": not a JSON object");
    const auto name = value.find("name");
    if (name == value.end() || !name->is_string()) Fail(place + ": no \"name\" text");

    const int index = static_cast<int>(out_.nodes_.size());
    TemplateNode& created = out_.nodes_.emplace_back();
    created.name = name->get<std::string>();
    // Paths start with the root's name, as in Gate/Frame/Lamp. A reference to that node is written
    // Frame/Lamp from within the same tree, or /Gate/Frame/Lamp from any tree.
    created.path = parent < 0 ? created.name : parentPath + "/" + created.name;
    created.parent = parent;
    if (parent >= 0) out_.nodes_[static_cast<std::size_t>(parent)].children.push_back(index);

    for (const auto& [key, item] : value.items()) {
      if (std::find(std::begin(kNodeKeys), std::end(kNodeKeys), key) == std::end(kNodeKeys)) {
        Fail(index, "unknown key \"" + key + "\"");
      }
    }
    // Looks the node up by index at each use, as nodes_ grows while children are parsed and a
    // reference held across that could dangle.
    auto node = [&]() -> TemplateNode& { return out_.nodes_[static_cast<std::size_t>(index)]; };
    if (const auto active = value.find("active"); active != value.end()) {
      if (!active->is_boolean()) Fail(index, "\"active\" is not true or false: " + Shown(*active));
      node().active = active->get<bool>();
    }
    if (const auto layer = value.find("layer"); layer != value.end()) {
      // An unsigned number above the signed 64-bit range turns negative in get<std::int64_t>, so
      // the first comparison refuses it too.
      if (!layer->is_number_integer() || layer->get<std::int64_t>() < 0 || layer->get<std::int64_t>() > 31) {
        Fail(index, "\"layer\" is not a layer number 0 to 31: " + Shown(*layer));
      }
      node().layer = layer->get<int>();
    }
    if (const auto tag = value.find("tag"); tag != value.end()) {
      if (!tag->is_string()) Fail(index, "\"tag\" is not a text: " + Shown(*tag));
      node().tag = tag->get<std::string>();
    }
    if (const auto position = value.find("position"); position != value.end()) {
      const auto v = Floats(*position, 3);
      if (!v) Fail(index, "\"position\" is not [x, y, z]: " + Shown(*position));
      node().position = {v->x, v->y, v->z};
    }
    if (const auto rotation = value.find("rotation"); rotation != value.end()) {
      const auto q = Rotation(*rotation);
      if (!q) Fail(index, "\"rotation\" is not Euler [x, y, z] or a quaternion [x, y, z, w]: " + Shown(*rotation));
      node().rotation = *q;
    }
    if (const auto scale = value.find("scale"); scale != value.end()) {
      const auto v = Floats(*scale, 3);
      if (!v) Fail(index, "\"scale\" is not [x, y, z]: " + Shown(*scale));
      node().scale = {v->x, v->y, v->z};
    }
    if (const auto components = value.find("components"); components != value.end()) {
      if (!components->is_array()) Fail(index, "\"components\" is not a list");
      for (const json& component : *components) ParseComponent(component, index);
    }
    if (const auto children = value.find("children"); children != value.end()) {
      if (!children->is_array()) Fail(index, "\"children\" is not a list");
      for (std::size_t i = 0; i < children->size(); ++i) ParseNode((*children)[i], index, i);
    }
    return index;
  }

  // Checks one component against its registered type and stores its fields as converted values, so
  // Build needs no JSON. The node has to be in nodes_ already.
  void ParseComponent(const json& value, int node) {
    if (!value.is_object()) Fail(node, "a component is not a JSON object");
    for (const auto& [key, item] : value.items()) {
      if (std::find(std::begin(kComponentKeys), std::end(kComponentKeys), key) == std::end(kComponentKeys)) {
        Fail(node, "unknown component key \"" + key + "\"");
      }
    }
    const auto typeName = value.find("type");
    if (typeName == value.end() || !typeName->is_string()) Fail(node, "a component has no \"type\" text");
    // The template keeps this pointer, and the FieldEntry pointers found below, for use in Build.
    // The registry's entries therefore have to stay in place as long as templates use them.
    const ComponentType* type = ComponentRegistry::Find(typeName->get<std::string>());
    if (type == nullptr) Fail(node, "unknown component type \"" + typeName->get<std::string>() + "\"");

    auto& components = out_.nodes_[static_cast<std::size_t>(node)].components;
    const std::size_t componentIndex = components.size();
    components.push_back(TemplateComponent{type, {}});
    if (const auto enabled = value.find("enabled"); enabled != value.end()) {
      if (!enabled->is_boolean()) Fail(node, type->name + ": \"enabled\" is not true or false");
      const auto isBehaviour = [](const Component* c) { return dynamic_cast<const Behaviour*>(c) != nullptr; };
      // Build casts a switched-off component to Behaviour without a check, and this test is what
      // makes that cast valid.
      if (!type->IsA(isBehaviour)) Fail(node, type->name + ": only a behaviour can be switched off");
      components.back().enabled = enabled->get<bool>();
    }
    const auto fields = value.find("fields");
    if (fields == value.end()) return;
    if (!fields->is_object()) Fail(node, type->name + ": \"fields\" is not a JSON object");
    // nlohmann::json keeps object keys sorted, so fields are stored, and later set, in order of
    // name, not in the order written in the file or registered. A setter cannot count on another
    // field having been set first unless its name sorts earlier.
    for (const auto& [fieldName, fieldValue] : fields->items()) {
      const FieldEntry* field = type->FindField(fieldName);
      if (field == nullptr) Fail(node, type->name + ": unknown field \"" + fieldName + "\"");
      const std::string where = type->name + "." + fieldName;
      auto& stored = out_.nodes_[static_cast<std::size_t>(node)].components[componentIndex].fields;
      const std::size_t fieldIndex = stored.size();
      // The slot is added before its value is parsed, so that a pending reference can name it by
      // index; the converted value is moved in at the end.
      stored.emplace_back(field, FieldValue{});
      FieldValue converted;
      if (field->type.array) {
        if (!fieldValue.is_array())
          Fail(node, where + ": expected a list of " + Kind(field->type) + ", got " + Shown(fieldValue));
        for (std::size_t i = 0; i < fieldValue.size(); ++i) {
          // Each element adds exactly one item, so i is also the index in converted.items that
          // ResolveRefs patches later.
          converted.items.push_back(
              ParseScalar(fieldValue[i], field->type, node, where, {node, componentIndex, fieldIndex, i, {}}));
        }
      } else {
        converted.items.push_back(
            ParseScalar(fieldValue, field->type, node, where, {node, componentIndex, fieldIndex, 0, {}}));
      }
      out_.nodes_[static_cast<std::size_t>(node)].components[componentIndex].fields[fieldIndex].second =
          std::move(converted);
    }
  }

  // The phrase that follows "expected" in error messages, or "a list of" for arrays.
  static std::string Kind(const FieldType& type) {
    switch (type.kind) {
      case FieldKind::Int: return "an integer";
      case FieldKind::Float: return "a number";
      case FieldKind::Bool: return "true or false";
      case FieldKind::Text: return "a text";
      case FieldKind::Vector2: return "[x, y]";
      case FieldKind::Vector3: return "[x, y, z]";
      case FieldKind::Vector4: return "[x, y, z, w]";
      case FieldKind::Color: return "[r, g, b(, a)] or \"RRGGBB(AA)\"";
      case FieldKind::Quaternion: return "Euler [x, y, z] or a quaternion [x, y, z, w]";
      case FieldKind::Enum: return "an enum name or number";
      case FieldKind::Ref: return "{\"ref\": path} or null";
    }
    return "a value";
  }

  // Converts one JSON value to the variant alternative that FieldTraits::From reads for this kind.
  // The two have to agree, as std::get throws on another alternative. The pending argument carries
  // the value's place and is used by references alone.
  FieldScalar ParseScalar(const json& value, const FieldType& type, int node, const std::string& where,
                          PendingRef pending) {
    // Fail does not return; the lambda declares a FieldScalar result so that callers can write
    // "return wrong()".
    auto wrong = [&]() -> FieldScalar { Fail(node, where + ": expected " + Kind(type) + ", got " + Shown(value)); };
    auto integer = [&]() -> FieldScalar {
      if (!value.is_number_integer()) return wrong();
      // JSON numbers can exceed the signed range, and 18446744073709551615 would convert to -1 and
      // pass for an int field. Comparing as unsigned first stops that. For an 8-bit unsigned
      // field, 300 is caught here and -1 by the check against min.
      const bool tooLarge =
          value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(type.max);
      const std::int64_t number = tooLarge ? 0 : value.get<std::int64_t>();
      if (tooLarge || number < type.min || number > type.max) {
        Fail(node, where + ": " + value.dump() + " is out of range " + std::to_string(type.min) + " to " +
                       std::to_string(type.max));
      }
      return number;
    };
    switch (type.kind) {
      case FieldKind::Int: return integer();
      case FieldKind::Float:
        if (!value.is_number()) return wrong();
        // Stored as a double even for a float field or a JSON integer such as 3; From narrows it
        // to the field's type.
        return value.get<double>();
      case FieldKind::Bool:
        if (!value.is_boolean()) return wrong();
        return value.get<bool>();
      case FieldKind::Text:
        if (!value.is_string()) return wrong();
        return value.get<std::string>();
      case FieldKind::Vector2:
      case FieldKind::Vector3:
      case FieldKind::Vector4: {
        const std::size_t count = type.kind == FieldKind::Vector2 ? 2 : type.kind == FieldKind::Vector3 ? 3 : 4;
        const auto v = Floats(value, count);
        if (!v) return wrong();
        return *v;
      }
      case FieldKind::Color: {
        if (value.is_string()) {
          const auto color = Color::FromHex(value.get<std::string>());
          if (!color) return wrong();
          return Vector4{color->r, color->g, color->b, color->a};
        }
        // Three numbers give an opaque colour, with alpha 1.
        if (auto rgb = Floats(value, 3)) return Vector4{rgb->x, rgb->y, rgb->z, 1.0f};
        if (auto rgba = Floats(value, 4)) return *rgba;
        return wrong();
      }
      case FieldKind::Quaternion: {
        const auto q = Rotation(value);
        if (!q) return wrong();
        return Vector4{q->x, q->y, q->z, q->w};
      }
      case FieldKind::Enum: {
        // Anything but a text goes through the integer check. A number is tested against the
        // underlying type's range, not against the listed names.
        if (!value.is_string()) return integer();
        const std::string name = value.get<std::string>();
        for (const auto& [text, number] : type.enumNames) {
          if (text == name) return number;
        }
        Fail(node, where + ": \"" + name + "\" is not one of its enum names");
      }
      case FieldKind::Ref: {
        if (value.is_null()) return TemplateRef{};
        // The object may hold "ref" and nothing else, so an extra key is reported as a wrong
        // value.
        const auto path = value.is_object() && value.size() == 1 ? value.find("ref") : value.end();
        if (path == value.end() || !path->is_string()) return wrong();
        pending.path = path->get<std::string>();
        // The value returned below is a null reference for now; ResolveRefs writes the target
        // index into it or fails the load.
        pending_.push_back(std::move(pending));
        return TemplateRef{};
      }
    }
    return wrong();
  }

  int RootOf(int node) const {
    while (out_.nodes_[static_cast<std::size_t>(node)].parent >= 0)
      node = out_.nodes_[static_cast<std::size_t>(node)].parent;
    return node;
  }

  // Walk: the node at `path` below `from` (child names joined by "/"), or -1.
  int Walk(int from, std::string_view path) const {
    // For Frame/Lamp the first piece is characters 0 to 4 and start becomes 6; the second ends at
    // 10, start becomes 11 and the loop stops. An empty path returns the starting node. Among
    // children of the same name the first is taken, and the search does not come back to try the
    // others.
    int at = from;
    std::size_t start = 0;
    while (!path.empty() && start <= path.size()) {
      std::size_t end = path.find('/', start);
      if (end == std::string_view::npos) end = path.size();
      const std::string_view piece = path.substr(start, end - start);
      const auto& children = out_.nodes_[static_cast<std::size_t>(at)].children;
      const auto child = std::find_if(children.begin(), children.end(),
                                      [&](int c) { return out_.nodes_[static_cast<std::size_t>(c)].name == piece; });
      if (child == children.end()) return -1;
      at = *child;
      start = end + 1;
    }
    return at;
  }

  // A path without a leading "/" starts below the root of the referring node's own tree, not below
  // the node itself, and an empty one means that root. With a leading "/" the first piece names a
  // root: /Gate/Lamp finds the root Gate and walks Lamp from there. The first root of that name
  // decides, even when the rest of the path is not found in it.
  int Resolve(int node, std::string_view path) const {
    if (path.empty() || path.front() != '/') return Walk(RootOf(node), path);
    const std::string_view rest = path.substr(1);
    const std::string_view rootName = rest.substr(0, rest.find('/'));
    for (int root : out_.roots_) {
      if (out_.nodes_[static_cast<std::size_t>(root)].name == rootName) {
        return rootName.size() == rest.size() ? root : Walk(root, rest.substr(rootName.size() + 1));
      }
    }
    return -1;
  }

  void ResolveRefs() {
    for (const PendingRef& ref : pending_) {
      auto& [field, value] =
          out_.nodes_[static_cast<std::size_t>(ref.node)].components[ref.component].fields[ref.field];
      const std::string where =
          out_.nodes_[static_cast<std::size_t>(ref.node)].components[ref.component].type->name + "." + field->name;
      const int target = Resolve(ref.node, ref.path);
      if (target < 0) Fail(ref.node, where + ": reference \"" + ref.path + "\" names no object of the tree");
      // Checked by type at load, so a reference to an object lacking the component fails here with
      // its path instead of coming out empty when the template is instantiated.
      if (field->type.refTarget == RefTarget::Component) {
        const auto& components = out_.nodes_[static_cast<std::size_t>(target)].components;
        // Named apart: a lambda may not capture a structured binding under every compiler.
        const auto& accepts = field->type.accepts;
        const bool found = std::any_of(components.begin(), components.end(), [&](const TemplateComponent& component) {
          return component.type->IsA(accepts);
        });
        if (!found) {
          Fail(ref.node, where + ": object \"" + out_.nodes_[static_cast<std::size_t>(target)].path + "\" has no " +
                             ComponentRegistry::NameOf(*field->type.refClass));
        }
      }
      std::get<TemplateRef>(value.items[ref.item]).node = target;
    }
  }

  ObjectTemplate& out_;
  std::vector<PendingRef> pending_;
};

// Returns either the finished template or an error text that starts with the source name. The
// source serves as a label and is not opened here. Exceptions other than the two kinds caught
// below pass through to the caller.
LoadResult<const ObjectTemplate> ObjectTemplate::Parse(std::string_view text, std::string_view source) {
  auto loaded = std::make_shared<ObjectTemplate>();
  loaded->source_ = std::string(source);
  std::string error;
  try {
    TemplateParser(*loaded).ParseFile(json::parse(text));
    return LoadResult<const ObjectTemplate>::Ok(std::move(loaded));
  } catch (const json::exception& bad) {
    // Not only parse errors: a number beyond the double range throws out_of_range.
    error = std::string("bad JSON: ") + bad.what();
  } catch (const TemplateError& bad) {
    error = bad.what();
  }
  return LoadResult<const ObjectTemplate>::Fail("template \"" + std::string(source) + "\": " + error);
}

// ---- instantiating ---------------------------------------------------------------------------

struct ObjectTemplate::Placement {
  Vector3 position;
  Quaternion rotation;
};

// Builds the trees of the given root indices and returns their root objects in the same order. The
// template is only read, so it can be built from repeatedly.
std::vector<GameObject*> ObjectTemplate::Build(std::span<const int> roots, Transform* parent,
                                               const Placement* placement) const {
  // Sized for all nodes even when one root is built, so that a reference's node index is valid
  // here. Nodes of roots left out stay null, and FieldTraits::From turns a reference to them into
  // an empty Ref.
  std::vector<GameObject*> objects(nodes_.size(), nullptr);
  std::vector<std::vector<Component*>> components(nodes_.size());
  // The roots stay inactive while their trees are built, so no callback sees a half-set tree.
  for (int root : roots) {
    for (std::size_t i = static_cast<std::size_t>(root); i < nodes_.size(); ++i) {
      // Descendants of a root have a parent index of at least root, while the next root has -1.
      // With parents -1, 0, 1, -1, the tree of root 0 covers nodes 0 to 2 and stops at 3. The
      // starting node is exempt, as its own parent is -1.
      if (i != static_cast<std::size_t>(root) && nodes_[i].parent < root) break;
      const TemplateNode& node = nodes_[i];
      GameObject* object = GameObject::Create(node.name);
      if (node.parent < 0) {
        object->SetActive(false);
      } else {
        // The parent's object exists already, because parents come before their children in
        // nodes_.
        object->transform()->SetParent(objects[static_cast<std::size_t>(node.parent)]->transform(), false);
        object->SetActive(node.active);
      }
      object->SetLayer(node.layer);
      object->SetTag(node.tag);
      object->transform()->SetLocalPosition(node.position);
      object->transform()->SetLocalRotation(node.rotation);
      object->transform()->SetLocalScale(node.scale);
      for (const TemplateComponent& component : node.components) {
        std::unique_ptr<Component> created = component.type->create();
        // The raw pointer is kept for the field pass before ownership moves to the object. The
        // order matches node.components, so index c below means the same component in both lists.
        components[i].push_back(created.get());
        object->AttachComponent(std::move(created));
      }
      objects[i] = object;
    }
  }
  // Fields are set once all objects and components exist, since a reference may point to a later
  // node or to another root built in the same call. Nodes that were not built have an empty
  // component list and are skipped.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    for (std::size_t c = 0; c < components[i].size(); ++c) {
      for (const auto& [field, value] : nodes_[i].components[c].fields) field->set(*components[i][c], value, objects);
      // Switched off before its tree wakes, so it hears neither OnEnable nor OnDisable.
      if (!nodes_[i].components[c].enabled) static_cast<Behaviour*>(components[i][c])->SetEnabled(false);
    }
  }
  std::vector<GameObject*> built;
  for (int root : roots) {
    GameObject* object = objects[static_cast<std::size_t>(root)];
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    // Replaces the position and rotation the root took from its node; the scale from the template
    // stays.
    if (placement != nullptr) object->transform()->SetPositionAndRotation(placement->position, placement->rotation);
    built.push_back(object);
  }
  // Activation gets its own loop so that every root has its fields, parent and placement before
  // the first one wakes and runs callbacks that may reach the others.
  for (int root : roots)
    objects[static_cast<std::size_t>(root)]->SetActive(nodes_[static_cast<std::size_t>(root)].active);
  return built;
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
  // Builds the first root alone, even from a scene file with several; InstantiateRoots builds them
  // all.
  return Build(std::span(roots_).first(1), parent, nullptr).front();
}

GameObject* ObjectTemplate::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
  const Placement placement{position, rotation};
  return Build(std::span(roots_).first(1), parent, &placement).front();
}

// Building all roots in one call is what lets references between them resolve to live objects.
std::vector<GameObject*> ObjectTemplate::InstantiateRoots() const { return Build(roots_, nullptr, nullptr); }

}  // namespace engine
