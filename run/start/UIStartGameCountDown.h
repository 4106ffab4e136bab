// UIStartGameCountDown: the home page's start component. Its StartGame is the play request: the
// home page's play control calls it, and the guide tips popup reaches it by posting
// "StartGame". A character that plays free (below level 52, with infinite stamina, or a player
// whose best travel is below 4) starts at once and advances the daily "join normal" counter; any
// other start tests the stamina against the stamina record's `useCount` (too little opens the
// buy-stamina page and starts nothing), spends it, freezes every button for 0.5 s and then asks
// the run starter for a normal run.
//
// A second play request while a paid start waits (the buttons are frozen, so it can only come
// by "StartGame") is refused: the stamina is spent once and the run starter is asked once.
//
// Example:
//   homePage->AddComponent<UIStartGameCountDown>();
//   NotificationCenter::Post(nullptr, ZorVNotificationConstant::START_GAME);   // the guide tips
//   engine::Loop::Run(30);                                                      // the start is asked
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class UIStartGameCountDown : public engine::ComponentOf<UIStartGameCountDown> {
 public:
  ZORV_COMPONENT(UIStartGameCountDown);
  static void Messages(engine::MessageTable& table);

  // kPaidStartDelay: seconds between a paid play request and the run starter.
  static constexpr float kPaidStartDelay = 0.5f;
  static constexpr int kFreeLevelBelow = 52;
  static constexpr int kFreeTravelBelow = 4;

  void Awake() override;
  // OnDestroy: a paid start cut short (the page goes before its wait ends) lifts its freeze.
  void OnDestroy() override;
  void StartGame();
  // UIStartGameCountDownEventRankRewardDelegate: the home page's assets are to refresh.
  void UIStartGameCountDownEventRankRewardDelegate();
  // guideOccured0: the introduction guide has occurred.
  static bool guideOccured0();
  // IsFreePower: the chosen character plays without stamina.
  static bool IsFreePower();
  // isDelayingStart: a paid start is waiting for the run starter.
  bool isDelayingStart() const { return delaying_; }

 private:
  engine::Routine DelayStartGameLoading();
  bool delaying_ = false;
};
