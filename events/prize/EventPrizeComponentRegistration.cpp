/*
 * Connects the event prize pages to the popup system: it registers their components, then one
 * opener per page id. Each opener receives the hub and its typed arguments, finds the reward page
 * through the hub, and hands the arguments on.
 */
#include "events/prize/EventPrizeComponentRegistration.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "events/prize/ZorvEventProcessRewardItem.h"
#include "events/prize/ZorvEventRewardPage.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/PageOpeners.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// Page: the hub's own reward page; null (logged) when its template lacks it.
ZorvEventRewardPageController* Page(ZorvCommonPopup& hub) {
  engine::GameObject* holder = hub.zorvEventRewardPageController.Get();
  auto* page = holder != nullptr ? holder->GetComponent<ZorvEventRewardPageController>() : nullptr;
  if (page == nullptr) engine::Log::Error("the popup hub holds no event reward page");
  return page;
}

void OpenRankPrize(ZorvCommonPopup& hub, pages::EventRankPrize& args) {
  ZorvEventRewardPageController* page = Page(hub);
  if (page == nullptr) {
    // With no page to show, the callback runs at once, so a caller waiting for the popup to finish
    // still continues.
    if (args.callback) args.callback();
    return;
  }
  page->ShowRankReward(args.rewards, args.userRank, args.text, std::move(args.callback));
}

void OpenProcessPrize(ZorvCommonPopup& hub, pages::EventProcessPrize& args) {
  // These arguments are used without a callback, so a missing page is only logged and the events
  // are left unshown.
  if (ZorvEventRewardPageController* page = Page(hub)) page->CheckEventListProcessPrize(std::move(args.events));
}

}  // namespace

void RegisterEventPrizeComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvEventRewardPageController, ZorvEventProcessRewardItem>();
  PageOpeners::Register(pages::kEventRankPrize, PageOpeners::Opener<pages::EventRankPrize>(&OpenRankPrize));
  PageOpeners::Register(pages::kEventProcessPrize, PageOpeners::Opener<pages::EventProcessPrize>(&OpenProcessPrize));
}
