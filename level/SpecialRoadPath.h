// SpecialRoadPath: a stretch of a pattern whose ground height the pattern gives, not the road.
//
// Its marker points are its children. When the pattern is placed, each marker's distance from
// the pattern origin becomes a road fraction relative to the road the pattern was born on
// (consecutive roads take consecutive whole numbers, the road before negative ones); markers
// beyond the road after the born one are left out. While a mover is inside the special road's
// volume (SpecialRoadTrigger) its vertical movement takes the ground from `GetYHeigthOffset`:
// the pattern's local height plus the marker heights blended at the mover's fraction, with
// fall-backs at the first marker. The flags tell how the stretch joins the roads around it.
//
// A special road with no marker placed, or two markers at one fraction, gives flat ground at
// the pattern's height (with a warning) instead of failing.
//
// Example:
//   SpecialRoadPath* ramp = pattern->GetComponentInChildren<SpecialRoadPath>();
//   float ground = ramp->GetYHeigthOffset(follower, -1.0f);     // under the follower
//   if (ramp->isSlowpUp) { /* a ramp up */ }
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/road/PathAwareObject.h"

class Path;
class RoadFollower;

// ProporZtionClass: a marker's child index and its road fraction.
struct ProporZtionClass {
  int index = 0;
  float zProportion = 0.0f;
};

class SpecialRoadPath : public engine::ComponentOf<SpecialRoadPath> {
 public:
  ZORV_COMPONENT(SpecialRoadPath);
  static void DescribeFields(engine::Fields<SpecialRoadPath>& fields);

  static constexpr int kLayer = 23;

  // Awake: room for a fraction and a point per marker, made as the pool makes the pattern, so that
  // placing it mid-run (ResetData) fills the lists without growing them.
  void Awake() override;
  // Start: special roads sit on their own layer, which the movers' downward ray looks for.
  void Start() override;

  // ResetData: the markers' road fractions, from the recorder's born road and fraction.
  void ResetData();
  float GetSpecialLocalY() const;
  // GetLastPointY: the last marker's local y plus the pattern's height.
  float GetLastPointY() const;
  float GetZproportionWithIndexOffset(float zOffset, float poivtZproportion) const;
  float GetLastRoadZproportion(float zOffset, float poivtZproportion) const;
  // GetLatPath: the road before `bornPath` among the heroine's roads, or null.
  static Path* GetLatPath(Path* bornPath);
  float GetCalculatZproportion(float nowZProportion, const RoadFollower* follower) const;
  // GetYHeigthOffset: the ground height under `follower` (hitPostion -1), or at the z of a
  // downward ray's hit point.
  virtual float GetYHeigthOffset(RoadFollower* follower, float hitPostion);

  std::vector<engine::Vector3> pathVerticeLists;
  // specialRoadYRecorder: the SpecialRoadYRecorder nearest above (held as its base).
  engine::Ref<PathAwareObject> specialRoadYRecorder;
  std::vector<ProporZtionClass> childPathZproportion;
  float nowSpecialRoadZproportion = 0.0f;
  bool isInSideInOtherTrigger = false;
  bool isSlowpDown = false;
  bool isSlowpUp = false;

 private:
  Path* BornPath() const;
  // Warn: one warning per placement, as the height is asked every frame.
  void Warn(const std::string& why);
  bool warned_ = false;
};
