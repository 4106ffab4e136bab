// IZorvUserService: the installation's local account facts that the save store needs.
//
// The save-file suffix, the device's random local id and two flags of the settings store. Reached through ZorvServiceFactory::GetZorvUserService().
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
  // GetUserLocalID: the device's random id in the save store, drawn once (1 .. 2^30 - 1).
  virtual std::string GetUserLocalID() = 0;
  // DeleteUserPlayerprefsOpenKey: forgets the save-file suffix (a wipe of the local state).
  virtual void DeleteUserPlayerprefsOpenKey() = 0;
  // The push-notification permission and the rating prompt's shown flag, in the settings store.
  virtual void SetCanSendPushRequist(bool canSend) = 0;
  virtual bool GetCanSendPushRequist() = 0;
  // HasPushChoice: the push flag was ever stored (by the player or the reminder service).
  virtual bool HasPushChoice() = 0;
  virtual void SetGradeIsPushed(bool pushed) = 0;
  virtual bool GetGradeIsPushed() = 0;
};
