#include "core/ServiceFactory.h"

#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "engine/scene/GameObject.h"
#include "home/OperrateService.h"
#include "run/LevelManager.h"
#include "server/IUserService.h"
#include "tasks/TaskService.h"

namespace {

engine::Ref<ServiceFactory>& SharedInstance() {
  static engine::Ref<ServiceFactory> instance;
  return instance;
}

}  // namespace

ServiceFactory::ServiceFactory() = default;
ServiceFactory::ServiceFactory(const ServiceFactory& other) = default;
ServiceFactory::~ServiceFactory() = default;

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
  TaskService::ResetTaskService();
}

ITaskService* ServiceFactory::GetTaskService() { return TaskService::SharedTaskService(); }

IoperrateService* ServiceFactory::GetOperrateService() { return operrateService.GetOrCreate<OperrateService>(); }

LevelManager* ServiceFactory::GetLevelManager() { return levelManager.GetOrCreate<LevelManagerImpl>(); }

std::unique_ptr<IUserService> ServiceFactory::GetUserService() { return std::make_unique<UserService>(); }
