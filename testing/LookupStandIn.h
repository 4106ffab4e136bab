// LookupStandIn: for its lifetime, one of the locator's lookups (a `std::function<Interface*()>`
// member of ZorvServiceCreators) answers a test's own service in place of the composed one. Only
// that member is put back afterwards, so stand-ins of different lookups may end in any order.
// Header-only; only tests include it.
//
// Example:
//   auto dark = std::make_unique<DarkLadder>();
//   LookupStandIn<GameLevelModeStatisticsService> modes(&ZorvServiceCreators::gameLevelModeStatisticsService,
//                                                        std::move(dark));
//   EXPECT_TRUE(Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode());
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/ZorvServiceFactory.h"

template <class Interface>
class LookupStandIn {
 public:
  using Lookup = std::function<Interface*()> ZorvServiceCreators::*;

  LookupStandIn(Lookup lookup, std::unique_ptr<Interface> service) : lookup_(lookup), service_(std::move(service)) {
    ZorvServiceCreators creators = ZorvServiceFactory::SetServiceCreators(std::nullopt).value();
    replaced_ = std::exchange(creators.*lookup_, [this] { return service_.get(); });
    ZorvServiceFactory::SetServiceCreators(std::move(creators));
  }
  ~LookupStandIn() {
    std::optional<ZorvServiceCreators> creators = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    if (creators) (*creators).*lookup_ = std::move(replaced_);
    ZorvServiceFactory::SetServiceCreators(std::move(creators));
  }
  LookupStandIn(const LookupStandIn&) = delete;
  LookupStandIn& operator=(const LookupStandIn&) = delete;

 private:
  Lookup lookup_;
  std::unique_ptr<Interface> service_;
  std::function<Interface*()> replaced_;
};
