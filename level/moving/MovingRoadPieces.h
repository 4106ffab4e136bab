// Moving road pieces and scenery spawners on road and pattern objects.
//
// RoadFallDown, RoadShakeDown: within `effectDistance` of the heroine the visible piece (the first
// child of the second child) trembles down or sideways for 60 half-swings of 0.08 s and the
// effect object (the third child) shows for 2.8 s or 3.6 s of game time; once in the piece's life.
// DominoRoad: after ShowDomino the blocks (the children of the first child of the first child of
// the second child) rise one after the other by `targetY`, each over `totalTime`, `timeOffset`
// apart, on the run's frame step.
// LandscapeCreator, WaterCreator, SeaRoadCreator: scenery made from a resource 20 units ahead when
// the heroine arrives (her body for the landscape, her carrier "Momo" for the others), removed
// again after a few seconds that do not count while the game is paused; water is made anew only
// on the first contact and every sixth after it.
//
// Example (road template components):
//   {"type": "RoadShakeDown", "fields": {"effectDistance": 80}}
//   {"type": "WaterCreator"}                             with a trigger collider the carrier meets
#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/obstacles/SceneryLife.h"

// TremblingRoad: what the two trembling pieces share; they differ in direction and effect time.
class TremblingRoad : public engine::ComponentOf<TremblingRoad> {
 public:
  void Awake() override;
  void Update() override;

  float effectDistance = 100.0f;
  bool effectStarted = false;
  engine::Ref<engine::GameObject> effect;

 protected:
  virtual engine::Vector3 TrembleTarget() const = 0;
  virtual float EffectSeconds() const = 0;

 private:
  engine::Routine HideEffectLater();
};

class RoadFallDown : public engine::ComponentOf<RoadFallDown, TremblingRoad> {
 public:
  ZORV_COMPONENT(RoadFallDown);
  static void DescribeFields(engine::Fields<RoadFallDown>& fields);

 protected:
  engine::Vector3 TrembleTarget() const override { return {0.0f, -0.05f, 0.0f}; }
  float EffectSeconds() const override { return 2.8f; }
};

class RoadShakeDown : public engine::ComponentOf<RoadShakeDown, TremblingRoad> {
 public:
  ZORV_COMPONENT(RoadShakeDown);
  static void DescribeFields(engine::Fields<RoadShakeDown>& fields);

 protected:
  engine::Vector3 TrembleTarget() const override { return {-0.015f, 0.0f, 0.0f}; }
  float EffectSeconds() const override { return 3.6f; }
};

class DominoRoad : public engine::ComponentOf<DominoRoad> {
 public:
  ZORV_COMPONENT(DominoRoad);
  static void DescribeFields(engine::Fields<DominoRoad>& fields);
  static void Messages(engine::MessageTable& table);

  void Awake() override;
  void Update() override;
  // ShowDomino: starts the rise (the road asset binds it to an event of its own).
  void ShowDomino() { duration = 0.0f; }

  engine::Ref<engine::Transform> road;
  // duration: seconds since the rise began; negative while idle.
  float duration = -1.0f;
  float totalTime = 0.3f;
  float timeOffset = 0.15f;
  float targetY = 10.0f;
};

class LandscapeCreator : public engine::ComponentOf<LandscapeCreator, SceneryLife> {
 public:
  ZORV_COMPONENT(LandscapeCreator);
  void OnHeroineEnter(Player& heroine) override;
  void Expire() override;
  float limit() const override { return 5.4f; }

  engine::Ref<engine::GameObject> landscape;
};

class WaterCreator : public engine::ComponentOf<WaterCreator, SceneryLife> {
 public:
  ZORV_COMPONENT(WaterCreator);
  static void DescribeFields(engine::Fields<WaterCreator>& fields);
  void OnOtherEnter(engine::Collider* other) override;
  void Expire() override;
  float limit() const override { return 5.5f; }

  engine::Ref<engine::GameObject> water;
  int index = 5;
};

class SeaRoadCreator : public engine::ComponentOf<SeaRoadCreator, SceneryLife> {
 public:
  ZORV_COMPONENT(SeaRoadCreator);
  void OnOtherEnter(engine::Collider* other) override;
  void Expire() override;
  float limit() const override { return 5.5f; }

  engine::Ref<engine::GameObject> seaRoad;
};

// Zroad: a marker holding waypoints; nothing reads them.
class Zroad : public engine::ComponentOf<Zroad> {
 public:
  ZORV_COMPONENT(Zroad);
  static void DescribeFields(engine::Fields<Zroad>& fields);
  std::vector<engine::Ref<engine::Transform>> aWaypoint;
};
