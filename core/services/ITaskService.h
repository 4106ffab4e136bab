// ITaskService: the task service, reached through the older locator. The game's implementation
// is the shared TaskService (tasks/TaskService.h) on the persistent object "Default TaskService".
//
// Example:
//   ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
#pragma once

#include <string_view>

class ITaskService {
 public:
  // The single measures the heroine's moves count ("63" to "66").
  static constexpr std::string_view TARGET_TYPE_TURN = "63";
  static constexpr std::string_view TARGET_TYPE_JUMP = "64";
  static constexpr std::string_view TARGET_TYPE_ROLL = "65";
  static constexpr std::string_view TARGET_TYPE_CLIMB = "66";

  virtual ~ITaskService() = default;
  // OnKPIChanged: progress of `amount` on the measure `targetType`; the tasks that count it arrive
  // with the tasks subsystem.
  virtual void OnKPIChanged(std::string_view /*targetType*/, int /*amount*/) {}
};
