/*
 * Works out a run's start speed and loop-back group from what the neighbours object answers at the
 * time of the call. For the speed, the group key is adjusted first and its speed looked up; then a
 * dark or gold-city run may replace that speed, or long travel raise it. The push-map table is
 * filled by LoadData alone and feeds neither result.
 */
#include "level/data/LevelMapConfigurationImpl.h"

#include <algorithm>

#include "core/tables/TableReader.h"
#include "engine/log/Log.h"

namespace {

constexpr float kSpeedStep = 2.5f;
constexpr int kNewPlayerTravel = 5;
constexpr int kExperiencedTravel = 8;
constexpr int kStrongWeaponLevel = 10;

}  // namespace

LevelMapConfigurationImpl::LevelMapConfigurationImpl()
    : LevelMapConfigurationImpl(std::make_unique<LevelMapNeighbours>()) {}

LevelMapConfigurationImpl::LevelMapConfigurationImpl(std::unique_ptr<LevelMapNeighbours> neighbours)
    : neighbours_(std::move(neighbours)) {}

int LevelMapConfigurationImpl::GetLoopBackGroundIdx() {
  // Only event mode is checked here; the newly-started status, which the selector switches off, is
  // not consulted.
  if (!neighbours_->GetEventModeStatus()) return kLoopBackGroup;
  std::optional<LevelMapNeighbours::NewStartEvent> event = neighbours_->GetNewStartEvent();
  if (!event) {
    engine::Log::Warning("level map: the newly started event has no record; looping back to group 7");
    return kLoopBackGroup;
  }
  return event->loopGroupIndex < 2 ? kLoopBackGroup : event->loopGroupIndex;
}

float LevelMapConfigurationImpl::GetStartSpeed() {
  int key = neighbours_->GetStartGroupindex();
  const int maxTravel = neighbours_->GetMaxTravel();
  // Start group 5 becomes 3, while group 2 would become 0 and is held at 1, so the lookup below is
  // not made with a key under 1 for a new player.
  if (maxTravel <= kNewPlayerTravel && !neighbours_->NeedShowYinMonster()) key = std::max(key - 2, 1);

  const std::map<int, float>& speeds = neighbours_->GetLevelSpeed();
  float base = kStartSpeed;
  if (auto found = speeds.find(key); found != speeds.end()) {
    base = found->second;
  } else {
    engine::Log::Error("level map: no level speed for start group " + std::to_string(key) + "; starting at 25");
  }

  // Dark mode is asked first, so it wins if both flags are set. Both branches return before the
  // travel bonus, so a challenge run does not get it even when its record is missing.
  if (neighbours_->GetisDarkMode()) {
    if (std::optional<float> dark = neighbours_->DarkModeLevelSpeed()) {
      return neighbours_->getOwnWeaponmaxlevel() < kStrongWeaponLevel ? *dark - kSpeedStep : *dark;
    }
    engine::Log::Warning("level map: the dark-mode run has no level record; starting at the level speed");
    return base;
  }
  if (neighbours_->GetisGoldCityMode()) {
    if (std::optional<float> gold = neighbours_->GoldCityLevelSpeed()) return *gold;
    engine::Log::Warning("level map: the gold-city run has no level record; starting at the level speed");
    return base;
  }
  return maxTravel >= kExperiencedTravel ? base + kSpeedStep : base;
}

void LevelMapConfigurationImpl::LoadData() {
  // Without this, a second load would keep the old values of repeated keys, since try_emplace
  // leaves an existing entry alone.
  pushMapStartDatas_.clear();
  (void)TableReader::Read("PushMapStatus", neighbours_->LoadBuiltInText("PushMapStatus"), {}, [&](const TableRow& row) {
    row.Require(3);
    pushMapStartDatas_.try_emplace(row.Int(0), PushMapStartData{row.Float(1), row.Int(2)});
  });
}
