/*
 * Adds the component classes of the summer market and the nurse shop to the engine's component
 * registry through one call.
 */
#include "seasonal/SeasonalComponentRegistration.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "seasonal/SummerMarketChestSale.h"
#include "seasonal/SummerMarketManager.h"
#include "seasonal/ZorvNurseDuihuanPage.h"
#include "seasonal/ZorvNursePages.h"

void RegisterSeasonalComponents() {
  // The registry knows just the classes named in this list, so a new seasonal component that a
  // template refers to has to be added here as well.
  engine::ComponentRegistry::RegisterAll<SummerMarketManager, SummerMarketDuiHuanPage, SummerMarketDuiHuanItem,
                                         SummerMarketModelPage, SummerMarketOpenChestPage, SummerMarketSalePage,
                                         SummerMarketSaleItem, ZorvNurseDuihuanPage, ZorvNurseDuiHuanItem,
                                         ZorvNursePageManager, ZorvNurseModelPageManager, ZorvNurseOpenChestPage,
                                         ZorvNurseSalePage, ZorvNurseWatchADGetJinYaoBth>();
}
