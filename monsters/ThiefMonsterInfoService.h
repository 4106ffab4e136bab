// ThiefMonsterInfoServiceImpl: the game's ThiefMonsterInfoService (core/services/): the thief
// monsters' spawn points, loaded at the locator's start-up. The tables arrive with the monsters
// subsystem.
//
// Example:
//   ThiefMonsterInfoService* thieves = ZorvServiceFactory::SharedZorvServiceFactory()->GetThiefMonsterInfoService();
#pragma once

#include "core/services/ThiefMonsterInfoService.h"

class ThiefMonsterInfoServiceImpl : public ThiefMonsterInfoService {
 public:
  void InitThiefMonsterInfo() { loaded_ = true; }
  bool IsLoaded() const override { return loaded_; }

 private:
  bool loaded_ = false;
};
