// ITaskService: the task service, reached through the older locator. The game's implementation
// is the shared TaskService (tasks/TaskService.h) on the persistent object "Default TaskService".
//
// Example:
//   ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
#pragma once

class ITaskService {
 public:
  virtual ~ITaskService() = default;
};
