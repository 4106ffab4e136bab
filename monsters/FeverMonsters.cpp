/*
 * Gives the fever walker and the fever flyer their reset, reveal and death sound, and the flyer
 * its vertical pursuit of the heroine. A reset looks up the child objects for the mode and the
 * particles, and AfterUpdate then reveals them once when she comes within range along z. The flyer
 * also runs FollowPlayer on each update, before the reveal check. Its range flags and isCanFollow
 * persist between updates, so whether it follows depends on what happened earlier as well as on
 * her present position.
 */
#include "monsters/FeverMonsters.h"

#include <cmath>

#include "core/ZorvAudioService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "monsters/MonsterAnimationController.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

engine::GameObject* FeverMonstersObjectAt(const engine::Transform* t, std::initializer_list<int> path) {
  engine::Transform* at = Monster::ChildAt(t, path);
  return at != nullptr ? at->gameObject() : nullptr;
}

// A missing transform reads as height 0, so callers need no check of their own.
float FeverMonstersLocalY(const engine::Transform* t) { return t != nullptr ? t->localPosition().y : 0.0f; }

void FeverMonstersSetLocalY(engine::Transform* t, float y) {
  if (t == nullptr) return;
  const engine::Vector3 at = t->localPosition();
  t->SetLocalPosition({at.x, y, at.z});
}

// NearEnough: the heroine within `distance` along z, and the mode not yet shown.
bool NearEnough(const Monster& monster, float distance, bool shown) {
  // The distance counts both ahead and behind. With a limit of 30, a monster at z 125 and the
  // heroine at z 100 are 25 apart and it shows; at z 135 it does not.
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || shown) return false;
  return std::abs(monster.transform()->position().z - heroine->transform()->position().z) <= distance;
}

// ReselectRange: within the unlock distance of a warning monster that looks at her.
bool ReselectRange(const Monster& monster) {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isControl && monster.distanceWithPlayer <= monster.unlockLookAtPlayerDistanceA &&
         monster.mosterState == MonsterState::WARNING && monster.isLookAtPlayer;
}

}  // namespace

// ---- the walker ----------------------------------------------------------------------------

void FerverMonster::DescribeFields(engine::Fields<FerverMonster>& fields) {
  // Inherit keeps the base monster's fields available beside the added one.
  fields.Inherit<Monster>().Add("ShowMonsterDistance", &FerverMonster::ShowMonsterDistance);
}

void FerverMonster::AfterReset() {
  Monster::AfterReset();
  // Looked up again on reset and before HideMode, which can only switch off what has been found.
  mode = FeverMonstersObjectAt(transform(), {2});
  particles = FeverMonstersObjectAt(transform(), {0, 4});
  if (monsterAnimationController != nullptr) monsterAnimationController->ResetIdel();
  HideMode();
  LookAt();
}

void FerverMonster::ShowMode() {
  engine::SetActiveIfPresent(particles.Get(), true);
  engine::SetActiveIfPresent(mode.Get(), true);
  isModeShow = true;
}

void FerverMonster::HideMode() {
  engine::SetActiveIfPresent(particles.Get(), false);
  engine::SetActiveIfPresent(mode.Get(), false);
  isModeShow = false;
}

void FerverMonster::AfterUpdate() {
  // ShowMode raises isModeShow, so this fires once until the mode is hidden again, whereas the
  // range selection below repeats on every update that qualifies.
  if (NearEnough(*this, ShowMonsterDistance, isModeShow)) ShowMode();
  if (ReselectRange(*this)) SelectTriggerRange();
}

void FerverMonster::PlayMonsterDieSound() {
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_F_NormalDead", 1.0f);
}

// ---- the flyer -----------------------------------------------------------------------------

void FerverFlyMonster::DescribeFields(engine::Fields<FerverFlyMonster>& fields) {
  fields.Inherit<FlyMonster>().Add("ShowMonsterDistance", &FerverFlyMonster::ShowMonsterDistance);
}

void FerverFlyMonster::AfterReset() {
  // The flying monster's own reset would clear the range flags; the fever flyer keeps them.
  Monster::AfterReset();
  mode = FeverMonstersObjectAt(transform(), {2});
  particles = FeverMonstersObjectAt(transform(), {0, 4});
  isModeShow = false;
  // The flyer's height at reset becomes the reference for its lowest following height, which
  // FollowPlayer puts 1 below it.
  flyMonsterLocalY = FeverMonstersLocalY(ChildAt(transform(), {0}));
  isCanFollow = false;
}

void FerverFlyMonster::ShowMode() {
  engine::SetActiveIfPresent(particles.Get(), true);
  engine::SetActiveIfPresent(mode.Get(), true);
  isModeShow = true;
}

void FerverFlyMonster::HideMode() {
  engine::SetActiveIfPresent(particles.Get(), false);
  engine::SetActiveIfPresent(mode.Get(), false);
}

engine::Routine FerverFlyMonster::DelyShowMode() {
  // The wait outlasts the call, so the mode is looked at only afterwards and passed over if it is
  // gone by then.
  co_await engine::WaitForSeconds(0.8f);
  engine::SetActiveIfPresent(mode.Get(), true);
}

void FerverFlyMonster::AfterUpdate() {
  FollowPlayer();
  if (NearEnough(*this, ShowMonsterDistance, isModeShow)) {
    // Only the particles come on here, unlike in ShowMode; the mode object is left to ShowMode or
    // DelyShowMode.
    engine::SetActiveIfPresent(particles.Get(), true);
    isModeShow = true;
  }
  if (ReselectRange(*this)) SelectTriggerRange();
}

// Works in three stages: decide whether she is in a range that permits following, start or stop
// the pursuit, then move the flyer and its follower vertically. In the names below, p is her
// height, e how far the monster is ahead of her along z, and g her height above the child at index
// 2.
void FerverFlyMonster::FollowPlayer() {
  const Player* heroine = playerScript();
  engine::Transform* flyer = ChildAt(transform(), {0});
  engine::Transform* follower = ChildAt(transform(), {3});
  if (heroine == nullptr || flyer == nullptr) return;
  const float low = flyMonsterLocalY - 1.0f;
  const RoadFollower* road = heroine->roadFollower.Get();
  const float s = road != nullptr ? road->speedBackup : 0.0f;
  const float p = heroine->transform()->localPosition().y;
  const float e = transform()->position().z - heroine->transform()->position().z;
  const float g = p - FeverMonstersLocalY(ChildAt(transform(), {2}));
  if (e > 0.0f && e < followPlayerDistance) {
    // A limit of 0 means no height test. Otherwise the test is made once, on first coming into
    // range: with a limit of 3, g at 2 permits following, while g at 4 refuses it, and a later
    // drop is not looked at again here.
    if (canfollowPlayerHight == 0.0f) {
      rangeIsCanFollow = true;
    } else if (firstInRangeIsCanFollow) {
      firstInRangeIsCanFollow = false;
      rangeIsCanFollow = g <= canfollowPlayerHight;
    }
  }
  if (rangeIsCanFollow && g >= followPlayerHight && FeverMonstersLocalY(flyer) >= low) isCanFollow = true;
  if (!isCanFollow) return;
  // Having sunk below the floor, the flyer is put back on it and the pursuit ends. With a reset
  // height of 5 the floor is 4, so a flyer at 3.9 goes to 4 and stays there for this update.
  if (FeverMonstersLocalY(flyer) < low) {
    isCanFollow = false;
    FeverMonstersSetLocalY(flyer, low);
  }
  if (!isCanFollow || monsterBlood <= 0.0f) return;
  // Both get the same shift, which preserves the height difference between flyer and follower.
  const auto move = [&](float c) {
    FeverMonstersSetLocalY(flyer, FeverMonstersLocalY(flyer) + c);
    FeverMonstersSetLocalY(follower, FeverMonstersLocalY(follower) + c);
  };
  // One frame's share of the remaining gap: a gap of 2 with 0.5 seconds left and a dt of 0.02
  // moves 0.08. It is a lambda so that the time is computed only at or beyond the hold distance.
  const auto ease = [&] { return (g - followPlayerHight) / TimeToHoldDistance(e, s) * Player::dt; };
  if (p > low) {
    if (e >= kHoldDistance) {
      move(ease());
    } else {
      // Closer than the hold distance there is no easing: both are set straight to
      // followPlayerHight below her, so any offset between them disappears.
      FeverMonstersSetLocalY(flyer, p - followPlayerHight);
      FeverMonstersSetLocalY(follower, p - followPlayerHight);
    }
  } else if (FeverMonstersLocalY(flyer) > low) {
    move(e >= kHoldDistance ? ease() : p - FeverMonstersLocalY(flyer) - flyMonsterLocalY - 1.0f);
  }
}

void FerverFlyMonster::PlayMonsterDieSound() {
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_F_FlyDead", 1.0f);
}
