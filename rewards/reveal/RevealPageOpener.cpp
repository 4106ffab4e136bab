#include "rewards/reveal/RevealPageOpener.h"

#include <utility>

#include "rewards/reveal/chestPlayingUIManager.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/PageOpeners.h"

namespace {

// OpenInForm: the reveal page in the form asked. The chest forms take their page-closed
// callback after the show, the reward forms before it, as each show sets up the page.
void OpenInForm(ZorvCommonPopup&, pages::ChestOpening& args) {
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  switch (args.form) {
    case pages::RevealForm::ChestPool:
      page->OpenRewardPageChest(args.chests, args.rewards.empty() ? nullptr : &args.rewards, std::move(args.closed), args.rewardsQueued);
      if (args.pageClosed) page->SetCloseChestPlayingUICallBack(std::move(*args.pageClosed));
      return;
    case pages::RevealForm::Chests:
      page->NEWZorvUITreasureChestPageShow(args.chests, std::move(args.closed), args.openAll);
      if (args.pageClosed) page->SetCloseChestPlayingUICallBack(std::move(*args.pageClosed));
      return;
    case pages::RevealForm::Unlocks:
      page->SetUnlockRewardlistlist(&args.rewards);
      page->ShowUnlockPage(std::move(args.closed));
      return;
    case pages::RevealForm::OneReward:
    case pages::RevealForm::Rewards:
    case pages::RevealForm::QueuedRewards:
      break;
  }
  if (args.pageClosed) page->SetCloseChestPlayingUICallBack(std::move(*args.pageClosed));
  if (args.form == pages::RevealForm::OneReward) {
    // No reward is the page's empty reward: it logs and skips it.
    page->ChestRwdShowNEW(args.rewards.empty() ? ZorvReward{} : args.rewards.front(), std::move(args.closed), args.way);
    return;
  }
  // An empty list is logged by the page, which then shows nothing.
  page->SetZorvduplicateRewardlist(&args.rewards);
  if (args.form == pages::RevealForm::Rewards) {
    page->ShowRewardPage(std::move(args.closed), args.way);
  } else {
    page->ShowQueuedRewardPage(std::move(args.closed), args.way);
  }
}

}  // namespace

void RegisterRevealPageOpener() {
  PageOpeners::Register(pages::kChestOpening, PageOpeners::Opener<pages::ChestOpening>(&OpenInForm));
}
