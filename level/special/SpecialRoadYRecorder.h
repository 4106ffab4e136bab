// SpecialRoadYRecorder: the root of a placed special-road pattern. When the spawner places the
// pattern it works out its special roads' marker fractions, shows its fever meshes, records a
// checkpoint it stands for, and resets its trigger animation; it does not place a road follower
// as other path-aware objects do.
//
// A road piece carries its own ground the same way, as a recorder with `bornOnOwnRoad`: no spawner
// lays it, so it is born on its road's path at fraction 0 when it starts. Its marker's height is
// the ground of the whole piece (a single marker gives flat ground), which keeps movers on the road
// once the run's ground origin is cleared.
//
// SpecialRoadTrigger: the special road's volume: the heroine's body and monsters' road-follower
// volumes ("RoadFollowerFish") entering it take their ground from the special road until they
// leave; flying monsters never do.
//
// Example (a special-road pattern template):
//   {"name": "LVL_ramp", "tag": "PathAware", "components": [{"type": "SpecialRoadYRecorder"}],
//    "children": [{"name": "ramp", "components": [{"type": "SpecialRoadPath"},
//                  {"type": "BoxCollider", ...}, {"type": "SpecialRoadTrigger"}],
//                  "children": [{"name": "p0", "position": [0, 0, 0.5]}, ...]}]}
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/SpecialRoadPath.h"
#include "level/road/PathAwareObject.h"

class SpecialRoadYRecorder : public engine::ComponentOf<SpecialRoadYRecorder, PathAwareObject> {
 public:
  ZORV_COMPONENT(SpecialRoadYRecorder);
  static void DescribeFields(engine::Fields<SpecialRoadYRecorder>& fields);

  // Awake: the list of special roads below, with room for all of them (inactive ones included),
  // made as the pool makes the pattern; ResetDatas fills it again at every placement.
  void Awake() override;
  void Start() override;
  void ResetDatas() override;

  bool isGuideCheck = false;
  // bornOnOwnRoad: the recorder is a road piece's own ground (template-set).
  bool bornOnOwnRoad = false;

 private:
  std::vector<SpecialRoadPath*> roads_;
};

class SpecialRoadTrigger : public engine::ComponentOf<SpecialRoadTrigger> {
 public:
  ZORV_COMPONENT(SpecialRoadTrigger);

  void Start() override { specialRoadPath = GetComponent<SpecialRoadPath>(); }
  void OnTriggerEnter(engine::Collider* other) override { Contact(other, true); }
  void OnTriggerExit(engine::Collider* other) override { Contact(other, false); }

  engine::Ref<SpecialRoadPath> specialRoadPath;

 private:
  void Contact(engine::Collider* other, bool entering);
};
