// ObstacleSorter: marks a pattern object of an authoring scene and keeps the order in which its
// nodes are laid: `childIndices` lists the child positions sorted by the children's world z.
//
// The pattern data writer (ReadPatternData) stores `childIndices` as the pattern's laying order,
// so the spawner lays nodes front to back. Children of equal z keep their child order.
//
// Example:
//   engine::GameObject* pattern = engine::GameObject::Create("lv_city_1");
//   auto* sorter = pattern->AddComponent<ObstacleSorter>();
//   AddNodes(pattern);                       // the nodes as children
//   sorter->SortChildren();                  // childIndices by z, names cut before "("
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ObstacleSorter : public engine::ComponentOf<ObstacleSorter> {
 public:
  ZORV_COMPONENT(ObstacleSorter);
  static void DescribeFields(engine::Fields<ObstacleSorter>& fields);

  // SortChildren: childIndices = 0 .. children - 1, sorted by each child's world z; every child
  // is renamed to its name before the first "(", trimmed, so copies of one object share a name.
  void SortChildren();

  std::vector<int> childIndices;
};
