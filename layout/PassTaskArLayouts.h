// The layouts of the battle-pass page (ZorvIpxBattle), the task-tree page "UI/MissonBox"
// (ZorvIpxMisson, made anew at each opening and laid out anew) and the AR photo page (ZorvIpxARUI,
// which also switches the top gradient by class). One table each ("layout/<Component>").
#pragma once

#include <array>
#include <string_view>

#include "engine/templates/ComponentDeclaration.h"
#include "layout/LayoutComponent.h"

class ZorvIpxBattle : public layout::LayoutComponent<ZorvIpxBattle, 15> {
 public:
  ZORV_COMPONENT(ZorvIpxBattle);
  static constexpr std::string_view kLayoutName = "ZorvIpxBattle";
  static constexpr std::array<std::string_view, 15> kPartNames{
      "Close",     "YeQian",      "BG_DOWN",   "PassLine2", "UP",        "MODEL",    "PASS",      "MISSON",
      "PassPanel", "MissonPanel", "MissonBG1", "MissonBG2", "MissonBG3", "PASSline", "PASSline02"};
};

class ZorvIpxMisson : public layout::LayoutComponent<ZorvIpxMisson, 6> {
 public:
  ZORV_COMPONENT(ZorvIpxMisson);
  static constexpr std::string_view kLayoutName = "ZorvIpxMisson";
  static constexpr std::array<std::string_view, 6> kPartNames{"UP",     "DOWN",     "Close", "BowuguanButton",
                                                              "Scroll", "ScrollBar"};
};

class ZorvIpxARUI : public layout::LayoutComponent<ZorvIpxARUI, 11> {
 public:
  ZORV_COMPONENT(ZorvIpxARUI);
  static constexpr std::string_view kLayoutName = "ZorvIpxARUI";
  static constexpr std::array<std::string_view, 11> kPartNames{"ARUI",        "ARPhotoRepoUIIOSbuttonparent",
                                                               "ScreenQuad",  "Jianbian_top",
                                                               "Closebutton", "ChangeCam",
                                                               "DisInfo",     "Logo",
                                                               "ScaleBar",    "ARreturn",
                                                               "ShareButtons"};
};
