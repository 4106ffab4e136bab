// The event reward page, one page of the popup hub ("EventRewardPage" under its Uipop): it shows
// a claimed milestone's reward with its step ("PROCESS REWARDS") or the final-rank rewards with the
// player's rank ("RANK REWARDS"), one cell a reward ("UI/Event/ComondRewardItem"), and on closing
// hands what it showed to the reveal page, which grants it; with nothing to hand over the
// completion runs at once. The hub's `CheckEventProcessPrize` walks the events' reached,
// unclaimed milestones through the live-event service (marked, uploaded, shown here, then counted
// without a second grant); `ShowEventRewardPageWithRankPrize` shows a rank prize.
//
// Example:
//   hub->Open(pages::kEventProcessPrize, {events->LoadLocalAllEvents() ? *events->LoadLocalAllEvents() : {}});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

struct ZorvEventInfo;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ZorvEventRewardPageController : public engine::ComponentOf<ZorvEventRewardPageController> {
 public:
  ZORV_COMPONENT(ZorvEventRewardPageController);
  static void DescribeFields(engine::Fields<ZorvEventRewardPageController>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kCellTemplate = "UI/Event/ComondRewardItem";

  // CheckEventListProcessPrize: the milestone walk over `events`; `done` when it ends.
  void CheckEventListProcessPrize(std::vector<ZorvEventInfo> events, std::function<void()> done = nullptr);
  // ShowProcessTaskReward, ShowRankReward: a prize the server has just paid. It is kept in the save
  // as the page opens (its chests on "K_C_OL", the rest on "K_G_RL", in the write that holds the
  // caller's own marks), so a stop while the page is open leaves it for the next start's reveal;
  // the close hands it to the reveal page, which grants it from there.
  void ShowProcessTaskReward(const Reward& reward, int step, const std::string& text, std::function<void()> completion);
  void ShowRankReward(const std::vector<ZorvReward>& rewards, int userRank, const std::string& text, std::function<void()> completion);
  void CloseEventRewardPage();
  void IniteRewardItem(int n);
  void RefreshReward(engine::GameObject* cell, const std::string& code, int count, bool isBig);
  void CleanObj();
  static std::string GetAddItemName(std::string_view code);

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Transform> trafRewardList, trafRewardTips;
  std::vector<std::string> chestString;
  std::vector<ZorvReward> duplicateResultRewardList;

 private:
  void SetCaptions(bool milestone, const std::string& title, const std::string& text, const std::string& number);
  void ShowPage();
  void KeepShownPrize();
  std::function<void()> rewardPopCallBack;
};
