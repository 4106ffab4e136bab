#include "core/ServiceFactory.h"

#include <optional>
#include <utility>

#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/services/IGameModeService.h"
#include "core/services/ITaskService.h"
#include "core/services/ITimeService.h"
#include "core/services/IUserService.h"
#include "core/services/IoperrateService.h"
#include "core/services/ISkillService.h"
#include "core/services/LeastFormServices.h"
#include "core/services/ZorvToolService.h"
#include "core/services/LevelManager.h"
#include "core/services/LevelMapConfiguration.h"
#include "core/services/LevelMapSelector.h"
#include "core/tables/DownLoadServer.h"
#include "engine/scene/GameObject.h"

namespace {

engine::Ref<ServiceFactory>& SharedInstance() {
  static engine::Ref<ServiceFactory> instance;
  return instance;
}

std::optional<ServiceFactoryCreators>& Installed() {
  static std::optional<ServiceFactoryCreators> creators;
  return creators;
}

const ServiceFactoryCreators& Creators(std::string_view asked) {
  return ComposedCreators(Installed(), "ServiceFactory", asked);
}

}  // namespace

ServiceFactory::ServiceFactory() = default;
ServiceFactory::ServiceFactory(const ServiceFactory& other) = default;
ServiceFactory::~ServiceFactory() = default;

std::optional<ServiceFactoryCreators> ServiceFactory::SetServiceCreators(
    std::optional<ServiceFactoryCreators> creators) {
  return std::exchange(Installed(), std::move(creators));
}

ServiceFactory* ServiceFactory::SharedFactory() {
  return SharedObject(SharedInstance(), "Default Factory",
                      [](ServiceFactory&) { Quillon::PlayerPrefs::EnableEncryption(true); });
}

void ServiceFactory::ResetServiceFactory() {
  Quillon::PlayerPrefs::StopFlush();
  engine::Ref<ServiceFactory>& instance = SharedInstance();
  ServiceFactory* factory = instance.Get();
  instance.Reset();
  if (factory != nullptr) engine::Object::DestroyImmediate(factory->gameObject());
  if (Installed() && Installed()->resetTaskService) Installed()->resetTaskService();
}

ITaskService* ServiceFactory::GetTaskService() { return ComposedTaskService(); }

void ServiceFactory::DestroyTaskService() {
  if (Installed() && Installed()->resetTaskService) Installed()->resetTaskService();
}

ITaskService* ServiceFactory::ComposedTaskService() {
  const ServiceFactoryCreators& creators = Creators("GetTaskService");
  return creators.taskService ? creators.taskService() : nullptr;
}

IoperrateService* ServiceFactory::GetOperrateService() {
  return operrateService.GetOrCreate(Creators("GetOperrateService").operrateService);
}

LevelManager* ServiceFactory::GetLevelManager() {
  return levelManager.GetOrCreate(Creators("GetLevelManager").levelManager);
}

std::unique_ptr<IUserService> ServiceFactory::GetUserService() { return Creators("GetUserService").userService(); }

LevelMapSelector* ServiceFactory::GetLevelMapSelector() {
  return levelMapSelector.GetOrCreate(Creators("GetLevelMapSelector").levelMapSelector);
}

LevelMapConfiguration* ServiceFactory::GetLevelMapConfiguration() {
  return levelMapConfiguration.GetOrCreate(Creators("GetLevelMapConfiguration").levelMapConfiguration);
}

LevelMapDataService* ServiceFactory::GetLevelMapDataService() {
  const ServiceFactoryCreators& creators = Creators("GetLevelMapDataService");
  return levelMapDataService.GetOrLeastForm<LeastFormLevelMapDataService>(
      isUsedLevelNodeDataFromByte ? creators.levelDataService : ServiceCreator<LevelMapDataService>{});
}

ISkillService* ServiceFactory::GetSkillService() {
  return skillService.GetOrLeastForm<LeastFormSkillService>(Creators("GetSkillService").skillService,
                                                            &ISkillService::SetUp);
}

IGameModeService* ServiceFactory::GetGameModeService() {
  return gameModeService.GetOrCreate(Creators("GetGameModeService").gameModeService);
}

ITimeService* ServiceFactory::GetTimeService() {
  return timeService.GetOrCreate(Creators("GetTimeService").timeService);
}

DownLoadServer* ServiceFactory::GetDownLoadServer() { return DownLoadServer::GetInstance(); }
