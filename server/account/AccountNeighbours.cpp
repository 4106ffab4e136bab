#include "server/account/AccountNeighbours.h"

#include <utility>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotConnected.h"
#include "core/services/BattlePassService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvMessageService.h"
#include "core/tables/ZorvReward.h"
#include "shop/ShopRewards.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvRewardService.h"
#include "home/settings/SettingUIManager.h"
#include "player/InputManager.h"
#include "home/settings/SettingUiController.h"
#include "server/account/SignUpAndLogInWindowControl.h"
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
  std::vector<ZorvReward> list;
  for (const auto& [code, count] : rewards) list.push_back({code, count});
  ShopRewards::ShowOnRewardPage(&list, std::move(onClose));
}

namespace {
constexpr std::string_view kSeam = "AccountNeighbours";
}  // namespace

bool AccountNeighbours::GameCenterPresent() { return SDKGameCenter::sharedInstance()->m_isThird(); }
std::string AccountNeighbours::ChannelOpenId() { return XiaoMiSDKManager::GetuserOpenID(); }

bool AccountNeighbours::IsUnlockEvent() { return Factory()->GetZorvEventService()->_isUnlockEvent(); }

void AccountNeighbours::ResetAllMsg(std::string mailJson) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService()->ResetAllMsg(mailJson);
}

void AccountNeighbours::SetAllEventList(std::string eventJson) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService()->SetAllEventList(eventJson);
}

void AccountNeighbours::SetUserJoinedEvtResults(std::string resultsJson) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService()->SetUserJoinedEvtResults(resultsJson);
}

void AccountNeighbours::DropEventService() { ZorvEventService::ClearsharedInstance(); }
void AccountNeighbours::RefreshBattlePass() { Factory()->GetBattlePassService()->RefreshBattlePassServiceData(); }

void AccountNeighbours::ReportCurrencyGet(std::string_view way, int count) { FlurryStatisticsGame::ReportValue(way, count); }

namespace {
// SettingsPage: the open settings page's controller, without building one.
SettingUiController* SettingsPage() {
  SettingUIManager* manager = SettingUIManager::Find();
  return manager != nullptr ? manager->_settingUiController.Get() : nullptr;
}
}  // namespace

void AccountNeighbours::SettingsLoadingCover(bool shown) {
  if (SettingUiController* page = SettingsPage()) shown ? page->ShowLoading() : page->HideLoading();
}

void AccountNeighbours::SettingsShowNameAndIcon(std::string_view nickName, std::string_view picString) {
  if (SettingUiController* page = SettingsPage()) page->UpdateUserInfo(nickName, picString);
}

void AccountNeighbours::SettingsShowUserInfo() {
  if (SettingUiController* page = SettingsPage()) page->ShowUserInfo();
}

void AccountNeighbours::SettingsClickLogOut() {
  if (SettingUiController* page = SettingsPage()) page->ClickLogOut();
}

int AccountNeighbours::SignUpChoice() {
  SignUpAndLogInWindowControl* window = SignUpAndLogInWindowControl::Current();
  return window != nullptr ? static_cast<int>(window->CurChooseType) : 0;
}

void AccountNeighbours::CheckLogIn() {
  if (SignUpAndLogInWindowControl* window = SignUpAndLogInWindowControl::Current()) window->CheckLogIn();
}

void AccountNeighbours::ApplySwipeSetting() { InputManager::InHomeSceneCheckAndSaveShouGanValue(); }
