/*
 * Fills the role page and keeps the dressed character model on it. InitPageData loads the default
 * character, RefreshAllDataData loads one by id, and both pass the row to SetRoleModel, which
 * swaps the pooled model and puts equipment, hair and weapon on it. The skin, hair and rotation
 * methods then act on the model held in roleModel and do nothing while it is empty. Navigation
 * messages are handed to the controller on the parent object, and the try-on and detail panels
 * call back through references that are tested first.
 */
#include "outfits/role/RoleUiManager.h"

#include <string>

#include "analytics/SDKTouTiaoTongJi.h"
#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Label.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/role/HairPage.h"
#include "outfits/role/RoleButtons.h"
#include "outfits/role/RoleInfoPanels.h"
#include "outfits/role/RoleListParts.h"
#include "outfits/role/RoleUpgradePageInfo.h"
#include "outfits/role/RolePageNeighbours.h"
#include "outfits/role/RoleUiController.h"
#include "ui/UiPages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace {

// Slot numbers for ChangeTargetEquiptPart. SetRoleModel fills slots 0 to 3 from the default
// equipment parts, so hair and weapon must stay outside that range.
constexpr int kHairSlot = 4;
constexpr int kWeaponSlot = 6;

// HairSlotId: the assembler's id of a hair model ("c00_h03" gives "h03_4").
std::string HairSlotId(std::string_view modelName) {
  // The first four characters are dropped. The size test keeps substr from throwing on a shorter
  // name; "c00" gives just "_4".
  return std::string(modelName.size() > 4 ? modelName.substr(4) : std::string_view()) + "_" + std::to_string(kHairSlot);
}

// The move is relative and its end is fixed from the x at the time of the call: from 100, a move
// by -30 ends at 70.
void RoleUiManagerMoveX(engine::GameObject* object, float by, float seconds) {
  if (object == nullptr) return;
  engine::Transform* t = object->transform();
  engine::TransformTweens::LocalMoveX(t, t->localPosition().x + by, seconds).SetEase(engine::Ease::Linear);
}
}  // namespace

void RoleUiManager::DescribeFields(engine::Fields<RoleUiManager>& fields) {
  fields.Add("modelContainer", &RoleUiManager::modelContainer)
      .Add("AR", &RoleUiManager::AR)
      .Add("GobjShadow", &RoleUiManager::GobjShadow)
      .Add("GobjSaleBanner", &RoleUiManager::GobjSaleBanner)
      .Add("coinCount", &RoleUiManager::coinCount)
      .Add("diamondCount", &RoleUiManager::diamondCount)
      .Add("RoleOwnCount", &RoleUiManager::RoleOwnCount)
      .Add("roleInfoDetail", &RoleUiManager::roleInfoDetail)
      .Add("hairUiManager", &RoleUiManager::hairUiManager)
      .Add("skinscrolllManger", &RoleUiManager::skinscrolllManger)
      .Add("roleButtonManager", &RoleUiManager::roleButtonManager);
}

void RoleUiManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(RoleUiManager, ZorvRefreshCoinUi));
  table.Add(ZORV_MESSAGE(RoleUiManager, ZorvRoleUIToHome));
  table.Add(ZORV_MESSAGE(RoleUiManager, ZorvARUIShow));
  table.Add(ZORV_MESSAGE(RoleUiManager, ZorvRolePhotoUIShow));
  table.Add(ZORV_MESSAGE(RoleUiManager, ShowMutipleTipsRoleUP));
  table.Add(ZORV_MESSAGE(RoleUiManager, ShowTotalMutiPleDetail));
  table.Add(ZORV_MESSAGE(RoleUiManager, ShowTryItemInfoCallBack));
  table.Add(ZORV_MESSAGE(RoleUiManager, ReturnZorvModel));
  table.Add(ZORV_MESSAGE(RoleUiManager, hide));
}

void RoleUiManager::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
  if (hairUiManager) hairUiManager->CheckHairTitleHaveRedPoint();
  // Has an effect only once SetRoleModel has put a model in roleModel, so InitPageData has to come
  // before this.
  changeCharacterSkin(DBSkinOpt::instance().getDefSkin(""));
}

void RoleUiManager::Update() {
  // Checked again on every update, so the mark follows changes without needing a notification.
  if (hairUiManager) hairUiManager->CheckHairTitleHaveRedPoint();
}

void RoleUiManager::InitPageData() {
  SDKTouTiaoTongJi::IniteABTest();
  selectedRoleData = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  // The role is looked up first because its characterId is the key to the row. With no default
  // role the row is null too, and SetRoleModel then empties the container.
  characterData = selectedRoleData != nullptr ? Factory()->GetZorvCharacterData()->GetCharacterData(selectedRoleData->characterId) : nullptr;
  SetRoleModel(characterData);
  if (hairUiManager) {
    hairUiManager->InitHair(characterData);
    hairUiManager->ResetHairPosition();
  }
  RefreshRoleCollectStatus();
  if (roleButtonManager) roleButtonManager->SetRoleItemPage();
  if (roleInfoDetail) roleInfoDetail->RefreshRoleInfo(selectedRoleData, characterData);
  if (skinscrolllManger) {
    skinscrolllManger->InitSkin();
    skinscrolllManger->ResetSkinPosition();
  }
}

// Switches the page to another character. Unlike InitPageData it leaves the role buttons, the skin
// list and the scroll position of the hair list as they are.
void RoleUiManager::RefreshAllDataData(std::string_view roleId) {
  characterData = Factory()->GetZorvCharacterData()->GetCharacterData(roleId);
  selectedRoleData = Factory()->GetZorvRoleService()->GetCharacter(roleId);
  RefreshRoleCollectStatus();
  SetRoleModel(characterData);
  if (hairUiManager) hairUiManager->InitHair(characterData);
  if (roleInfoDetail) roleInfoDetail->RefreshRoleInfo(selectedRoleData, characterData);
}

// Reloads the hair list alone. The two data pointers move to roleID, while the model, the info
// panel and the owned count are left as they were.
void RoleUiManager::RefreshHairData(std::string_view roleID) {
  characterData = Factory()->GetZorvCharacterData()->GetCharacterData(roleID);
  selectedRoleData = Factory()->GetZorvRoleService()->GetCharacter(roleID);
  if (hairUiManager) hairUiManager->InitHair(characterData);
}

void RoleUiManager::SetRoleModel(const ZorvCharacterData* row) {
  // Done before any early return, so the currency labels are refreshed even when no model can be
  // shown.
  ZorvRefreshCoinUi();
  if (!modelContainer) return;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  engine::Transform* container = modelContainer->transform();
  // Models go back to the pool instead of being destroyed. Counting down keeps the indices valid
  // if returning a child takes it out of the container.
  for (int i = container->childCount() - 1; i >= 0; --i) pool->returnObjectToPool(container->GetChild(i)->gameObject());
  // Cleared before the exits below, so that a failed load cannot leave the page holding a model
  // that now belongs to the pool.
  roleModel.Reset();
  switchMotion.Reset();
  if (row == nullptr) {
    engine::Log::Warning("role page: no character row to show; the model stays empty", this);
    return;
  }
  engine::GameObject* model = pool->GetObjectFromPool(row->characterPrefabName);
  if (model == nullptr) return;  // reported once by the pool
  model->transform()->SetParent(container, false);
  // A pooled model may still have the transform its last use gave it, so position, rotation and
  // scale are all set anew.
  model->transform()->SetLocalPosition(engine::Vector3::zero());
  // Turned to face the player: the page's camera looks along +z, at the model's back unturned.
  model->transform()->SetLocalRotation(engine::Quaternion::AngleAxis(180.0f, {0.0f, 1.0f, 0.0f}));
  model->transform()->SetLocalScale(engine::Vector3::one() * kModelScale);
  model->SetActive(true);
  roleModel = model;
  // The model root (the template's first child) carries the switcher. The weapon holder (the
  // first child of the root's last child) is the node the page switches on: the outfit page hides
  // it, and the pool may hand the model back from there.
  if (model->transform()->childCount() > 0) {
    engine::Transform* modelRoot = model->transform()->GetChild(0);
    switchMotion = RolePageNeighbours::Shared().UseRolePageAnimation(modelRoot->gameObject());
    // The last index is childCount() - 1, which would be -1 for a root without children, hence the
    // test first.
    engine::Transform* chain = modelRoot->childCount() > 0 ? modelRoot->GetChild(modelRoot->childCount() - 1) : nullptr;
    if (chain != nullptr && chain->childCount() > 0) chain->GetChild(0)->gameObject()->SetActive(true);
  }
  // This number comes from the player service, not from row, and it selects the hair and is passed
  // with each part below.
  const int n = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
  ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
  const std::vector<EquipmentPart*> parts = Factory()->GetEquipmentService()->GetDefaultEquipmentParts();
  // Stops at four slots or at the end of the list, whichever comes first: two parts fill slots 0
  // and 1. A null entry leaves its slot as the model came.
  for (int slot = 0; slot < 4 && slot < static_cast<int>(parts.size()); ++slot) {
    if (parts[slot] != nullptr) compounder->ChangeTargetEquiptPart(model, n, slot, parts[slot]->equipmentPartId, false, false);
  }
  // With no hair on record the slot is not touched.
  if (const Hair* hair = Factory()->GetHairService()->GetCharaterHair("c" + ZorvModeCompounder::ThreeDigits(n))) {
    compounder->ChangeTargetEquiptPart(model, n, kHairSlot, HairSlotId(hair->hairModelName), false, false);
  }
  // The weapon id is passed as plain decimal text, without the slot suffix that HairSlotId adds
  // for hair.
  compounder->ChangeTargetEquiptPart(model, n, kWeaponSlot, std::to_string(Factory()->GetWeaponService()->GetDefaultWeaponId()),
                                     false, false);
}

void RoleUiManager::RefreshRoleCollectStatus() {
  int owned = 0;
  int total = 0;
  Factory()->GetZorvRoleService()->getRoleCount(owned, total);
  // With 3 owned of 10 the label text is "3[FFFFFF96] / 10".
  if (RoleOwnCount) RoleOwnCount->SetText(std::to_string(owned) + "[FFFFFF96] / " + std::to_string(total));
}

// Reached through the notification observed in Start and directly from SetRoleModel. Without a
// coin label it returns before asking the user service for anything.
void RoleUiManager::ZorvRefreshCoinUi(Notification* /*notification*/) {
  if (!coinCount) return;
  ZorvUserInfoService* user = userInfoService();
  coinCount->SetText(std::to_string(user->GetCoinCount()));
  if (diamondCount) diamondCount->SetText(std::to_string(user->GetDiamondCount()));
}

// Changes three things on the model now held: the skin texture, the eyebrows and the mouth, each
// by its own id from the skin row.
void RoleUiManager::changeCharacterSkin(const LocDBSkin* dbskin) {
  if (dbskin == nullptr || !roleModel) return;
  ModelNodeAttrs::changeCharacterSkin(roleModel.Get(), dbskin->textrueID);
  ModelNodeAttrs::changeCharacterEyeBrow(roleModel.Get(), dbskin->EyesTextrueID);
  ModelNodeAttrs::changeCharacterMouth(roleModel.Get(), dbskin->MouthTextrueID);
}

// Shared by the two hair setters below. It changes only the model and leaves the hair service's
// record of the worn hair alone.
void RoleUiManager::PutHairOnModel(std::string_view modelName) {
  if (!roleModel) return;
  const int n = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
  ZorvModeCompounder::sharedModeCompounder()->ChangeTargetEquiptPart(roleModel.Get(), n, kHairSlot, HairSlotId(modelName), false, false);
}

// The argument is ignored: the worn hair is read from the hair service and put back, which undoes
// a hair shown by SetTargetHairModel.
void RoleUiManager::SetHairModel(std::string_view /*hairModelName*/) {
  const int n = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
  if (const Hair* worn = Factory()->GetHairService()->GetCharaterHair("c" + ZorvModeCompounder::ThreeDigits(n))) {
    PutHairOnModel(worn->hairModelName);
  }
}

// Shows the named hair whether or not it is the worn one; SetHairModel brings the worn one back.
void RoleUiManager::SetTargetHairModel(std::string_view hairModelName) { PutHairOnModel(hairModelName); }

void RoleUiManager::TweenPlayerModelPos(bool IsOpen, int MovePos, float TweenTime) {
  const float move = static_cast<float>(MovePos);
  // Opening and closing are exact opposites, so the two moves add up to zero. With MovePos 300,
  // opening moves the skin list by -300 but the model and its shadow by -300 + kModelOffset.
  const float modelMove = IsOpen ? -move + kModelOffset : move - kModelOffset;
  RoleUiManagerMoveX(modelContainer.Get(), modelMove, TweenTime);
  RoleUiManagerMoveX(skinscrolllManger ? skinscrolllManger->gameObject() : nullptr, IsOpen ? -move : move, TweenTime);
  RoleUiManagerMoveX(GobjShadow.Get(), modelMove, TweenTime);
  if (modelContainer) {
    // The collider changes size at once, while the container is still sliding.
    if (auto* box = modelContainer->GetComponent<engine::BoxCollider>()) box->SetSize(IsOpen ? kOpenCollider : kClosedCollider);
  }
  if (AR) AR->SetActive(!IsOpen);
}

void RoleUiManager::TryCompeleteSuit(const Equipment& _equipment, bool JustHair) {
  // The panel is loaded on first use and kept for later calls. A failed load leaves the reference
  // empty, so the next call tries again.
  if (!GobjequipmentTryItemInfo) {
    GobjequipmentTryItemInfo = UiPages::Load("UI/equipmentTryItemInfo", transform());
    if (!GobjequipmentTryItemInfo) return;  // logged by the loader
  }
  // Held by the page because the caller's reference need not outlive this call, while the panel
  // can stay open after it.
  tryEquipment_ = _equipment;
  // Both callbacks hold a Ref and test it, since the panel may call back when the page is already
  // gone; a raw this could dangle.
  const bool opened = RolePageNeighbours::Shared().OpenTryOnPanel(
      GobjequipmentTryItemInfo.Get(), *tryEquipment_, [self = engine::Ref<RoleUiManager>(this)] {
        if (self) self->ShowTryItemInfoCallBack();
      },
      [self = engine::Ref<RoleUiManager>(this)] {
        if (self) self->SetCloseTotalMutiPleDetailAndBth();
      },
      JustHair);
  // Posted only if the panel really opened, so a refused opening does not send the notification.
  if (opened) NotificationCenter::Post(this, ZorVNotificationConstant::OPEN_HAIRPAGE_CLOSE_PURCHASE);
}

// Makes the model container visible again after ReturnZorvModel has hidden it; the try-on panel
// also calls this through its first callback.
void RoleUiManager::ShowTryItemInfoCallBack() {
  if (modelContainer) modelContainer->SetActive(true);
}

// Hides the container without returning the model to the pool, so roleModel stays set and the
// model can still be changed while hidden.
void RoleUiManager::ReturnZorvModel() {
  if (modelContainer) modelContainer->SetActive(false);
}

void RoleUiManager::SetRoleModelRotation(engine::Quaternion quaternion) {
  // Sets the whole local rotation and so replaces the half turn from SetRoleModel; the identity
  // rotation would show the model's back.
  if (roleModel) roleModel->transform()->SetLocalRotation(quaternion);
}

void RoleUiManager::ZorvRoleUIToHome() {
  engine::Transform* parent = transform()->parent();
  // The controller loads the page under its own transform, so it is looked up on the parent;
  // without one the press does nothing. This call destroys the page, so no member should be used
  // after it.
  if (auto* controller = parent != nullptr ? parent->gameObject()->GetComponent<RoleUiController>() : nullptr) controller->ZorvRoleUIToHome();
}

void RoleUiManager::ZorvARUIShow() {
  engine::Transform* parent = transform()->parent();
  if (auto* controller = parent != nullptr ? parent->gameObject()->GetComponent<RoleUiController>() : nullptr) controller->ZorvARUIShow();
}

void RoleUiManager::ZorvRolePhotoUIShow() {
  engine::Transform* parent = transform()->parent();
  if (auto* controller = parent != nullptr ? parent->gameObject()->GetComponent<RoleUiController>() : nullptr) controller->ZorvRolePhotoUIShow();
}

void RoleUiManager::ShowMutipleTipsRoleUP() {
  // Does nothing while there is no popup instance.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowMutipleTipsUpgradeRoleLevel();
}

void RoleUiManager::ShowTotalMutiPleDetail() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    // The popup belongs to the hub, not to this page, so its callback tests the reference before
    // using the page.
    hub->Open(pages::kMultiplierDetail, {[self = engine::Ref<RoleUiManager>(this)] {
      if (self) self->SetCloseTotalMutiPleDetailAndBth();
    }});
  }
}

ZorvUserInfoService* RoleUiManager::userInfoService() const { return Factory()->GetZorvUserInfoService(); }
// Null until SetRoleModel has placed a model that has a root child, and null again whenever the
// model is cleared.
engine::Animator* RoleUiManager::GetSwitchMotionAnimator() const { return switchMotion.Get(); }
