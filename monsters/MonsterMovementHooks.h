// The monsters' movement hooks and wall triggers.
//
// MonsterBasicMovementStrategy and MonsterBasicMovementListener: what a monster's movement may
// do and what it hears (a standing monster is not carried along the road unless it flies; the
// end of a super jump's rise and fall). The monster adds both to its body at its first reset.
//
// The wall triggers sit in levels and on monster templates and react when a monster's side
// volume ("sideWallTrriger") or touch volume ("TounchTrigger") enters them; the monster is the
// one on the volume's grandparent. Kinds are told apart by class name.
//
// Example:
//   wall->AddComponent<MonsterDie>();                 // a monster standing at it dies
//   slope->AddComponent<MonsterSlideOnSlopeTrigger>();
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "player/BacicMovementStrategy.h"
#include "player/BaisicMovementListener.h"

class Monster;

namespace engine {
class Collider;
class GameObject;
class LineRenderer;
}  // namespace engine

class MonsterBasicMovementStrategy : public engine::ComponentOf<MonsterBasicMovementStrategy>,
                                     public BacicMovementStrategy {
 public:
  ZORV_COMPONENT(MonsterBasicMovementStrategy);
  engine::Ref<Monster> monster;

  bool GetCanEnterChildRoadPoint() override { return false; }
  bool GetIsCanLerpToMid() override { return true; }
  bool GetIsCanLerpToGroundLevel() override;
  bool GetIsCanUpdatePostion() override;
  bool GetMovementType() override { return false; }
};

class MonsterBasicMovementListener : public engine::ComponentOf<MonsterBasicMovementListener>,
                                     public BaisicMovementListener {
 public:
  ZORV_COMPONENT(MonsterBasicMovementListener);
  // mo: the monster whose movement this is.
  engine::Ref<Monster> mo;

  void TurnOver() override {}
  void FallStart() override {}
  void FallOver() override;
  void LandOver() override {}
  void RollOver() override {}
  void ClimbOver() override {}
  void SavePlayerGroundLevel(float /*groundLevel*/) override {}
  void JumpClimax() override;
  void HeightIncrease() override {}
  void TreadOver() override {}
  void ClimbStatusDefeult() override {}
};

// MonsterAutoTurner: magic monsters, and thief monsters while running, jump at the wall.
class MonsterAutoTurner : public engine::ComponentOf<MonsterAutoTurner> {
 public:
  ZORV_COMPONENT(MonsterAutoTurner);
  static void DescribeFields(engine::Fields<MonsterAutoTurner>& fields);
  float height = 6.0f;
  float time = 0.05f;
  void OnTriggerEnter(engine::Collider* other) override;
};

// MonsterTurner: a thief monster turns one lane left or right at random.
class MonsterTurner : public engine::ComponentOf<MonsterTurner> {
 public:
  ZORV_COMPONENT(MonsterTurner);
  void OnTriggerEnter(engine::Collider* other) override;
};

// MonsterStopTrigger: a magic monster goes back to its next reset idle.
class MonsterStopTrigger : public engine::ComponentOf<MonsterStopTrigger> {
 public:
  ZORV_COMPONENT(MonsterStopTrigger);
  void OnTriggerEnter(engine::Collider* other) override;
};

// MonsterSlideOnSlopeTrigger: a monster whose movement is paused is knocked back.
class MonsterSlideOnSlopeTrigger : public engine::ComponentOf<MonsterSlideOnSlopeTrigger> {
 public:
  ZORV_COMPONENT(MonsterSlideOnSlopeTrigger);
  void OnTriggerEnter(engine::Collider* other) override;
};

// MonsterDie: a monster that stands, attacks, is knocked, warns or runs at the wall dies; one
// already flying back dead or advancing passes unharmed.
class MonsterDie : public engine::ComponentOf<MonsterDie> {
 public:
  ZORV_COMPONENT(MonsterDie);
  void OnTriggerEnter(engine::Collider* other) override;
};

// LinerManager: a 4-point line through the positions of a list of monsters (the last one
// repeated when the list is shorter).
class LinerManager : public engine::ComponentOf<LinerManager> {
 public:
  ZORV_COMPONENT(LinerManager);
  std::vector<engine::Ref<Monster>> LinerConerList;
  bool canUpdateConerPosition = false;
  engine::Ref<engine::GameObject> firstCorner;
  engine::Ref<engine::LineRenderer> lineRender;

  void AddFirstLiner(Monster* monster, engine::GameObject* corner);
  void AddLiner(Monster* monster);
  void Update() override;
};
