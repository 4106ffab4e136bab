/*
 * Turns a trigger contact by the heroine's body into a new run speed. SpeedUp asks ChooseSpeed for
 * a value, tweens the road follower to it and may store it as her saved speed; SpeedResetter
 * writes a fixed speed at once. Both raise the follower's levelSpeedChanges when the contact
 * changes something, and both do nothing for other colliders or without a follower.
 */
#include "player/SpeedUp.h"

#include <algorithm>

#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Tween.h"
#include "level/road/RoadSelector.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

bool IsHeroineBody(const engine::Collider* other) {
  return other != nullptr && other->gameObject()->name() == Player::kBodyName;
}

// kWeakWeaponLevel: below this best owned weapon level the dark mode runs 2.5 slower.
constexpr int kWeakWeaponLevel = 10;
constexpr float kWeakWeaponSlowDown = 2.5f;

}  // namespace

GameStatisticsService* SpeedUp::m_GameStatistics() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
}

ZorvGameDataService* SpeedUp::m_ZorvGameDataService() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
}

std::optional<float> SpeedUp::ChooseSpeed(int tollgate) {
  GameStatisticsService* statistics = m_GameStatistics();
  const bool hellMode = statistics != nullptr && statistics->NeedShowHellModeYinMonster();
  // For a player whose furthest level is 4, outside hell mode, level 7 reads row 5 and level 2
  // reads row 1.
  int key = neighbours->GetMaxTravel() <= 5 && !hellMode ? std::max(tollgate - 2, 1) : tollgate;
  const std::map<int, float>& speeds = neighbours->GetLevelSpeed();
  const int rows = static_cast<int>(speeds.size());
  // With an empty table the key becomes 0 and the lookup below finds nothing. Otherwise it lands
  // in 1 to rows, which is a hit as long as the table's keys run on without gaps.
  if (key > rows) {
    key = rows;
  } else if (key < 1) {
    key = 1;
  }
  const auto row = speeds.find(key);
  std::optional<float> speed;
  if (row != speeds.end()) speed = row->second;
  // A challenge mode replaces the table's speed even when it has none of its own, and dark mode is
  // asked before gold city.
  if (neighbours->GetisDarkMode()) {
    speed = neighbours->DarkModeLevelSpeed();
    // A best weapon level of 9 costs 2.5 of speed; 10 costs nothing.
    if (speed && neighbours->getOwnWeaponmaxlevel() < kWeakWeaponLevel) *speed -= kWeakWeaponSlowDown;
  } else if (neighbours->GetisGoldCityMode()) {
    speed = neighbours->GoldCityLevelSpeed();
  }
  if (!speed) engine::Log::Error("==== no run speed for level " + std::to_string(tollgate) + "; the speed stays ====");
  return speed;
}

void SpeedUp::OnTriggerEnter(engine::Collider* other) {
  Player* heroine = Player::sharedPlayer();
  if (!IsHeroineBody(other) || heroine == nullptr) return;
  RoadFollower* follower = heroine->roadFollower.Get();
  const std::optional<float> speed = ChooseSpeed(RoadSelector::GetCurrentTollgate());
  if (follower == nullptr || !speed) return;
  delta = *speed;
  // Compared before anything is written; a difference from either the current or the saved speed
  // counts as one change.
  if (delta != follower->speed || delta != follower->GetSpeedBackUp()) ++follower->levelSpeedChanges;
  if (heroine->basicMovement == nullptr || !heroine->basicMovement->isDown) {
    // The tween's lambdas hold a Ref instead of the raw pointer, so they can tell when the
    // follower is gone.
    engine::Ref<RoadFollower> target = follower;
    engine::Tween::To([target] { return target ? target->speed : 0.0f; },
                      [target](float v) {
                        if (target) target->speed = v;
                      },
                      delta, time)
        .SetTarget(follower)
        .SetLink(follower);
  }
  // The saved speed is set at once, not when the tween lands, and also during a forced descent,
  // when no tween starts.
  if (!neighbours->GetisDarkMode() && !neighbours->GetisGoldCityMode()) follower->SetSpeedBackUp(delta);
}

void SpeedResetter::OnTriggerEnter(engine::Collider* other) {
  Player* heroine = Player::sharedPlayer();
  if (!IsHeroineBody(other) || heroine == nullptr) return;
  RoadFollower* follower = heroine->roadFollower.Get();
  if (follower == nullptr) return;
  // The comparison needs the old speed, so it comes before the write.
  if (follower->speed != kResetSpeed) ++follower->levelSpeedChanges;
  follower->speed = kResetSpeed;
}

void SpeedUp::DescribeFields(engine::Fields<SpeedUp>& fields) {
  fields.Add("time", &SpeedUp::time).Add("delta", &SpeedUp::delta);
}
