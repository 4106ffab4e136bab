// RayCastManager: the heroine's attack rays and wall sensing. She adds it at her creation.
//
// Here so far: the two attack targets other parts read (a monster ignores its contact with her
// while it is one of them) and the sideways ray for a climbable wall beside her, on layer 25,
// ROAD_WIDTH (2.9) long from the centre of her lane. The forward attack rays and blows arrive
// with her swipe actions.
//
// Example:
//   RayCastManager* rays = Player::sharedPlayer()->rayCastManager;
//   if (engine::GameObject* wall = rays->GetLeftWall(-1.0f)) { /* her lane now agrees with it */ }
//   if (rays->CheckHasTarget()) { /* an attack is in flight */ }
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class RayCastManager : public engine::ComponentOf<RayCastManager> {
 public:
  static constexpr int kWallMask = 1 << 25;

  engine::Ref<engine::GameObject> beCrashObj_1;
  engine::Ref<engine::GameObject> beCrashObj_2;

  bool CheckHasTarget() const { return beCrashObj_1 || beCrashObj_2; }

  // GetLeftWall, GetRightWall: the wall beside her (newZ -1), or beside her lane at world z
  // newZ + 1; a wall found also sets her lane to the one the ray started in.
  engine::GameObject* GetLeftWall(float newZ) { return GetWall(true, newZ); }
  engine::GameObject* GetRightWall(float newZ) { return GetWall(false, newZ); }

 private:
  engine::GameObject* GetWall(bool left, float newZ);
};
