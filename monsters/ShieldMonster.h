// ShieldMonster: a monster that carries a shield in front of it. The first blow only breaks the
// shield (it dissolves over `tweenTime`; no blood is lost); afterwards it is fought like any
// monster, with its own attack distance. While shielded its volumes are wider, and the contact
// rules push the heroine out of a neighbouring lane while `isBreakShield` is false.
//
// Layout beyond the base monster's: the shield model at root child 2/0/0/0/0, whose child 1
// carries the renderer of the dissolving material (float "_RAmount", 0 shown, 1 gone).
//
// Example:
//   auto* shield = root->AddComponent<ShieldMonster>();
//   shield->SetMonsterBlood(true);   // first blow: isBreakShield, the bar turns green, blood kept
#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "monsters/Monster.h"
#include "monsters/MonsterAnimationController.h"

namespace engine {
class Material;
}

class ShieldMonster : public engine::ComponentOf<ShieldMonster, Monster> {
 public:
  ZORV_COMPONENT(ShieldMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<ShieldMonster>& fields);

  static constexpr float kBasicScore = 15.0f;

  bool isBreakShield = false;
  engine::Vector3 attackTriggerforwardSizeInShield{3.0f, 3.0f, 2.5f};
  engine::Vector3 attackTriggerforwardCenterInShield{0.0f, 1.47f, -2.3f};
  engine::Vector3 attackTriggerSideSizeInShield{8.0f, 3.0f, 0.65f};
  engine::Vector3 attackTriggerSideCenterInShield{0.0f, 1.47f, -1.0f};
  engine::Vector3 monsterTriggerSideSize{8.0f, 3.0f, 0.65f};
  engine::Vector3 monsterTriggerSideCenter{0.0f, 1.47f, -1.0f};
  engine::Vector3 monsterTriggerSideSizeInShield{8.0f, 3.0f, 0.65f};
  engine::Vector3 monsterTriggerSideCenterInShield{0.0f, 1.47f, -1.0f};
  engine::Vector3 touchTriggerSideSize{8.0f, 3.0f, 0.65f};
  engine::Vector3 touchTriggerSideCenter{0.0f, 1.47f, -1.0f};
  engine::Vector3 toucTriggerSideSizeInShield{8.0f, 3.0f, 0.65f};
  engine::Vector3 toucTriggerSideCenterInShield{0.0f, 1.47f, -1.0f};
  float playAttackAnimationDistanceNoShield = 0.0f;
  float montserPlayAttackAnimationDisRatioNoShield = 1.0f;
  engine::Ref<engine::GameObject> shieldModel;
  std::shared_ptr<engine::Material> shieldMaterial;
  float rAmount = 0.0f;
  float tweenTime = 0.5f;

  void SetMonsterBlood(bool isAttack) override;
  void SelectTriggerRange() override;
  void CheckDistanceForHitBackStop() override;
  void CheckDistanceForAttackBackStop() override;
  void AfterReset() override;
  void CheckPlayAttackAnimationDistance() override;
  float GetMonsterBasicScore() override { return kBasicScore; }
  void AfterAttackBackStop() override;

  // BreackShield: the animator shows the shieldless variants from now on.
  void BreackShield();
  void ResetShield();
  void TweenShield();
  void SetShieldMateria();
  void HideShield();
  // SetMonsterTriggerSize: the shieldless body and monster-to-monster boxes.
  void SetMonsterTriggerSize();
  // AttackDistance: the attack distance of the shield's present state.
  float AttackDistance() const { return isBreakShield ? playAttackAnimationDistanceNoShield : playAttackAnimationDistance; }

 private:
  void MoveModelZ(float z);
};

// ShieldMonsterAnimatorController: plays the shield and normal variants of idle, happy and die by
// the base driver's `haveShield`, and leaves the animator's speed alone.
class ShieldMonsterAnimatorController
    : public engine::ComponentOf<ShieldMonsterAnimatorController, MonsterAnimationController> {
 public:
  ZORV_COMPONENT(ShieldMonsterAnimatorController);

  void PlayDieAnimation() override;
  void PlayHappyAnimation() override;
  void SetAdvanceIndex(int /*value*/) override {}
  void PlayRandomIdel() override;
  void AfterReset() override;
  void AfterUpdate() override {}
  void CheckAnimatorState() override;
};
