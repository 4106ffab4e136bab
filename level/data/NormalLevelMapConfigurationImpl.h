// NormalLevelMapConfigurationImpl: the simpler level-map configuration
// (core/services/LevelMapConfiguration.h): start speed 25, loop back to big group 7.
#pragma once

#include "core/services/LevelMapConfiguration.h"

class NormalLevelMapConfigurationImpl : public LevelMapConfiguration {
 public:
  int GetLoopBackGroundIdx() override { return kLoopBackGroup; }
  float GetStartSpeed() override { return kStartSpeed; }
  void LoadData() override {}
};
