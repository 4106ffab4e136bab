// LevelMapDataService / BytesLevelDataImpl: the level data service, reading the serialised level
// records. The records arrive with the level data subsystem.
//
// Example:
//   LevelMapDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapDataService();
#pragma once

class LevelMapDataService {
 public:
  virtual ~LevelMapDataService() = default;
};

// BytesLevelDataImpl: the level data service over the serialised big-endian records.
class BytesLevelDataImpl : public LevelMapDataService {};
