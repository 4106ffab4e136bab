/*
 * Turns the heroine contacts passed on by HeroineTrigger into changes of her movement state, or
 * into calls on LevelNeighbours::Shared(), where a test can put a fake. The effects are kept on
 * the heroine or in static Player flags, not in the trigger, so they outlast the contact until
 * other code changes them. Some effects are therefore undone by a second trigger and others by the
 * same trigger's exit.
 */
#include "level/triggers/PlayerActionTriggers.h"

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "level/road/Path.h"
#include "level/slope/LocalYRecorder.h"
#include "level/triggers/LevelNeighbours.h"
#include "player/BasicMovement.h"
#include "player/Player.h"

namespace {

constexpr float kEndPull = 14.0f;

// Null for an object at the top of the hierarchy, so callers check it before use.
engine::Transform* Parent(const engine::Component& component) { return component.transform()->parent(); }

}  // namespace

void FlyTrigger::OnHeroineEnter(Player& /*heroine*/) {
  engine::Log::Error("can fly", this);
  // A static flag, shared by all Player objects; no trigger here clears it again.
  Player::canFly = true;
}

void ClimbWallTrigger::OnHeroineExit(Player& heroine) {
  Player::ClimbingWall = false;
  heroine.transform()->SetLocalRotation(engine::Quaternion::identity());
  heroine.SetGravity(heroine.normalGravity());
}

// Her vertical speed is zeroed first so that the new pull starts from rest. There is no exit
// handler, so this gravity stays until something sets another, as ClimbWallTrigger does on exit.
void PlayerUpEnd::OnHeroineEnter(Player& heroine) {
  heroine.SetVelocityY(0.0f);
  heroine.SetGravity(-kEndPull);
}

void PlayerDownEnd::OnHeroineEnter(Player& heroine) {
  heroine.SetVelocityY(0.0f);
  heroine.SetGravity(kEndPull);
}

// Adds the recorder's y and the parent's local y, each 0 when missing: 2.0 and 1.5 give a ground
// level of 3.5. The level is stored even when no jump follows. The comparison is strict, so a
// heroine already at 3.5 does not jump.
void InvincibleAutoJump::OnHeroineEnter(Player& heroine) {
  const LocalYRecorder* recorder = GetComponentInParent<LocalYRecorder>();
  const float a = recorder != nullptr ? recorder->GetLocalY() : 0.0f;
  const float b = Parent(*this) != nullptr ? Parent(*this)->localPosition().y : 0.0f;
  heroine.nextGroundLevel = a + b;
  // noResponseToEnlarge shuts out only the invincibility that comes from being enlarged;
  // GetIsInvincible() still counts.
  const bool invincible = heroine.GetIsInvincible() || (!noResponseToEnlarge && heroine.enlargeInvincible);
  if (!heroine.isJumpingByAutoPilot && invincible && a + b > heroine.transform()->localPosition().y &&
      !heroine.IsSlopingUp()) {
    heroine.isJumpingByAutoPilot = true;
  }
}

void FeiYanZouBiEndTrigger::OnHeroineExit(Player& heroine) {
  const BasicMovement* movement = heroine.basicMovement;
  // Only a plain wall climb is handled; a super jump, prepared or under way, keeps its climb time
  // untouched.
  if (movement == nullptr || !movement->isClimbing || heroine.isReadyForSuperJump || heroine.IsSuperJumping()) return;
  engine::Transform* piece = Parent(*this);
  if (piece == nullptr) return;
  float length = 0.0f;
  // The piece's length is the box collider's z size on the first child with this name. The search
  // stops there even if that child has no collider, and the length then stays 0.
  for (engine::Transform* child : piece->children()) {
    if (child->name() != "FYZBsidebox") continue;
    if (const auto* box = child->gameObject()->GetComponent<engine::BoxCollider>()) length = box->size().z;
    break;
  }
  // The climb time is cleared only when the heroine finds no continuing piece, so consecutive
  // pieces form one run.
  if (!heroine.GetIsLianxuFeiYanZouBi(piece->gameObject(), length)) heroine.basicMovement->SetClimbTotalTime(0.0f);
}

void XiangTrigger::OnHeroineEnter(Player& heroine) {
  engine::Transform* parent = Parent(*this);
  // The child count is tested before GetChild(0), and the road must be that first child;
  // reordering the parent's children breaks the lookup. On failure her earlier alley name and path
  // stay as they were.
  Path* alley = parent != nullptr && parent->childCount() > 0 ? parent->GetChild(0)->gameObject()->GetComponent<Path>() : nullptr;
  if (alley == nullptr) {
    engine::Log::Warning("XiangTrigger " + name() + ": no alley road beside it", this);
    return;
  }
  // The path is corrected before she receives it, and name and path are then set together so that
  // they belong to the same alley.
  alley->CorrectPath();
  heroine.xiangLevelName = xiangLevelName;
  heroine.xiangPath = alley;
}

void TransferToXiang::OnHeroineEnter(Player& heroine) {
  // Skipped while a rebirth is already switching her to the alley, so the transfer is not
  // requested a second time.
  if (!heroine.rebirthSwitchingToXiang) LevelNeighbours::Shared().TransferToXiang();
}

void XiangEnd::OnHeroineEnter(Player& /*heroine*/) {
  // Goes to the task service, unlike the cliff and obstacle counts below, which go to her in-run
  // tally.
  LevelNeighbours::Shared().OnKPIChanged(LevelNeighbours::TARGET_TYPE_INTO_ALLEY, 1);
}

void TunnelSideGameStarter::OnHeroineEnter(Player& /*heroine*/) { LevelNeighbours::Shared().StartTunnelSideGame(); }

void TunnelSideGameEnd::OnHeroineEnter(Player& /*heroine*/) { LevelNeighbours::Shared().EndTunnelSideGame(); }

void JumpCliffControll::OnHeroineEnter(Player& heroine) {
  if (!heroine.isSuccessMode) LevelNeighbours::Shared().UpdateStats(LevelNeighbours::TARGET_TYPE_JUMP_CLIFF, 1.0f);
}

// One entry can count twice: under a parent named "T_Gear_l" with JUMPOVER, the shrimp measure and
// the jumped-obstacle measure each rise by 1. The parent's name alone selects the shrimp or shark
// count, so renaming those objects changes the statistics. Without a parent the name is empty and
// only the jump or slide is counted.
void InGameActionTrigger::OnHeroineEnter(Player& /*heroine*/) {
  LevelNeighbours& neighbours = LevelNeighbours::Shared();
  const engine::Transform* parent = Parent(*this);
  const std::string parentName = parent != nullptr ? parent->name() : std::string();
  if (parentName == "T_Gear_l" || parentName == "T_Gear_r") neighbours.UpdateStats(LevelNeighbours::TARGET_TYPE_JUMP_SHRIMP, 1.0f);
  // A parent never renamed since it was made carries the engine's default object name.
  if (parentName == "New Game Object" || parentName == "OncomingFish01") {
    neighbours.UpdateStats(LevelNeighbours::TARGET_TYPE_JUMP_SHARK, 1.0f);
  }
  neighbours.UpdateStats(througthbosSpecies == JumpOrSlideObstacles::JUMPOVER ? LevelNeighbours::TARGET_TYPE_JUMP_OVER_OBSTACLES
                                                                               : LevelNeighbours::TARGET_TYPE_SLIDE_OVER_OBSTACLES,
                         1.0f);
}

void WhaleTrigger::OnHeroineEnter(Player& /*heroine*/) { engine::Object::Destroy(gameObject()); }

void InvincibleAutoJump::DescribeFields(engine::Fields<InvincibleAutoJump>& fields) {
  fields.Add("noResponseToEnlarge", &InvincibleAutoJump::noResponseToEnlarge);
}

void XiangTrigger::DescribeFields(engine::Fields<XiangTrigger>& fields) {
  fields.Add("xiangLevelName", &XiangTrigger::xiangLevelName);
}

// The quoted names are what template data writes for this field, so they must stay in step with
// existing templates.
void InGameActionTrigger::DescribeFields(engine::Fields<InGameActionTrigger>& fields) {
  fields.Add("througthbosSpecies", &InGameActionTrigger::througthbosSpecies,
             {{"JUMPOVER", JumpOrSlideObstacles::JUMPOVER}, {"SLIDEOVER", JumpOrSlideObstacles::SLIDEOVER}});
}

void BossModeManager::DescribeFields(engine::Fields<BossModeManager>& fields) { fields.Add("isBossMode", &BossModeManager::isBossMode); }

void WhaleTrigger::DescribeFields(engine::Fields<WhaleTrigger>& fields) { fields.Add("whale", &WhaleTrigger::whale); }

// Acts on entry only, so the freeze lasts beyond this volume until a LeftRightDefreezer is
// entered.
void LeftRightFreezer::OnHeroineEnter(Player& heroine) { heroine.setFreezeLeftRight(true); }

void LeftRightDefreezer::OnHeroineEnter(Player& heroine) { heroine.setFreezeLeftRight(false); }

void SwimDownForbidder::OnHeroineEnter(Player& heroine) { heroine.SetCanSwimDown(false); }

// Sets true outright instead of restoring the value from before entry.
void SwimDownForbidder::OnHeroineExit(Player& heroine) { heroine.SetCanSwimDown(true); }

// Clears the flag on every exit, whether or not the entry found an alley road.
void XiangTrigger::OnHeroineExit(Player& heroine) { heroine.hasSwitchedToXiang = false; }
