// VwCells4PreUseBuff: one tool cell of the pre-run tool page. The page hands it its kind and its
// action (ShowPreGameToolItem); the cell shows the stock, or the price in diamonds when the stock
// is empty or the tool is one of the paid offers. A click acts once: a stocked tool with no stock
// is first paid in diamonds (too few diamonds: the buy-diamonds popup and nothing else), then the
// page slows down, the action runs and the cell is disabled.
//
// Layout: child 0 the icon (its sprite name tells the kind), child 1 the count label, child 2
// the chosen mark.
//
// Example:
//   cell->ShowPreGameToolItem(ZORV_TOOL_TYPE::ATK_UP, [page] { page->WatchADAddATK(); });
//   cell->Click();
#pragma once

#include <functional>
#include <optional>

#include "core/services/ZorvToolService.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

class VwDialogs4ToolActivePage;

class VwCells4PreUseBuff : public engine::ComponentOf<VwCells4PreUseBuff, ViewBase> {
 public:
  ZORV_COMPONENT(VwCells4PreUseBuff);

  void ShowPreGameToolItem(ZORV_TOOL_TYPE kind, std::function<void()> action);
  // ShowChoose: marks the cell chosen.
  void ShowChoose();
  // SetTouch: the cell's touch volume on or off.
  void SetTouch(bool on);
  // Click: what a touch of the cell does (also the toolkit's click).
  void Click();
  void Call4OnClick() override { Click(); }
  // IsPaidOffer: the kinds offered for diamonds or an advert, never from stock.
  static bool IsPaidOffer(ZORV_TOOL_TYPE kind);

  ZORV_TOOL_TYPE toolType = ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP;
  std::optional<PreGameTool> toolData;
  std::function<void()> cellAction;
  bool isUsed = false;

 private:
  void ShowCount();
  VwDialogs4ToolActivePage* Page() const;
};
