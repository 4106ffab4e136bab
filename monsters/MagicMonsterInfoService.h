// MagicMonsterInfoServiceImpl: the game's MagicMonsterInfoService (core/services/): the magic
// monsters' children and points, loaded at the locator's start-up. The tables arrive with the
// monsters subsystem.
//
// Example:
//   MagicMonsterInfoService* magic = ZorvServiceFactory::SharedZorvServiceFactory()->GetMagicMonsterInfoService();
#pragma once

#include "core/services/MagicMonsterInfoService.h"

class MagicMonsterInfoServiceImpl : public MagicMonsterInfoService {
 public:
  void InitMagicMonsterInfo() { loaded_ = true; }
  bool IsLoaded() const override { return loaded_; }

 private:
  bool loaded_ = false;
};
