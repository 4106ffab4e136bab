// ServiceFactory: the older service locator, on the persistent object "Default Factory". It still
// serves the task service, the operation recorder and a level manager of its own (not the one
// ZorvServiceFactory hands out).
//
// Making it switches the save store to its secure file; resetting it stops the save store from
// writing until something allows that again, so nothing half-reset is saved.
//
// Like ZorvServiceFactory it hands out interfaces declared in core/; the composition root
// (ComposeGameServices in startup/ServiceComposition.h) installs the creators. A getter asked
// before that logs an error line naming it and stops the program: a start-up path forgot to
// compose. Resetting before composition has no task service to reset and is fine.
//
// Example:
//   ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
//   ServiceFactory::ResetServiceFactory();
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/OwnedService.h"
#include "engine/scene/Behaviour.h"

class ITaskService;
class IoperrateService;
class LevelManager;
class IUserService;
class LevelMapSelector;
class LevelMapConfiguration;
class LevelMapDataService;
class ISkillService;
class IGameModeService;
class ITimeService;
class DownLoadServer;
class ZorvSignInService;

// ServiceFactoryCreators: what the composition root tells the older locator.
struct ServiceFactoryCreators {
  // taskService: the shared task service's accessor; resetTaskService: its reset.
  std::function<ITaskService*()> taskService;
  std::function<void()> resetTaskService;
  ServiceCreator<IoperrateService> operrateService;
  ServiceCreator<LevelManager> levelManager;
  // userService: a new user service per call.
  std::function<std::unique_ptr<IUserService>()> userService;
  ServiceCreator<LevelMapSelector> levelMapSelector;
  ServiceCreator<LevelMapConfiguration> levelMapConfiguration;
  // levelDataService: the serialised-bytes level data, used only when isUsedLevelNodeDataFromByte.
  ServiceCreator<LevelMapDataService> levelDataService;
  ServiceCreator<ISkillService> skillService;
  ServiceCreator<IGameModeService> gameModeService;
  ServiceCreator<ITimeService> timeService;
};

class ServiceFactory : public engine::ComponentOf<ServiceFactory> {
 public:
  ServiceFactory();
  ServiceFactory(const ServiceFactory& other);
  ~ServiceFactory() override;

  // FIRST_DELETE_ALL_KEY: the save-store flag of the first full wipe.
  static constexpr std::string_view FIRST_DELETE_ALL_KEY = "FIRST_DELETE_ALL_KEY";

  static ServiceFactory* SharedFactory();
  static void ResetServiceFactory();
  // SetServiceCreators: installs how the services are made; services made already are kept.
  // nullopt forgets them, leaving the locator as it is before start-up. Returns what was
  // installed before.
  static std::optional<ServiceFactoryCreators> SetServiceCreators(std::optional<ServiceFactoryCreators> creators);

  ITaskService* GetTaskService();
  // ComposedTaskService: the same task service, reached without making the locator (making it
  // switches the save store to its secure form); for progress reports from anywhere in a run.
  static ITaskService* ComposedTaskService();
  // DestroyTaskService: the task service's object destroyed at once (a log-out, the home
  // screen's skip, a loaded cloud save); the next request makes a fresh service. Nothing when
  // there is none.
  static void DestroyTaskService();
  IoperrateService* GetOperrateService();
  LevelManager* GetLevelManager();
  // GetUserService: a new user service on every call.
  std::unique_ptr<IUserService> GetUserService();
  // The older locator's own instances; nothing asks it for them any more.
  LevelMapSelector* GetLevelMapSelector();
  LevelMapConfiguration* GetLevelMapConfiguration();
  // GetLevelMapDataService: the serialised-bytes service when isUsedLevelNodeDataFromByte, else the
  // scene's level data service, which this game has not got: its least form.
  LevelMapDataService* GetLevelMapDataService();
  // GetSkillService: made with its skill and buff lists read.
  ISkillService* GetSkillService();
  IGameModeService* GetGameModeService();
  ITimeService* GetTimeService();
  DownLoadServer* GetDownLoadServer();
  // GetSignInService: the sign-in service this locator never makes: none.
  ZorvSignInService* GetSignInService() { return nullptr; }
  static bool GetIsCanTalkingData() { return isPostTalkingData; }

  static inline bool isUsedLevelNodeDataFromByte = false;
  static inline bool isPostTalkingData = false;

 private:
  OwnedService<IoperrateService> operrateService;
  OwnedService<LevelManager> levelManager;
  OwnedService<LevelMapSelector> levelMapSelector;
  OwnedService<LevelMapConfiguration> levelMapConfiguration;
  OwnedService<LevelMapDataService> levelMapDataService;
  OwnedService<ISkillService> skillService;
  OwnedService<IGameModeService> gameModeService;
  OwnedService<ITimeService> timeService;
};
