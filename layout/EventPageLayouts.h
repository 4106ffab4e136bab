// The layouts of the live-event pages (list, detail, ranking and footer bar: one dispatch and
// one shape), the home page's endless ranking (ZorvIpxHomePageRankUI), the dark challenge page
// (ZorvIpxDark) and the YuRen event market (ZorvIpxYuRen). One table each ("layout/<Component>").
#pragma once

#include <array>
#include <string_view>

#include "engine/templates/ComponentDeclaration.h"
#include "layout/LayoutComponent.h"

class ZorvIpxEventLISTPage : public layout::LayoutComponent<ZorvIpxEventLISTPage, 7> {
 public:
  ZORV_COMPONENT(ZorvIpxEventLISTPage);
  static constexpr std::string_view kLayoutName = "ZorvIpxEventLISTPage";
  // The array length has to equal the N given to LayoutComponent, because the field description
  // walks indices 0 to N-1 of this list.
  static constexpr std::array<std::string_view, 7> kPartNames{"CloseButton", "timeInfo",         "EventList",    "gird",
                                                              "Changeday",   "yestdayEndTittle", "ScrollBarLine"};
};

class ZorvIpxEvenDetailPage : public layout::LayoutComponent<ZorvIpxEvenDetailPage, 6> {
 public:
  ZORV_COMPONENT(ZorvIpxEvenDetailPage);
  static constexpr std::string_view kLayoutName = "ZorvIpxEvenDetailPage";
  // Indices are local to a component: timeInfo is part 3 here but part 1 in ZorvIpxEventLISTPage.
  static constexpr std::array<std::string_view, 6> kPartNames{"StartButton", "ReturnButton", "Detail",
                                                              "timeInfo",    "gamestart",    "ScrollBarLine"};
};

class ZorvIpxEventRankPage : public layout::LayoutComponent<ZorvIpxEventRankPage, 6> {
 public:
  ZORV_COMPONENT(ZorvIpxEventRankPage);
  static constexpr std::string_view kLayoutName = "ZorvIpxEventRankPage";
  static constexpr std::array<std::string_view, 6> kPartNames{"NEXTbutton",    "RankingScroll", "RankingList",
                                                              "UserInfo_Down", "UserInfo_TOP",  "WrapGrid"};
};

class ZorvIpxEventFootPage : public layout::LayoutComponent<ZorvIpxEventFootPage, 4> {
 public:
  ZORV_COMPONENT(ZorvIpxEventFootPage);
  static constexpr std::string_view kLayoutName = "ZorvIpxEventFootPage";
  static constexpr std::array<std::string_view, 4> kPartNames{"bottom_bg", "EventFooterContainer", "strength",
                                                              "Golden"};
};

class ZorvIpxHomePageRankUI : public layout::LayoutComponent<ZorvIpxHomePageRankUI, 11> {
 public:
  ZORV_COMPONENT(ZorvIpxHomePageRankUI);
  static constexpr std::string_view kLayoutName = "ZorvIpxHomePageRankUI";
  // WrapGrid, RankingScroll and RankingList are parts 5, 6 and 7 here, against 5, 1 and 2 in
  // ZorvIpxEventRankPage.
  static constexpr std::array<std::string_view, 11> kPartNames{
      "RankingBG", "RankingBGRolebg_bottom", "button_home", "down",     "top",
      "WrapGrid",  "RankingScroll",          "RankingList", "UserInfo", "WeaponDes",
      "Tittle"};
};

class ZorvIpxDark : public layout::LayoutComponent<ZorvIpxDark, 6> {
 public:
  ZORV_COMPONENT(ZorvIpxDark);
  static constexpr std::string_view kLayoutName = "ZorvIpxDark";
  // Names match whole and by letter case, so Down and DownFight stay distinct parts.
  static constexpr std::array<std::string_view, 6> kPartNames{"Down",   "BiaoTi", "DownFight",
                                                              "Return", "Time",   "Scroll_Close"};
};

class ZorvIpxYuRen : public layout::LayoutComponent<ZorvIpxYuRen, 16> {
 public:
  ZORV_COMPONENT(ZorvIpxYuRen);
  static constexpr std::string_view kLayoutName = "ZorvIpxYuRen";
  // The spellings are keys shared with the template and the table; a rename has to reach all
  // three.
  static constexpr std::array<std::string_view, 16> kPartNames{
      "Trans", "Tittle", "YUREN_BI", "Close",     "YeQian",      "BG_UP",      "BG_DOWN",     "JOKER",
      "CHEST", "SACLE",  "TIPS",     "EVENTTIPS", "Eventbutton", "EventTimes", "EventTittle", "TimeTittle"};
};
