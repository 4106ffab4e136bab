// FakeWeaponService: the game's weapon service with nothing loaded, for tests of the locators,
// which only make, hand out and drop it.
#pragma once

#include "weapons/WeaponServiceImpl.h"

struct FakeWeaponService : WeaponServiceImpl {
  void InitData() override {}
};
