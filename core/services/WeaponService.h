// WeaponService: the weapons and their upgrade data, owned by the service locator and loaded on
// its first request. The game's implementation is WeaponServiceImpl (weapons/WeaponService.h).
//
// Example:
//   WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
#pragma once

class WeaponService {
 public:
  virtual ~WeaponService() = default;
};
