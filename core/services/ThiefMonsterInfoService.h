// ThiefMonsterInfoService: the thief monsters' spawn points, loaded at the locator's start-up.
// The game's implementation is ThiefMonsterInfoServiceImpl (monsters/ThiefMonsterInfoService.h).
//
// Example:
//   ThiefMonsterInfoService* thieves = ZorvServiceFactory::SharedZorvServiceFactory()->GetThiefMonsterInfoService();
//   if (!thieves->IsLoaded()) return;
#pragma once

class ThiefMonsterInfoService {
 public:
  virtual ~ThiefMonsterInfoService() = default;
  // IsLoaded: InitThiefMonsterInfo has run.
  virtual bool IsLoaded() const = 0;
};
