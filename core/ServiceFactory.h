// ServiceFactory: the older service locator, on the persistent object "Default Factory". It still
// serves the task service, the operation recorder and a level manager of its own (not the one
// ZorvServiceFactory hands out).
//
// Making it switches the save store to its secure file; resetting it stops the save store from
// writing until something allows that again, so nothing half-reset is saved.
//
// Example:
//   ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
//   ServiceFactory::ResetServiceFactory();
#pragma once

#include <memory>
#include <string_view>

#include "core/OwnedService.h"
#include "engine/scene/Behaviour.h"

class ITaskService;
class IoperrateService;
class LevelManager;
class IUserService;

class ServiceFactory : public engine::ComponentOf<ServiceFactory> {
 public:
  ServiceFactory();
  ServiceFactory(const ServiceFactory& other);
  ~ServiceFactory() override;

  // FIRST_DELETE_ALL_KEY: the save-store flag of the first full wipe.
  static constexpr std::string_view FIRST_DELETE_ALL_KEY = "FIRST_DELETE_ALL_KEY";

  static ServiceFactory* SharedFactory();
  static void ResetServiceFactory();

  ITaskService* GetTaskService();
  IoperrateService* GetOperrateService();
  LevelManager* GetLevelManager();
  // GetUserService: a new user service on every call.
  std::unique_ptr<IUserService> GetUserService();

 private:
  OwnedService<IoperrateService> operrateService;
  OwnedService<LevelManager> levelManager;
};
