// GuidedMissileManager: the guided-missile tool's flight. A missile comes in under the heroine,
// lifts her above the middle lane and carries her forward at `guideMissileSpeed` for the tool's
// duration over a coin road laid ahead, under a shield; then it is fired off and she drops back.
// The tool manager adds it to its own object (ToolManager::guidedMissileManager).
//
// The coin roads come from the object pool ("CoinRoad" followed by 0, 1, ...) when the list is
// empty; with no coin road the flight runs without one.
//
// Example:
//   ToolManager::sharedToolManager()->guidedMissileManager->OnGuideMissile();
#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class GuidedMissileManager : public engine::ComponentOf<GuidedMissileManager> {
 public:
  ZORV_COMPONENT(GuidedMissileManager);
  static void DescribeFields(engine::Fields<GuidedMissileManager>& fields);

  void Start() override;
  void Update() override;

  void OnGuideMissile();
  // KillGuidedMissile: a running flight ends on the next frame; before it runs, nothing.
  void KillGuidedMissile();
  float GetDuration() const { return duration; }
  // ChooseCoinRoad: the entry a flight lays, from 0 to count - 1 alike (0 for one road); -1
  // for an empty list.
  static int ChooseCoinRoad(int count);

  float duration = -1.0f;
  float totalTime = 6.0f;
  float missileComeTime = 1.0f;
  float length = 20.0f;
  engine::Ref<engine::GameObject> missile;
  std::vector<engine::Ref<engine::GameObject>> coinRoadList;
  float coinHeigth = 15.0f;
  float nowZLength = 0.0f;
  int index = -1;
  float lastSpeed = 0.0f;
  float guideMissileSpeed = 45.0f;

 private:
  engine::Routine PlayMissleComingAnimation();
  engine::Routine DelayToSetGuideMissileStart(float time);
  void EndFlight();
};

// GuidMissileStarter: the guided-missile pickup on the road: the heroine's body starts a flight
// and the pickup hides.
class GuidMissileStarter : public engine::ComponentOf<GuidMissileStarter> {
 public:
  ZORV_COMPONENT(GuidMissileStarter);
  static void DescribeFields(engine::Fields<GuidMissileStarter>& /*fields*/) {}

  void OnTriggerEnter(engine::Collider* other) override;
};

// MissileController: one fired missile flying forward and falling until it hits the ground.
class MissileController : public engine::ComponentOf<MissileController> {
 public:
  ZORV_COMPONENT(MissileController);
  static void DescribeFields(engine::Fields<MissileController>& fields);

  void Update() override;
  void MissileEmission();
  void MissleBomb();

  float emissionZSpeed = 40.0f;
  float velocityY = 0.0f;
  float gravity = -20.0f;
  bool isStartedEmission = false;
  float dt = 0.0f;
};
