// The home scene's layouts: its UI with the live-event pages laid out with it
// (ZorvIpxContralCamera_Lv1, which also publishes the scene's two clip cameras for the pages that
// clip their model views), its second root of windows and hints (ZorvIpxRoot2) and its footer bar
// (ZorVIpxFootpage). One table each ("layout/<Component>").
//
// Example:
//   engine::GameObject* clip = ZorvIpxContralCamera_Lv1::Camclip();   // null without one
#pragma once

#include <array>
#include <string_view>

#include "engine/templates/ComponentDeclaration.h"
#include "layout/LayoutComponent.h"

class ZorvIpxContralCamera_Lv1 : public layout::LayoutComponent<ZorvIpxContralCamera_Lv1, 26> {
 public:
  ZORV_COMPONENT(ZorvIpxContralCamera_Lv1);
  static constexpr std::string_view kLayoutName = "ZorvIpxContralCamera_Lv1";
  static constexpr std::array<std::string_view, 26> kPartNames{
      "HomeUIManager", "NomarlHomeUI", "GuideHomeUI", "RoleButton", "MarketPageButton", "DownPanel", "TaptoPlayGuide",
      "TaptoPlay", "ChoseGame", "Startpage", "LOGOGuide", "FreeCoinWachReward", "EventFooterPage", "EventlistPage",
      "EventDetailPage", "FreeCoinButton", "Strength", "SKIP", "DownPanle", "INFOPAGE", "NewVersionButton",
      "NewVersionWin", "Leishe", "LeiJi", "RichAdd", "ButtonRight"};

  // Camclip, parCamera: the scene's active "camclip" and "parCamera", as the latest home UI found
  // them; null when the scene has none.
  static engine::GameObject* Camclip();
  static engine::GameObject* parCamera();

  void Start() override;
};

class ZorvIpxRoot2 : public layout::LayoutComponent<ZorvIpxRoot2, 10> {
 public:
  ZORV_COMPONENT(ZorvIpxRoot2);
  static constexpr std::string_view kLayoutName = "ZorvIpxRoot2";
  static constexpr std::array<std::string_view, 10> kPartNames{
      "Adcoins", "EventTips", "EventTick", "Email", "WeaponTips", "BuyNoAD", "Party", "SaleInHomeWindow", "WeaponDetail",
      "WeaponDetailModel"};
};

class ZorVIpxFootpage : public layout::LayoutComponent<ZorVIpxFootpage, 4> {
 public:
  ZORV_COMPONENT(ZorVIpxFootpage);
  static constexpr std::string_view kLayoutName = "ZorVIpxFootpage";
  static constexpr std::array<std::string_view, 4> kPartNames{"GirlButton", "WeaponButton", "EquipButton", "HideJianbian"};
};
