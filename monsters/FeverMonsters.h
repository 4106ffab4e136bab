// FerverMonster, FerverFlyMonster: the fever roads' own monsters ("E_F_N", "E_F_F"). The base
// already gives them their fever treatment (a kill coin on every kill, kill scores 5 and 10, the
// fever contact that removes them at once, no chests); they add a glowing "mode" (root child 2)
// and particles (body child 4) that come on when the heroine draws near, their own death sounds,
// and, the flyer, a fever variant of the flying monster's height following.
//
// Example:
//   auto* walker = root->AddComponent<FerverMonster>();
//   walker->ShowMonsterDistance = 40.0f;   // the mode shows from 40 units off
#pragma once

#include "monsters/FlyMonster.h"
#include "monsters/Monster.h"

class FerverMonster : public engine::ComponentOf<FerverMonster, Monster> {
 public:
  ZORV_COMPONENT(FerverMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<FerverMonster>& fields);

  float ShowMonsterDistance = 0.0f;
  engine::Ref<engine::GameObject> mode;
  engine::Ref<engine::GameObject> particles;
  bool isModeShow = false;

  // SelectLifeBar: none; a fever walker shows no life bar.
  void SelectLifeBar() override {}
  void PlayFirstAnimation() override {}
  void AfterUpdate() override;
  void AfterReset() override;
  void PlayMonsterDieSound() override;

  void ShowMode();
  void HideMode();
};

// FerverFlyMonster: the flying monster's volumes and collider pause (it is one, to the code it
// shares), with a follow step of its own: heights compared locally and locking on anywhere ahead
// of the heroine (the easing keeps the flyer's guard against a zero time).
class FerverFlyMonster : public engine::ComponentOf<FerverFlyMonster, FlyMonster> {
 public:
  ZORV_COMPONENT(FerverFlyMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<FerverFlyMonster>& fields);

  float ShowMonsterDistance = 0.0f;
  engine::Ref<engine::GameObject> mode;
  engine::Ref<engine::GameObject> particles;
  bool isModeShow = false;

  void PlayFirstAnimation() override {}
  void AfterUpdate() override;
  void AfterReset() override;
  void PlayMonsterDieSound() override;
  float GetMonsterBasicScore() override { return Monster::GetMonsterBasicScore(); }

  // ShowMode, HideMode, DelyShowMode: for the object's assets to run; nothing in the game calls
  // them.
  void ShowMode();
  void HideMode();
  engine::Routine DelyShowMode();
  // FollowPlayer: the fever follow step of one frame.
  void FollowPlayer();
};
