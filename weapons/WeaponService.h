// WeaponServiceImpl: the game's WeaponService (core/services/): the weapons and their upgrade data,
// owned by the service locator and loaded on its first request. The tables arrive with the weapons
// subsystem.
//
// Example:
//   WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
#pragma once

#include "core/services/WeaponService.h"

class WeaponServiceImpl : public WeaponService {
 public:
  // InitData: loads the weapons, their upgrade, breakthrough and quality-upgrade data.
  void InitData() {}
};
