/*
 * Collects the parts each table touches, then walks template trees to find components that leave
 * one of them unassigned. Require has to run for a component before Template, which passes over
 * types it has no entry for.
 */
#include "layout/LayoutContentCheck.h"

#include "engine/json/Json.h"

namespace layout {

void LayoutContentCheck::Require(const LayoutTable& table, const Names& names) {
  // The entry is made even when no part is required, so the component still counts as carried.
  std::set<std::string>& parts = required_[table.component()];
  for (const LayoutTable::Branch& branch : table.branches()) {
    for (const LayoutTable::Adjustment& a : branch.adjustments) {
      if (a.optional) continue;
      // Class and home limits are not looked at: a part used for one class is required everywhere.
      // Negative indices name no part.
      for (int part : {a.part, a.yzFrom}) {
        if (part >= 0) parts.insert(std::string(names.parts[static_cast<std::size_t>(part)]));
      }
    }
  }
}

std::vector<std::string> LayoutContentCheck::Template(std::string_view json) {
  std::vector<std::string> problems;
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded()) return {"not a JSON text"};
  // A page template is one tree; a scene file holds a list of them.
  std::vector<const nlohmann::json*> nodes{&root};
  if (const auto roots = root.find("roots"); root.is_object() && roots != root.end() && roots->is_array()) {
    for (const nlohmann::json& tree : *roots) nodes.push_back(&tree);
  }
  // An explicit stack replaces recursion; the pointers stay valid because root outlives the loop.
  // Later siblings are visited first, which sets the order of the problems.
  while (!nodes.empty()) {
    const nlohmann::json& node = *nodes.back();
    nodes.pop_back();
    if (!node.is_object()) continue;
    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
      for (const nlohmann::json& component : *components) {
        if (!component.is_object()) continue;
        const auto parts = required_.find(component.value("type", std::string()));
        if (parts == required_.end()) continue;
        ++carried_;
        const auto fields = component.find("fields");
        for (const std::string& part : parts->second) {
          // A missing field, a value that is no object and an empty ref all count as unassigned.
          const bool assigned = fields != component.end() && fields->is_object() && fields->contains(part) &&
                                (*fields)[part].is_object() && !(*fields)[part].value("ref", std::string()).empty();
          if (!assigned) problems.push_back(parts->first + " on \"" + node.value("name", std::string()) + "\" leaves " + part + " unassigned");
        }
      }
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
      for (const nlohmann::json& child : *children) nodes.push_back(&child);
    }
  }
  return problems;
}

}  // namespace layout
