/*
 * Registers the component classes of the event pages, so that templates can name them, and then
 * the openers of the event purchases.
 */
#include "events/pages/EventPagesRegistration.h"

#include "engine/templates/Fields.h"
#include "events/detail/ZorvEventBuyTicksWindows.h"
#include "events/detail/ZorvEventDetailPageController.h"
#include "events/detail/ZorvEventDetailSections.h"
#include "events/detail/ZorvEventGuideWindows.h"
#include "events/pages/ZorvEventFooterPageController.h"
#include "events/pages/ZorvEventListPageController.h"
#include "events/pages/ZorvEventPanelController.h"

// A class missing from this list is not registered here, so a new component that a template names
// has to be added.
void RegisterEventPagesComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvEventPanelController, ZorvEventListPageController, ZorvEventFooterPageController,
                                         ZorvEventDetailPageController, ZorvEventDetailProcess, ZorvEventDetailRanKRewardItem,
                                         ZorvEventDetailRankRewards, ZorvEventAddtionItemController, ZorvEventDetailAddition,
                                         ZorvEventBuyTicksWindows, ZorvEventGuideWindows, EventTryClothes>();
  EventPurchases::RegisterOpeners();
}
