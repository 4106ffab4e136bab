// The outfit page's operations on single parts: clicking a part, wearing and saving it, the
// ways to a locked part (sign-in, sale windows, the special sale, the try window), the coin buy
// panel and the default set.
#include <charconv>

#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Purse.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "outfits/equipment/EquipmentListWidgets.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "outfits/equipment/EquipmentPageNeighbours.h"
#include "outfits/equipment/EquipmentTryInfoControl.h"
#include "outfits/equipment/EquipmentUiController.h"
#include "outfits/equipment/threeDtouch.h"
#include "shop/ZorvMarketSaleItem.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace {

// Both tables are indexed by slot, 0 to 3, and must keep the same order. An index from SlotOf has
// to be checked for a negative value first.
constexpr std::string_view kSlotVoices[] = {"c000_VO_Jacket", "c000_VO_Glove", "c000_VO_Skirt", "c000_VO_Trousers"};
constexpr std::string_view kPlayPart[] = {ZorVNotificationConstant::PLAY_PART0_ANIMATION, ZorVNotificationConstant::PLAY_PART1_ANIMATION,
                                          ZorVNotificationConstant::PLAY_PART2_ANIMATION, ZorVNotificationConstant::PLAY_PART3_ANIMATION};

// An index past the end gives null instead of failing, and the overload below passes null on, so
// lookups can be nested and tested once at the end. Negative indices are not filtered.
engine::Transform* ChildOf(const engine::Ref<engine::GameObject>& object, int index) {
  if (!object || index >= object->transform()->childCount()) return nullptr;
  return object->transform()->GetChild(index);
}

engine::Transform* ChildOf(engine::Transform* at, int index) {
  return at != nullptr && index < at->childCount() ? at->GetChild(index) : nullptr;
}

// Accepts null, which lets callers hand over the result of ChildOf unchecked.
void SetActive(engine::Transform* at, bool on) {
  if (at != nullptr) at->gameObject()->SetActive(on);
}

void SetLabel(engine::Transform* at, const std::string& text) {
  if (at == nullptr) return;
  if (auto* label = at->gameObject()->GetComponent<engine::Label>()) label->SetText(text);
}

// A part on trial can be worn just like an owned one.
bool EquipmentUiPartsWearable(const EquipmentPart* part) { return part != nullptr && (part->isOwn || part->isTry); }

// Coins buy only parts of the way PRICE: for the other ways `price` is a threshold or unused.
bool CoinPriced(const EquipmentPart* part) { return part != nullptr && part->getaway == GetAway::PRICE; }

// Adds up what the list costs in coins. Unknown ids and parts with another way add nothing, so two
// PRICE parts at 300 and 200 plus a DAILY part come to 500. An id listed twice counts twice.
int CoinCost(EquipmentService* outfits, const std::vector<std::string>& list) {
  int cost = 0;
  for (const std::string& id : list) {
    if (const EquipmentPart* part = outfits->GetEquipmentPartByCharacter(id, 0); CoinPriced(part)) cost += part->price;
  }
  return cost;
}

// Pads the number to two digits: 7 gives "e07" and 37 gives "e37", the form ShowSpecialSaleBanner
// compares with.
std::string SetCode(int setId) { return "e" + (setId < 10 ? "0" + std::to_string(setId) : std::to_string(setId)); }

}  // namespace

// Created at the first call from the four current ids. Later changes to those fields do not reach
// the map by themselves, which is why SetCurrentquipmentPartId writes both.
std::map<int, std::string>& EquipmentUiController::savepartStringList() {
  if (!_savepartStringList) {
    _savepartStringList = std::map<int, std::string>{
        {0, currentEquipmentPart0Id}, {1, currentEquipmentPart1Id}, {2, currentEquipmentPart2Id}, {3, currentEquipmentPart3Id}};
  }
  return *_savepartStringList;
}

void EquipmentUiController::SetCurrentquipmentPartId(int slot, const std::string& partId) {
  std::string* current[] = {&currentEquipmentPart0Id, &currentEquipmentPart1Id, &currentEquipmentPart2Id, &currentEquipmentPart3Id};
  // SlotOf can yield a slot outside 0 to 3; such a choice is ignored instead of writing past the
  // array.
  if (slot < 0 || slot > 3) return;
  *current[slot] = partId;
  // RefreshEquipmentInformation compares this map with the worn parts, so it has to follow the
  // field.
  savepartStringList()[slot] = partId;
}

bool EquipmentUiController::CheckPartIsCurrentChoose(int slot, const std::string& partId) const {
  const std::string* current[] = {&currentEquipmentPart0Id, &currentEquipmentPart1Id, &currentEquipmentPart2Id, &currentEquipmentPart3Id};
  if (slot < 0 || slot > 3) return false;
  return *current[slot] == partId;
}

// The four excluded ways have windows of their own in ClickEquipmentPart; the remaining ways lead
// to the try window.
bool EquipmentUiController::CheckNeedShowTryWindow(GetAway way) {
  return way != GetAway::DAILY && way != GetAway::SALE && way != GetAway::AFTERPAY && way != GetAway::SPECIALSALE;
}

// Finds the sale pack from the first three characters of the part id: "e21_2" on the way SALE
// gives "XUESHENG". An empty result means that no pack is known. AFTERPAY knows the single prefix
// "e29".
std::string EquipmentUiController::SalePackOf(GetAway way, std::string_view partId) {
  const std::string_view prefix = partId.substr(0, 3);
  if (way == GetAway::AFTERPAY) return prefix == "e29" ? "Zombie" : "";
  if (way != GetAway::SALE) return {};
  static constexpr std::pair<std::string_view, std::string_view> kSales[] = {
      {"e21", "XUESHENG"}, {"e16", "PANDA"}, {"e10", "SAMURAI"}, {"e30", "FU"}, {"e15", "haizei"}};
  for (const auto& [begins, sale] : kSales) {
    if (prefix == begins) return std::string(sale);
  }
  return {};
}

// A wearable part is chosen and put on; a locked one opens the window that belongs to its way.
// ChooseEquipPart is called in the first case alone, so a locked cell does not become the selected
// one through it.
void EquipmentUiController::ClickEquipmentPart(int /*partNumber*/, const std::string& partIdString, std::function<void()> ChooseEquipPart) {
  EquipmentPart* part = equipmentService != nullptr ? equipmentService->GetEquipmentPartByCharacter(partIdString, 0) : nullptr;
  if (part == nullptr) {
    engine::Log::Warning("outfit page: no part " + partIdString + " to click", this);
    return;
  }
  if (EquipmentUiPartsWearable(part)) {
    if (ChooseEquipPart) ChooseEquipPart();
    const int slot = equipment_kit::SlotOf(part->equipmentPartId);
    SetCurrentquipmentPartId(slot, part->equipmentPartId);
    // The voice and animation tables have no entry for a negative slot.
    if (slot >= 0) {
      NotificationCenter::Post(this, kPlayPart[slot]);
      equipment_kit::PlayRestarting(kSlotVoices[slot]);
    }
    equipmentService->SetEquipmentPartNotNew(part->equipmentPartId);
    Factory()->GetZorvGameDataService()->RefreshEquipPoint(true);
    RefreshCurrntEquipmentList();
    // The model changes one frame later in this routine, which then saves the outfit through
    // EquipPart.
    StartRoutine("WaitRefreshZorvModel", WaitRefreshZorvModel(part->equipmentPartId));
  } else {
    switch (part->getaway) {
      case GetAway::DAILY: ShowSignInWindows(); break;
      case GetAway::SALE:
      case GetAway::AFTERPAY: {
        const std::string sale = SalePackOf(part->getaway, part->equipmentPartId);
        const bool canPay = Factory()->GetStore()->CanPay();
        const ZorvMarketSaleData* record =
            sale.empty() ? nullptr : Factory()->GetZorvGameDataService()->FindMarketsaleByID(sale);
        // A SALE pack needs a store that can take payment, while an AFTERPAY pack opens without
        // one. So "e21_0" with CanPay false shows the unlock tip, "e29_1" still gets its banner if
        // the table has the pack, and an AFTERPAY part with an unknown prefix opens nothing.
        if (record != nullptr && (canPay || part->getaway == GetAway::AFTERPAY)) {
          RefreshBanner(*record);
        } else if (part->getaway == GetAway::SALE || (!sale.empty() && record == nullptr)) {
          // A sale the table lacks gets the same answer as an unknown prefix.
          if (!sale.empty() && record == nullptr) engine::Log::Warning("outfit page: the sale table has no pack " + sale, this);
          if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
            hub->ShowSimplePopup("[FBFF00FF]" + equipment_kit::Text("Equipement_UnlockTypeTips_EVENT"));
          }
        }
        break;
      }
      case GetAway::SPECIALSALE: ShowSpecialSaleBanner(SetCode(part->equipmentId)); break;
      // The lookup may find no set; TryCompeleteSuit returns on null.
      default: TryCompeleteSuit(equipmentService->GetEquipment(part->equipmentId, 0)); break;
    }
  }
  // Reached for worn and locked parts alike, so the click is reported whichever window opened.
  EquipmentPageNeighbours::Shared().Report(AnalyticsEvent::Suits_Click_Suits, part->equipmentPartId);
}

// The id is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine EquipmentUiController::WaitRefreshZorvModel(std::string partId) {
  co_await engine::NextFrame{};
  if (engine::GameObject* model = zorvModel.Get()) {
    // The slot is the last character of the id, so "e21_2" goes to slot 2. This relies on part ids
    // ending in their slot digit; an empty id falls back to slot 0.
    const int slot = partId.empty() ? 0 : partId.back() - '0';
    ZorvModeCompounder::sharedModeCompounder()->ChangeTargetEquiptPart(model, equipment_kit::CurrentCharacter(), slot, partId, false, false);
    equipment_kit::ApplyRoleSkin(model, false);
  }
  // EquipPart reads the part names off the model, so it has to run after the piece was changed.
  EquipPart();
}

// Takes stock of what the model wears. Wearable parts are saved as the character's defaults, and
// the others are collected in noHavePartStringList, which the buy panel then offers.
void EquipmentUiController::EquipPart() {
  // A fresh, empty list is stored each time. Empty and absent differ: the buy panel's methods
  // return at once when the list is absent.
  noHavePartStringList = std::vector<std::string>{};
  engine::Transform* model = zorvModel ? zorvModel->transform() : nullptr;
  engine::Transform* slots = ChildOf(model, 0);
  const int character = equipment_kit::CurrentCharacter();
  for (int slot = 0; slot < 4; ++slot) {
    engine::Transform* node = ChildOf(slots, slot);
    // The slot nodes are the children of the model's first child, and each node's name is the id
    // of the part it shows. A missing node ends the scan.
    if (node == nullptr) break;
    const std::string& id = node->gameObject()->name();
    EquipmentPart* part = equipmentService->GetEquipmentPartByCharacter(id, 0);
    // A name the service does not know is neither saved nor offered for sale.
    if (part == nullptr) continue;
    if (EquipmentUiPartsWearable(part)) {
      equipmentService->SetDefaultEquipmentPart(slot, id, character);
    } else {
      noHavePartStringList->push_back(id);
    }
  }
  RefreshCurrntEquipmentList();
  // The visible cover marks an open preview. The rows were just refreshed, so closenewAndBuff is
  // applied to them again, as when the preview opened.
  if (previewCover && previewCover->gameObject()->activeSelf()) closenewAndBuff();
}

// Switches things off and turns nothing on. Both children of the save button are hidden in every
// case; the info button's child is hidden when all four chosen parts match the worn ones.
void EquipmentUiController::RefreshEquipmentInformation() {
  SetActive(ChildOf(equipmentButtonSaveGoj, 0), false);
  SetActive(ChildOf(equipmentButtonSaveGoj, 1), false);
  if (!equipmentService) return;
  const std::vector<EquipmentPart*> worn = equipmentService->GetDefaultEquipmentParts();
  std::map<int, std::string>& chosen = savepartStringList();
  // A worn list with fewer than four entries counts as different, which also keeps the indexing
  // below in range.
  bool same = worn.size() >= 4;
  for (int slot = 0; same && slot < 4; ++slot) {
    const EquipmentPart* part = worn[static_cast<std::size_t>(slot)];
    same = part != nullptr && chosen[slot] == part->equipmentPartId;
  }
  if (same) SetActive(ChildOf(equipmentButtonInfoGoj, 0), false);
}

// ---- the buy panel ----

void EquipmentUiController::ShowNeedBuyPartPage() {
  // The list comes from EquipPart; without it there is nothing to offer. This method also runs
  // again on an open panel after an entry is removed, so it must rebuild everything it shows.
  if (!noHavePartStringList || !needBuyPartPage) return;
  engine::Transform* panel = needBuyPartPage->transform();
  SetLabel(ChildOf(panel, 1), std::string(kBuyPanelMessage));
  isSucesseBuyNoHavePart = false;
  ResetZorvModelRotation();
  engine::Transform* cells = ChildOf(panel, 0);
  // All four cells go dark first, so that a shortened list leaves no old cell visible.
  for (int i = 0; i < 4; ++i) SetActive(ChildOf(cells, i), false);
  const std::vector<std::string>& list = *noHavePartStringList;
  // The panel has room for four cells. EquipPart adds at most one id per slot, so its lists fit.
  const int count = std::min<int>(static_cast<int>(list.size()), 4);
  for (int i = 0; i < count; ++i) {
    engine::Transform* cell = ChildOf(cells, i);
    if (cell == nullptr) break;
    const EquipmentPart* part = equipmentService->GetEquipmentPartByCharacter(list[static_cast<std::size_t>(i)], 0);
    cell->gameObject()->SetActive(true);
    cell->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Transform* iconHolder = ChildOf(cell, 1);
    // The old icon is handed back before a new one is taken, or rebuilding the panel would pile
    // icons up in the cell.
    equipment_kit::ReturnIcons(iconHolder);
    if (iconHolder != nullptr) equipment_kit::TakePartIcon(list[static_cast<std::size_t>(i)], iconHolder, -1, equipment_kit::kOwnedColor, locateDic);
    // Child 2 of a cell is switched on by GetNoHavePart once its part is bought.
    SetActive(ChildOf(cell, 2), false);
    // A part coins cannot buy shows its way instead (the cell's child 4, when it has one).
    if (engine::Transform* way = ChildOf(cell, 4)) {
      way->gameObject()->SetActive(part != nullptr && !CoinPriced(part));
      if (auto* sprite = way->gameObject()->GetComponent<engine::AtlasSprite>(); sprite != nullptr && part != nullptr) {
        const std::string name = EquipmentPartController::WaySpriteName(static_cast<int>(part->getaway), Factory()->GetStore()->CanPay());
        if (!name.empty()) sprite->SetSpriteName(name);
      }
    }
  }
  // The total covers the coin-priced entries, the same sum GetNoHavePart charges.
  const int total = CoinCost(equipmentService, list);
  SetLabel(ChildOf(ChildOf(panel, 2), 2), std::to_string(total));
  for (int i = 0; i < count; ++i) {
    engine::Transform* cell = ChildOf(cells, i);
    if (cell == nullptr) break;
    engine::Vector3 at{0.0f, 0.0f, 0.0f};
    // Four cells form a 2 by 2 grid with a pitch of 130: cell 0 stands at (-65, 70) and cell 3 at
    // (65, -60). Three put the last one centred below, two share a row at x -65 and 65, and a
    // single cell stays in the middle.
    if (count == 4) {
      at = {130.0f * static_cast<float>(i % 2) - 65.0f, 70.0f - 130.0f * static_cast<float>(i / 2), 0.0f};
    } else if (count == 3) {
      const engine::Vector3 three[] = {{-65.0f, 70.0f, 0.0f}, {65.0f, 70.0f, 0.0f}, {0.0f, -61.0f, 0.0f}};
      at = three[i];
    } else if (count == 2) {
      at = {130.0f * static_cast<float>(i) - 65.0f, 0.0f, 0.0f};
    }
    cell->SetLocalPosition(at);
  }
  // Children 2 and 3 belong to the offer and child 4 to the finished purchase; GetNoHavePart swaps
  // them.
  SetActive(ChildOf(panel, 2), true);
  SetActive(ChildOf(panel, 3), true);
  SetActive(ChildOf(panel, 4), false);
  needBuyPartPage->SetActive(true);
  if (equipButton) equipButton->SetActive(false);
  if (zorvModelpointctr) {
    // The model may still be enlarged by the preview, so the anchor takes the closed layout's pose
    // while the panel is open.
    zorvModelpointctr->transform()->SetLocalPosition(zorvModelpointctrPOS);
    zorvModelpointctr->transform()->SetLocalScale(zorvModelpointctrScal);
  }
  ShowCover(false);
  equipment_kit::PlayRestarting("SFX_Window_Inform");
  // Shifts the anchor's touch box for the time the panel is open; CloseNeedBuyPartPage sets the
  // closed centre again.
  if (engine::BoxCollider* box = AnchorBox()) box->SetCenter({NeedBuyzorvModelpointctrBoxCenter.x, NeedBuyzorvModelpointctrBoxCenter.y, -1500.0f});
}

// Removes one entry from the buy list. The notification carries its index as text, and text that
// is missing, malformed or out of range changes nothing but the log.
void EquipmentUiController::DeleteTargetPreBuyPart(Notification* notification) {
  if (!noHavePartStringList || notification == nullptr) return;
  const std::string* name = notification->Find<std::string>(PRE_DELETE_PART_INDEX_KEY);
  int index = -1;
  if (name != nullptr) {
    const auto parsed = std::from_chars(name->data(), name->data() + name->size(), index);
    // The whole text must be a number: "2" is accepted, while "2x" stops early and is turned into
    // -1, which the range check below rejects.
    if (parsed.ec != std::errc() || parsed.ptr != name->data() + name->size()) index = -1;
  }
  if (index < 0 || index >= static_cast<int>(noHavePartStringList->size())) {
    engine::Log::Warning("outfit page: the buy list has no entry " + (name != nullptr ? *name : std::string("(none)")) +
                             "; nothing is removed",
                         this);
    return;
  }
  // Entries behind the removed one move up, so after removing index 1 of three the old index 2
  // answers to 1. Cells and list share their indices.
  noHavePartStringList->erase(noHavePartStringList->begin() + index);
  // The panel is built again from the shortened list, so what it shows is what a purchase buys.
  if (needBuyPartPage && needBuyPartPage->activeSelf()) ShowNeedBuyPartPage();
}

// Buys the coin-priced parts of the list in a single payment. The work of granting and showing
// them sits in the function given to Spend, and the code after it handles the cases where nothing
// was paid.
void EquipmentUiController::GetNoHavePart() {
  if (!noHavePartStringList) return;
  const bool anyBuyable = std::any_of(noHavePartStringList->begin(), noHavePartStringList->end(), [this](const std::string& id) {
    return CoinPriced(equipmentService->GetEquipmentPartByCharacter(id, 0));
  });
  // Leaves before the freeze when coins can buy nothing in the list, so there is nothing to
  // release.
  if (!anyBuyable) return;
  Freeze();
  const int cost = CoinCost(equipmentService, *noHavePartStringList);
  Purse& purse = *Factory()->GetPurse();
  // The parts and their price reach the save together.
  const SpendResult paid = purse.Spend(Currency::Coins, cost, [&] {
    equipment_kit::PlayRestarting("SFX_Appearance_Get");
    engine::Transform* panel = needBuyPartPage ? needBuyPartPage->transform() : nullptr;
    SetActive(ChildOf(panel, 2), false);
    SetActive(ChildOf(panel, 3), false);
    SetLabel(ChildOf(panel, 1), "PURCHASE SUCCEEDED");
    SetActive(ChildOf(panel, 4), true);
    engine::Transform* cells = ChildOf(panel, 0);
    const int character = equipment_kit::CurrentCharacter();
    float gains = 0.0f;
    std::vector<int> touched;
    // The index is needed besides the id, because entry i is shown in cell i of the panel.
    for (std::size_t i = 0; i < noHavePartStringList->size(); ++i) {
      const std::string id = (*noHavePartStringList)[i];
      EquipmentPart* part = equipmentService->GetEquipmentPartByCharacter(id, 0);
      // Parts with another way were not in the cost, so they are not granted either. A list with a
      // PRICE part at 300 and a DAILY part costs 300 and yields one part.
      if (!CoinPriced(part)) continue;
      if (engine::Transform* cell = ChildOf(cells, static_cast<int>(i))) {
        EquipmentPageNeighbours::Shared().CreateBuyEquipmentPart(cell);
        SetActive(ChildOf(cell, 2), true);
        SetActive(ChildOf(cell, 3), true);
      }
      if (cells != nullptr) {
        engine::Sequence::Create()
            .Append(engine::TransformTweens::Scale(cells, buyEquipmentPartEnlareScale, buyEquipmentPartEnlargeTime).SetEase(engine::Ease::Linear))
            .Append(engine::TransformTweens::Scale(cells, 1.0f, buyEquipmentPartShrinkTime).SetEase(engine::Ease::Linear));
      }
      equipmentService->SetEquipmentPartToOwn(id, 0);
      equipmentService->SetDefaultEquipmentPart(equipment_kit::SlotOf(id), id, character);
      equipmentService->SetEquipmentPartNotNew(id);
      Factory()->GetZorvGameDataService()->RefreshEquipPoint(true);
      // Several parts can belong to one set, and the list page should get its number once.
      if (std::find(touched.begin(), touched.end(), part->equipmentId) == touched.end()) touched.push_back(part->equipmentId);
      // Asked after SetEquipmentPartToOwn, so that the part just granted is counted.
      if (equipmentService->GetEquipmentPartsIsOwned(id, 0)) {
        if (const Equipment* set = equipmentService->GetEquipment(part->equipmentId, 0)) gains += set->equipmentMultiple;
      }
    }
    EquipmentPageNeighbours::Shared().Report(AnalyticsEvent::Coin_Use_Way_Equip, std::to_string(cost));
    equipment_kit::PlayRestarting("c000_VO_SuitSave" + std::to_string(engine::Random::Range(RandomStreams::kOutfitPage, 1, 6)), 0.5f);
    NotificationCenter::Post(this, ZorVNotificationConstant::PLAY_PART4_ANIMATION);
    if (getItAnchor) EquipmentPageNeighbours::Shared().CreateEquipGetit(getItAnchor->transform());
    // Kept for the steps after the purchase: AfterSuceessBuyNewEquipmentCloseNeedBuyPartPage
    // passes the set numbers on to the list refresh.
    completeEquipmentAdd = gains;
    temp_newCompleteEquipmentList = touched;
    Unfreeze();
    RefreshEquipmentCollectStatus();
  });
  // The function given to Spend has already lifted the freeze on this path; the other results lift
  // it below.
  if (paid == SpendResult::Spent) return;
  Unfreeze();
  // Only a shortage of coins leads to the pay popup; any other refusal ends here without a
  // message.
  if (paid != SpendResult::Short) return;
  engine::Ref<EquipmentUiController> self = this;
  EquipmentPageNeighbours::Shared().ShowPayPopup(purse.Balance(Currency::Coins), cost, [self](bool bought) {
    // After a top-up the whole purchase is tried again from the current list. If the panel was
    // closed in the meantime the list is gone and the call returns at once.
    if (bought && self) self->GetNoHavePart();
  }, kPaySourceCode);
}

void EquipmentUiController::GetNoHavePart_Old() {
  // The diamond form: offered by no control of the page (the template forwards only the coin
  // purchase); a shortfall shows the missing-gems toast and leaves the parts unbought.
  if (!noHavePartStringList) return;
  Freeze();
  int cost = 0;
  for (const std::string& id : *noHavePartStringList) {
    if (const EquipmentPart* part = equipmentService->GetEquipmentPartByCharacter(id, 0)) cost += part->price;
  }
  // The gems and the parts they buy reach the save together.
  const SpendResult paid = Factory()->GetPurse()->Spend(Currency::Diamonds, cost, [&] {
    const int character = equipment_kit::CurrentCharacter();
    float gains = 0.0f;
    std::vector<int> touched;
    for (const std::string& id : *noHavePartStringList) {
      EquipmentPart* part = equipmentService->GetEquipmentPartByCharacter(id, 0);
      // An unknown id added nothing to the cost above and is skipped here in the same way.
      if (part == nullptr) continue;
      equipmentService->SetEquipmentPartToOwn(id, 0);
      equipmentService->SetDefaultEquipmentPart(equipment_kit::SlotOf(id), id, character);
      equipmentService->SetEquipmentPartNotNew(id);
      if (std::find(touched.begin(), touched.end(), part->equipmentId) == touched.end()) touched.push_back(part->equipmentId);
      if (equipmentService->GetEquipmentPartsIsOwned(id, 0)) {
        if (const Equipment* set = equipmentService->GetEquipment(part->equipmentId, 0)) gains += set->equipmentMultiple;
      }
    }
    completeEquipmentAdd = gains;
    temp_newCompleteEquipmentList = touched;
    Unfreeze();
  });
  if (paid == SpendResult::Spent) return;
  // A shortfall opens the popup; the freeze is lifted below for this and any other refusal.
  if (paid == SpendResult::Short) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
  }
  Unfreeze();
}

// Undoes what ShowNeedBuyPartPage changed: the panel, the equip button, the touch box and the
// model's rotation.
void EquipmentUiController::CloseNeedBuyPartPage() {
  // After a purchase the caller refreshes the list itself and names the new sets, so the plain
  // refresh is left out.
  if (!isSucesseBuyNoHavePart) RefreshCurrntEquipmentList();
  if (needBuyPartPage) needBuyPartPage->SetActive(false);
  if (equipButton) equipButton->SetActive(true);
  if (engine::BoxCollider* box = AnchorBox()) box->SetCenter(ClosezorvModelpointctrBoxCenter);
  // Dropping the list makes the panel's methods return early until EquipPart builds a new one.
  noHavePartStringList.reset();
  ResetZorvModelRotation();
  engine::Transform* cells = ChildOf(needBuyPartPage, 0);
  for (int i = 0; i < 4; ++i) SetActive(ChildOf(cells, i), false);
  Unfreeze();
  // The flag holds for a single closing, so the next one refreshes the list again unless another
  // purchase sets it.
  isSucesseBuyNoHavePart = false;
  // In the open layout the anchor was moved to the closed pose, so the resting pose and the way
  // into the preview are set up again.
  if (IsOpenLayout()) Close3dtouch();
}

void EquipmentUiController::AfterSuceessBuyNewEquipmentCloseNeedBuyPartPage() {
  // Must be set before the call below, which reads the flag to skip its own refresh and then
  // clears it.
  isSucesseBuyNoHavePart = true;
  CloseNeedBuyPartPage();
  // A copy is passed by address, so the refresh works on a list that stays the same even if the
  // member changes meanwhile.
  const std::vector<int> sets = temp_newCompleteEquipmentList;
  RefreshCurrntEquipmentList(&sets);
  if (IsOpenLayout()) Close3dtouch();
}

// Grants the four parts of set "e00" and refreshes the list and the collection status. It does not
// put them on.
void EquipmentUiController::SendDefaultSuit() {
  // Fetches the service itself, so the method does not depend on the page having been set up
  // first.
  if (!equipmentService) equipmentService = equipment_kit::Outfits();
  float gains = 0.0f;
  std::vector<int> touched;
  for (const char* id : {"e00_0", "e00_1", "e00_2", "e00_3"}) {
    equipmentService->SetEquipmentPartToOwn(id, 0);
    Factory()->GetZorvGameDataService()->RefreshEquipPoint(true);
    const EquipmentPart* part = equipmentService->GetEquipmentPartByCharacter(id, 0);
    if (part == nullptr) continue;
    if (std::find(touched.begin(), touched.end(), part->equipmentId) == touched.end()) touched.push_back(part->equipmentId);
    // Each part is granted before this question, so the set's bonus is added according to the
    // ownership reached so far.
    if (equipmentService->GetEquipmentPartsIsOwned(id, 0)) {
      if (const Equipment* set = equipmentService->GetEquipment(part->equipmentId, 0)) gains += set->equipmentMultiple;
    }
  }
  completeEquipmentAdd = gains;
  temp_newCompleteEquipmentList = touched;
  RefreshCurrntEquipmentList();
  RefreshEquipmentCollectStatus();
}

// ---- the ways to a locked part ----

void EquipmentUiController::ShowSignInWindows() {
  engine::Ref<EquipmentUiController> self = this;
  NotificationCenter::DefaultCenter()->PostNotification(
      this, ZorVNotificationConstant::ZORV_SIGN_IN_UI_SHOW,
      NotificationData{{"callFunc", std::function<void()>([self] {
                          if (self) self->RefreshEquipmentListCallBack();
                        })},
                       {"AndroidBackBtn", std::function<void()>([self] {
                          if (self) self->SetShowTryBackBtnCallBack();
                        })}});
  equipment_kit::PlayRestarting("SFX_Window_Inform");
  using Quillon::PlayerPrefs;
  // Counts the openings in the preferences, starting from 0 when the key is absent.
  PlayerPrefs::SetInt(GMKeys::KN_CBTNSIGN(), PlayerPrefs::GetInt(GMKeys::KN_CBTNSIGN(), 0) + 1, false);
  EquipmentPageNeighbours::Shared().Report(AnalyticsEvent::SumTime, GMKeys::KN_CBTNSIGN());
}

void EquipmentUiController::RefreshBanner(const ZorvMarketSaleData& sale) {
  engine::GameObject* banner = equipment_kit::LoadPage("UI/EN_CN/EN/" + sale.PerfeabName, transform(), {0.0f, 0.0f, -3000.0f});
  // Without a banner nothing else changes, and BuyMarketSaleID keeps its previous value.
  if (banner == nullptr) return;
  banner->SetActive(true);
  banner->SetName(sale.PerfeabName);
  // Kept so that GoToShop can hide the banner later.
  GobjSaleBanner = banner;
  if (auto* item = banner->GetComponent<ZorvMarketSaleItem>()) {
    engine::Ref<EquipmentUiController> self = this;
    item->IniteSaleItem(sale, true, [self] {
      if (self) self->GetSaleRefreshItem();
    }, {}, true, false);
    item->SetPatLayer(false, true);
    // A "free" pack gets a second button action that leads to the shop.
    if (sale.costType == "free") {
      item->SetClickBth2FuncTion([self] {
        if (self) self->GoToShop();
      });
    }
    item->SetCloseWindowCallBack([self] {
      if (self) self->CloseSaleWindowCallBack();
    });
    // Shown after its callbacks are in place, so the window is not on screen with buttons that do
    // nothing.
    item->ShowWindows(true);
    // GetSaleRefreshItem reports the purchase under this id.
    BuyMarketSaleID = sale.SaleID;
  }
  closenewAndBuff();
}

// The special sale exists for set 37; any other code is ignored.
void EquipmentUiController::ShowSpecialSaleBanner(const std::string& setCode) {
  if (setCode != "e37") return;
  // Set before the window opens, because its purchase callback ends in GetSaleRefreshItem, which
  // reads the id.
  BuyMarketSaleID = "Quenby";
  engine::Ref<EquipmentUiController> self = this;
  EquipmentPageNeighbours::Shared().ShowQuenbyMarketWindow(
      [self] {
        if (self) self->CloseSaleWindowCallBack();
      },
      [self] {
        if (self) self->GetSaleRefreshItem();
      });
}

// Runs after a pack was bought from the banner or the special sale window: the new parts appear in
// the list, the sale's refresh data is reset and the purchase is reported.
void EquipmentUiController::GetSaleRefreshItem() {
  Factory()->GetZorvGameDataService()->RefreshEquipPoint(true);
  RefreshCurrntEquipmentList();
  StartDelayReTipSmUp();
  if (auto* user = Factory()->GetZorvUserInfoService()) {
    user->RestSaleRfreshtime();
    user->DeleteRefreshKEY();
  }
  EquipmentPageNeighbours::Shared().Report(AnalyticsEvent::Sale_Buy_Local, BuyMarketSaleID + " 2");
}

// Hides the banner and asks the outfit page and the footer to hide before the move to the market
// is posted.
void EquipmentUiController::GoToShop() {
  if (GobjSaleBanner) GobjSaleBanner->SetActive(false);
  NotificationCenter::Post(this, ZorVNotificationConstant::HIDE_EQUIPMENT_MANAGER);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_FOOTER_PAGE_HIDE);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_TO_MARKET);
}

// Clears the page for the try window: the model is hidden and the preview is disarmed first, then
// the window is loaded and filled. ShowTryItemInfoCallBack brings the page back.
void EquipmentUiController::TryCompeleteSuit(Equipment* set) {
  if (set == nullptr) return;
  ReturnZorvModel();
  TryCompleteCloth();
  HideGobjDangQian();
  ShowTryItemInfo();
  EquipmentTryInfoControl* panel = GobjequipmentTryItemInfo ? GobjequipmentTryItemInfo->GetComponent<EquipmentTryInfoControl>() : nullptr;
  if (panel == nullptr) return;
  engine::Ref<EquipmentUiController> self = this;
  // The panel gets its set and callbacks before ShowTryInfo displays it.
  panel->IniteTryInfo(set, [self] {
    if (self) self->ShowTryItemInfoCallBack();
  }, [self] {
    if (self) self->SetShowTryBackBtnCallBack();
  }, false);
  panel->ShowTryInfo();
}

void EquipmentUiController::ShowTryItemInfo() {
  // Closing the window destroys it, so it is made again when it is gone.
  if (GobjequipmentTryItemInfo || !tryParent) return;
  GobjequipmentTryItemInfo = equipment_kit::LoadPage(EquipmentTryInfoControl::kTemplate, tryParent->transform());
}

void EquipmentUiController::ShowTryItemInfoCallBack() {
  // Shows the holder that ReturnZorvModel hid.
  if (zorvModelPoint) zorvModelPoint->SetActive(true);
  if (GobjDangqianInfo) GobjDangqianInfo->SetActive(true);
  RefreshCurrntEquipmentList();
  if (IsOpenLayout()) {
    // TryCompleteCloth disarmed the preview, so the open layout needs it armed again. The closed
    // layout has no preview and keeps the anchor without a click.
    ChecktouchPressureSupported();
  } else {
    SetAnchorClick(nullptr);
  }
}
