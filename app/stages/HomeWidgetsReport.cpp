/*
 * Refreshes home widgets through the hub, then reads back what they hold as lines of text. The
 * right-side column and the tips recompute themselves before their active flags and hint are read,
 * and each adds a line only when the hub has that widget. The nurse shop is clicked for real, and
 * its answer is taken from what the click appends to the shared HomeNeighbours log, so the result
 * has one to three lines.
 */
#include "app/stages/HomeWidgetsReport.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/hub/HomeNeighbours.h"
#include "home/hub/ZorVHomeUiController.h"
#include "home/widgets/VwPart4HomeTips.h"
#include "home/widgets/ZorvHomeUiRightBtn.h"

namespace {

// The place is the y within the button's parent, rounded to a whole number: 119.6 gives "name at
// 120".
std::string HomeWidgetsReportPlace(const engine::Ref<engine::GameObject>& button) {
  char at[32];
  std::snprintf(at, sizeof at, " at %.0f", static_cast<double>(button->transform()->localPosition().y));
  return button->name() + at;
}

}  // namespace

std::vector<std::string> HomeWidgetsReport::Describe(ZorVHomeUiController& hub) {
  std::vector<std::string> lines;
  if (ZorvHomeUiRightBtn* column = hub.RightBtn.Get()) {
    column->CheckRightBtnShow();
    std::string shown;
    // The order of this list sets the order in the text; the screen position only shows in the
    // figure after each name.
    for (const auto* button : {&column->GobjXinshouSaleBtn, &column->GobjDailyTaskBtn, &column->GobjVipWindowBtn,
                               &column->GobYuRenMarketBth, &column->GobjHuShiShopBtn, &column->GobjSuperBoxBtn}) {
      if (*button && (*button)->activeSelf()) shown += (shown.empty() ? "" : ", ") + HomeWidgetsReportPlace(*button);
    }
    const bool market = column->GobjMarketShopBtn && column->GobjMarketShopBtn->activeSelf();
    lines.push_back("home right-side buttons: " + (shown.empty() ? std::string("none stacked") : shown) +
                    (market ? "; the market shop" : "; no market shop"));
  }
  if (VwPart4HomeTips* tips = hub.HomeTips.Get()) {
    tips->CheckGuideNeedShow();
    lines.push_back("home hint: " + (tips->shownHint.empty() ? std::string("none (before the free-coin guide)") : tips->shownHint));
  }
  HomeNeighbours& around = HomeNeighbours::Shared();
  // The log is shared and may already hold entries, so only those from this index on belong to the
  // click below.
  const std::size_t before = around.opened.size();
  hub.ShowHuShiShop();
  std::string answer = "opened";
  for (std::size_t i = before; i < around.opened.size(); ++i) {
    // 16 is the length of "ShowSimplePopup " with its space, so the rest is the popup's text. The
    // last popup wins; with none the answer stays "opened".
    if (around.opened[i].starts_with("ShowSimplePopup ")) answer = "lock popup \"" + around.opened[i].substr(16) + "\"";
  }
  lines.push_back("home nurse shop: " + answer);
  return lines;
}
