// ZorvRewardServiceImpl: the game's ZorvRewardService (core/services/), a component on the
// persistent object "Default ZorvRewardService". It keeps no state of its own: a grant hands the
// code to the service that owns that state (the user record, the weapon service, and through
// RewardNeighbours the tools, outfits, hair, markets and blind boxes), and a chest draw keeps
// only its per-chest cursor "KC_" + chest id in the save store.
//
// Chests use their groups in the order 0, 1, ..., n-1, 1, ..., n-1, 1, ...: the first group on
// the first opening only. While "s001" is closed a chest draws no outfit part and a lower-case
// weapon becomes diamonds; while "s004" is closed "t003" becomes coins. "Group302" draws an outfit
// part or an upper-case weapon until the first S box is got, and records that it was given.
//
// Example:
//   ZorvRewardServiceImpl* rewards = ZorvRewardServiceImpl::SharedZorvRewardService();
//   rewards->CollectRewardPure("q001", 5);           // 5 diamonds, both refreshes, one upload
//   ZorvReward drawn = rewards->OpenTheChest("b001");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvRewardService.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ZorvRewardServiceImpl : public engine::ComponentOf<ZorvRewardServiceImpl>, public ZorvRewardService {
 public:
  ZORV_COMPONENT(ZorvRewardServiceImpl);
  static constexpr const char* kObjectName = "Default ZorvRewardService";
  static constexpr std::string_view kFirstSChest = "Group302";
  // kFirstSDraws: the most draws the first-S rule makes before it gives up on a list.
  static constexpr int kFirstSDraws = 1000;

  // SharedZorvRewardService: the one service, on its own object kept across scene loads.
  static ZorvRewardServiceImpl* SharedZorvRewardService();
  static std::string_view CHEST_GROUP_INDEX_KEY();
  static std::string_view ERROR_MODEL_NAME_KEY();

  void CollectRewardPure(std::string_view rewardId, int rewardCount) override;
  void CollectRewardByTask(std::string_view taskId, const std::vector<Reward>& rewards) override;
  void CollectRewardByTaskRevealed(std::string_view taskId, const std::vector<Reward>& rewards) override;
  void CollectRewardByTaskUpdateFlurry(std::string_view code, int count);
  std::array<std::string, 3> GetRewardInfo(std::string_view rewardType) override;
  ZorvReward OpenTheChest(std::string_view chestId) override;
  const GoodsInfo* GetGoodsInfo(std::string_view goodsId) override;
  void RecordErrorModelName(std::string_view errorModelName, std::string_view chestId) override;
  std::string GetRecordErrorModelName();
  void CollectRewardByEventRank(const std::vector<ZorvReward>* RankRewardList) override;
  ZorvReward GetRealReward(const ZorvReward& reward, bool NeedChange, bool RewardFromManghe) override;
  ZorvReward GetRealRewardFromReward(const Reward& reward, bool NeedChange) override;

  // GetChestProbabilityGroupIndexEx: advances the chest's cursor; the group index to use.
  int GetChestProbabilityGroupIndexEx(std::string_view chestId, int groupCount);
  // GetChestProbabilityGroupIndex: the older cursor rule over the same key.
  int GetChestProbabilityGroupIndex(std::string_view chestId, int groupCount);
  // GetBlindBoxFirstSBOX: an entry of `list` whose code starts with "e" or "W"; none when a
  // bounded number of draws finds none.
  const ZorvReward* GetBlindBoxFirstSBOX(const std::vector<ZorvReward>& list);
  void CheckUnlockPrize(ZorvReward& reward, bool isFromMarket, std::string_view chestId);
  // lastChestGroup: the group the last draw used ("" when it drew nothing).
  std::string_view lastChestGroup() const { return lastChestGroup_; }

 private:
  // CollectTaskReward: the task's first reward granted when `grant`, counted, the task marked.
  void CollectTaskReward(std::string_view taskId, const std::vector<Reward>& rewards, bool grant);
  // Grant: the family rules; false when the code's rule saves nothing.
  bool Grant(std::string_view code, int count);
  bool GrantWholeCode(std::string_view code, int count);

  std::string_view lastChestGroup_;
};
