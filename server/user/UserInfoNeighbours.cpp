/*
 * Reaches the task, audio and game-data services and the sign-in keys for the user code, looking
 * each of them up anew on every call and keeping no state.
 */
#include "server/user/UserInfoNeighbours.h"

#include "core/AudioService.h"
#include "core/GMKeys.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/tables/ZorvGameDataService.h"

void UserInfoNeighbours::OnKPIChanged(std::string_view targetType, int amount) {
  // Without a task service the change is dropped, not queued.
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}

void UserInfoNeighbours::PlaySound(std::string_view name, float volume) {
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) audio->PlaytAudio(name, volume);
}

std::pair<std::string, std::string> UserInfoNeighbours::SignInKeys() {
  // Copied into owned strings, so the pair does not depend on the key getters' storage.
  return {std::string(GMKeys::K_S_CU_D7()), std::string(GMKeys::K_S_IC())};
}

int UserInfoNeighbours::StrengthRecoverTime() {
  // The strength getters test no pointer, so the game-data service must exist before they are
  // called.
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetStrengthData().recoverTime;
}

int UserInfoNeighbours::StrengthMaxCount() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetStrengthData().maxCount;
}

int UserInfoNeighbours::StrengthRecoverCount() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetStrengthData().recoverCount;
}
