// UserService: the game's IUserService (core/services/): the older user service; the older locator
// makes a new one on every request.
//
// Example:
//   std::unique_ptr<IUserService> users = ServiceFactory::SharedFactory()->GetUserService();
#pragma once

#include "core/services/IUserService.h"

class UserService : public IUserService {};
