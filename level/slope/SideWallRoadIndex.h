// SideWallRoadIndex: the lane a side wall stands in and the lanes its box spans, for the lane
// checks of the heroine's movement. Lanes are 3 units wide around x = 0 (and around x = 4000 in
// the fever world): lane 0 holds -1.5 < x <= 1.5, outward to -4 and 4.
//
// Example:
//   auto* wall = wallObject->GetComponent<SideWallRoadIndex>();
//   int lane = wall->CurrrentRoadIndex();
//   std::array<int, 2> spans = wall->lrBound();            // right edge's lane, left edge's lane
#pragma once

#include <array>

#include "level/road/PathAwareObject.h"

class SideWallRoadIndex : public engine::ComponentOf<SideWallRoadIndex, PathAwareObject> {
 public:
  ZORV_COMPONENT(SideWallRoadIndex);
  static void DescribeFields(engine::Fields<SideWallRoadIndex>& fields);

  int CurrrentRoadIndex();
  void SetCurrrentRoadIndex(int index) { realIndex = index; }
  // ResetDatas: the lane of the object's local x (the path-aware placement does not apply).
  void ResetDatas() override { realIndex = GetBound(transform()->localPosition().x); }
  std::array<int, 2> lrBound();
  void SetlrBound(std::array<int, 2> bound) { _lrbound = bound; }
  void ResetBound();
  static int GetBound(float x);

  int realIndex = 0;
  std::array<int, 2> _lrbound{};
};
