/*
 * Hands out game services from one shared component, making them with creators that start-up code
 * installs. The creators live in a static outside the component, so they can be installed before
 * it exists and they survive its reset. Most getters fetch the creators through FactoryCreators
 * and let an OwnedService member make or return the instance. The task service is the exception:
 * it is reached through a stored accessor, has its own reset function, and is not owned by the
 * locator.
 */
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

std::optional<ServiceFactoryCreators>& InstalledFactoryCreators() {
  static std::optional<ServiceFactoryCreators> creators;
  return creators;
}

// The getter's name is passed along so that a request made before composition can be traced to its
// caller.
const ServiceFactoryCreators& FactoryCreators(std::string_view asked) {
  return ComposedCreators(InstalledFactoryCreators(), "ServiceFactory", asked);
}

}  // namespace

ServiceFactory::ServiceFactory() = default;
ServiceFactory::ServiceFactory(const ServiceFactory& other) = default;
ServiceFactory::~ServiceFactory() = default;

std::optional<ServiceFactoryCreators> ServiceFactory::SetServiceCreators(
    std::optional<ServiceFactoryCreators> creators) {
  // The previous set is returned, so a caller can install its own creators for a while and put the
  // old ones back.
  return std::exchange(InstalledFactoryCreators(), std::move(creators));
}

ServiceFactory* ServiceFactory::SharedFactory() {
  // The callback runs for each newly made locator, so encryption is switched on again when one is
  // made after a reset.
  return SharedObject(SharedInstance(), "Default Factory",
                      [](ServiceFactory&) { Quillon::PlayerPrefs::EnableEncryption(true); });
}

void ServiceFactory::ResetServiceFactory() {
  // Saving is stopped before anything is torn down, so a half-reset state cannot be written.
  Quillon::PlayerPrefs::StopFlush();
  engine::Ref<ServiceFactory>& instance = SharedInstance();
  // The raw pointer is taken before the reference is emptied, because the object is still needed
  // for its destruction. It is null when no locator was made, and the destroy step is then
  // skipped.
  ServiceFactory* factory = instance.Get();
  instance.Reset();
  if (factory != nullptr) engine::Object::DestroyImmediate(factory->gameObject());
  // Both the creators and the function inside them may be absent, and calling an empty
  // std::function would throw.
  if (InstalledFactoryCreators() && InstalledFactoryCreators()->resetTaskService) InstalledFactoryCreators()->resetTaskService();
}

ITaskService* ServiceFactory::GetTaskService() { return ComposedTaskService(); }

void ServiceFactory::DestroyTaskService() {
  if (InstalledFactoryCreators() && InstalledFactoryCreators()->resetTaskService) InstalledFactoryCreators()->resetTaskService();
}

ITaskService* ServiceFactory::ComposedTaskService() {
  const ServiceFactoryCreators& creators = FactoryCreators("GetTaskService");
  // A composition without a task service accessor gives null here, so callers must allow for it.
  return creators.taskService ? creators.taskService() : nullptr;
}

IoperrateService* ServiceFactory::GetOperrateService() {
  return operrateService.GetOrCreate(FactoryCreators("GetOperrateService").operrateService);
}

LevelManager* ServiceFactory::GetLevelManager() {
  return levelManager.GetOrCreate(FactoryCreators("GetLevelManager").levelManager);
}

// The caller owns the returned service; the locator keeps no reference to it.
std::unique_ptr<IUserService> ServiceFactory::GetUserService() { return FactoryCreators("GetUserService").userService(); }

LevelMapSelector* ServiceFactory::GetLevelMapSelector() {
  return levelMapSelector.GetOrCreate(FactoryCreators("GetLevelMapSelector").levelMapSelector);
}

LevelMapConfiguration* ServiceFactory::GetLevelMapConfiguration() {
  return levelMapConfiguration.GetOrCreate(FactoryCreators("GetLevelMapConfiguration").levelMapConfiguration);
}

LevelMapDataService* ServiceFactory::GetLevelMapDataService() {
  // The creators are fetched whatever the flag says, so composition is required even when the
  // least form will be used.
  const ServiceFactoryCreators& creators = FactoryCreators("GetLevelMapDataService");
  return levelMapDataService.GetOrLeastForm<LeastFormLevelMapDataService>(
      isUsedLevelNodeDataFromByte ? creators.levelDataService : ServiceCreator<LevelMapDataService>{});
}

ISkillService* ServiceFactory::GetSkillService() {
  return skillService.GetOrLeastForm<LeastFormSkillService>(FactoryCreators("GetSkillService").skillService,
                                                            &ISkillService::SetUp);
}

IGameModeService* ServiceFactory::GetGameModeService() {
  return gameModeService.GetOrCreate(FactoryCreators("GetGameModeService").gameModeService);
}

ITimeService* ServiceFactory::GetTimeService() {
  return timeService.GetOrCreate(FactoryCreators("GetTimeService").timeService);
}

// This getter bypasses the creators, so it does not depend on composition.
DownLoadServer* ServiceFactory::GetDownLoadServer() { return DownLoadServer::GetInstance(); }
