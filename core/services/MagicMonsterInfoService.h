// MagicMonsterInfoService: the magic monsters' children and points, loaded at the locator's
// start-up. The game's implementation is MagicMonsterInfoServiceImpl (monsters/MagicMonsterInfoService.h).
//
// Example:
//   MagicMonsterInfoService* magic = ZorvServiceFactory::SharedZorvServiceFactory()->GetMagicMonsterInfoService();
//   if (!magic->IsLoaded()) return;
#pragma once

class MagicMonsterInfoService {
 public:
  virtual ~MagicMonsterInfoService() = default;
  // IsLoaded: InitMagicMonsterInfo has run.
  virtual bool IsLoaded() const = 0;
};
