// IUserService: the older user service; the older locator makes a new one on every request. The
// game's implementation is UserService (services/user/UserServiceImpl.h).
//
// Example:
//   std::unique_ptr<IUserService> users = ServiceFactory::SharedFactory()->GetUserService();
#pragma once

class IUserService {
 public:
  virtual ~IUserService() = default;
};
