/*
 * Connects monsters to the shared movement code and to trigger volumes. The strategy answers
 * whether a monster may be moved, and the listener ends the phases of a super jump. Each trigger
 * finds the monster from the volume that entered, filters by kind or state, and then starts a
 * jump, turn, knock-back or death on it. LinerManager works apart from these, redrawing a line
 * through its listed monsters every frame.
 */
#include "monsters/MonsterMovementHooks.h"

#include "core/RandomStreams.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "monsters/MagicMonster.h"
#include "monsters/Monster.h"
#include "monsters/MonsterAnimationController.h"
#include "player/BasicMovement.h"
#include "player/SuperJumpManager.h"

namespace {

// MonsterOfVolume: the monster on the grandparent of a volume named `name`, or null.
Monster* MonsterOfVolume(const engine::Collider* other, std::string_view name) {
  // The name test keeps a monster's other volumes from setting off the same trigger. A missing
  // parent or grandparent gives null, which callers treat as nothing to do.
  if (other == nullptr || other->gameObject()->name() != name) return nullptr;
  const engine::Transform* parent = other->transform()->parent();
  const engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
  return grandparent != nullptr ? grandparent->gameObject()->GetComponent<Monster>() : nullptr;
}

}  // namespace

// Stops the pull to ground level while isfalldie is set; without a monster the pull is allowed.
bool MonsterBasicMovementStrategy::GetIsCanLerpToGroundLevel() { return monster == nullptr || !monster->isfalldie; }

// The two flying kinds may move in any state; the others are held while IDEL. Without a monster,
// movement is allowed.
bool MonsterBasicMovementStrategy::GetIsCanUpdatePostion() {
  if (monster == nullptr) return true;
  const std::string_view type = monster->MonsterTypeName();
  if (type == "FlyMonster" || type == "FerverFlyMonster") return true;
  return monster->mosterState != MonsterState::IDEL;
}

// Does nothing outside a super jump, so ordinary falls leave the speed alone. Clearing the flag
// makes a second call harmless until the next jump.
void MonsterBasicMovementListener::FallOver() {
  if (mo == nullptr || !mo->isSuperjumping) return;
  if (mo->superJumpManager != nullptr) mo->superJumpManager->SetSpeedToOrigin();
  mo->isSuperjumping = false;
}

// Leaves isSuperjumping set, because FallOver still needs it to restore the speed at the end of
// the descent.
void MonsterBasicMovementListener::JumpClimax() {
  if (mo == nullptr || !mo->isSuperjumping) return;
  if (mo->superJumpManager != nullptr) mo->superJumpManager->SuperJumpDown(gameObject());
  if (mo->monsterAnimationController != nullptr) mo->monsterAnimationController->PlayStopJumpAnimation();
}

void MonsterAutoTurner::OnTriggerEnter(engine::Collider* other) {
  Monster* monster = MonsterOfVolume(other, Monster::kSideWallName);
  if (monster == nullptr) return;
  const std::string_view type = monster->MonsterTypeName();
  // The RUN condition binds to the thief alone; a magic monster jumps in whatever state it is in.
  if ((type == "ThiefMonster" && monster->mosterState == MonsterState::RUN) || type == "MagicMonster") {
    monster->MonsterJump(height, time);
  }
}

void MonsterAutoTurner::DescribeFields(engine::Fields<MonsterAutoTurner>& fields) {
  fields.Add("height", &MonsterAutoTurner::height).Add("time", &MonsterAutoTurner::time);
}

void MonsterTurner::OnTriggerEnter(engine::Collider* other) {
  Monster* monster = MonsterOfVolume(other, Monster::kSideWallName);
  if (monster == nullptr || monster->MonsterTypeName() != "ThiefMonster") return;
  // Draws from the monsters' own random stream; a 1 turns right, another result left.
  if (engine::Random::Range(RandomStreams::kMonsters, 0, 2) == 1) {
    monster->MonsterTurnRight();
  } else {
    monster->MonsterTurnLeft();
  }
}

void MonsterStopTrigger::OnTriggerEnter(engine::Collider* other) {
  Monster* monster = MonsterOfVolume(other, Monster::kSideWallName);
  // This name check is what makes the cast below valid, so a class reporting "MagicMonster" must
  // be MagicMonster or derive from it.
  if (monster == nullptr || monster->MonsterTypeName() != "MagicMonster") return;
  // Both counting steps run: a waiting place reached through this trigger moves the stop index
  // and the point group on by two.
  auto* magic = static_cast<MagicMonster*>(monster);
  magic->ChangeMonsterResetIdelIndex();
  magic->MagicResetIdle();
}

void MonsterSlideOnSlopeTrigger::OnTriggerEnter(engine::Collider* other) {
  Monster* monster = MonsterOfVolume(other, Monster::kTouchTriggerName);
  // Goes by the touch volume, not the side one, and leaves a monster that is still moving alone.
  if (monster == nullptr || monster->basicMovement == nullptr || monster->basicMovement->GetIsMove()) return;
  // The direction is set to zero before the knock-back starts, so no earlier direction is carried
  // into it.
  monster->SetBackDirection(engine::Vector3::zero(), false, AttackType::NONE);
  monster->MonsterBackMove(false, MonsterState::BEHITBACK, false, false, false, false, false, false);
}

void MonsterDie::OnTriggerEnter(engine::Collider* other) {
  Monster* monster = MonsterOfVolume(other, Monster::kSideWallName);
  if (monster == nullptr) return;
  // Lists the states in which the wall kills. A new MonsterState falls to the default and survives
  // until it is added here.
  switch (monster->mosterState) {
    case MonsterState::IDEL:
    case MonsterState::ATTACKING:
    case MonsterState::BEATTACKBACK:
    case MonsterState::BEHITBACK:
    case MonsterState::TREADDIEBACK:
    case MonsterState::WARNING:
    case MonsterState::RUN:
    case MonsterState::ATTACKGETUP:
    case MonsterState::HITGETUP:
    case MonsterState::SCAREBACK:
    case MonsterState::RUNCALLUP:
      monster->MonsterDie();
      break;
    default:
      break;
  }
  // Reads the state again after the switch. SCARERUN is not listed above, so it arrives here
  // without MonsterDie; RUN arrives only if MonsterDie left the state unchanged.
  if (monster->mosterState == MonsterState::RUN || monster->mosterState == MonsterState::SCARERUN) {
    monster->SetMonsterKillState(-1);
  }
}

// Begins a new line: earlier monsters are dropped and drawing is enabled. Call it before AddLiner,
// since Update draws nothing until the renderer and flag are set here.
void LinerManager::AddFirstLiner(Monster* monster, engine::GameObject* corner) {
  lineRender = GetComponent<engine::LineRenderer>();
  LinerConerList.clear();
  canUpdateConerPosition = true;
  firstCorner = corner;
  AddLiner(monster);
}

void LinerManager::AddLiner(Monster* monster) { LinerConerList.emplace_back(monster); }

void LinerManager::Update() {
  // The empty test also protects the index below, where size() - 1 would wrap round to a huge
  // value.
  if (!canUpdateConerPosition || lineRender == nullptr || LinerConerList.empty()) return;
  if (lineRender->positionCount() != 4) lineRender->SetPositionCount(4);
  for (int i = 0; i < 4; ++i) {
    // With two monsters the four points use entries 0, 1, 1, 1, so the spare points collapse onto
    // the last monster.
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(i), LinerConerList.size() - 1);
    // A null entry is skipped, and its point keeps the position it had.
    if (const Monster* monster = LinerConerList[at].Get()) lineRender->SetPosition(i, monster->GetPosition());
  }
}
