// TaskService: the game's ITaskService (core/services/): the task service on the persistent object
// "Default TaskService", reached through the older locator. The tasks arrive with the tasks
// subsystem.
//
// Example:
//   ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
#pragma once

#include "core/SharedObject.h"
#include "core/services/ITaskService.h"
#include "engine/scene/Behaviour.h"

class TaskService : public engine::ComponentOf<TaskService>, public ITaskService {
 public:
  static TaskService* SharedTaskService() { return SharedObject(Instance(), "Default TaskService"); }
  // ResetTaskService: called when the older locator is reset; the task state it clears arrives
  // with the tasks subsystem.
  static void ResetTaskService() {}

 private:
  static engine::Ref<TaskService>& Instance() {
    static engine::Ref<TaskService> instance;
    return instance;
  }
};
