// The layouts of the blind-box shop (ZorvIpxMangHe), the market page (ZorvIpxMarketUI), the nurse
// shop (ZorvIpxHUSHI, whose two particle effects and time display a page may lack) and the
// chest-opening and reward-reveal page (ZorvIpxChest, with a catch-all for the template's own
// classes). One table each ("layout/<Component>").
#pragma once

#include <array>
#include <string_view>

#include "engine/templates/ComponentDeclaration.h"
#include "layout/LayoutComponent.h"

// Gives four page components a layout name and a fixed table of part names, all settled at compile
// time. A class passes itself and its part count to layout::LayoutComponent, so the shared base
// can reach kLayoutName and kPartNames through the derived type without virtual calls. The classes
// declare no data of their own besides these constants, so changing a layout here means changing
// its table. The count stands twice, as the base's argument and as the array's size, and both must
// follow the number of names.
class ZorvIpxMangHe : public layout::LayoutComponent<ZorvIpxMangHe, 23> {
 public:
  ZORV_COMPONENT(ZorvIpxMangHe);
  // A literal of its own, so renaming the class leaves this string as it was; the two have to be
  // changed together.
  static constexpr std::string_view kLayoutName = "ZorvIpxMangHe";
  // Places run from 0 ("Trans") to 22 ("SliderPran"). More than 23 names do not compile, but fewer
  // do, and the places left over then hold empty names. Taking one name out therefore means
  // lowering both counts to 22, and putting one in the middle moves the names behind it by one
  // place.
  static constexpr std::array<std::string_view, 23> kPartNames{"Trans",
                                                               "Tittle",
                                                               "YUREN_BI",
                                                               "Close",
                                                               "YeQian",
                                                               "BG_UP",
                                                               "BG_DOWN",
                                                               "PRIZE_LIST_BUTTON",
                                                               "PRIZE_LIST_RETURN",
                                                               "OPENBOX_PAGE_RETURN",
                                                               "REWARD_LIST_RETURN",
                                                               "LianKaiButton",
                                                               "REWARD_LIST_CUT",
                                                               "MODEL",
                                                               "BOXPAGE",
                                                               "DUIHUAN",
                                                               "SACLE",
                                                               "RewardListParent",
                                                               "box_art_L",
                                                               "box_art_R",
                                                               "Scale_art_L",
                                                               "Slider",
                                                               "SliderPran"};
};

// Several parts come in families of four (sale, coin, weapon, suit), but the families do not share
// one order: the lists start with SaleList, the scroll views with CoinlistScrollView. A place in
// one family cannot be worked out from another.
class ZorvIpxMarketUI : public layout::LayoutComponent<ZorvIpxMarketUI, 29> {
 public:
  ZORV_COMPONENT(ZorvIpxMarketUI);
  // A static constexpr member is implicitly inline, so many source files can include this header
  // without a separate definition. The view points at a literal, which lives as long as the
  // program.
  static constexpr std::string_view kLayoutName = "ZorvIpxMarketUI";
  // NoAdTips (place 18) and NoAdtips (place 24) differ in the case of one letter. Views compare
  // character by character, so these are two names, not a duplicate to remove.
  static constexpr std::array<std::string_view, 29> kPartNames{"Des",
                                                               "top",
                                                               "Asset",
                                                               "SaleList",
                                                               "CoinList",
                                                               "WeaponList",
                                                               "SuitList",
                                                               "Return",
                                                               "bg_bottom",
                                                               "CoinlistScrollView",
                                                               "SalelistScrollView",
                                                               "WeaponListScrollView",
                                                               "SuitListScrollView",
                                                               "TittleSale",
                                                               "TittleCoin",
                                                               "TittleWeapon",
                                                               "TittleSuit",
                                                               "PlayerCoin",
                                                               "NoAdTips",
                                                               "CoinsButton",
                                                               "SaleButton",
                                                               "SuitButton",
                                                               "WeaponButton",
                                                               "Jianbian",
                                                               "NoAdtips",
                                                               "SliderCoin",
                                                               "SliderWea",
                                                               "SliderSuit",
                                                               "SliderSacle"};
};

// The first seven names match ZorvIpxMangHe in text and place. After that the tables part: MODEL
// is at 7 here and at 13 there, so a place number must not be carried from one class to the other.
class ZorvIpxHUSHI : public layout::LayoutComponent<ZorvIpxHUSHI, 14> {
 public:
  ZORV_COMPONENT(ZorvIpxHUSHI);
  static constexpr std::string_view kLayoutName = "ZorvIpxHUSHI";
  // objTIME, Partical01 and Partical02 hold places 11 to 13. The table does not mark them as parts
  // that may be absent.
  static constexpr std::array<std::string_view, 14> kPartNames{"Trans", "Tittle",  "YUREN_BI",   "Close",     "YeQian",
                                                               "BG_UP", "BG_DOWN", "MODEL",      "CHEST",     "DUIHUAN",
                                                               "SACLE", "objTIME", "Partical01", "Partical02"};
};

class ZorvIpxChest : public layout::LayoutComponent<ZorvIpxChest, 5> {
 public:
  ZORV_COMPONENT(ZorvIpxChest);
  static constexpr std::string_view kLayoutName = "ZorvIpxChest";
  // Upper and lower case count: "UNlockBG" and "INfoBG" are the names as stored here, and a tidier
  // spelling would be a different name.
  static constexpr std::array<std::string_view, 5> kPartNames{"BG", "JieSuoTiaoJian", "ResultInfo", "UNlockBG",
                                                              "INfoBG"};
};
