/*
 * Fills one tool cell and carries out its click. ShowPreGameToolItem has to come first, since it
 * stores the kind, price data and action that ShowCount and Click read later. Click then takes one
 * of two paths, for paid offers or for stocked tools, and isUsed blocks further clicks until the
 * cell is filled again.
 */
#include "pickups/VwCells4PreUseBuff.h"

#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "pickups/VwDialogs4ToolActivePage.h"
#include "run/start/RunNeighbours.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/model/OutfitNeighbours.h"

namespace {

ZorvToolService* Stock() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService(); }

}  // namespace

bool VwCells4PreUseBuff::IsPaidOffer(ZORV_TOOL_TYPE kind) {
  return kind == ZORV_TOOL_TYPE::COIN_MULTIPLIER || kind == ZORV_TOOL_TYPE::ATK_UP || kind == ZORV_TOOL_TYPE::PREGAMESHIELD;
}

// Climbs from the parent and returns the nearest ancestor that carries the page, so the cell may
// sit at any depth below it. Without one the result is null, and Click leaves out the slowdown but
// still runs the action.
VwDialogs4ToolActivePage* VwCells4PreUseBuff::Page() const {
  for (engine::Transform* at = transform()->parent(); at != nullptr; at = at->parent()) {
    if (auto* page = at->gameObject()->GetComponent<VwDialogs4ToolActivePage>()) return page;
  }
  return nullptr;
}

// Also makes a used cell ready again: the used state and the chosen mark are cleared and touch is
// switched back on. ShowCount comes last because it reads the kind and data set above.
void VwCells4PreUseBuff::ShowPreGameToolItem(ZORV_TOOL_TYPE kind, std::function<void()> action) {
  toolType = kind;
  toolData = Stock()->GetToolData(kind);
  cellAction = std::move(action);
  isUsed = false;
  if (transform()->childCount() > 2) transform()->GetChild(2)->gameObject()->SetActive(false);
  SetTouch(true);
  ShowCount();
}

void VwCells4PreUseBuff::ShowCount() {
  if (transform()->childCount() < 2) return;
  engine::GameObject* countObject = transform()->GetChild(1)->gameObject();
  auto* label = countObject->GetComponent<engine::Label>();
  if (label == nullptr) return;
  const int price = toolData ? toolData->toolCost : 0;
  if (IsPaidOffer(toolType)) {
    // An attack boost the role gets for free shows no price.
    const bool free = toolType == ZORV_TOOL_TYPE::ATK_UP && OutfitNeighbours::Shared().CurrentRole().PreBuffAddATKNoADS;
    countObject->SetActive(!free);
    label->SetText(std::to_string(price));
    return;
  }
  const int stock = Stock()->GetPregameToolCount(toolType);
  // A stock of 3 reads "x3"; with none left and a cost of 20 the label reads "20".
  label->SetText(stock > 0 ? "x" + std::to_string(stock) : std::to_string(price));
}

void VwCells4PreUseBuff::ShowChoose() {
  if (transform()->childCount() > 2) transform()->GetChild(2)->gameObject()->SetActive(true);
}

void VwCells4PreUseBuff::SetTouch(bool on) {
  if (auto* touch = gameObject()->GetComponent<engine::BoxCollider>()) touch->SetEnabled(on);
}

void VwCells4PreUseBuff::Click() {
  if (isUsed) return;
  VwDialogs4ToolActivePage* page = Page();
  if (IsPaidOffer(toolType)) {
    RunNeighbours::Shared().FlurryStatisticsGame("TouTiaoRewardAButtonClick", ToolTypeName(toolType));
    if (page != nullptr) page->SetTimeScaleSlow();
    // Marked used before the action runs, so a click that arrives during the action returns at the
    // top. Neither stock nor diamonds are touched on this path.
    isUsed = true;
    SetTouch(false);
    if (cellAction) cellAction();
    return;
  }
  if (Stock()->GetPregameToolCount(toolType) <= 0) {
    const int price = toolData ? toolData->toolCost : 0;
    ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
    // Leaves before the cell is marked used, so she can click again after buying diamonds. At a
    // price of 20, 20 diamonds are enough and 19 are not.
    if (user->GetDiamondCount() < price) {
      if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
      return;
    }
    user->AddDiamondCount(-price, true);
  }
  if (page != nullptr) page->SetTimeScaleSlow();
  ShowChoose();
  isUsed = true;
  if (cellAction) cellAction();
  SetTouch(false);
  // Refreshed after the action, so the label shows the stock as the action left it.
  ShowCount();
}
