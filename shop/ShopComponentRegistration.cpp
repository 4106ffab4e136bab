/*
 * Makes the shop's classes known to the engine and its pages known to the popup hub, in one call.
 * Two lists of component classes go to the component registry, the general shop first and the
 * seasonal market second, and then the page openers are registered. Nothing is opened or loaded
 * here; the function only hands over types and handlers.
 */
#include "shop/ShopComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "shop/BuyCoinPanel.h"
#include "shop/CurrencySalePopups.h"
#include "shop/HomeUiSpecialSaleWindowController.h"
#include "shop/ShopPageOpeners.h"
#include "shop/GiftUIJump.h"
#include "shop/MarketTabPages.h"
#include "shop/LegacySaleWidgets.h"
#include "shop/ZorvMarketChestTool.h"
#include "shop/ZorvMarketDiamond.h"
#include "shop/ZorvMarketCoin.h"
#include "shop/MarketUiJump.h"
#include "shop/ZorvMarketSaleItem.h"
#include "shop/ZorvMarketUiController.h"
#include "shop/ZorvMarketVipCardItem.h"
#include "shop/ZorvMarketWeaponSaleItem.h"
#include "shop/ZorvMarketWeaponSalePage.h"
#include "shop/ZorvSaleWindowsInHome.h"
#include "shop/VwPart4Sale.h"
#include "shop/ZorvMarketWeaponTry.h"
#include "shop/ZorvMarketYuRen.h"
#include "shop/ZorvMarketYuRenDuiHuan.h"
#include "shop/VwPart4TryClothFunc.h"
#include "shop/ZorvTempConfirmBuyWindows.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "shop/season/Market_Panel_Chest.h"
#include "shop/season/Market_Panel_Manager.h"
#include "shop/season/Market_Panel_Model.h"
#include "shop/season/Market_Panel_Redeem.h"
#include "shop/season/Market_Panel_Sale.h"

void RegisterShopComponents() {
  // The classes are template arguments, so each must be declared by one of the includes above, and
  // a misspelt name stops the build. Spellings such as ZorvMarKetCoinSaleBth or saleitem have to
  // stay exactly as their classes declare them.
  engine::ComponentRegistry::RegisterAll<ZorvMarketWeaponSaleItem, ZorvMarketWeaponSalePage, MarketUiJump,
                                         ZorvMarketUiController, ZorvMarketCoin, ZorvMarketSale, ZorvMarketSuitSalePage,
                                         GiftUIJump, GiftIconShow, GiftGoods, ZorvMarketSaleItem, ZorvMarketVipCardItem,
                                         ZorvSaleWindowsInHome, ZorvMarketItemBar, ZorvMarketNoAds, ZorvMarketCoinSale, ZorvMarketGemSale,
                                         ZorvMarKetCoinSaleBth, ZorvMarKetGemSaleBth, ZorvMarketChest, ZorvMarketChestBuy,
                                         ZorvMarketTool, ZorvMarketToolBuy, ZorvMarketTip, ZorvMarketCoinBuy, ZorvMarketDiamond,
                                         ZorvMarketDiamondBuy,
                                         ZorvLimiteSpecailSaleBth, ZorvMarketHSSaleItem, SaleBtnShow, SaleUIContainer, saleitem,
                                         PopupCoinSale, PopupDiamondsSale, ZorvTempConfirmBuyWindows,
                                         HomeUiSpecialSaleWindowController, BuyCoinPanel, VwPart4TryClothFunc, VwPart4Sale,
                                         ZorvMarketWeaponTry, ZorvMarketWeaponTryPanel, ZorvMarketWeaponSale,
                                         ZorvMarketWeaponPikaSale, ZorvMarketYuRen, ZorvMarketYRSaleItem,
                                         ZorvMarketYuRenSale, ZorvMarketYuRenDuiHuan, ZorvRichSpecialWindows>();
  // The seasonal market window (shop/season/).
  engine::ComponentRegistry::RegisterAll<Market_Panel_Base, Market_Panel_Manager, Market_Panel_Model, Market_Panel_Chest,
                                         Market_Panel_Redeem, Market_Panel_Redeem_Item, Market_Panel_Sale,
                                         Market_Panel_Sale_Item>();
  // This call only stores handlers. The classes registered above matter once an opener runs: the
  // rich-icon opener, for one, loads its page and asks it for a ZorvRichSpecialWindows component,
  // and treats a page without one as closed.
  RegisterShopPageOpeners();
}
