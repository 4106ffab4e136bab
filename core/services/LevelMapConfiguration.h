// LevelMapConfiguration: a run's start speed and the big group the level sequence loops back to.
//
// The run start asks `GetStartSpeed`; the level manager's choice of the next level asks
// `GetLoopBackGroundIdx`. The game's implementation is LevelMapConfigurationImpl; the simpler
// `NormalLevelMapConfigurationImpl` (level/data/LevelMapConfiguration.h) answers 25 and 7.
//
// Example:
//   LevelMapConfiguration* config = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapConfiguration();
//   follower->speed = config->GetStartSpeed();
//   int loopGroup = config->GetLoopBackGroundIdx();
#pragma once

class LevelMapConfiguration {
 public:
  static constexpr int kLoopBackGroup = 7;
  static constexpr float kStartSpeed = 25.0f;

  virtual ~LevelMapConfiguration() = default;
  virtual int GetLoopBackGroundIdx() = 0;
  virtual float GetStartSpeed() = 0;
  // LoadData: reads the push-map start table.
  virtual void LoadData() = 0;
};
