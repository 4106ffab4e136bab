// IZorvUserService: the installation's local account facts that the save store needs.
//
// Only the save-file suffix is offered so far; the account service grows here with the server
// access code. Reached through ZorvServiceFactory::GetZorvUserService().
//
// Example:
//   IZorvUserService* users = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserService();
//   std::string save = engine::Application::persistentDataPath() + "/PlayerPrefs1005" +
//                      users->GetUserPlayerprefsOpenKey();
#pragma once

#include <string>

class IZorvUserService {
 public:
  virtual ~IZorvUserService() = default;
  // GetUserPlayerprefsOpenKey: the save-file suffix of this installation; stable once made.
  virtual std::string GetUserPlayerprefsOpenKey() = 0;
};
