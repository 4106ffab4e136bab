// SpecialRoadPath: a stretch of a pattern whose ground height the pattern gives, not the road.
//
// While a mover is inside a special road's trigger volume its vertical movement takes the
// ground from `GetYHeigthOffset`; the flags tell how the stretch joins the roads around it. This
// is the form the movers need: the marker points, the road fractions of the pattern and the
// trigger arrive with the level components, and until then the ground is the road's own (0).
//
// Example:
//   SpecialRoadPath* ramp = pattern->GetComponentInChildren<SpecialRoadPath>();
//   float ground = ramp->GetYHeigthOffset(follower, -1.0f);     // under the follower
//   if (ramp->isSlowpUp) { /* a ramp up */ }
#pragma once

#include "engine/scene/Behaviour.h"

class RoadFollower;

class SpecialRoadPath : public engine::ComponentOf<SpecialRoadPath> {
 public:
  static constexpr int kLayer = 23;

  bool isInSideInOtherTrigger = false;
  bool isSlowpDown = false;
  bool isSlowpUp = false;

  // Start: special roads sit on their own layer, which the movers' downward ray looks for.
  void Start() override;

  // GetYHeigthOffset: the ground height under `follower` (hitPostion -1), or at the z of a
  // downward ray's hit point.
  virtual float GetYHeigthOffset(RoadFollower* follower, float hitPostion);
};
