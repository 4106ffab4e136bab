/*
 * Passes each request of the user record on to the service, table or save value that can answer
 * it, and keeps no state of its own, so an answer follows its source from one call to the next.
 * The task, audio and role services are checked for null and then give no action or 0. The game
 * data service is used without a check, so it must exist before the stamina methods run, and
 * before the card bonuses while the card is active.
 */
#include "services/user/UserInfoNeighbours.h"

#include "services/account/SDKGameCenter.h"

#include "core/AudioService.h"
#include "ui/UiNeighbours.h"
#include "core/GMKeys.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/RoleService.h"
#include "core/PlayerPrefs.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "services/account/AccountCredentials.h"
#include "services/account/ZorvHttpClien.h"

void UserInfoNeighbours::OnKPIChanged(std::string_view targetType, int amount) {
  // Without a composed task service the change is dropped, not kept for later.
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}

void UserInfoNeighbours::PlaySound(std::string_view name, float volume) {
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) audio->PlaytAudio(name, volume);
}

std::pair<std::string, std::string> UserInfoNeighbours::SignInKeys() {
  return {std::string(GMKeys::K_S_CU_D7()), std::string(GMKeys::K_S_IC())};
}

int UserInfoNeighbours::StrengthRecoverTime() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetStrengthData().recoverTime;
}

int UserInfoNeighbours::StrengthMaxCount() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetStrengthData().maxCount;
}

int UserInfoNeighbours::StrengthRecoverCount() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetStrengthData().recoverCount;
}

std::string UserInfoNeighbours::ReadPassword() { return AccountCredentials::Password(); }
void UserInfoNeighbours::SaveUserData(bool /*isLogout*/, bool showNetTip) {
  // The logout flag is ignored: both values start the same upload, and only showNetTip is passed
  // on.
  ZorvHttpClien::SharedZorvHttpClien()->SaveUserData(showNetTip);
}

namespace {
// CardRow: the monthly-card sale row while the card is active, else none.
const ZorvMarketVipSaleData* CardRow() {
  // A save without the key counts as no card. The three bonus methods below turn this null into 0.
  if (!Quillon::PlayerPrefs::GetBool("K_UH_YK", false)) return nullptr;
  return &ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetZorvMarketVipSaleData();
}
}  // namespace

int UserInfoNeighbours::YueKaAddTickCount() {
  const ZorvMarketVipSaleData* card = CardRow();
  return card != nullptr ? card->AddEventTicketLimit : 0;
}
int UserInfoNeighbours::YueKaAddFreeChestTimes() {
  const ZorvMarketVipSaleData* card = CardRow();
  return card != nullptr ? card->AddFreeChestTimes : 0;
}
int UserInfoNeighbours::YueKaAddHuanHuaCount() {
  const ZorvMarketVipSaleData* card = CardRow();
  return card != nullptr ? card->AddWatchAdHuanHua : 0;
}

int UserInfoNeighbours::DefaultCharacterAddMaxEventTicks() {
  RoleService* roles = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService();
  // Either lookup may come back null, the role service or its default character, and both cases
  // end as a bonus of 0.
  const RoleDetailData* role = roles != nullptr ? roles->GetDefaultCharacter() : nullptr;
  return role != nullptr ? role->AddMaxEventTicks : 0;
}

bool UserInfoNeighbours::HomePlayerHolderExists() { return UiNeighbours::Current().HomePlayerExists(); }

bool UserInfoNeighbours::IsThirdSignIn() { return SDKGameCenter::sharedInstance()->m_isThird(); }
