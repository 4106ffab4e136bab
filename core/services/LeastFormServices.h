// The services the locator hands out whose subsystems have not landed yet, each as its interface
// and its least form: the service of a game that has none of that subsystem's data (no blind
// boxes, no mail, ...). A getter returns the least form until the composition root installs the
// real service's creator (ZorvServiceCreators in core/ZorvServiceFactory.h); then the interface
// moves to a header of its own, beside its new operations. The locator runs each service's
// set-up step whichever form it made.
//
// Example:
//   Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
//   // without the shop: a LeastFormMarketData
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/FeverLevelManager.h"
#include "core/services/LevelMapDataService.h"
#include "core/services/Market_Data.h"

// Owned services (made on first request and kept by the locator).

// LeastFormMarketData: the seasonal market of a game without it: locked, closed, nothing held.
class LeastFormMarketData : public Market_Data {};

// LeastFormLevelMapDataService: the scene's level data service, which the older locator hands out
// when the serialised bytes are switched off (they never are): it knows no level map.
class LeastFormLevelMapDataService : public LevelMapDataService {
 public:
  [[nodiscard]] bool CreateLevelMapData(std::string_view /*levelMapName*/) override { return false; }
  const std::string* GetObjectNameWithIndex(int /*indexId*/) const override { return nullptr; }
  const std::vector<int>* GetChildIndices(std::string_view /*levelName*/) const override { return nullptr; }
  const LevelData* GetLevelData(std::string_view /*levelName*/) const override { return nullptr; }
};
