// The layouts of the loading screens, the settings page and two windows: the scene-switch loading
// cover (ZorVIpxLoading), the launch page's download view (zorVipxLoding, which runs only when the
// view asks for it, through RefreshShiPei), the settings page (ZorvIpxSettingnew), the
// touch-sensitivity window (ZorvIpxShougan) and the maintenance notice (ZorvIpxWeiHu). One table
// each ("layout/<Component>").
#pragma once

#include <array>
#include <string_view>

#include "engine/templates/ComponentDeclaration.h"
#include "layout/LayoutComponent.h"

class ZorVIpxLoading : public layout::LayoutComponent<ZorVIpxLoading, 11> {
 public:
  ZORV_COMPONENT(ZorVIpxLoading);
  static constexpr std::string_view kLayoutName = "ZorVIpxLoading";
  static constexpr std::array<std::string_view, 11> kPartNames{"TongJi", "Tips",  "RED",   "RED2",  "white", "white2",
                                                                "TIPS1",  "TIPS2", "TIPS3", "TIPS4", "TIPS5"};
};

class zorVipxLoding : public layout::LayoutComponent<zorVipxLoding, 4> {
 public:
  ZORV_COMPONENT(zorVipxLoding);
  static constexpr std::string_view kLayoutName = "zorVipxLoding";
  static constexpr std::array<std::string_view, 4> kPartNames{"Tips", "Version", "DownloadCover", "BG"};

  // Nothing at creation: the download view calls RefreshShiPei before its cover shows.
  void Start() override {}
  // RefreshShiPei: the class's branch on what the view holds now (a second call shifts again).
  void RefreshShiPei() { ApplyBranch(); }
};

class ZorvIpxSettingnew : public layout::LayoutComponent<ZorvIpxSettingnew, 3> {
 public:
  ZORV_COMPONENT(ZorvIpxSettingnew);
  static constexpr std::string_view kLayoutName = "ZorvIpxSettingnew";
  static constexpr std::array<std::string_view, 3> kPartNames{"WIN", "touXiangCount", "touXiangHuadong"};
};

class ZorvIpxShougan : public layout::LayoutComponent<ZorvIpxShougan, 3> {
 public:
  ZORV_COMPONENT(ZorvIpxShougan);
  static constexpr std::string_view kLayoutName = "ZorvIpxShougan";
  static constexpr std::array<std::string_view, 3> kPartNames{"close", "Lable", "WIN"};
};

class ZorvIpxWeiHu : public layout::LayoutComponent<ZorvIpxWeiHu, 4> {
 public:
  ZORV_COMPONENT(ZorvIpxWeiHu);
  static constexpr std::string_view kLayoutName = "ZorvIpxWeiHu";
  static constexpr std::array<std::string_view, 4> kPartNames{"Joker", "BG", "Label", "BUTTON"};
};
