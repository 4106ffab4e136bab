// FlyMonster: a monster that hovers above the road. Once the heroine comes within range below it
// it locks on and follows her height: far off it eases towards her at the rate that closes the gap
// by the time she is 20 units away, within 20 units it holds `followPlayerHight` above her. It
// cannot be knocked into other monsters (the contact rules), and after a knock its volumes stay
// off for 2 s.
//
// Layout: the model is root child 0; child 3 follows the model's height; child 2 is the point
// whose height the heroine's is measured against.
//
// Example:
//   auto* flyer = root->AddComponent<FlyMonster>();
//   flyer->followPlayerDistance = 40.0f;   // locks on from 40 units ahead
//   flyer->followPlayerHight = 2.0f;       // and keeps 2 above her
#pragma once

#include "monsters/Monster.h"

class FlyMonster : public engine::ComponentOf<FlyMonster, Monster> {
 public:
  ZORV_COMPONENT(FlyMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<FlyMonster>& fields);

  static constexpr float kBasicScore = 15.0f;
  // kHoldDistance: within this z distance the monster holds its height above the heroine.
  static constexpr float kHoldDistance = 20.0f;
  // kNearLimit: the heroine must be more than this far behind for the lock-on.
  static constexpr float kNearLimit = 10.0f;
  static constexpr float kColliderPause = 2.0f;

  float followPlayerDistance = 0.0f;
  float followPlayerHight = 0.0f;
  float canfollowPlayerHight = 0.0f;
  float flyMonsterLocalY = 0.0f;
  bool isCanFollow = false;
  bool rangeIsCanFollow = false;
  bool firstInRangeIsCanFollow = true;
  float Zdist = 0.0f;
  float Ydist = 0.0f;
  engine::Vector3 attackTriggerOtherSideSize;
  engine::Vector3 attackTriggerOtherSideCenter;

  void SelectTriggerRange() override;
  void CloseColliderWithDelay(MonsterState state, bool isfromPlayer) override;
  void AfterUpdate() override { CheackPlayerPostionToFollow(); }
  void AfterReset() override;
  float GetMonsterBasicScore() override { return kBasicScore; }
  void PlayAttackSound() override {}

  // TimeToHoldDistance: the seconds until the heroine, at `speed`, is within the hold distance of a
  // monster `zDistance` ahead; a zero time (no speed, or already there) is 0.001 s.
  static float TimeToHoldDistance(float zDistance, float speed);
  // CheackPlayerPostionToFollow: the lock-on and follow step of one frame.
  void CheackPlayerPostionToFollow();

 private:
  engine::Routine DelayShowCllider();
  // Lift: moves the model and child 3 by `dy` in local y.
  void Lift(float dy);
};
