/*
 * Plays a monster whose shield takes the first hit in place of its blood. A reset puts the shield
 * up with its own trigger boxes; the first hit marks it broken and starts a tween that dissolves
 * it, and later hits go to the base's blood rule. When a throw by an attack ends, the animations
 * and two of the boxes change to the unshielded set, and the distance to the heroine picks the
 * next state. The animator driver chooses shielded or plain clips and sets the animator's flags by
 * the state that is playing.
 */
#include "monsters/ShieldMonster.h"

#include <cmath>

#include "core/RandomStreams.h"
#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "monsters/MonsterLifeBar.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"

namespace {

bool Controlled(const Player* heroine) { return heroine != nullptr && heroine->isControl; }

bool Alive(const Player* heroine) { return heroine != nullptr && !heroine->fallDie && !heroine->crashDie; }

void SetBox(engine::BoxCollider* box, engine::Vector3 size, engine::Vector3 center) {
  if (box == nullptr) return;
  box->SetSize(size);
  box->SetCenter(center);
}

}  // namespace

void ShieldMonster::DescribeFields(engine::Fields<ShieldMonster>& fields) {
  fields.Inherit<Monster>()
      .Add("attackTriggerforwardSizeInShield", &ShieldMonster::attackTriggerforwardSizeInShield)
      .Add("attackTriggerforwardCenterInShield", &ShieldMonster::attackTriggerforwardCenterInShield)
      .Add("attackTriggerSideSizeInShield", &ShieldMonster::attackTriggerSideSizeInShield)
      .Add("attackTriggerSideCenterInShield", &ShieldMonster::attackTriggerSideCenterInShield)
      .Add("monsterTriggerSideSize", &ShieldMonster::monsterTriggerSideSize)
      .Add("monsterTriggerSideCenter", &ShieldMonster::monsterTriggerSideCenter)
      .Add("monsterTriggerSideSizeInShield", &ShieldMonster::monsterTriggerSideSizeInShield)
      .Add("monsterTriggerSideCenterInShield", &ShieldMonster::monsterTriggerSideCenterInShield)
      .Add("touchTriggerSideSize", &ShieldMonster::touchTriggerSideSize)
      .Add("touchTriggerSideCenter", &ShieldMonster::touchTriggerSideCenter)
      .Add("toucTriggerSideSizeInShield", &ShieldMonster::toucTriggerSideSizeInShield)
      .Add("toucTriggerSideCenterInShield", &ShieldMonster::toucTriggerSideCenterInShield)
      .Add("montserPlayAttackAnimationDisRatioNoShield", &ShieldMonster::montserPlayAttackAnimationDisRatioNoShield)
      .Add("tweenTime", &ShieldMonster::tweenTime);
}

// The model sits at 2 along its local z while the shield is whole and at 0 once it breaks; x and y
// are kept.
void ShieldMonster::MoveModelZ(float z) {
  engine::Transform* shown = centralPivot != nullptr ? Monster::ChildAt(centralPivot->transform(), {0}) : nullptr;
  if (shown == nullptr) return;
  const engine::Vector3 at = shown->localPosition();
  shown->SetLocalPosition({at.x, at.y, z});
}

void ShieldMonster::AfterReset() {
  // The base step keeps the placed height as the starting ground (see Monster::AfterReset).
  Monster::AfterReset();
  // A pooled monster comes back as its last life left it, so the flag, the hidden shield, the
  // boxes and the amount are all set again here.
  isBreakShield = false;
  engine::Transform* shield = Monster::ChildAt(transform(), {2, 0, 0, 0, 0});
  shieldModel = shield != nullptr ? shield->gameObject() : nullptr;
  if (shieldModel != nullptr) shieldModel->SetActive(true);
  if (monsterAnimationController != nullptr) monsterAnimationController->SetHaveShield(true);
  SetBox(monsterTrigger.Get(), monsterTriggerSideSizeInShield, monsterTriggerSideCenterInShield);
  SetBox(MonsterAttackMonsterTrigger.Get(), toucTriggerSideSizeInShield, toucTriggerSideCenterInShield);
  rAmount = 0.0f;
  playAttackAnimationDistanceNoShield = playerSpeed * montserPlayAttackAnimationDisRatioNoShield + 1.0f;
  MoveModelZ(2.0f);
  engine::Transform* skin = shield != nullptr ? Monster::ChildAt(shield, {1}) : nullptr;
  auto* renderer = skin != nullptr ? skin->gameObject()->GetComponent<engine::Renderer>() : nullptr;
  shieldMaterial = renderer != nullptr ? renderer->material() : nullptr;
  // Comes after shieldMaterial is found again, or _RAmount would be cleared on the material found
  // at the reset before.
  ResetShield();
}

void ShieldMonster::ResetShield() {
  // A tween still running from the life before would go on raising the amount and then hide the
  // new shield.
  engine::Tweens::Kill(this);
  if (shieldMaterial != nullptr) shieldMaterial->SetFloat("_RAmount", 0.0f);
}

// The first hit breaks the shield and costs no blood, whatever its strength: a monster with 3
// blood hit for 5 still has 3. Only from the second hit on does the base's rule apply.
void ShieldMonster::SetMonsterBlood(bool isAttack) {
  if (isBreakShield) {
    Monster::SetMonsterBlood(isAttack);
    return;
  }
  isBreakShield = true;
  if (monsterLifeBar != nullptr) monsterLifeBar->SetGreenLifeBar();
  TweenShield();
  MoveModelZ(0.0f);
}

// Runs rAmount from its present value, 0 after a reset, up to 1 over tweenTime. The target set
// here is what lets ResetShield stop it, and the callbacks hold this, so the tween must not
// outlive the monster.
void ShieldMonster::TweenShield() {
  engine::Tween::To([this] { return rAmount; }, [this](float v) { rAmount = v; }, 1.0f, tweenTime)
      .SetTarget(this)
      .OnUpdate([this] { SetShieldMateria(); })
      .OnComplete([this] { HideShield(); });
}

void ShieldMonster::SetShieldMateria() {
  if (shieldMaterial != nullptr) shieldMaterial->SetFloat("_RAmount", rAmount);
}

void ShieldMonster::HideShield() {
  if (shieldModel != nullptr) shieldModel->SetActive(false);
}

void ShieldMonster::BreackShield() {
  if (monsterAnimationController != nullptr) monsterAnimationController->SetHaveShield(false);
}

void ShieldMonster::SetMonsterTriggerSize() {
  SetBox(monsterTrigger.Get(), monsterTriggerSideSize, monsterTriggerSideCenter);
  SetBox(MonsterAttackMonsterTrigger.Get(), touchTriggerSideSize, touchTriggerSideCenter);
}

// Picks one of four boxes, by shield whole or broken and by same lane or side. Without a heroine
// or her lane movement the side box is used.
void ShieldMonster::SelectTriggerRange() {
  SetSelectColider(true);
  const Player* heroine = playerScript();
  const bool sameLane = heroine != nullptr && heroine->basicLeftRigthMovement != nullptr &&
                        heroine->basicLeftRigthMovement->GetNowRoadIndex() == LaneIndex();
  engine::BoxCollider* box = attackTrigger.Get();
  if (isBreakShield) {
    SetBox(box, sameLane ? attackTriggerforwardSize : attackTriggerSideSize,
           sameLane ? attackTriggerforwardCenter : attackTriggerSideCenter);
  } else {
    SetBox(box, sameLane ? attackTriggerforwardSizeInShield : attackTriggerSideSizeInShield,
           sameLane ? attackTriggerforwardCenterInShield : attackTriggerSideCenterInShield);
  }
  if (sameLane) NotLookAt();
}

void ShieldMonster::AfterAttackBackStop() {
  // The shield flag falls before the next state is chosen, so what follows is chosen with the
  // shield already gone.
  BreackShield();
  CheckDistanceForAttackBackStop();
  SetMonsterTriggerSize();
}

namespace {

// StopChoice: after a throw that left the monster in `thrown`: 0 stand up, 1 warn, 2 attack, -1
// none of the three (not thrown, or the heroine not in control).
int StopChoice(const ShieldMonster& monster, MonsterState thrown) {
  const Player* heroine = Player::sharedPlayer();
  if (monster.mosterState != thrown || !Controlled(heroine)) return -1;
  // Only z counts, in front or behind alike. With a warning distance of 30 and an attack distance
  // of 10, a gap of 31 stands up, 30 and 11 warn, and 10 attacks.
  const float d = std::abs(monster.transform()->position().z - heroine->transform()->position().z);
  if (d > monster.warningTriggerDistance) return 0;
  return d > monster.AttackDistance() ? 1 : 2;
}

}  // namespace

void ShieldMonster::CheckDistanceForHitBackStop() {
  switch (StopChoice(*this, MonsterState::BEHITBACK)) {
    case 0: MonsterHitStandUp(); break;
    case 2: HitBackToAttack(); break;
    // Takes both 1 and -1, so a heroine out of control still leads to a warning.
    default: HitBackToWarning(); break;
  }
}

void ShieldMonster::CheckDistanceForAttackBackStop() {
  // When none of the three holds the monster is left as it is (its hit-back falls back to a
  // warning): a throw by an attack ends in the get-up the throw itself began.
  switch (StopChoice(*this, MonsterState::BEATTACKBACK)) {
    case 0: MonsterAttackStandUp(); break;
    case 1: AttackBackToWarning(); break;
    case 2: AttackBackToAttack(); break;
    default: break;
  }
}

// Moves a warning monster to the attack, and one that is getting up to an attack or a warning.
// With an attack distance of 10 and a warning distance of 30, a monster getting up at 10 attacks,
// at 25 warns, and at 31 goes on getting up.
void ShieldMonster::CheckPlayAttackAnimationDistance() {
  const Player* heroine = playerScript();
  if (heroine == nullptr) return;
  const float a = AttackDistance();
  const float w = warningTriggerDistance;
  const float d = distanceWithPlayer;
  const bool fever = heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
  const float y = transform()->position().y;
  // In fever the monster must be above kFeverHeight to strike, otherwise below it; exactly at that
  // height neither holds.
  const bool height = fever ? y > kFeverHeight : y < kFeverHeight;
  const InGameDataManager* run = heroine->ingamedatamanager.Get();
  const bool hasBlood = run == nullptr || run->getBlood() > 0;
  const bool ready = Controlled(heroine) && Alive(heroine) && a > 0.0f;
  const bool inAttack = ready && d <= a;
  const bool inWarning = ready && w > 0.0f && d <= w && d > a;
  // Only the attack out of a warning asks for blood and height; the get-ups below do not.
  if (inAttack && mosterState == MonsterState::WARNING && hasBlood && height) {
    ChangeStatusToAttacking();
  } else if (mosterState == MonsterState::HITGETUP) {
    if (inAttack) HitGetUpToAttack();
    else if (inWarning) HitGetUpToWarning();
  } else if (mosterState == MonsterState::ATTACKGETUP) {
    if (inAttack) AttackGetUpToAttack();
    else if (inWarning) AttackGetUpToWarning();
  }
}

// ---- the animator driver -------------------------------------------------------------------

namespace {

// These are hashes of full state paths, layer and group included, because they are compared with
// fullPathHash.
struct ShieldIds {
  int shieldIdle = engine::Animator::StringToHash("Base Layer.idle.shieldIdle");
  int normalIdle = engine::Animator::StringToHash("Base Layer.idle.normalIdle");
  int shieldHappy = engine::Animator::StringToHash("Base Layer.happy.shieldHappy");
  int normalHappy = engine::Animator::StringToHash("Base Layer.happy.normalHappy");
  int shieldDie = engine::Animator::StringToHash("Base Layer.die.shieldDie");
  int normalDie = engine::Animator::StringToHash("Base Layer.die.normalDie");
};

const ShieldIds& ShieldHashes() {
  static const ShieldIds ids;
  return ids;
}

}  // namespace

void ShieldMonsterAnimatorController::PlayRandomIdel() {
  // Drawn before the animator is looked at, so the random stream moves on with or without one. The
  // draw counts hundredths of the clip: 15 starts it at 0.15.
  const int n = engine::Random::Range(RandomStreams::kMonsters, 0, 21);
  if (engine::Animator* animator = monsterAnimator.Get()) {
    animator->Play(haveShield ? "shieldIdle" : "normalIdle", 0, static_cast<float>(n) * 0.01f);
    animator->SetBool("IsAdvance", false);
  }
  // Cleared beside the animator's flag, because the idle branch of CheckAnimatorState would copy a
  // true left here back into it.
  isAdvance = false;
}

void ShieldMonsterAnimatorController::PlayDieAnimation() {
  engine::Animator* animator = monsterAnimator.Get();
  if (enabled() && animator != nullptr) animator->Play(haveShield ? "shieldDie" : "normalDie", 0, 0.0f);
}

void ShieldMonsterAnimatorController::PlayHappyAnimation() {
  if (engine::Animator* animator = monsterAnimator.Get()) animator->SetBool("IsHappy", true);
}

void ShieldMonsterAnimatorController::AfterReset() {
  if (engine::Animator* animator = monsterAnimator.Get()) animator->SetBool("HaveShield", true);
}

void ShieldMonsterAnimatorController::CheckAnimatorState() {
  engine::Animator* animator = monsterAnimator.Get();
  if (animator == nullptr) return;
  const ShieldIds& id = ShieldHashes();
  const int state = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
  // In this method the driver's fields reach the animator only during an idle state; IsHappy,
  // IsWarning and IsAttackBack are not among those copied.
  if (state == id.shieldIdle || state == id.normalIdle) {
    const std::pair<const char*, bool> copied[] = {
        {"IsAttack", isAttack}, {"IsAdvance", isAdvance},         {"IsHitBack", isHitBack},
        {"IsIdle", isIdle},     {"IsDie", isDie},                 {"IsHitStandUp", isHitStandUp},
        {"IsRun", isRun},       {"IsScare", isScare},             {"IsAttackStandUp", isAttackStandUp},
        {"IsRunOver", isRunOver}};
    for (const auto& [name, value] : copied) animator->SetBool(name, value);
  } else if (state == id.shieldHappy || state == id.normalHappy) {
    // The flags are lowered in the animator alone; the driver's fields keep their values and are
    // copied again at the next idle.
    for (const char* name : {"IsHappy", "IsAttack", "IsAdvance", "IsHitBack", "IsIdle", "IsDie", "IsHitStandUp",
                             "IsWarning", "IsRun", "IsScare", "IsAttackBack", "IsAttackStandUp"}) {
      animator->SetBool(name, false);
    }
  } else if (state == id.normalDie || state == id.shieldDie) {
    // IsIdle and IsDie are absent here, unlike in the happy list, so a dying monster's IsDie is
    // not taken back.
    for (const char* name : {"IsHappy", "IsAttack", "IsAdvance", "IsHitBack", "IsHitStandUp", "IsWarning", "IsRun",
                             "IsScare", "IsAttackBack", "IsAttackStandUp"}) {
      animator->SetBool(name, false);
    }
  }
}
