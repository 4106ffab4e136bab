// LevelMapConfigurationImpl: the game's start speed and loop-back group.
//
// The start speed is the level speed of the run's start group (two groups lower, but not below 1,
// for a new player: best travel 5 or less and the shadow monsters not yet shown), plus 2.5 for a
// player whose best travel is 8 or more. A dark-mode run starts at its level record's speed (2.5
// less while no owned weapon has reached level 10), a gold-city run at its record's speed. An
// event loops back to its record's group (7 for a group below 2), every other run to group 7.
// A missing level speed or record is logged and falls back to the plain start speed 25 or group 7.
//
// Example:
//   LevelMapConfigurationImpl config;            // the game's services
//   float speed = config.GetStartSpeed();
//   config.LoadData();                           // the push-map start table, which nothing reads
#pragma once

#include <map>
#include <memory>

#include "level/data/NormalLevelMapConfigurationImpl.h"
#include "level/data/LevelMapNeighbours.h"

struct PushMapStartData {
  float startSpeed = 0.0f;
  int loopBackGroup = 0;
};

class LevelMapConfigurationImpl : public LevelMapConfiguration {
 public:
  LevelMapConfigurationImpl();
  explicit LevelMapConfigurationImpl(std::unique_ptr<LevelMapNeighbours> neighbours);

  int GetLoopBackGroundIdx() override;
  float GetStartSpeed() override;
  // LoadData: the built-in text "PushMapStatus" (header row; key, start speed, loop-back group),
  // the first row of a key kept.
  void LoadData() override;

  const std::map<int, PushMapStartData>& pushMapStartDatas() const { return pushMapStartDatas_; }

 private:
  std::unique_ptr<LevelMapNeighbours> neighbours_;
  std::map<int, PushMapStartData> pushMapStartDatas_;
};
