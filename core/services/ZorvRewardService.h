// ZorvRewardService: the one place where a reward code and a count become a change of the
// player's state (CollectRewardPure), plus the chest draw (OpenTheChest), the duplicate
// conversion of owned items into currency (GetRealReward) and the goods display data. Every grant
// ends with "ZorvRefreshHomeAsset", "RrefreshEventFooterPageAsset" and one cloud upload. The
// game's implementation is ZorvRewardServiceImpl (services/rewards/ZorvRewardServiceImpl.h), on its own
// object "Default ZorvRewardService"; the locator's GetZorvRewardService hands it out.
//
// Example:
//   ZorvRewardService* rewards = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRewardService();
//   ZorvReward drawn = rewards->GetRealReward(rewards->OpenTheChest("b001"), true, false);
//   rewards->CollectRewardPure(drawn.rewardType, drawn.rewardCount);
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"

struct GoodsInfo;

class ZorvRewardService {
 public:
  virtual ~ZorvRewardService() = default;
  virtual void CollectRewardPure(std::string_view rewardId, int rewardCount) = 0;
  // CollectRewardByTask: grants the first reward of the task `taskId` only.
  virtual void CollectRewardByTask(std::string_view taskId, const std::vector<Reward>& rewards) = 0;
  // CollectRewardByTaskRevealed: as CollectRewardByTask for a reward the reveal page has already
  // granted: it counts and marks the task rewarded, and grants nothing.
  virtual void CollectRewardByTaskRevealed(std::string_view taskId, const std::vector<Reward>& rewards) = 0;
  virtual std::array<std::string, 3> GetRewardInfo(std::string_view rewardType) = 0;
  virtual ZorvReward OpenTheChest(std::string_view chestId) = 0;
  virtual const GoodsInfo* GetGoodsInfo(std::string_view goodsId) = 0;
  virtual void RecordErrorModelName(std::string_view errorModelName, std::string_view chestId) = 0;
  virtual void CollectRewardByEventRank(const std::vector<ZorvReward>* RankRewardList) = 0;
  virtual ZorvReward GetRealReward(const ZorvReward& reward, bool NeedChange, bool RewardFromManghe) = 0;
  virtual ZorvReward GetRealRewardFromReward(const Reward& reward, bool NeedChange) = 0;
};
