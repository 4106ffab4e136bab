// IoperrateService / OperrateService: recording and replay of the player's operations, owned by
// the older locator. The recording arrives with the developer tools.
//
// Example:
//   IoperrateService* operations = ServiceFactory::SharedFactory()->GetOperrateService();
#pragma once

class IoperrateService {
 public:
  virtual ~IoperrateService() = default;
};

class OperrateService : public IoperrateService {};
