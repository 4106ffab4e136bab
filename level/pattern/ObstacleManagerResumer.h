// ObstacleManagerResumer: a trigger volume that lets the pattern spawners go on laying when the
// heroine's body ("PlayerNoumenon") enters it.
//
// Example:
//   volume->AddComponent<ObstacleManagerResumer>();        // beside a trigger collider
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ObstacleManagerResumer : public engine::ComponentOf<ObstacleManagerResumer> {
 public:
  ZORV_COMPONENT(ObstacleManagerResumer);
  void OnTriggerEnter(engine::Collider* other) override;
};
