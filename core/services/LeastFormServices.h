// LeastFormServices: the answers the locator gives for a service its creators leave out, as a test
// program that composes less does: the seasonal market of a game without its data (locked,
// closed, nothing held) and a level data service that knows no level map. The composed game
// installs every real service (ZorvServiceCreators in core/ZorvServiceFactory.h), so only such
// programs meet these; the locator runs each service's set-up step whichever form it made.
//
// Example:
//   Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
//   // in a program whose creators leave the market out: a LeastFormMarketData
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
