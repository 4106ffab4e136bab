// ITaskService: the task service, reached through the older locator. The game's implementation
// is the shared TaskService (tasks/TaskService.h) on the persistent object "Default TaskService".
//
// Example:
//   ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
#pragma once

#include <string_view>

class ITaskService {
 public:
  virtual ~ITaskService() = default;
  // OnKPIChanged: a progress measure ("TARGET_TYPE_...") advanced by `amount`; the tasks, the
  // task tree and the battle pass read them (they arrive with the tasks subsystem).
  virtual void OnKPIChanged(std::string_view /*targetType*/, int /*amount*/) {}
};
