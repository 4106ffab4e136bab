// The layouts of the outfit, weapon and collection pages: the weapon page (ZorvIpxWeaponUi, laid
// out as soon as it is loaded and never again, for it is only hidden and shown), the equipment page
// (ZorvIpxEquipmentUI) and the role page (ZorvIpxRoleUi), both made anew each time they show and
// laid out anew, the badge museum (ZorvIpxBowuguan), a player's information page
// (zorvIpxPlayerinfo) and the hurt cover over a run (zorvIpxJueseBeiji_part2, a pooled effect
// laid out once per instance). One table each ("layout/<Component>").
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

class ZorvIpxWeaponUi : public layout::LayoutComponent<ZorvIpxWeaponUi, 19> {
 public:
  ZORV_COMPONENT(ZorvIpxWeaponUi);
  static constexpr std::string_view kLayoutName = "ZorvIpxWeaponUi";
  static constexpr std::array<std::string_view, 19> kPartNames{
      "WeapontBgbg_bottom", "CloseEquipmentUiBtn", "openButtton", "CloseButtton", "Hidepanel2", "Hidepanel3",
      "Hidepanel4",         "Hidepanel5",          "Scroll_Close", "Scroll_open", "weapondes",  "Tittle",
      "PlayerCoins",        "Weaponlist",          "hand",        "Modelpoint",  "WeaponButton", "GuideChoseTips",
      "Weaponsale"};

  // Before the page's own components start: the page controller reads its parts where this put them.
  void Awake() override { ApplyLayout(); }
  void Start() override {}
};

class ZorvIpxEquipmentUI : public layout::LayoutComponent<ZorvIpxEquipmentUI, 13> {
 public:
  ZORV_COMPONENT(ZorvIpxEquipmentUI);
  static constexpr std::string_view kLayoutName = "ZorvIpxEquipmentUI";
  static constexpr std::array<std::string_view, 13> kPartNames{
      "equipmentBg_bottom", "CloseEquipmentUiBtn", "openButtton", "CloseButtton", "Scroll_Close", "Scroll_open",
      "weapondes", "EquipmentButton_decorate", "PlayerCoins", "Weaponlist", "Dangqian", "CharetorPoint", "TryShow"};
};

class zorvIpxJueseBeiji_part2 : public layout::LayoutComponent<zorvIpxJueseBeiji_part2, 2> {
 public:
  ZORV_COMPONENT(zorvIpxJueseBeiji_part2);
  static constexpr std::string_view kLayoutName = "zorvIpxJueseBeiji_part2";
  static constexpr std::array<std::string_view, 2> kPartNames{"Part1", "Part2"};
};
