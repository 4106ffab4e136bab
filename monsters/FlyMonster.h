// FlyMonster: the flying monster in the least form the road needs so far: the values the object
// pool writes for each flying variant. Its flight comes with the monsters' own subsystem.
//
// Example:
//   auto* flyer = root->AddComponent<FlyMonster>();
//   flyer->followPlayerDistance = 12.0f;
#pragma once

#include "monsters/Monster.h"

// FlyMonster: a monster that follows the heroine through the air.
class FlyMonster : public engine::ComponentOf<FlyMonster, Monster> {
 public:
  ZORV_COMPONENT(FlyMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<FlyMonster>& fields);

  float followPlayerDistance = 0.0f;
  float followPlayerHight = 0.0f;
  float canfollowPlayerHight = 0.0f;
};
