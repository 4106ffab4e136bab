// SDKTouTiaoTongJi: the analytics SDK facade; so far only the A/B set-up of the service
// locator's test switches and the two fixed answers it reports.
//
// Example:
//   SDKTouTiaoTongJi::IniteABTest();   // when the home screen has started, a run starts, ...
//   ZorvServiceFactory::SharedZorvServiceFactory()->testSuitSalePrice;   // "price_high" now
#pragma once

#include <string>

class SDKTouTiaoTongJi {
 public:
  // IniteABTest: sets the locator's A/B switches to the values this edition ships with.
  static void IniteABTest();
  static bool GetisTestFirstGoldCity() { return false; }
  static std::string TestLevelColor() { return "0"; }
};
