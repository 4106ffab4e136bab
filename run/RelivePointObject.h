// RelivePointObject: a revive point the level places on a road (tag "RelivePoint"). The revive
// manager and the fever's return put the heroine onto it.
//
// When the level places it, its lane comes from its local x: lanes are 3 wide around 0, from -4
// to 4; a point on a fever road (x above 3000, those roads lie 4000 to the side) is classed by
// x - 4000.
//
// Example (a checkpoint template's component, with "tag": "RelivePoint"):
//   {"type": "RelivePointObject"}
//   point->SetPlayerToRelivePoint();                 // she stands on the point's path, in its lane
#pragma once

#include "engine/templates/ComponentDeclaration.h"
#include "level/road/PathAwareObject.h"

class RelivePointObject : public engine::ComponentOf<RelivePointObject, PathAwareObject> {
 public:
  ZORV_COMPONENT(RelivePointObject);
  static void DescribeFields(engine::Fields<RelivePointObject>& fields);

  // LaneOf: the lane of a local x (see the file comment).
  static int LaneOf(float x);

  void ResetDatas() override;
  // SetPlayerToRelivePoint: the heroine onto the point's path at its proportion, its lane and its
  // born height.
  void SetPlayerToRelivePoint();
  // RelivePlayers: the same on the heroine's own road follower, by the older rules.
  void RelivePlayers();
  void ReSetPath() {}

  int CurrrentRoadIndex = 0;
};
