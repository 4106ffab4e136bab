/*
 * Looks up a task's description on each call, falling back to the key when the data service is
 * null.
 */
#include "core/services/Task.h"

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"

std::string Task::disc() const {
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  return data != nullptr ? data->GetLanguage(discKey) : discKey;
}
