/*
 * Holds the buttons and spinner for the length of one coroutine wait; the callbacks are taken by
 * value, so they live on in the coroutine until the ad request takes them over.
 */
#include "rewards/AdSequence.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "rewards/FreeCoinNeighbours.h"
#include "ui/controls/MyButton.h"

engine::Routine WatchAdSequence(float wait, std::function<void()> beforeAd, std::function<void()> onSuccess,
                                std::function<void()> onFail) {
  MyButton::SetIsFreeze(true);
  FreeCoinNeighbours::Shared().ShowSpinner(true);
  co_await engine::WaitForSecondsRealtime(wait);
  FreeCoinNeighbours::Shared().ShowSpinner(false);
  MyButton::SetIsFreeze(false);
  if (beforeAd) beforeAd();
  Factory()->GetAdverts()->ShowRewardedAd(std::move(onSuccess), std::move(onFail));
}
