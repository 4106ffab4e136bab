#include "results/ResultsNeighbours.h"

#include <algorithm>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvRewardService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/LevelUpTable.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "run/TemporarySavePointDataManager.h"

namespace {
std::unique_ptr<ResultsNeighbours>& Installed() {
  static std::unique_ptr<ResultsNeighbours> installed;
  return installed;
}

const ZorvLevelUpConfiguredData* LevelRow(int level) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetCharacterLevelUpData(level);
}
}  // namespace

ResultsNeighbours& ResultsNeighbours::Current() {
  static ResultsNeighbours base;
  return Installed() ? *Installed() : base;
}

std::unique_ptr<ResultsNeighbours> ResultsNeighbours::Use(std::unique_ptr<ResultsNeighbours> neighbours) {
  std::unique_ptr<ResultsNeighbours> before = std::move(Installed());
  Installed() = std::move(neighbours);
  return before;
}

void ResultsNeighbours::Purchase(std::string_view /*product*/, Callback /*success*/, Callback failure, int /*source*/) {
  if (failure) failure("");
}

void ResultsNeighbours::ShowAd(Callback /*success*/, Callback failure) {
  if (failure) failure("");
}

std::vector<DiamondPack> ResultsNeighbours::MarketSaleDiamonds() {
  std::vector<DiamondPack> packs;
  for (const ZorvMarketCoinData& row : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllMarkeSaletDiamondData()) {
    packs.push_back({row.count, row.price, row.realmoneytype});
  }
  return packs;
}

RoleRecord& ResultsNeighbours::DefaultRole() { return role_; }

int ResultsNeighbours::MaxLevel() {
  // The table caps a level above its highest to the highest: the first level whose row is a
  // lower level's is one past the end.
  int level = 1;
  for (; level < 10000; ++level) {
    const ZorvLevelUpConfiguredData* row = LevelRow(level + 1);
    if (row == nullptr || row->level <= level) break;
  }
  return level;
}

int ResultsNeighbours::TopLevel() {
  const RoleRecord& role = DefaultRole();
  return role.topLevel > 0 ? role.topLevel : MaxLevel();
}

int ResultsNeighbours::SetCharacterExp(int gain) {
  RoleRecord& role = DefaultRole();
  const ZorvLevelUpConfiguredData* next = LevelRow(role.level + 1);
  if (next == nullptr || next->level != role.level + 1) return 0;
  // Sums in 64 bits: a huge gain must not wrap into a "no level-up" answer.
  const long long sum = static_cast<long long>(role.exp) + gain;
  if (sum <= next->upGradeExp) {
    role.exp = static_cast<int>(sum);
    return -1;
  }
  role.exp = 0;
  if (role.level + 1 >= TopLevel()) return 0;
  return static_cast<int>(std::min<long long>(sum - next->upGradeExp, 0x7fffffff));
}

void ResultsNeighbours::CharacterUpGrade() {
  RoleRecord& role = DefaultRole();
  if (role.level < TopLevel()) ++role.level;
}

void ResultsNeighbours::SetNeedAddExp(int exp) { Quillon::PlayerPrefs::SetInt(GMKeys::K_C_NEXP(), std::max(exp, 0), false); }

void ResultsNeighbours::ReduceNeedAddExp(int exp) { SetNeedAddExp(NeedAddExp() - exp); }

int ResultsNeighbours::NeedAddExp() { return Quillon::PlayerPrefs::GetInt(GMKeys::K_C_NEXP(), 0); }

void ResultsNeighbours::SaveInGameData(TemporarySavePointDataManager& tallies) { tallies.SaveInGameData(); }

void ResultsNeighbours::RefreshHistoryMaxScore(int score) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->RefreshHistoryMaxScore(score);
}

void ResultsNeighbours::RefreshTotalScore(int score) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->RefreshTotalScore(score);
}

int ResultsNeighbours::LastModeLevel(bool dark) {
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  const std::vector<int> levels = dark ? data->CurLevelList() : data->CurGoldCityLevelList();
  return levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
}

void ResultsNeighbours::ShowUnlockPage(const std::vector<ZorvReward>& rewards, std::function<void()> closed) {
  ZorvRewardService* service = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRewardService();
  for (const ZorvReward& reward : rewards) {
    if (service != nullptr) service->CollectRewardPure(reward.rewardType, reward.rewardCount);
  }
  if (closed) closed();
}
