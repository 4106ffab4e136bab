// The layouts of the outfit and collection pages: the role page (ZorvIpxRoleUi), the badge museum
// (ZorvIpxBowuguan) and a player's information page (zorvIpxPlayerinfo). One table each
// ("layout/<Component>"); the role page is made anew each time it shows and laid out anew.
#pragma once

#include <array>
#include <string_view>

#include "engine/templates/ComponentDeclaration.h"
#include "layout/LayoutComponent.h"

class ZorvIpxRoleUi : public layout::LayoutComponent<ZorvIpxRoleUi, 15> {
 public:
  ZORV_COMPONENT(ZorvIpxRoleUi);
  static constexpr std::string_view kLayoutName = "ZorvIpxRoleUi";
  static constexpr std::array<std::string_view, 15> kPartNames{
      "EquipmentDes", "BG_top", "PlayerBannercoin", "CloseEquipmentUiBtn", "Rolepagebg_bottom", "playerDetailupgradeTittle",
      "playerDetail", "multiper", "modelContainer", "shadow", "Tittle", "SkinScrollView", "selectHair", "PlayerCoins", "AR"};
};

class ZorvIpxBowuguan : public layout::LayoutComponent<ZorvIpxBowuguan, 2> {
 public:
  ZORV_COMPONENT(ZorvIpxBowuguan);
  static constexpr std::string_view kLayoutName = "ZorvIpxBowuguan";
  static constexpr std::array<std::string_view, 2> kPartNames{"UP", "DOWN"};
};

class zorvIpxPlayerinfo : public layout::LayoutComponent<zorvIpxPlayerinfo, 6> {
 public:
  ZORV_COMPONENT(zorvIpxPlayerinfo);
  static constexpr std::string_view kLayoutName = "zorvIpxPlayerinfo";
  static constexpr std::array<std::string_view, 6> kPartNames{"PlayerInfo", "SharePrent", "ReturnButton",
                                                               "ShareDetail", "LOGO",       "QRcode"};
};
