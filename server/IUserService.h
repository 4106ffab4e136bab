// IUserService / UserService: the older user service; the older locator makes a new one on
// every request.
//
// Example:
//   std::unique_ptr<IUserService> users = ServiceFactory::SharedFactory()->GetUserService();
#pragma once

class IUserService {
 public:
  virtual ~IUserService() = default;
};

class UserService : public IUserService {};
