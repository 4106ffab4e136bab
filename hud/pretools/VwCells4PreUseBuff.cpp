/*
 * Fills one tool cell and carries out its single tap. ShowPreGameToolItem resets the cell, stores
 * the page's action and picks the look; Call4OnClickTool later settles the payment and hands over
 * to Chosen, which runs that action. Stocked tools are paid for here, while for paid offers the
 * page's action takes the diamonds. isUsed and the touch box together keep a cell from acting
 * twice until it is filled again.
 */
#include "hud/pretools/VwCells4PreUseBuff.h"

#include <string>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Purse.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "hud/pretools/VwDialogs4ToolActivePage.h"
#include "core/services/ZorvEventService.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/model/OutfitNeighbours.h"

namespace {

// These two are positions among the cell's children, so reordering the children breaks them; the
// icon, the mark and the price label are found by name instead.
constexpr int kCountChild = 2;
constexpr int kPriceChild = 3;

ZorvToolService* Stock() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService(); }

}  // namespace

bool VwCells4PreUseBuff::IsPaidOffer(ZORV_TOOL_TYPE kind) {
  // These kinds skip the stock count and the cell's own payment, both when the cell is drawn and
  // when it is tapped.
  return kind == ZORV_TOOL_TYPE::COIN_MULTIPLIER || kind == ZORV_TOOL_TYPE::ATK_UP || kind == ZORV_TOOL_TYPE::PREGAMESHIELD;
}

void VwCells4PreUseBuff::Awake() {
  ViewBase::Awake();
  BindWidgets();
}

// A child that is not found leaves its reference as it was, so users of these references test them
// first.
void VwCells4PreUseBuff::BindWidgets() {
  if (engine::Transform* icon = transform()->Find("icon")) gobItembg = icon->gameObject();
  if (engine::Transform* mark = transform()->Find("xuanzhong")) gobjChoose = mark->gameObject();
  if (engine::Transform* price = transform()->Find("items/Gems_lable")) labCost = price->gameObject()->GetComponent<engine::Label>();
}

// Looks two levels up, to the parent of the cells' parent. A hit is kept; a miss leaves the
// reference empty and the next call searches again.
VwDialogs4ToolActivePage* VwCells4PreUseBuff::Page() {
  if (dialogActivePage) return dialogActivePage.Get();
  const engine::Transform* parent = transform()->parent();
  const engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
  if (grandparent != nullptr) dialogActivePage = grandparent->gameObject()->GetComponent<VwDialogs4ToolActivePage>();
  return dialogActivePage.Get();
}

void VwCells4PreUseBuff::ShowChild(int index, bool on) {
  if (transform()->childCount() > index) transform()->GetChild(index)->gameObject()->SetActive(on);
}

// Gives the label on the first child of the child at that index, or null when either level is
// absent.
engine::Label* VwCells4PreUseBuff::ChildLabel(int index) const {
  if (transform()->childCount() <= index) return nullptr;
  const engine::Transform* holder = transform()->GetChild(index);
  return holder->childCount() > 0 ? holder->GetChild(0)->gameObject()->GetComponent<engine::Label>() : nullptr;
}

void VwCells4PreUseBuff::ShowPreGameToolItem(ZORV_TOOL_TYPE kind, std::function<void()> action) {
  // A cell filled before its Awake has no icon bound yet, so the widgets are bound here.
  if (!gobItembg) BindWidgets();
  toolType = kind;
  preToolData = Stock()->GetToolData(kind);
  // From here to the touch box, the lines undo what Chosen did, so a cell can be filled again for
  // another run.
  isUsed = false;
  if (gobjChoose) gobjChoose->SetActive(false);
  SeticonTweenScale(true);
  SetTouch(true);
  callOnClick = std::move(action);
  if (IsPaidOffer(kind)) {
    bool haveBuff = false;
    // The coin multiplier has no such exemption, so haveBuff stays false for it and its price
    // shows.
    if (kind == ZORV_TOOL_TYPE::PREGAMESHIELD) haveBuff = Factory()->GetZorvUserInfoService()->GetUserHaveVipCard();
    if (kind == ZORV_TOOL_TYPE::ATK_UP) haveBuff = OutfitNeighbours::Shared().CurrentRole().PreBuffAddATKNoADS;
    ShowChild(kCountChild, false);
    SetNeedAD(haveBuff);
    return;
  }
  numCur = Stock()->GetPregameToolCount(kind);
  // With 3 owned the cell shows "3" and hides the price; with 0 owned and a toolCost of 20 it
  // shows "20" and hides the count.
  if (numCur >= 1) {
    Setlab_PreGameItemCount(numCur);
    ShowChild(kCountChild, true);
    ShowChild(kPriceChild, false);
  } else {
    costVal = preToolData ? preToolData->toolCost : 0;
    if (engine::Label* price = ChildLabel(kPriceChild)) price->SetText(std::to_string(costVal));
    ShowChild(kCountChild, false);
    ShowChild(kPriceChild, true);
  }
}

void VwCells4PreUseBuff::SetNeedAD(bool haveBuffAlready) {
  if (engine::Transform* ad = transform()->Find("ADICON")) ad->gameObject()->SetActive(false);
  if (engine::Transform* items = transform()->Find("items")) items->gameObject()->SetActive(!haveBuffAlready);
  // Without tool data the price reads 0. The text is written even when the price holder has just
  // been hidden.
  if (labCost) labCost->SetText(std::to_string(preToolData ? preToolData->toolCost : 0));
}

void VwCells4PreUseBuff::Setlab_PreGameItemCount(int count) {
  if (engine::Label* label = ChildLabel(kCountChild)) label->SetText(std::to_string(count));
}

void VwCells4PreUseBuff::SeticonTweenScale(bool on) {
  if (!gobItembg) return;
  if (auto* pulse = gobItembg->GetComponent<engine::WidgetTweenScale>()) pulse->SetEnabled(on);
  if (auto* wobble = gobItembg->GetComponent<engine::WidgetTweenRotation>()) wobble->SetEnabled(on);
  // The tweens are switched off before the reset, as a running tween would overwrite the resting
  // scale and rotation.
  if (on) return;
  gobItembg->transform()->SetLocalScale(engine::Vector3::one());
  gobItembg->transform()->SetLocalEulerAngles(engine::Vector3::zero());
}

void VwCells4PreUseBuff::ShowChoose() {
  if (gobjChoose) gobjChoose->SetActive(true);
}

void VwCells4PreUseBuff::SetTouch(bool on) {
  if (auto* touch = gameObject()->GetComponent<engine::BoxCollider>()) touch->SetEnabled(on);
}

void VwCells4PreUseBuff::executeCall4Click() {
  if (callOnClick) callOnClick();
}

void VwCells4PreUseBuff::PlayClickSound() {
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  // Stopping first makes quick taps on several cells restart the sound instead of layering it.
  audio->StopAudio("SFX_Banner");
  audio->PlaytAudio("SFX_Banner", 1.0f);
}

void VwCells4PreUseBuff::Chosen(bool markChosen) {
  if (VwDialogs4ToolActivePage* page = Page()) page->SetTimeScaleSlow();
  SeticonTweenScale(false);
  if (markChosen) ShowChoose();
  // Set before the action runs, so a click arriving from inside the action is turned away. Paid
  // offers pass markChosen as false because the page marks the cell itself, through MarkChosen,
  // once the tool is granted.
  isUsed = true;
  executeCall4Click();
  SetTouch(false);
}

void VwCells4PreUseBuff::Call4OnClickTool() {
  if (isUsed) return;
  if (IsPaidOffer(toolType)) {
    // The facade takes one text: the advert's kind and its placement, joined.
    if (const std::string_view placement = VwDialogs4ToolActivePage::AdPlacement(toolType); !placement.empty()) {
      Analytics::LogDetail(AnalyticsEvent::TouTiaoRewardADButtonclick, "unlock_item," + std::string(placement));
    }
    PlayClickSound();
    Chosen(false);
    return;
  }
  const int price = preToolData ? preToolData->toolCost : 0;
  // Read before the action, because the page's UseStocked lowers the stock. With 2 owned nothing
  // is spent here and the action leaves 1; with 0 owned diamonds are spent and the stock stays at
  // 0.
  const bool owned = Stock()->GetPregameToolCount(toolType) >= 1;
  const bool event = Factory()->GetZorvEventService()->GetEventModeStatus();
  if (owned) {
    Analytics::LogDetail(event ? StatisticsEvent(AnalyticsEvent::Tool_Use_Way_Event) : StatisticsEvent(AnalyticsEvent::Tool_Use_Way_Normal), preToolData ? preToolData->toolName : "");
  } else {
    // The tool bought lasts for the coming run only: the spend is the one write.
    const SpendResult paid = Factory()->GetPurse()->Spend(
        Currency::Diamonds, price, {},
        {event ? StatisticsEvent(AnalyticsEvent::Diamond_Use_Way_EventGamePreTool) : StatisticsEvent(AnalyticsEvent::Diamond_Use_Way_NormalGamePreTool), {std::to_string(price)}});
    if (paid == SpendResult::Short) {
      if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
    }
    // A result other than Spent ends the click with isUsed still false, so the player can tap the
    // cell again.
    if (paid != SpendResult::Spent) return;
  }
  PlayClickSound();
  Chosen(true);
  // Counted anew, since the action just run may have taken one from the stock.
  numCur = Stock()->GetPregameToolCount(toolType);
  Setlab_PreGameItemCount(numCur);
}
