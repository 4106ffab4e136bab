/*
 * Shortens the children's names, then sorts their indices by depth, leaving the children
 * themselves in place.
 */
#include "level/authoring/ObstacleSorter.h"

#include <algorithm>
#include <numeric>

#include "engine/templates/Fields.h"
#include "engine/text/WhiteSpace.h"

void ObstacleSorter::SortChildren() {
  engine::Transform* self = transform();
  const int count = self->childCount();
  for (engine::Transform* child : self->children()) {
    const std::string& name = child->name();
    // "COIN (3)" becomes "COIN"; without a bracket find gives npos and the whole name is kept.
    child->gameObject()->SetName(std::string(engine::WhiteSpace::Trim(std::string_view(name).substr(0, name.find('(')))));
  }
  childIndices.resize(static_cast<std::size_t>(count));
  std::iota(childIndices.begin(), childIndices.end(), 0);
  // World z of 30, 10, 20 gives {1, 2, 0}.
  std::stable_sort(childIndices.begin(), childIndices.end(), [self](int a, int b) {
    return self->GetChild(a)->position().z < self->GetChild(b)->position().z;
  });
}

void ObstacleSorter::DescribeFields(engine::Fields<ObstacleSorter>& fields) {
  fields.Add("childIndices", &ObstacleSorter::childIndices);
}
