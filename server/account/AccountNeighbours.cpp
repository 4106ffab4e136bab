#include "server/account/AccountNeighbours.h"

#include <utility>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvRewardService.h"
#include "home/settings/SettingUIManager.h"
#include "player/InputManager.h"
#include "home/settings/SettingUiController.h"
#include "server/account/SignUpAndLogInWindowControl.h"
#include "server/account/SDKGameCenter.h"
#include "server/account/SimulatedChannelDevice.h"

namespace {

std::unique_ptr<AccountNeighbours>& Installed() {
  static std::unique_ptr<AccountNeighbours> installed = std::make_unique<AccountNeighbours>();
  return installed;
}

}  // namespace

AccountNeighbours& AccountNeighbours::Get() { return *Installed(); }

std::unique_ptr<AccountNeighbours> AccountNeighbours::Use(std::unique_ptr<AccountNeighbours> neighbours) {
  std::unique_ptr<AccountNeighbours> previous = std::move(Installed());
  Installed() = neighbours ? std::move(neighbours) : std::make_unique<AccountNeighbours>();
  return previous;
}

std::string AccountNeighbours::DeviceUuid() { return SDKGameCenter::uuid(); }

std::string AccountNeighbours::ChannelProof(std::string_view externalId) { return SimulatedChannelDevice::Proof(externalId); }

void AccountNeighbours::GuideLog(std::string_view name, int status, long long /*elapsedMs*/, std::string_view message) {
  // Only the last steps matter to anyone reading them; an embedded run must not grow.
  if (steps_.size() >= 256) steps_.erase(steps_.begin());
  steps_.push_back(Step{std::string(name), status, std::string(message)});
}

void AccountNeighbours::ResetGuideAfterLogOut() {
  ResetGuideIndex();
  if (INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()) {
    guides->BanGuideOccurrence(1);
  }
}

void AccountNeighbours::ShowRewardPage(const std::vector<std::pair<std::string, int>>& rewards, std::function<void()> onClose) {
  ZorvRewardService* grant = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRewardService();
  for (const auto& [code, count] : rewards) grant->CollectRewardPure(code, count);
  if (onClose) onClose();
}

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
