#include "home/hub/HomeNeighbours.h"

#include <algorithm>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvRewardService.h"
#include "engine/log/Log.h"
#include "run/start/RunNeighbours.h"
#include "server/account/ZorvHttpClien.h"
#include "server/net/GameGate.h"

namespace {
std::unique_ptr<HomeNeighbours>& Installed() {
  static std::unique_ptr<HomeNeighbours> installed = std::make_unique<HomeNeighbours>();
  return installed;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}
}  // namespace

HomeNeighbours& HomeNeighbours::Shared() { return *Installed(); }
void HomeNeighbours::Use(std::unique_ptr<HomeNeighbours> neighbours) {
  Installed() = neighbours ? std::move(neighbours) : std::make_unique<HomeNeighbours>();
}

int HomeNeighbours::DefaultCharacterLevel() { return RunNeighbours::Shared().DefaultCharacterLevel(); }

void HomeNeighbours::ShowUnlockPage(const std::vector<ZorvReward>& rewards) {
  Open("ShowUnlockPage " + std::to_string(rewards.size()));
}

void HomeNeighbours::ShowChestPage(const std::vector<std::string>& chestIds, bool popAll) {
  Open("ShowChestPage " + Join(chestIds) + (popAll ? " (all at once)" : ""));
}

void HomeNeighbours::ShowRewardPage(const std::vector<ZorvReward>& rewards) {
  Open("ShowRewardPage " + std::to_string(rewards.size()));
  constexpr std::string_view kListKey = "K_G_RL";
  ZorvRewardService* grant = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRewardService();
  for (const ZorvReward& reward : rewards) {
    if (grant != nullptr) grant->CollectRewardPure(reward.rewardType, reward.rewardCount);
    // The granted entry leaves the list, so an interrupted page cannot grant it twice.
    std::string list = Quillon::PlayerPrefs::GetString(kListKey, "");
    const std::string entry = reward.rewardType + "," + std::to_string(reward.rewardCount);
    std::string kept;
    bool removed = false;
    std::size_t start = 0;
    while (start <= list.size()) {
      const std::size_t end = std::min(list.find_first_of("/ ", start), list.size());
      const std::string part = list.substr(start, end - start);
      if (!part.empty() && (removed || part != entry)) kept += (kept.empty() ? "" : "/") + part;
      if (part == entry) removed = true;
      start = end + 1;
    }
    if (kept.empty()) {
      Quillon::PlayerPrefs::DeleteKey(kListKey);
    } else {
      Quillon::PlayerPrefs::SetString(kListKey, kept, true);
    }
  }
}

void HomeNeighbours::ShowInstl(std::function<void()> /*success*/, std::function<void(std::string)> fail) {
  Open("ShowInstl");
  // No advertising network in this build: the interstitial fails at once.
  if (fail) fail("no advertising network");
}

void HomeNeighbours::LogStatistics(int status) { GameGate::sharedInstance()->LogStatistics(status); }

void HomeNeighbours::SaveUserData() { ZorvHttpClien::SharedZorvHttpClien()->SaveUserData(false); }
