// The outfit page's structure: opening and closing, the two list layouts, the set rows, the
// progress panel, the layout values by device class and the template forwarder.
#include "outfits/equipment/EquipmentUiController.h"

#include <charconv>

#include "analytics/SDKTouTiaoTongJi.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/Widget.h"
#include "outfits/equipment/EquipmentListWidgets.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "outfits/equipment/EquipmentPageNeighbours.h"
#include "outfits/equipment/threeDtouch.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/views/ModelViewWidgets.h"

namespace {

// Follows child indices down from root, so {1, 3, 0} means the second child, then its fourth, then
// its first. A null root or an index past the last child gives null instead of a crash, and an
// empty path gives root itself.
engine::GameObject* At(engine::GameObject* root, std::initializer_list<int> path) {
  engine::Transform* at = root != nullptr ? root->transform() : nullptr;
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at != nullptr ? at->gameObject() : nullptr;
}

// Looks up a component on the object at the path. A broken path gives null just as a missing
// object does, so callers need only one null test.
template <class T>
T* ComponentAt(engine::GameObject* root, std::initializer_list<int> path) {
  engine::GameObject* object = At(root, path);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Binds each tunable member to a string key. The values set through these keys are starting
// values: ApplyDeviceLayout replaces some of them for certain device classes whenever a page
// opens, while openPnlLocPosX, hotstarttime and stoptime are left alone there.
void EquipmentUiController::DescribeFields(engine::Fields<EquipmentUiController>& fields) {
  fields.Add("zorvModelpointctrPOS", &EquipmentUiController::zorvModelpointctrPOS)
      .Add("zorvModelpointctrScal", &EquipmentUiController::zorvModelpointctrScal)
      .Add("EquipmentButtonClosePos", &EquipmentUiController::EquipmentButtonClosePos)
      .Add("EquipmentButtonOpenPos", &EquipmentUiController::EquipmentButtonOpenPos)
      .Add("Startequip3dTouchToPosition", &EquipmentUiController::Startequip3dTouchToPosition)
      .Add("startscal", &EquipmentUiController::startscal)
      .Add("equip3dTouchToPosition", &EquipmentUiController::equip3dTouchToPosition)
      .Add("maxscal", &EquipmentUiController::maxscal)
      .Add("DangqianPosX", &EquipmentUiController::DangqianPosX)
      .Add("openPnlLocPosX", &EquipmentUiController::openPnlLocPosX)
      .Add("hotstarttime", &EquipmentUiController::hotstarttime)
      .Add("stoptime", &EquipmentUiController::stoptime);
}

void EquipmentUiController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(EquipmentUiController, ShowEquipmentManager));
  table.Add(ZORV_MESSAGE(EquipmentUiController, HideEquipmentManager));
  table.Add(ZORV_MESSAGE(EquipmentUiController, RefreshEquipmentInformation));
  table.Add(ZORV_MESSAGE(EquipmentUiController, CloseEquipmentIntegrityPage));
  table.Add(ZORV_MESSAGE(EquipmentUiController, DeleteTargetPreBuyPart));
  table.Add(ZORV_MESSAGE(EquipmentUiController, SendDefaultSuit));
}

void EquipmentUiController::Start() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name : {ZorVNotificationConstant::SHOW_EQUIPMENT_MANAGER, ZorVNotificationConstant::HIDE_EQUIPMENT_MANAGER,
                                ZorVNotificationConstant::REFRESH_EQUIPMENT_INFO, ZorVNotificationConstant::CLOSE_EQUIPMENT_INTEGRITY_PAGE,
                                ZorVNotificationConstant::DELETE_PRE_BUY_TARGET_PART, ZorVNotificationConstant::SEND_DEFAULT_SUIT}) {
    centre->AddObserver(this, name);
  }
}

void EquipmentUiController::OnDisable() {
  // The home scene going away mid-sequence must not leave every button frozen.
  if (frozenByPage_) Unfreeze();
}

// The button freeze is static on MyButton and so reaches beyond this page. frozenByPage_ records
// that this page set it, which lets OnDisable and HideEquipmentManager release only a freeze of
// their own. It is a flag and not a counter: two calls to Freeze are undone by one Unfreeze.
void EquipmentUiController::Freeze() {
  frozenByPage_ = true;
  MyButton::SetIsFreeze(true);
}

void EquipmentUiController::Unfreeze() {
  frozenByPage_ = false;
  MyButton::SetIsFreeze(false);
}

ResolutionType EquipmentUiController::Resolution() const { return Factory()->GetGateway()->GetResolutionType(); }

// The layout is read from the active state of the open list, with no separate flag to keep in
// step. It already reports true while the opening slide runs, and stays true during the closing
// slide until DelayCloseIntegrityPageComplete switches the lists. Without a page it is false.
bool EquipmentUiController::IsOpenLayout() const { return openScrollView && openScrollView->activeSelf(); }

// ---- layout values ----

void EquipmentUiController::ApplyDeviceLayout(ResolutionType type) {
  // Only y changes here; the x of both button positions keeps the value the fields already hold.
  auto buttonsY = [this](float y) {
    EquipmentButtonClosePos.y = y;
    EquipmentButtonOpenPos.y = y;
  };
  // Pose of the model anchor in the closed layout. ResetClosePage applies it at once, and
  // CloseEquipmentIntegrityPage uses it as a tween target.
  auto closed = [this](engine::Vector3 position, float scale) {
    zorvModelpointctrPOS = position;
    zorvModelpointctrScal = {scale, scale, scale};
  };
  auto preview = [this](engine::Vector3 position, float scale) {
    equip3dTouchToPosition = position;
    maxscal = scale;
  };
  // Pose of the model anchor in the open layout, plus the x to which the progress panel returns on
  // closing. OpenIntegrityPage tweens to the first two, and Init copies them into the current
  // values.
  auto open = [this](engine::Vector3 position, float scale, float panelX) {
    Startequip3dTouchToPosition = position;
    startscal = scale;
    DangqianPosX = panelX;
  };
  // The cell counts are set before the switch because every device class needs them, including
  // those that reach the default case. AddEquipmentItem fills the grids up to these numbers.
  gridCellsOpen = type == ResolutionType::SonyXperia1 ? 9 : 8;
  gridCellsClose = type == ResolutionType::SonyXperia1 ? 6 : 5;
  // Each case overrides only what differs for that class; the rest keeps what the fields held
  // before. An iPad, for example, gets a new open pose but keeps its closed pose, button heights
  // and preview values.
  switch (type) {
    case ResolutionType::iPX:
    case ResolutionType::Samsun:
      normal = type == ResolutionType::iPX ? engine::Rect{0.0f, 0.094f, 1.0f, 0.813f} : engine::Rect{0.0f, 0.068f, 1.0f, 0.863f};
      closed({17.0f, -171.0f, -300.0f}, 1.15f);
      buttonsY(-523.0f);
      preview({158.0f, -174.0f, -1000.0f}, 1.15f);
      break;
    case ResolutionType::iPadPro:
    case ResolutionType::iPad:
      // The two iPad classes share the open pose, but only iPadPro replaces the camera rectangle.
      if (type == ResolutionType::iPadPro) normal = {0.0f, 0.102f, 1.0f, 0.798f};
      open({-150.0f, -86.0f, -310.0f}, 0.9f, -346.0f);
      break;
    case ResolutionType::Gpad: open({-193.0f, 247.0f, -310.0f}, 0.52f, -276.0f); break;
    case ResolutionType::Other1:
    case ResolutionType::Other2: open({-196.0f, 261.0f, -310.0f}, 0.5f, -262.0f); break;
    case ResolutionType::SonyXperia1:
      normal = {0.0f, 0.061f, 1.0f, 0.883f};
      closed({17.0f, -240.0f, -300.0f}, 1.15f);
      buttonsY(-523.0f);
      preview({158.0f, -240.0f, -1000.0f}, 1.15f);
      break;
    case ResolutionType::HuaWei:
      normal = {0.0f, 0.066f, 1.0f, 0.864f};
      closed({0.0f, -171.0f, -300.0f}, 1.05f);
      buttonsY(-443.0f);
      preview({140.0f, -131.0f, -1000.0f}, 1.15f);
      break;
    case ResolutionType::SBSamsun:
      normal = {0.0f, 0.081f, 1.0f, 0.839f};
      closed({0.0f, -270.0f, -300.0f}, 1.05f);
      buttonsY(-542.0f);
      preview({140.0f, -230.0f, -1000.0f}, 1.15f);
      break;
    default: break;
  }
}

// ---- opening ----

void EquipmentUiController::Init() {
  nStepAddtion = 0;
  GameStatisticsService* stats = equipment_kit::Stats();
  // The three multipliers are added first and the sum is converted once, so a new source of bonus
  // belongs inside the brackets.
  totalMultiple = equipment_kit::Percent(stats->GetLastEntryEquipmentMultiplier() + stats->GetWeaponBasicScoreMultiplier() +
                                         stats->GetCharacterBasicScoreMultiplier());
  // This has to run before the two Scissor calls, which read normal, before the current pose is
  // copied at the end of Init, and before AddEquipmentItem, which reads the cell counts.
  ApplyDeviceLayout(Resolution());
  Scissor::Set4CameraRect("camclip", normal);
  Scissor::Set4CameraRect("parCamera", normal);
  locateDic = &equipment_kit::Locates();
  equipmentService = equipment_kit::Outfits();
  equipmentList = equipmentService->GetAllEquipmentsByCharacter(0);
  const int count = static_cast<int>(equipmentList.size());

  // The page's parts are found by position and not by name, so the child order of the template is
  // a contract: inserting or moving a child there shifts these paths. A path that leads nowhere
  // leaves a null reference.
  engine::GameObject* root = pageObject.Get();
  closedScrollView = At(root, {0, 0});
  closedGrid = At(root, {0, 0, 0});
  openScrollView = At(root, {0, 1});
  openGrid = At(root, {0, 1, 0});
  closedBg = At(root, {0, 2});
  openBg = At(root, {0, 3});
  diamondLabel = ComponentAt<engine::Label>(root, {1, 1, 1, 1});
  coinLabel = ComponentAt<engine::Label>(root, {1, 1, 2, 1});
  totalMultipleLabel = ComponentAt<engine::Label>(root, {1, 2, 0, 0});
  equipButton = At(root, {1, 3});
  equipmentButtonSaveGoj = At(root, {1, 3, 0});
  equipmentButtonInfoGoj = At(root, {1, 3, 1});
  collectLabel = ComponentAt<engine::Label>(root, {1, 3, 2, 2});
  openButton = At(root, {1, 4});
  closeButton = At(root, {1, 5});
  zorvModelpointctr = At(root, {2});
  zorvModelPoint = At(root, {2, 0});
  Shadow = ComponentAt<engine::Widget>(root, {2, 1});
  equip3dtouch = ComponentAt<threeDtouch>(root, {2});
  // Cleared first, so that a page without a detector or without a hidepanel does not keep the
  // cover of the page before it.
  previewCover = nullptr;
  if (threeDtouch* detector = equip3dtouch.Get(); detector != nullptr && detector->hidepanel) {
    previewCover = detector->hidepanel->GetComponent<engine::Widget>();
  }
  needBuyPartPage = At(root, {3});
  TopBg = At(root, {4, 1});
  getItAnchor = At(root, {5});
  GobjDangqianInfo = At(root, {8});
  tryParent = At(root, {9});
  // These two have no place in the template lookup, so they are reset by hand; otherwise they
  // would still refer to objects of the previous page.
  GobjequipmentTryItemInfo = nullptr;
  zorvModel = nullptr;

  for (const engine::Ref<engine::GameObject>& grid : {closedGrid, openGrid}) {
    if (auto* list = grid ? grid->GetComponent<EquipmentListWrapContent>() : nullptr) {
      // List rows count downwards from 0 into negative numbers. With 12 sets the range is -11 to
      // 0, which is 12 rows.
      list->minIndex = 1 - count;
      list->maxIndex = 0;
    }
  }
  SetTotalMultiple();
  RefreshEquipmentCollectStatus();
  // The current pose starts as the open layout's pose. The copy comes after ApplyDeviceLayout,
  // which may have replaced the source values for this device.
  currectquip3dTouchToPosition = Startequip3dTouchToPosition;
  currectscal = startscal;
  currectalf = startalfl;
}

// Builds the page from scratch on each call: clear the old one, load the template, let Init find
// its parts, then fill and place the closed layout. The later steps use references that Init sets,
// so nothing that touches the page may move above it.
void EquipmentUiController::ShowEquipmentManager() {
  SDKTouTiaoTongJi::IniteABTest();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HIDE_PLAYER_MODEL);
  // An opening while a page exists replaces it (the sale banner of the last visit goes too).
  StopAllRoutines();
  countSequence_.Kill();
  totalTween_.Kill();
  // Pooled objects must leave the old page before it is destroyed below, or they would be
  // destroyed with it. The call also needs the old pageObject and grid references, which are
  // replaced further down.
  ReturnPooledModels();
  engine::Transform* self = transform();
  // Detaching the child is what lowers childCount, so the loop ends no matter when Destroy takes
  // effect. Switching the object off hides it in the meantime.
  while (self->childCount() > 0) {
    engine::GameObject* old = self->GetChild(0)->gameObject();
    old->transform()->SetParent(nullptr, false);
    old->SetActive(false);
    engine::Object::Destroy(old);
  }
  pageObject = equipment_kit::LoadPage(kPageTemplate, self);
  // Init and the steps after it depend on a loaded page, so a failed load stops here. The notice
  // that hides the home UI is posted further down and is therefore not sent in that case.
  if (!pageObject) {
    engine::Log::Error("========= the outfit page " + std::string(kPageTemplate) + " could not be built =========", this);
    return;
  }
  Init();
  GameStatisticsService* stats = equipment_kit::Stats();
  if (!stats->GetisEntryCloth()) stats->SetisFirstEntryCloth(true);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_HIDE);
  EquipmentPageNeighbours::Shared().SetDeafaultBtn(3);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_FOOTER_PAGE_SHOW);
  SetRoleModel();
  engine::SetActiveIfPresent(needBuyPartPage, false);
  const std::vector<EquipmentPart*> worn = equipmentService->GetDefaultEquipmentParts();
  // At most four slots are taken, and fewer if the service returns a shorter list. A null entry
  // means that its slot is skipped, and the later slots keep their own numbers.
  for (int slot = 0; slot < 4 && slot < static_cast<int>(worn.size()); ++slot) {
    if (worn[static_cast<std::size_t>(slot)] != nullptr) SetCurrentquipmentPartId(slot, worn[static_cast<std::size_t>(slot)]->equipmentPartId);
  }
  // The order matters: the cells must exist before ResetClosePage places them and ResetClosePanel
  // fills them. ResetClosePage also makes the closed list active, which is how
  // RefreshCurrntEquipmentList picks its grid, and filling gives the cells the id names that the
  // refresh reads.
  AddEquipmentItem();
  ResetClosePage();
  ResetClosePanel();
  RefreshCurrntEquipmentList();
  engine::SetActiveIfPresent(equipButton, true);
  if (engine::GameObject* marker = At(equipmentButtonInfoGoj.Get(), {0})) marker->SetActive(false);
  Toggle(closedGrid);
  RefreshEquipmentCollectStatus();
  RefreshZorvModel();
  ResetZorvModelRotation();
  RefreshPlayergamedate();
  StartEntryGreeting();
}

// Tops up both grids to the counts chosen for the device. Existing children are counted, so a
// second call adds nothing: a grid with 3 cells and a target of 5 gets 2 more.
void EquipmentUiController::AddEquipmentItem() {
  auto complete = [](const engine::Ref<engine::GameObject>& grid, int cells, std::string_view templatePath) {
    if (!grid) return;
    engine::Transform* at = grid->transform();
    while (at->childCount() < cells) {
      // The loop relies on LoadPage adding the new cell under the grid. A failed load adds none,
      // so returning here keeps the loop from running forever.
      if (equipment_kit::LoadPage(templatePath, at) == nullptr) return;
    }
  };
  complete(openGrid, gridCellsOpen, kOpenCellTemplate);
  complete(closedGrid, gridCellsClose, kCloseCellTemplate);
}

// Ends with the object active even if it was inactive before, so ResetClosePage can use it to show
// the closed list. Going through inactive first makes an object that was already active be enabled
// anew.
void EquipmentUiController::Toggle(const engine::Ref<engine::GameObject>& object) {
  if (!object) return;
  object->SetActive(false);
  object->SetActive(true);
}

// Position and clip offset are set together because they describe one scroll state. The closed
// list uses y 208 with offset -179 and the open list y 29 with offset 0; both pairs add up to 29,
// so changing one value alone would shift the visible window.
void EquipmentUiController::PlaceScrollView(const engine::Ref<engine::GameObject>& view, engine::Vector3 position, engine::Vector2 clip) {
  if (!view) return;
  view->transform()->SetLocalPosition(position);
  if (auto* panel = view->GetComponent<engine::Panel>()) panel->SetClipOffset(clip);
}

// Null when there is no anchor or it carries no collider; SetAnchorBox then does nothing.
engine::BoxCollider* EquipmentUiController::AnchorBox() const {
  return zorvModelpointctr ? zorvModelpointctr->GetComponent<engine::BoxCollider>() : nullptr;
}

void EquipmentUiController::SetAnchorBox(engine::Vector3 center, engine::Vector3 size) {
  if (engine::BoxCollider* box = AnchorBox()) {
    box->SetCenter(center);
    box->SetSize(size);
  }
}

// Both iPad classes have their own box size for the open layout; the other classes share one.
engine::Vector3 EquipmentUiController::OpenBoxSize() const {
  const ResolutionType type = Resolution();
  return type == ResolutionType::iPad || type == ResolutionType::iPadPro ? iPadOpenzorvModelpointctrBoxSize : OpenzorvModelpointctrBoxSize;
}

// Puts the closed grid back to its unscrolled order, one cell every 367 units: cell 0 at 0, cell 1
// at -367, cell 2 at -734. With 5 cells and 3 sets, cells 3 and 4 are switched off.
void EquipmentUiController::ResetClosePageObj() {
  if (!closedGrid) return;
  engine::Transform* grid = closedGrid->transform();
  for (int i = 0; i < grid->childCount(); ++i) {
    // Cells past the end of a short list stay hidden.
    grid->GetChild(i)->gameObject()->SetActive(i < static_cast<int>(equipmentList.size()));
    grid->GetChild(i)->SetLocalPosition({0.0f, -367.0f * static_cast<float>(i), 0.0f});
  }
}

// The same reset for the open grid, whose cells are 206 units apart, so cell 3 lies at -618.
void EquipmentUiController::ResetOpenPageObj() {
  if (!openGrid) return;
  engine::Transform* grid = openGrid->transform();
  for (int i = 0; i < grid->childCount(); ++i) {
    grid->GetChild(i)->gameObject()->SetActive(i < static_cast<int>(equipmentList.size()));
    grid->GetChild(i)->SetLocalPosition({0.0f, -206.0f * static_cast<float>(i), 0.0f});
  }
}

// Snaps everything to the closed layout without tweens, for a freshly built page. The closing
// animation reaches the same layout through RunLayoutTweens and DelayCloseIntegrityPageComplete,
// so a change to the closed layout usually has to be made in both places.
void EquipmentUiController::ResetClosePage() {
  ResetClosePageObj();
  if (closedScrollView) {
    const engine::Vector3 at = closedScrollView->transform()->localPosition();
    PlaceScrollView(closedScrollView, {at.x, 208.0f, at.z}, {0.0f, -179.0f});
  }
  if (openScrollView) {
    PlaceScrollView(openScrollView, {openPnlLocPosX, 29.0f, openScrollView->transform()->localPosition().z}, {0.0f, 0.0f});
  }
  SetAnchorBox(ClosezorvModelpointctrBoxCenter, ClosezorvModelpointctrBoxSize);
  if (zorvModelpointctr) {
    zorvModelpointctr->transform()->SetLocalPosition(zorvModelpointctrPOS);
    zorvModelpointctr->transform()->SetLocalScale(zorvModelpointctrScal);
  }
  if (equipButton) equipButton->transform()->SetLocalPosition(EquipmentButtonClosePos);
  SetCoverAlpha(0.0f);
  Toggle(closedScrollView);
  engine::SetActiveIfPresent(openScrollView, false);
  engine::SetActiveIfPresent(openButton, true);
  engine::SetActiveIfPresent(closeButton, false);
  engine::SetActiveIfPresent(closedBg, true);
  engine::SetActiveIfPresent(openBg, false);
  if (openBg) openBg->transform()->SetLocalPosition({});
}

// Cell i receives set i, which matches the screen only when the grid is at its top. That is why
// the callers pair it with ResetClosePageObj or ResetOpenPageObj.
void EquipmentUiController::FillGrid(const engine::Ref<engine::GameObject>& grid) {
  if (!grid) return;
  engine::Transform* at = grid->transform();
  for (int i = 0; i < at->childCount(); ++i) ResetEquipmentByIndex(at->GetChild(i)->gameObject(), i);
}

void EquipmentUiController::ResetClosePanel() { FillGrid(closedGrid); }
void EquipmentUiController::ResetOpenPanel() { FillGrid(openGrid); }

void EquipmentUiController::ResetEquipmentByIndex(engine::GameObject* rowContainer, Equipment* eqpObj) {
  if (rowContainer == nullptr || eqpObj == nullptr) return;
  // The set's id becomes the cell's name, and RefreshCurrntEquipmentList later parses that name to
  // learn which set the cell shows. Changing the format would make the refresh pass over the cell.
  rowContainer->SetName(std::to_string(eqpObj->equipmentId));
  auto* row = rowContainer->GetComponent<EquipmentItem>();
  if (row == nullptr) return;
  const bool newComplete = !temp_newCompleteEquipmentList.empty() &&
                           std::find(temp_newCompleteEquipmentList.begin(), temp_newCompleteEquipmentList.end(), eqpObj->equipmentId) !=
                               temp_newCompleteEquipmentList.end();
  // The row keeps this callback and may call it later, so it captures a reference that is tested
  // at the time of the call instead of a bare this.
  engine::Ref<EquipmentUiController> self = this;
  row->InitItem(eqpObj, newComplete, savepartStringList(),
                [self](int slot, const std::string& partId, std::function<void()> chosen) {
                  if (self) self->ClickEquipmentPart(slot, partId, std::move(chosen));
                });
}

void EquipmentUiController::ResetEquipmentByIndex(engine::GameObject* rowContainer, int rowindex) {
  // A list shorter than the grid leaves the extra cells hidden; nothing reads past its end.
  if (rowContainer == nullptr) return;
  if (rowindex < 0 || rowindex >= static_cast<int>(equipmentList.size())) {
    rowContainer->SetActive(false);
    return;
  }
  // A cell hidden earlier for lying past the end of the list may now be given a valid row, so it
  // is switched on again before it is filled.
  rowContainer->SetActive(true);
  ResetEquipmentByIndex(rowContainer, equipmentList[static_cast<std::size_t>(rowindex)]);
}

void EquipmentUiController::RefreshAsset() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  if (coinLabel) coinLabel->SetText(std::to_string(user->GetCoinCount()));
  if (diamondLabel) diamondLabel->SetText(std::to_string(user->GetDiamondCount()));
}

// Blocks dragging on the closed grid's cells only, through both the cell's collider and its row
// component. PermitDrag must undo both.
void EquipmentUiController::ForbidDrag() {
  if (!closedGrid) return;
  for (engine::Transform* cell : closedGrid->transform()->children()) {
    if (auto* box = cell->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (auto* row = cell->gameObject()->GetComponent<EquipmentItem>()) row->EnabledDrag(false);
  }
}

void EquipmentUiController::PermitDrag() {
  if (!closedGrid) return;
  for (engine::Transform* cell : closedGrid->transform()->children()) {
    if (auto* box = cell->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    if (auto* row = cell->gameObject()->GetComponent<EquipmentItem>()) row->EnabledDrag(true);
  }
}

// Rereads the sets and updates the visible cells in place, without moving them. A null or empty
// argument means a plain refresh; otherwise the sets named in it that are fully collected are
// queued for the effect routine.
void EquipmentUiController::RefreshCurrntEquipmentList(const std::vector<int>* newCompleteEquipmentList) {
  // Returns before anything is frozen, so a call without a visible page leaves the buttons as they
  // were.
  if (!pageObject || !pageObject->activeInHierarchy()) return;
  equipmentList = equipmentService->GetAllEquipmentsByCharacter(0);
  Freeze();
  ForbidDrag();
  RefreshAsset();
  const bool withSets = newCompleteEquipmentList != nullptr && !newCompleteEquipmentList->empty();
  std::deque<NewCompleteEquipmentInfo> queue;
  if (withSets) {
    // Walking equipmentList and not the argument gives the queue the order of the list. With sets
    // 11, 12, 13 on the page and 13, 11 passed in, both complete, the queue holds 11 with index 0
    // and then 13 with index 2.
    for (std::size_t i = 0; i < equipmentList.size(); ++i) {
      const Equipment* set = equipmentList[i];
      if (std::find(newCompleteEquipmentList->begin(), newCompleteEquipmentList->end(), set->equipmentId) ==
          newCompleteEquipmentList->end()) {
        continue;
      }
      // Being named by the caller is not enough: the service must also report all parts of the set
      // as owned, or it gets no effect.
      if (!equipmentService->GetAllEquipmentPartsReturnInfo(std::to_string(set->equipmentId), 0).isGetAll) continue;
      queue.push_back({static_cast<int>(i), set->equipmentId, set->equipmentMultiple});
    }
  }
  // Only the grid on show is refreshed. The other one is filled again by OpenIntegrityPage or
  // DelayCloseIntegrityPageComplete when the layout changes.
  const engine::Ref<engine::GameObject>& grid = closedScrollView && closedScrollView->activeSelf() ? closedGrid : openGrid;
  if (grid) {
    for (engine::Transform* cell : grid->transform()->children()) {
      int setId = 0;
      const std::string& name = cell->gameObject()->name();
      const auto parsed = std::from_chars(name.data(), name.data() + name.size(), setId);
      // The whole name has to be a number that fits an int. A cell that was never filled still has
      // its template name and is skipped, as "12a" would be, because parsing stops before the end.
      if (parsed.ec != std::errc() || parsed.ptr != name.data() + name.size()) continue;
      RefreshSingleEquipmentPanel(cell->gameObject(), equipmentService->GetEquipment(setId, 0));
    }
  }
  RefreshEquipmentInformation();
  if (withSets) {
    // An effect still running from an earlier refresh is stopped first, so that two of them do not
    // work on the same cells.
    StopRoutine("ShowNewCollectEquipmentEffect");
    StartRoutine("ShowNewCollectEquipmentEffect", ShowNewCollectEquipmentEffect(std::move(queue)));
    // Leaves with the buttons frozen and the closed list locked while the effect routine runs. The
    // release below belongs to the plain refresh only.
    return;
  }
  // ResetEquipmentByIndex reads this list to mark rows as newly complete, so emptying it keeps
  // later fills from marking them again.
  temp_newCompleteEquipmentList.clear();
  Unfreeze();
  PermitDrag();
}

// ---- layout switches ----

void EquipmentUiController::SetEquipentScrollViewOpen() {
  if (!openScrollView) return;
  // Runs on each update of the list's slide. Only x is forced back to 0; y keeps the current
  // scroll offset.
  if (auto* panel = openScrollView->GetComponent<engine::Panel>()) panel->SetClipOffset({0.0f, panel->clipOffset().y});
}

// Prepares the open list at its starting place, swaps the lists at once, and then slides the page
// into the open layout. The buttons stay frozen from here until DelayOpenIntegrityPageComplete
// ends.
void EquipmentUiController::OpenIntegrityPage() {
  if (!pageObject) return;
  Freeze();
  // A spring still active from an earlier scroll would go on moving the list and work against the
  // placement and the tween below.
  if (auto* spring = openScrollView ? openScrollView->GetComponent<engine::PanelSpring>() : nullptr) spring->SetEnabled(false);
  if (openScrollView) PlaceScrollView(openScrollView, {251.0f, 29.0f, openScrollView->transform()->localPosition().z}, {0.0f, 0.0f});
  SetShadow(300.0f, {27, 30, 58, 68});
  // The closed rows hand back their objects before the open rows are filled, so the two lists do
  // not hold them at the same time.
  if (closedGrid) {
    for (engine::Transform* cell : closedGrid->transform()->children()) {
      if (auto* row = cell->gameObject()->GetComponent<EquipmentItem>()) row->RecycleObj();
    }
  }
  ResetOpenPanel();
  ResetOpenPageObj();
  engine::SetActiveIfPresent(closedScrollView, false);
  engine::SetActiveIfPresent(openScrollView, true);
  engine::SetActiveIfPresent(openButton, false);
  engine::SetActiveIfPresent(closedBg, false);
  engine::SetActiveIfPresent(openBg, true);
  if (openBg) openBg->transform()->SetLocalPosition({});
  SetCoverAlpha(0.0f);
  ChecktouchPressureSupported();
  SetAnchorBox(OpenzorvModelpointctrBoxCenter, OpenBoxSize());

  // The list slides in from x 251, set above, to openPnlLocPosX. The open background moves from 0
  // to -281.4 and the progress panel to -718; closing runs the same set of tweens back to 251, 0
  // and DangqianPosX.
  RunLayoutTweens({openPnlLocPosX, Startequip3dTouchToPosition, {startscal, startscal, startscal}, EquipmentButtonOpenPos, -281.4f, -718.0f},
                  &EquipmentUiController::OpenIntegrityPageComplete);
  equipment_kit::PlayRestarting("SFX_TaskOut");
}

// Starts up to six linear tweens of 0.1 seconds each, leaving out those whose object is missing.
// Only the list's tween reports completion, so the others must not be made longer without moving
// that callback.
void EquipmentUiController::RunLayoutTweens(const LayoutTargets& to, void (EquipmentUiController::*completed)()) {
  engine::Ref<EquipmentUiController> self = this;
  if (openScrollView) {
    engine::Transform* view = openScrollView->transform();
    engine::TransformTweens::LocalMoveX(view, to.openListX, 0.1f)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([self] {
          if (self) self->SetEquipentScrollViewOpen();
        })
        .OnComplete([self, completed] {
          if (self) (self.Get()->*completed)();
        });
  } else {
    (this->*completed)();
  }
  if (zorvModelpointctr) {
    engine::TransformTweens::LocalMove(zorvModelpointctr->transform(), to.anchor, 0.1f).SetEase(engine::Ease::Linear);
    engine::TransformTweens::Scale(zorvModelpointctr->transform(), to.anchorScale, 0.1f).SetEase(engine::Ease::Linear);
  }
  if (equipButton) engine::TransformTweens::LocalMove(equipButton->transform(), to.equipButton, 0.1f).SetEase(engine::Ease::Linear);
  if (openBg) engine::TransformTweens::LocalMoveX(openBg->transform(), to.openBgX, 0.1f).SetEase(engine::Ease::Linear);
  if (GobjDangqianInfo) engine::TransformTweens::LocalMoveX(GobjDangqianInfo->transform(), to.panelX, 0.1f).SetEase(engine::Ease::Linear);
}

// RunLayoutTweens takes a plain member function, so this one only hands over to the routine that
// can wait for a frame.
void EquipmentUiController::OpenIntegrityPageComplete() {
  StartRoutine("DelayOpenIntegrityPageComplete", DelayOpenIntegrityPageComplete());
}

engine::Routine EquipmentUiController::DelayOpenIntegrityPageComplete() {
  co_await engine::NextFrame{};
  // Sets the exact final position and clears the clip offset after the tween has ended, whatever
  // value its last update left.
  if (openScrollView) PlaceScrollView(openScrollView, {openPnlLocPosX, 29.0f, openScrollView->transform()->localPosition().z}, {0.0f, 0.0f});
  Toggle(openGrid);
  engine::SetActiveIfPresent(closeButton, true);
  // The save and information buttons slid aside past the screen's left edge with the list's
  // opening; hidden there, none of them stays live where no finger can reach it.
  if (equipButton && equipButton->transform()->localPosition().x == EquipmentButtonOpenPos.x) equipButton->SetActive(false);
  Unfreeze();
}

// Reverse of OpenIntegrityPage. The open list stays visible during the slide; the closed one is
// filled and shown afterwards by DelayCloseIntegrityPageComplete.
void EquipmentUiController::CloseEquipmentIntegrityPage() {
  if (!pageObject) return;
  StopRoutine("delaytweenEquipScal");
  SetCoverAlpha(0.0f);
  if (equip3dtouch) equip3dtouch->SetEnabled(false);
  SetAnchorClick(nullptr);
  Freeze();
  engine::SetActiveIfPresent(closeButton, false);
  SetAnchorBox(ClosezorvModelpointctrBoxCenter, ClosezorvModelpointctrBoxSize);
  // The button group was switched off at the end of the opening, so it has to be active again
  // before its tween brings it back into view.
  engine::SetActiveIfPresent(equipButton, true);
  RunLayoutTweens({251.0f, zorvModelpointctrPOS, zorvModelpointctrScal, EquipmentButtonClosePos, 0.0f, DangqianPosX},
                  &EquipmentUiController::CloseIntegrityPageComplete);
  equipment_kit::PlayRestarting("SFX_TaskIn");
}

void EquipmentUiController::CloseIntegrityPageComplete() {
  StartRoutine("DelayCloseIntegrityPageComplete", DelayCloseIntegrityPageComplete());
}

// Spreads the switch over three frames: fill the closed rows while they are still hidden, then
// swap the lists, then refresh the texts and model and reset the scroll positions.
engine::Routine EquipmentUiController::DelayCloseIntegrityPageComplete() {
  co_await engine::NextFrame{};
  // The open rows hand back their objects before ResetClosePanel fills the closed ones, the mirror
  // of the step in OpenIntegrityPage.
  if (openGrid) {
    for (engine::Transform* cell : openGrid->transform()->children()) {
      if (auto* row = cell->gameObject()->GetComponent<EquipmentItem>()) row->RecycleObj();
    }
  }
  ResetClosePanel();
  ResetClosePageObj();
  co_await engine::NextFrame{};
  engine::SetActiveIfPresent(closedScrollView, true);
  engine::SetActiveIfPresent(openScrollView, false);
  engine::SetActiveIfPresent(openButton, true);
  engine::SetActiveIfPresent(closedBg, true);
  engine::SetActiveIfPresent(openBg, false);
  co_await engine::NextFrame{};
  RefreshEquipmentInformation();
  ResetZorvModelRotation();
  RefreshEquipmentCollectStatus();
  // The cells were put back in their top positions above, so the list itself must return to its
  // top as well; a scroll offset from before the opening is not restored.
  if (closedScrollView) {
    const engine::Vector3 at = closedScrollView->transform()->localPosition();
    PlaceScrollView(closedScrollView, {at.x, 208.0f, at.z}, {0.0f, -179.0f});
  }
  if (openScrollView) PlaceScrollView(openScrollView, {openPnlLocPosX, 29.0f, openScrollView->transform()->localPosition().z}, {0.0f, 0.0f});
  // Last step, so input returns only once the closed layout is complete. If the routine is stopped
  // earlier, frozenByPage_ is still set and HideEquipmentManager releases the freeze.
  Unfreeze();
}

// ---- progress panel, home and close ----

void EquipmentUiController::RefreshPlayergamedate() {
  // At accepts a null root, so this one test covers both a missing panel and a panel without
  // children.
  engine::GameObject* rows = At(GobjDangqianInfo.Get(), {0});
  if (rows == nullptr) return;
  for (engine::Transform* row : rows->transform()->children()) equipment_kit::RefreshProgressRow(row, true);
}

void EquipmentUiController::HideGobjDangQian() { engine::SetActiveIfPresent(GobjDangqianInfo, false); }

// The way out to the home screen: it announces the change and then tears the page down.
// HideEquipmentManager on its own sends none of these three notices.
void EquipmentUiController::EquipmentManagerToHome() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_FOOTER_PAGE_HIDE);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
  HideEquipmentManager();
}

void EquipmentUiController::HideEquipmentManager() {
  // The page's routines and tweens stop with it, and whatever they froze is released.
  StopAllRoutines();
  countSequence_.Kill();
  totalTween_.Kill();
  nStepAddtion = 0;
  SetAnchorClick(nullptr);
  // Has to come before the page is destroyed and pageObject is cleared, since it does nothing
  // without a page.
  ReturnPooledModels();
  if (pageObject) {
    pageObject->SetActive(false);
    engine::Object::Destroy(pageObject.Get());
  }
  // Marks the page as closed for the methods that test pageObject, such as OpenIntegrityPage and
  // RefreshCurrntEquipmentList, which then return at once.
  pageObject = nullptr;
  if (frozenByPage_) Unfreeze();
}

// Collects what the page has borrowed from three places: the rows of both grids, the cells of the
// buy panel and the model point. Anything new on the page that takes pooled objects needs a step
// here, because both opening and hiding destroy the page right after this call.
void EquipmentUiController::ReturnPooledModels() {
  if (!pageObject) return;
  for (const engine::Ref<engine::GameObject>& grid : {closedGrid, openGrid}) {
    if (!grid) continue;
    for (engine::Transform* cell : grid->transform()->children()) {
      if (auto* row = cell->gameObject()->GetComponent<EquipmentItem>()) row->RecycleObj();
    }
  }
  if (engine::GameObject* cells = At(needBuyPartPage.Get(), {0})) {
    for (engine::Transform* cell : cells->transform()->children()) equipment_kit::ReturnIcons(At(cell->gameObject(), {1}) ? At(cell->gameObject(), {1})->transform() : nullptr);
  }
  if (zorvModelPoint) equipment_kit::ReturnIcons(zorvModelPoint->transform());
  // The model has just been handed back, so the page must not keep using it through this
  // reference.
  zorvModel = nullptr;
}

// ---- the template forwarder ----

void EquipmentUIContainer::Messages(engine::MessageTable& table) {
  // These are the messages the page template can send. A new button needs an entry here as well as
  // a forwarding method below.
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, EquipmentManagerToHome));
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, OpenIntegrityPage));
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, CloseEquipmentIntegrityPage));
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, EquipPart));
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, GetNoHavePart));
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, CloseNeedBuyPartPage));
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, AfterSuceessBuyNewEquipmentCloseNeedBuyPartPage));
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, Close3dtouch));
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, ShowMutipletipsCollectEquip));
  table.Add(ZORV_MESSAGE(EquipmentUIContainer, ShowTotalMutiPleDetail));
}

// Finds the controller on the parent object, since ShowEquipmentManager loads the page directly
// under the controller. The result is kept; while none is found, each call looks again and the
// forwarders do nothing.
EquipmentUiController* EquipmentUIContainer::Controller() {
  if (!controller_) {
    engine::Transform* parent = transform()->parent();
    controller_ = parent != nullptr ? parent->gameObject()->GetComponent<EquipmentUiController>() : nullptr;
  }
  return controller_.Get();
}

void EquipmentUIContainer::EquipmentManagerToHome() {
  if (auto* c = Controller()) c->EquipmentManagerToHome();
}
void EquipmentUIContainer::OpenIntegrityPage() {
  if (auto* c = Controller()) c->OpenIntegrityPage();
}
void EquipmentUIContainer::CloseEquipmentIntegrityPage() {
  if (auto* c = Controller()) c->CloseEquipmentIntegrityPage();
}
void EquipmentUIContainer::EquipPart() {
  // The save button: parts the model wears but the player lacks open the buy panel.
  if (auto* c = Controller()) {
    c->EquipPart();
    // Tested after EquipPart has run; a missing list and an empty one both mean that the buy panel
    // stays closed.
    if (c->noHavePartStringList && !c->noHavePartStringList->empty()) c->ShowNeedBuyPartPage();
  }
}
void EquipmentUIContainer::GetNoHavePart() {
  if (auto* c = Controller()) c->GetNoHavePart();
}
void EquipmentUIContainer::CloseNeedBuyPartPage() {
  if (auto* c = Controller()) c->CloseNeedBuyPartPage();
}
void EquipmentUIContainer::AfterSuceessBuyNewEquipmentCloseNeedBuyPartPage() {
  if (auto* c = Controller()) c->AfterSuceessBuyNewEquipmentCloseNeedBuyPartPage();
}
void EquipmentUIContainer::Close3dtouch() {
  if (auto* c = Controller()) c->Close3dtouch();
}
void EquipmentUIContainer::ShowMutipletipsCollectEquip() {
  if (auto* c = Controller()) c->ShowMutipletipsCollectEquip();
}
// The message name differs from the controller's method, which ends in Page, so renaming either
// side means changing this line.
void EquipmentUIContainer::ShowTotalMutiPleDetail() {
  if (auto* c = Controller()) c->ShowTotalMutiPleDetailPage();
}
