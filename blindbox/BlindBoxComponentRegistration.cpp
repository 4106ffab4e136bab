/*
 * Hands the blind box, market panda and mystery shop component types to the engine's component
 * registry in a single call, which keeps no state of its own here.
 */
#include "blindbox/BlindBoxComponentRegistration.h"

#include "blindbox/ZorvBlindBoxShopBoxPage.h"
#include "blindbox/ZorvBlindBoxShopBoxRewardPage.h"
#include "blindbox/ZorvBlindBoxShopDuiHuanPage.h"
#include "blindbox/ZorvBlindBoxShopGetBoxListPage.h"
#include "blindbox/ZorvBlindBoxShopManager.h"
#include "blindbox/ZorvBlindBoxShopModelPage.h"
#include "blindbox/ZorvBlindBoxShopSalePage.h"
#include "blindbox/ZorvMarketPanda.h"
#include "blindbox/ZorvMisteryShopPage.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"

void RegisterBlindBoxComponents() {
  // The list is written out by hand, so a new component in these headers is registered here only
  // once it is added. Names must match their declarations letter for letter,
  // ZorvBlindBosShopBoxItem and the lower-case zorvBlindBoxShopBoxRewardItem included, or the call
  // does not compile.
  engine::ComponentRegistry::RegisterAll<ZorvBlindBoxShopManager, ZorvBlindBoxShopBoxPage, ZorvBlindBosShopBoxItem,
                                         ZorvBlindBoxOpenBoxPage, ZorvBlindBoxShopGetBoxListPage,
                                         ZorvBlindBoxShopGetBoxListBoxItem, ZorvBlindBoxShopModelPage,
                                         ZorvBlindBoxShopBoxRewardPage, ZorvBlindBoxShopBoxRewardPrizeTittle,
                                         zorvBlindBoxShopBoxRewardItem, ZorvBlindBoxShopDuiHuanPage,
                                         ZorvBlindBoxShopSalePage, ZorvBlindBoxShopSaleItem, ZorvMarketPanda,
                                         ZorvMarketPandaItem, ZorvMisteryShopUicontroller,
                                         ZorvMisteryShopGoodsPanelController>();
}
