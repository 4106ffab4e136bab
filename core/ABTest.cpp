/*
 * Sets fixed values on the switches of the shared ZorvServiceFactory; each call overwrites
 * whatever they held before.
 */
#include "core/ABTest.h"

#include "core/ZorvServiceFactory.h"

void IniteABTest() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->GuideModel = 1;
  factory->isTestLaterFever = false;
  factory->testSuitSalePrice = "price_high";
  factory->testWeaponSalePrice = "fire_30";
  factory->testNeedHaveFeverGuideLevel = "0";
  factory->isTestNewTVRI = false;
}
