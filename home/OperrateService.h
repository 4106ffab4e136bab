// OperrateService: the game's IoperrateService (core/services/): recording and replay of the
// player's operations, owned by the older locator. The recording arrives with the developer tools.
//
// Example:
//   IoperrateService* operations = ServiceFactory::SharedFactory()->GetOperrateService();
#pragma once

#include "core/services/IoperrateService.h"

class OperrateService : public IoperrateService {};
