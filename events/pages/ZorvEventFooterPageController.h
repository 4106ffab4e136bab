// ZorvEventFooterPageController: the frame of the event pages in the home scene: the bottom bar
// with coins, diamonds, gold tickets and free joins ("left/most"), a background tinted for today's
// or yesterday's list, and the final-rank prize check. The check shows the first finished
// event's earned and unclaimed prize (its last matching band, with the first place's frame when
// not owned); its page's close grants it and checks again, so prizes come one event at a time;
// at the end the grade prompt, the milestone check and one cloud upload follow.
//
// A prize is granted once per event and rank, by the reveal page its prize page hands it to (or,
// with no page to show it, by the footer itself): the grant's mark ("K_EVT_RPZ_" + id) is written
// in the same flush that queues the rewards for the reveal ("K_G_RL") or grants them, so neither
// a failed claim upload nor a second check pays it again; a check asked for while a prize chain
// runs is ignored.
//
// Its parts: the container (first child) holds the background, then the bar whose first child
// (infoPage) holds the coin and the diamond button, each with its count label first.
#pragma once

#include <functional>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class ZorvEventFooterPageController : public engine::ComponentOf<ZorvEventFooterPageController> {
 public:
  ZORV_COMPONENT(ZorvEventFooterPageController);
  static void DescribeFields(engine::Fields<ZorvEventFooterPageController>& fields);
  static void Messages(engine::MessageTable& table);
  static ZorvEventFooterPageController* zorvEventFooterPageControllerInstance();
  static std::string PrizeMarkKey(int eventId);

  void ShowEventFooterPage();
  void RrefreshEventFooterPageAsset();
  void RefreshJoinCount();
  void CloseEventFooterPage();
  void CloseEventFooterPageWithoutOpenHomePage();
  void EventPageAllClose();
  void EventToMarketCoin();
  void EventToMarketDiamond();
  void CheckEventRankPrizeWithDelegate(std::function<void()> completion);
  void CheckEventRankPrize();
  void RewardPopDelegate();
  void CheckALLEventProcessPrize();
  void MoveEventListTweenColor(bool today, float seconds);
  void RefreshEventListBGColor();
  bool PrizeChainRunning() const { return prizeEventId_ != 0; }

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::GameObject> infoPage;
  engine::Ref<engine::GameObject> EventListPage;
  engine::Ref<engine::Label> EventJointCount;
  engine::Ref<engine::Label> EventGOLDJointCount;
  engine::Ref<engine::AtlasSprite> FooterPageBG;
  engine::Ref<engine::AtlasSprite> FooterPageBottomBG;
  std::vector<ZorvReward> eventRewardList;
  std::function<void()> uIStartGameCountDownEventRankRewardDelegateCallBack;
  // endsOfChecks: the checks that ended without a prize (tests, the main job).
  int endsOfChecks = 0;
  // claimRetries: claim uploads sent again for prizes granted whose claim the server lacks (tests).
  int claimRetries = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool ListOpen() const;
  engine::Routine HideLoadingCover();
  void EndCheck();
  int prizeEventId_ = 0;
  // prizeRevealed_: the prize being shown went to its page, whose close has the reveal page grant it.
  bool prizeRevealed_ = false;
};
