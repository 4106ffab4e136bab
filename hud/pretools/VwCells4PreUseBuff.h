// VwCells4PreUseBuff: one tool cell of the pre-run tool page. The page hands it its kind and its
// action (ShowPreGameToolItem). A stocked tool shows its owned count, or its price in gems when
// none is owned; an advert offer shows its price unless the player has the buff already. A click
// acts once: a stocked tool is paid from stock first, then in gems (too few gems: the buy-gems
// popup and nothing else); then the page slows down, the icon stops pulsing, the cell is marked
// chosen, the action runs and the cell's touch box is switched off.
//
// Layout (children by index): 0 "icon" (its sprite names the kind; a scale and a rotation
// tween pulse it), 1 "xuanzhong" (the chosen mark), 2 the owned count (its child 0 the label),
// 3 "items" (its child 0 "Gems_lable" the price label), and "ADICON".
//
// Example:
//   cell->ShowPreGameToolItem(ZORV_TOOL_TYPE::ATK_UP, [page] { page->WatchADAddATK(); });
//   cell->Call4OnClickTool();
#pragma once

#include <functional>
#include <optional>

#include "core/services/ZorvToolService.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class VwDialogs4ToolActivePage;

class VwCells4PreUseBuff : public engine::ComponentOf<VwCells4PreUseBuff, ViewBase> {
 public:
  ZORV_COMPONENT(VwCells4PreUseBuff);

  void Awake() override;

  void ShowPreGameToolItem(ZORV_TOOL_TYPE kind, std::function<void()> action);
  // SetNeedAD: an advert offer's look: the price shows unless the player has the buff already.
  void SetNeedAD(bool haveBuffAlready);
  // Call4OnClickTool: what a touch of the cell does (also the toolkit's click).
  void Call4OnClickTool();
  void Call4OnClick() override { Call4OnClickTool(); }
  // ShowChoose: marks the cell chosen.
  void ShowChoose();
  // SeticonTweenScale: the icon's pulse on, or off with its scale 1 and rotation 0.
  void SeticonTweenScale(bool on);
  void Setlab_PreGameItemCount(int count);
  // executeCall4Click: runs the page's action.
  void executeCall4Click();
  void showView() {}
  // SetTouch: the cell's touch box on or off.
  void SetTouch(bool on);
  // IsPaidOffer: the kinds offered for an advert, never from stock.
  static bool IsPaidOffer(ZORV_TOOL_TYPE kind);

  engine::Ref<engine::GameObject> gobItembg;
  engine::Ref<engine::GameObject> gobjChoose;
  engine::Ref<engine::Label> labCost;
  int numCur = 0;
  int costVal = 0;
  ZORV_TOOL_TYPE toolType = ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP;
  std::optional<PreGameTool> preToolData;
  engine::Ref<VwDialogs4ToolActivePage> dialogActivePage;
  std::function<void()> callOnClick;
  // isUsed: the cell has acted; a cell acts once.
  bool isUsed = false;

 private:
  void BindWidgets();
  void ShowChild(int index, bool on);
  engine::Label* ChildLabel(int index) const;
  VwDialogs4ToolActivePage* Page();
  void PlayClickSound();
  // Chosen: the common end of a click: the page slows, the icon rests, the action runs.
  void Chosen(bool markChosen);
};
