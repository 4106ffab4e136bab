// IoperrateService: recording and replay of the player's operations, owned by the older locator.
// The game's implementation is OperrateService (home/OperrateService.h).
//
// Example:
//   IoperrateService* operations = ServiceFactory::SharedFactory()->GetOperrateService();
#pragma once

class IoperrateService {
 public:
  virtual ~IoperrateService() = default;
};
