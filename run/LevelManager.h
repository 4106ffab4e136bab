// LevelManager / LevelManagerImpl: the run's level sequencing. Each service locator owns its own
// instance. The behaviour arrives with the run subsystem.
//
// Example:
//   LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
#pragma once

class LevelManager {
 public:
  virtual ~LevelManager() = default;
};

class LevelManagerImpl : public LevelManager {};
