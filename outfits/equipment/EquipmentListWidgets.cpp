/*
 * Shows the outfit sets of the outfit page as a wrapping list of rows, each with a cell per outfit
 * part. The list asks the page to refill a row, InitItem fills the row's title and cells, and
 * ResetPartItem fills a cell. The page's click action travels down the same path and is called
 * back with the part and a function that marks the cell as chosen. Rows and cells are reused, so
 * each refill has to set or clear every mark. Cells point into the set's own list of parts, which
 * must stay in place while they are shown.
 */
#include "outfits/equipment/EquipmentListWidgets.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/Store.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/date/NumberFormat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "outfits/equipment/EquipmentPageNeighbours.h"
#include "outfits/equipment/EquipmentUiController.h"
#include "ui/UiPages.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// A part on trial counts like an owned one for the look of a cell; a null part does not count.
bool EquipmentListWidgetsWearable(const EquipmentPart* part) { return part != nullptr && (part->isOwn || part->isTry); }

}  // namespace

// ---- EquipmentPartController ----

void EquipmentPartController::DescribeFields(engine::Fields<EquipmentPartController>& fields) {
  fields.Add("modelParent", &EquipmentPartController::modelParent)
      .Add("GobjChooseKuang", &EquipmentPartController::GobjChooseKuang)
      .Add("GobjEquiped", &EquipmentPartController::GobjEquiped)
      .Add("GobjTryBiaoshi", &EquipmentPartController::GobjTryBiaoshi)
      .Add("GobjBuff", &EquipmentPartController::GobjBuff)
      .Add("GobjUnlockType", &EquipmentPartController::GobjUnlockType)
      .Add("Unlcokicon", &EquipmentPartController::Unlcokicon)
      .Add("GobjNew", &EquipmentPartController::GobjNew)
      .Add("GobjNotHaveBg", &EquipmentPartController::GobjNotHaveBg)
      .Add("GobjHaveBg", &EquipmentPartController::GobjHaveBg)
      .Add("HuiZhang", &EquipmentPartController::HuiZhang);
}

void EquipmentPartController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(EquipmentPartController, ClickEquipmentPart));
}

// A cell without a part answers with the id "c00_0", so the callers need no null check.
std::string EquipmentPartController::partIdString() const {
  return equipPart != nullptr ? equipPart->equipmentPartId : std::string("c00_0");
}

const TableMap<EquipmentLocate>& EquipmentPartController::locateDic() { return equipment_kit::Locates(); }
EquipmentService* EquipmentPartController::equipmentService() { return equipment_kit::Outfits(); }
EquipmentService* EquipmentItem::equipmentService() { return equipment_kit::Outfits(); }

// True while the part's trial time has not ended. SetDateDime uses it to start the countdown and
// Update to notice the end.
bool EquipmentPartController::NeedShowDaojishi() const {
  return equipPart != nullptr && !equipment_kit::Stats()->isEndTryClothTime(equipPart->equipmentPartId);
}

// When the template leaves the field unbound, the marker is taken as the cell's sixth child, so
// the order of children matters in such a template. A cell with fewer children has no marker.
engine::GameObject* EquipmentPartController::TrialMarker() const {
  if (GobjTryBiaoshi) return GobjTryBiaoshi.Get();
  engine::Transform* at = transform();
  return at->childCount() > 5 ? at->GetChild(5)->gameObject() : nullptr;
}

// Fills a cell for a part. The action and the part are stored first, because SetDateDime and later
// clicks read them from the cell. A null part ends the refill there, and partIdString then gives
// its default.
void EquipmentPartController::ResetPartItem(EquipmentPart* part, const std::string& chosenId, ClickPartAction action) {
  ClickEquipmentPartCallBack = std::move(action);
  equipPart = part;
  if (part == nullptr) return;
  const std::string& id = part->equipmentPartId;
  // Only the last character is read, as a digit: "e10_2" gives 2. Part numbers therefore have to
  // stay within 0 to 9.
  partNumber = id.empty() ? 0 : id.back() - '0';
  SetEquipmentModel(part);
  RfreshEquipmentGetway(part);
  const Equipment* set = equipment_kit::Outfits()->GetEquipMentWithPartId(id, 0);
  // The buff mark appears only while the player neither owns nor tries the part, and only if its
  // set carries a buff.
  SetBuffShow(set != nullptr && set->EquipmentBuffType != NewBuffType::NOTYPE && !EquipmentListWidgetsWearable(part));
  SetEquipmentIsEquiped(equipment_kit::Outfits()->PartIsEquipped(part));
  SetDateDime();
  SetEquipmentChooseKuang(id == chosenId);
}

void EquipmentPartController::SetEquipmentModel(EquipmentPart* part) {
  engine::Transform* holder = modelParent ? modelParent->transform() : nullptr;
  if (holder == nullptr) return;
  // The former icon goes back before a new one is taken; otherwise a reused cell would hold two
  // models.
  equipment_kit::ReturnIcons(holder);
  const bool owned = EquipmentListWidgetsWearable(part);
  equipment_kit::TakePartIcon(part->equipmentPartId, holder, engine::LayerMask::NameToLayer("weaponclip"),
                              owned ? equipment_kit::kOwnedColor : equipment_kit::kNotOwnedColor, &locateDic());
  modelParent->SetName(part->equipmentPartId);
  // The new mark is made on its first reading, so it is read only for a part the player has.
  SetGobjNewShow(owned && equipment_kit::Outfits()->GetEquipmentPartIsNew(part->equipmentPartId));
  engine::SetActiveIfPresent(GobjHaveBg, owned);
  engine::SetActiveIfPresent(GobjNotHaveBg, !owned);
  holder->SetLocalPosition(owned ? engine::Vector3{2.0f, -17.0f, 0.0f} : engine::Vector3{2.0f, -2.0f, 0.0f});
}

std::string EquipmentPartController::WaySpriteName(int way, bool canPay) {
  return equipment_kit::WaySprite(static_cast<GetAway>(way), true, canPay);
}

// Shows how the part is obtained. Task parts get the badge and all others the unlock icon, and
// both branches switch the two objects, so a reused cell keeps nothing from its last part.
void EquipmentPartController::RfreshEquipmentGetway(EquipmentPart* part) {
  if (part->getaway == GetAway::NEWTASK) {
    engine::SetActiveIfPresent(GobjUnlockType, false);
    engine::SetActiveIfPresent(HuiZhang, true);
    if (HuiZhang) {
      // For a task part the price field is the key for the task level lookup, not an amount to
      // pay.
      if (auto badge = EquipmentPageNeighbours::Shared().GetNewTaskLevelInfo(part->price)) equipment_kit::SetTaskBadge(HuiZhang.Get(), *badge);
    }
    return;
  }
  engine::SetActiveIfPresent(HuiZhang, false);
  engine::SetActiveIfPresent(GobjUnlockType, true);
  if (!Unlcokicon) return;
  const std::string sprite = WaySpriteName(static_cast<int>(part->getaway), Factory()->GetStore()->CanPay());
  if (part->getaway == GetAway::DAILY) {
    // Aspect ratio 1.25 at width 39.
    Unlcokicon->SetDimensions(39, 31);
  } else {
    Unlcokicon->SetDimensions(37, 37);
  }
  // An empty name means there is no sprite for this way, and the icon is then left unchanged.
  if (!sprite.empty()) Unlcokicon->SetSpriteName(sprite);
}

// Starts or hides the trial countdown, which is the marker's second child. isRuning follows the
// trial itself and not the widgets, so Update still ends a trial in a cell that has no marker.
void EquipmentPartController::SetDateDime() {
  isRuning = false;
  engine::GameObject* marker = TrialMarker();
  const bool running = NeedShowDaojishi();
  if (running && marker != nullptr && marker->transform()->childCount() > 1) {
    engine::GameObject* countdown = marker->transform()->GetChild(1)->gameObject();
    if (auto* tool = countdown->GetComponent<DaoJishiTool>()) {
      tool->StartRefreshDaoJiShi(engine::DateTime(equipment_kit::Stats()->GetTryClothTime(equipPart->equipmentPartId)));
    }
    countdown->SetActive(true);
  }
  isRuning = running;
  if (marker != nullptr) marker->SetActive(running);
}

// Acts once, on the first update after a running trial has ended: it clears the trial flag, has
// the part taken off and removes the choice frame. Clearing isRuning at the end stops later
// updates from repeating this. Testing isRuning first also spares cells without a trial the time
// lookup.
void EquipmentPartController::Update() {
  if (!isRuning || NeedShowDaojishi()) return;
  EquipmentService* outfits = equipment_kit::Outfits();
  EquipmentPart* part = outfits->GetEquipmentPartByCharacter(partIdString(), 0);
  if (part != nullptr && part->isTry) outfits->SetEquipmentPartToTry(false, part->equipmentPartId, 0);
  outfits->TuoXiaTryCloth(part, partNumber);
  SetEquipmentChooseKuang(false);
  isRuning = false;
}

void EquipmentPartController::ClickEquipmentPart() {
  if (!ClickEquipmentPartCallBack) return;
  // The receiver may keep the function and call it later, when this cell may be destroyed. The Ref
  // is tested at that moment, where a captured this could dangle.
  engine::Ref<EquipmentPartController> self = this;
  ClickEquipmentPartCallBack(partNumber, partIdString(), [self] {
    if (self) self->ChooseEquipPart();
  });
}

void EquipmentPartController::ChooseEquipPart() { engine::SetActiveIfPresent(GobjChooseKuang, true); }
void EquipmentPartController::SetBuffShow(bool show) { engine::SetActiveIfPresent(GobjBuff, show); }
void EquipmentPartController::SetEquipmentIsEquiped(bool show) { engine::SetActiveIfPresent(GobjEquiped, show); }
void EquipmentPartController::SetEquipmentChooseKuang(bool show) { engine::SetActiveIfPresent(GobjChooseKuang, show); }
void EquipmentPartController::SetGobjNewShow(bool show) { engine::SetActiveIfPresent(GobjNew, show); }

void EquipmentPartController::closenewAndBuff() {
  SetBuffShow(false);
  SetGobjNewShow(false);
}

void EquipmentPartController::ResetModelColor(engine::GameObject* model, bool owned) {
  equipment_kit::ResetModelColor(model, owned ? equipment_kit::kOwnedColor : equipment_kit::kNotOwnedColor);
}

// Gives the borrowed icon models back; the cell itself stays and can be filled again.
void EquipmentPartController::RecycleObj() {
  if (modelParent) equipment_kit::ReturnIcons(modelParent->transform());
}

// Sets the rim light range on every skinned mesh below the model, inactive ones included.
// Materials with "c00_skin" in their name are left alone, and each property is tested separately
// because a shader may have only one of them.
void EquipmentPartController::setRimLightForce(engine::GameObject* characterModel, float rimMin, float rimMax) {
  if (characterModel == nullptr) return;
  for (engine::SkinnedMeshRenderer* skinned : characterModel->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    for (const auto& material : skinned->materials()) {
      if (!material || material->name().find("c00_skin") != std::string::npos) continue;
      if (material->HasProperty("_RimMin")) material->SetFloat("_RimMin", rimMin);
      if (material->HasProperty("_RimMax")) material->SetFloat("_RimMax", rimMax);
    }
  }
}

// ---- EquipmentItem ----

void EquipmentItem::DescribeFields(engine::Fields<EquipmentItem>& fields) {
  fields.Add("PartListParent", &EquipmentItem::PartListParent)
      .Add("LabMutipletipsNotOwn", &EquipmentItem::LabMutipletipsNotOwn)
      .Add("LabMutipletipsOwn", &EquipmentItem::LabMutipletipsOwn)
      .Add("LabEquipmentName", &EquipmentItem::LabEquipmentName)
      .Add("GobjMultiplier_NotGetAll", &EquipmentItem::GobjMultiplier_NotGetAll)
      .Add("GobjMultiplier_GetAll", &EquipmentItem::GobjMultiplier_GetAll)
      .Add("GobjName_NotGetAll", &EquipmentItem::GobjName_NotGetAll)
      .Add("GobjName_GetAll", &EquipmentItem::GobjName_GetAll)
      .Add("Slider_Name_GetAll_diban", &EquipmentItem::Slider_Name_GetAll_diban)
      .Add("IsOpenPanel", &EquipmentItem::IsOpenPanel);
}

void EquipmentItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(EquipmentItem, ShowMutipletipsCollectEquip));
}

// Without a bound PartListParent the row's first child holds the cells. The result is null if
// there is neither, and the callers then do nothing.
engine::Transform* EquipmentItem::CellHolder() const {
  if (PartListParent) return PartListParent->transform();
  return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

engine::Vector3 EquipmentItem::CellPosition(int index, bool open) {
  if (open) return {131.0f * static_cast<float>(index) - 44.0f, -9.0f, 0.0f};
  return {133.0f * static_cast<float>(index % 2) - 58.0f, 75.0f - 163.0f * static_cast<float>(index / 2), 0.0f};
}

void EquipmentItem::InitItem(Equipment* equip, bool Newcomplete, const std::map<int, std::string>& savepartStringListIn,
                             ClickPartAction ClickEquipmentPartCallBackIn) {
  // The action and the chosen ids are stored before InitPartList runs, since SetPartItem hands
  // them on to the cells. The map goes from slot to the id of the part chosen for it.
  ClickEquipmentPartCallBack = std::move(ClickEquipmentPartCallBackIn);
  savepartStringList = savepartStringListIn;
  curEquipment = equip;
  if (equip == nullptr) return;
  SetLabMutipletips(equipment_kit::MultipleText(equip->equipmentMultiple));
  SetLabEquipmentName(equipment_kit::Text(equip->equipmentName));
  SetItemTitleInfo(equip, Newcomplete);
  InitPartList(equip);
}

// Sets the title by whether every part of the set is owned. Newcomplete marks a set that has just
// become complete: both name objects are shown and the bar starts at 0, while a set completed
// earlier has it at 1. The bar is left alone on an open panel.
void EquipmentItem::SetItemTitleInfo(Equipment* equip, bool Newcomplete) {
  const bool complete = equipment_kit::Outfits()->GetAllEquipmentPartsReturnInfo(std::to_string(equip->equipmentId), 0).isGetAll;
  engine::SetActiveIfPresent(GobjMultiplier_GetAll, complete);
  engine::SetActiveIfPresent(GobjMultiplier_NotGetAll, !complete);
  engine::SetActiveIfPresent(GobjName_GetAll, complete);
  SetUiLabelColor(LabEquipmentName.Get(), complete ? engine::Color32{255, 255, 255, 255} : engine::Color32{158, 158, 158, 255});
  engine::SetActiveIfPresent(GobjName_NotGetAll, !complete || Newcomplete);
  if (Slider_Name_GetAll_diban && complete && !IsOpenPanel) Slider_Name_GetAll_diban->SetValue(Newcomplete ? 0.0f : 1.0f);
}

void EquipmentItem::AddEquipmentPartItem(int count) {
  engine::Transform* holder = CellHolder();
  if (holder == nullptr) return;
  for (int i = 0; i < count; ++i) equipment_kit::LoadPage(EquipmentPartController::kTemplate, holder);
}

// Fits the number of cells to the set. Cells are added but never removed: with 3 cells, a set of 5
// adds 2, and a later set of 4 hides the fifth.
void EquipmentItem::InitPartList(Equipment* equip) {
  engine::Transform* holder = CellHolder();
  if (holder == nullptr) return;
  std::vector<EquipmentPart>& parts = equip->parts();
  const int missing = static_cast<int>(parts.size()) - holder->childCount();
  if (missing > 0) AddEquipmentPartItem(missing);
  for (int i = 0; i < holder->childCount(); ++i) {
    engine::Transform* cell = holder->GetChild(i);
    if (i < static_cast<int>(parts.size())) {
      // The cell receives a pointer into the vector, so adding or removing parts while the row is
      // shown would leave it dangling.
      SetPartItem(cell, i, &parts[static_cast<std::size_t>(i)]);
    } else {
      cell->gameObject()->SetActive(false);
    }
  }
}

// Shows and places one cell. It is switched on first because an earlier, smaller set may have
// hidden it.
void EquipmentItem::SetPartItem(engine::Transform* cell, int index, EquipmentPart* part) {
  cell->gameObject()->SetActive(true);
  cell->SetLocalPosition(CellPosition(index, IsOpenPanel));
  const int slot = equipment_kit::SlotOf(part->equipmentPartId);
  const auto chosen = savepartStringList.find(slot);
  auto* controller = cell->gameObject()->GetComponent<EquipmentPartController>();
  if (controller == nullptr) return;
  // A slot with no choice passes an empty id, which matches no part with a real id, so no frame is
  // shown.
  controller->ResetPartItem(part, chosen != savepartStringList.end() ? chosen->second : std::string(), ClickEquipmentPartCallBack);
}

void EquipmentItem::SetLabMutipletips(const std::string& text) {
  SetUiLabelText(LabMutipletipsNotOwn.Get(), text);
  SetUiLabelText(LabMutipletipsOwn.Get(), text);
}

void EquipmentItem::SetLabEquipmentName(const std::string& text) { SetUiLabelText(LabEquipmentName.Get(), text); }

void EquipmentItem::SetUiLabelText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void EquipmentItem::SetUiLabelColor(engine::Label* label, engine::Color32 color) {
  // Byte channels from 0 to 255 become floats from 0 to 1; the grey 158 turns into about 0.62.
  if (label != nullptr) label->SetColor({color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f});
}

void EquipmentItem::ShowMutipletipsCollectEquip() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowMutipleTipsCollcetEquip();
}

// Switches the colliders of the cells, hidden ones included; cells without a collider are passed
// over.
void EquipmentItem::EnabledDrag(bool enabled) {
  engine::Transform* holder = CellHolder();
  if (holder == nullptr) return;
  for (engine::Transform* cell : holder->children()) {
    if (auto* box = cell->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
  }
}

// Returns the icon models of every cell and leaves the cells under the row for the next InitItem.
void EquipmentItem::RecycleObj() {
  engine::Transform* holder = CellHolder();
  if (holder == nullptr) return;
  for (engine::Transform* cell : holder->children()) {
    if (auto* controller = cell->gameObject()->GetComponent<EquipmentPartController>()) controller->RecycleObj();
  }
}

// Only hides the marks on the cells; a later refill decides anew whether they show.
void EquipmentItem::closenewAndBuff() {
  engine::Transform* holder = CellHolder();
  if (holder == nullptr) return;
  for (engine::Transform* cell : holder->children()) {
    if (auto* controller = cell->gameObject()->GetComponent<EquipmentPartController>()) controller->closenewAndBuff();
  }
}

// ---- EquipmentListWrapContent ----

void EquipmentListWrapContent::DescribeFields(engine::Fields<EquipmentListWrapContent>& fields) {
  fields.Inherit<engine::WrapContentList>();
}

// The page is expected exactly four parents above the list. Another nesting in the template leaves
// the pointer null, and the loop stops early if the root is reached.
void EquipmentListWrapContent::FindPage() {
  engine::Transform* at = transform();
  for (int i = 0; i < 4 && at != nullptr; ++i) at = at->parent();
  equipmentUiController = at != nullptr ? at->gameObject()->GetComponent<EquipmentUiController>() : nullptr;
}

void EquipmentListWrapContent::Start() {
  engine::WrapContentList::Start();
  onInitializeItem = [this](engine::GameObject* item, int wrapIndex, int realIndex) { OnRefreshItem(item, wrapIndex, realIndex); };
  FindPage();
}

void EquipmentListWrapContent::OnRefreshItem(engine::GameObject* item, int /*wrapIndex*/, int realIndex) {
  // The page may not have been found in Start, so it is looked for again before a row is filled.
  // Without it the row stays as it is.
  if (!equipmentUiController) FindPage();
  // The list counts its rows downwards from 0, so the sign is turned: real index -3 asks for set
  // 3.
  if (EquipmentUiController* page = equipmentUiController.Get()) page->ResetEquipmentByIndex(item, -realIndex);
}
