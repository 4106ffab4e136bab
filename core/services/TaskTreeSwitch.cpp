/*
 * Checks the factory's switch on each call, then passes the seam's report to NotConnected.
 */
#include "core/services/TaskTreeSwitch.h"

#include "core/NotConnected.h"
#include "core/ZorvServiceFactory.h"

void ReportToTaskTree(std::string_view seam) {
  if (!ZorvServiceFactory::SharedZorvServiceFactory()->IsNewTaskSystemVerson) return;
  NotConnected(seam, "AddTaskSchedule", Awaited::TaskTree);
}
