#include "services/account/AccountNeighbours.h"

#include <utility>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/services/AccountPages.h"
#include "core/services/BattlePassService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvMessageService.h"
#include "core/tables/ZorvReward.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvRewardService.h"
#include "player/InputManager.h"
#include "services/account/SDKGameCenter.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/account/XiaoMiSDKManager.h"

namespace {

std::unique_ptr<AccountNeighbours>& AccountNeighboursInstalled() {
  static std::unique_ptr<AccountNeighbours> installed = std::make_unique<AccountNeighbours>();
  return installed;
}

}  // namespace

AccountNeighbours& AccountNeighbours::Get() { return *AccountNeighboursInstalled(); }

std::unique_ptr<AccountNeighbours> AccountNeighbours::Use(std::unique_ptr<AccountNeighbours> neighbours) {
  std::unique_ptr<AccountNeighbours> previous = std::move(AccountNeighboursInstalled());
  AccountNeighboursInstalled() = neighbours ? std::move(neighbours) : std::make_unique<AccountNeighbours>();
  return previous;
}

std::string AccountNeighbours::DeviceUuid() { return SDKGameCenter::uuid(); }

std::string AccountNeighbours::ChannelProof(std::string_view externalId) { return SimulatedChannelDevice::Proof(externalId); }
std::string AccountNeighbours::ChannelSession(std::string_view account) { return SimulatedChannelDevice::SignedSession(account); }

void AccountNeighbours::GuideLog(std::string_view name, int status, long long elapsedMs, std::string_view message) {
  // Only the last steps matter to anyone reading them; an embedded run must not grow.
  if (steps_.size() >= 256) steps_.erase(steps_.begin());
  steps_.push_back(Step{std::string(name), status, std::string(message)});
  FlurryStatisticsGame::GuideLogForm(name, status, elapsedMs, message);
}

void AccountNeighbours::ResetGuideAfterLogOut() {
  if (INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()) {
    guides->SetGuideIndex(-1);
    guides->BanGuideOccurrence(1);
  }
}

void AccountNeighbours::ShowRewardPage(const std::vector<std::pair<std::string, int>>& rewards, std::function<void()> onClose) {
  if (rewards.empty()) {
    if (onClose) onClose();
    return;
  }
  Factory()->GetAccountPages()->ShowRewardPage(rewards, std::move(onClose));
}

bool AccountNeighbours::GameCenterPresent() { return SDKGameCenter::sharedInstance()->m_isThird(); }
std::string AccountNeighbours::ChannelOpenId() { return XiaoMiSDKManager::GetuserOpenID(); }

void AccountNeighbours::DropEventService() { ZorvEventService::ClearsharedInstance(); }

void AccountNeighbours::ReportCurrencyGet(StatisticsEvent way, int count) { Analytics::LogValue(way, count); }

void AccountNeighbours::ApplySwipeSetting() { InputManager::InHomeSceneCheckAndSaveShouGanValue(); }
