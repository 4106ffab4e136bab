/*
 * Dresses a pooled character in the outfit row at CurClothIndex and slides it out and in when an
 * arrow is pressed. ResetRoleModel sets up the character and RefreshModelCloth dresses it, so they
 * run in that order, both at opening and midway through ChangeModel. The slide is made on
 * ModelPoint, not on the character itself. NextCloth and PreviousCloth change the index at once
 * and then start ChangeModel, while IsOnMove refuses further presses until that routine ends. An
 * empty roleModel means there is no character, and the methods that would touch it skip that work.
 */
#include "blindbox/ZorvBlindBoxShopModelPage.h"

#include "blindbox/ZorvBlindBoxShopManager.h"
#include "core/AudioService.h"
#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BlindBoxService.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "shop/HomeUiSpecialSaleWindowController.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/OutfitNeighbours.h"
#include "visuals/model/ZorvModeCompounder.h"

void ZorvBlindBoxShopModelPage::DescribeFields(engine::Fields<ZorvBlindBoxShopModelPage>& fields) {
  fields.Add("roleModelParent", &ZorvBlindBoxShopModelPage::roleModelParent)
      .Add("ModelPoint", &ZorvBlindBoxShopModelPage::ModelPoint)
      .Add("IconPoint", &ZorvBlindBoxShopModelPage::IconPoint)
      .Add("LeftBtn", &ZorvBlindBoxShopModelPage::LeftBtn)
      .Add("RightBtn", &ZorvBlindBoxShopModelPage::RightBtn)
      .Add("SprIcon", &ZorvBlindBoxShopModelPage::SprIcon)
      .Add("LabEquipmentName1", &ZorvBlindBoxShopModelPage::LabEquipmentName1)
      .Add("LabEquipmentName2", &ZorvBlindBoxShopModelPage::LabEquipmentName2);
}

void ZorvBlindBoxShopModelPage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopModelPage, NextCloth));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopModelPage, PreviousCloth));
}

int ZorvBlindBoxShopModelPage::RowCount() const {
  return static_cast<int>(ZorvBlindBoxShopManager::Boxes().GetZorvBlindBoxShopRoleModelData().size());
}

// The first letter picks the service to ask: "e" for equipment, "h" for hair. Any other id, an
// empty one included, counts as not got.
bool ZorvBlindBoxShopModelPage::CheckIsGetItem(std::string_view id) {
  if (id.starts_with("e")) return Factory()->GetEquipmentService()->ChecekEquipmentGetallPartFromID(id);
  if (id.starts_with("h") && id.size() >= 3) {
    // A short hair code names "h00_" and its two digits; a whole hair id names itself.
    HairService* hairs = Factory()->GetHairService();
    // The size test above guarantees the two characters taken here. "h05" is tried as it stands
    // and then as "h00_05".
    return hairs->GetHairIsOwn(id) || hairs->GetHairIsOwn("h00_" + std::string(id.substr(1, 2)));
  }
  return false;
}

// Stops at the first row whose coat or hair is not got; pants, hands, shoes and weapon have no
// say. If rows 0 and 1 are complete and row 2 lacks its hair, CurClothIndex becomes 2. The
// character is placed at once, without a slide.
void ZorvBlindBoxShopModelPage::InitModelPage() {
  const auto& rows = ZorvBlindBoxShopManager::Boxes().GetZorvBlindBoxShopRoleModelData();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Only the first three characters of the coat id are looked up, so an id that begins "e07" is
    // asked about as "e07".
    const bool outfitGot = CheckIsGetItem(std::string_view(rows[i].coat).substr(0, 3));
    if (!outfitGot || !CheckIsGetItem(rows[i].hair)) {
      CurClothIndex = static_cast<int>(i);
      break;
    }
  }
  ResetRoleModel(kFirstShow);
  RefreshModelCloth();
  RefreshChangeSuitBtn();
}

void ZorvBlindBoxShopModelPage::ResetRoleModel(engine::Vector3 position) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  if (roleModelParent) {
    // Handing a child back can change the parent's child list, so the loop runs over its own copy.
    const std::vector<engine::Transform*> children = roleModelParent->children();
    for (engine::Transform* child : children) pool->returnObjectToPool(child->gameObject());
  }
  roleModel = {};
  // This raw pointer leads into the character just handed back, so it is cleared together with
  // roleModel before any early return.
  weaponHolder_ = nullptr;
  const int character = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
  const std::string name = std::string(ZorvModeCompounder::kTemplatePrefix) + std::to_string(character);
  engine::GameObject* model = pool->GetObjectFromPool(name);
  if (ModelPoint) ModelPoint->SetLocalPosition(position);
  // Without a template the page carries on with roleModel empty: RefreshModelCloth still sets the
  // icon and the names, and the slides do nothing.
  if (model == nullptr) {
    engine::Log::Warning("BlindBoxShop: no model template " + name, this);
    return;
  }
  engine::Transform* t = model->transform();
  t->SetParent(roleModelParent ? roleModelParent.Get() : transform(), false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalEulerAngles({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
  // ActiveIconAndModel may have switched this character off before it went back to the pool, so it
  // is switched on again here.
  model->SetActive(true);
  roleModel = model;
  if (t->childCount() > 0) {
    engine::Transform* root = t->GetChild(0);
    if (auto* animator = root->gameObject()->GetComponent<engine::Animator>()) {
      animator->SetControllerName(std::string(HomeUiSpecialSaleWindowController::kRolePageController));
    }
    // The weapon holder is found by position alone: first child of the last child of the model's
    // first child. Reordering the template's children would make the page show and hide a
    // different object.
    engine::Transform* chain = root->childCount() > 0 ? root->GetChild(root->childCount() - 1) : nullptr;
    if (chain != nullptr && chain->childCount() > 0) {
      weaponHolder_ = chain->GetChild(0)->gameObject();
      // An earlier outfit with weapon "none" may have left the holder hidden on a reused
      // character.
      weaponHolder_->SetActive(true);
    }
  }
  // An empty texture id in the skin record leaves that part of the character as it is.
  const SkinRecord skin = OutfitNeighbours::Shared().Skin(HomeUiSpecialSaleWindowController::kDefaultSkin);
  if (!skin.textrueID.empty()) ModelNodeAttrs::changeCharacterSkin(model, skin.textrueID);
  if (!skin.EyesTextrueID.empty()) ModelNodeAttrs::changeCharacterEyeBrow(model, skin.EyesTextrueID);
  if (!skin.MouthTextrueID.empty()) ModelNodeAttrs::changeCharacterMouth(model, skin.MouthTextrueID);
}

void ZorvBlindBoxShopModelPage::RefreshModelCloth() {
  const ZorvBlindBoxShopRoleModelData* row = ZorvBlindBoxShopManager::Boxes().GetBlindBoxShopRoleModelFromIndex(CurClothIndex);
  // An index without a row leaves the clothes, icon and names unchanged.
  if (row == nullptr) return;
  if (roleModel) {
    const int character = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
    ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
    const std::string* parts[] = {&row->coat, &row->pants, &row->hands, &row->shoes, &row->hair};
    // The order of the parts array is the part number handed to the compounder: 0 coat, 1 pants, 2
    // hands, 3 shoes, 4 hair. The weapon goes separately as 6.
    for (int i = 0; i < 5; ++i) compounder->ChangeTargetEquiptPart(roleModel.Get(), character, i, *parts[i], true, false);
    if (row->weapon == "none") {
      if (weaponHolder_ != nullptr) weaponHolder_->SetActive(false);
    } else {
      if (weaponHolder_ != nullptr) weaponHolder_->SetActive(true);
      compounder->ChangeTargetEquiptPart(roleModel.Get(), character, 6, row->weapon, true, false);
    }
  }
  if (SprIcon) SprIcon->SetSpriteName(row->icon);
  const std::string name = Factory()->GetZorvGameDataService()->GetLanguage(row->EquipmentName);
  if (LabEquipmentName1) LabEquipmentName1->SetText(name);
  if (LabEquipmentName2) LabEquipmentName2->SetText(name);
}

// With three rows, index 0 shows only the right arrow, 1 shows both and 2 only the left. With no
// rows and index 0, both are hidden.
void ZorvBlindBoxShopModelPage::RefreshChangeSuitBtn() {
  engine::SetActiveIfPresent(LeftBtn, CurClothIndex > 0);
  engine::SetActiveIfPresent(RightBtn, CurClothIndex < RowCount() - 1);
}

void ZorvBlindBoxShopModelPage::ActiveIconAndModel(bool active) {
  if (roleModel) roleModel->SetActive(active);
  if (IconPoint) IconPoint->gameObject()->SetActive(active);
}

// Destroys the character instead of returning it to the pool, then drops both references into it.
// ResetRoleModel has to run before a character can be shown again.
void ZorvBlindBoxShopModelPage::HideNurseModel() {
  if (!roleModel || !roleModelParent || roleModelParent->childCount() == 0) return;
  engine::Object::Destroy(roleModelParent->GetChild(0)->gameObject());
  roleModel = {};
  weaponHolder_ = nullptr;
}

void ZorvBlindBoxShopModelPage::NextCloth() {
  if (IsOnMove || CurClothIndex >= RowCount() - 1) return;
  // Set before the routine starts, so a second press during the slide cannot move the index past
  // the outfit being dressed.
  IsOnMove = true;
  ++CurClothIndex;
  RefreshChangeSuitBtn();
  StopRoutine("ChangeModel");
  StartRoutine("ChangeModel", ChangeModel(true));
}

void ZorvBlindBoxShopModelPage::PreviousCloth() {
  if (IsOnMove || CurClothIndex <= 0) return;
  IsOnMove = true;
  --CurClothIndex;
  RefreshChangeSuitBtn();
  StopRoutine("ChangeModel");
  StartRoutine("ChangeModel", ChangeModel(false));
}

// The old character leaves on the side of the arrow pressed and shrinks to 0.75. ResetRoleModel
// moves ModelPoint but not its scale, so the next one grows from there to 0.9.
void ZorvBlindBoxShopModelPage::MoveOutModel(bool ClickRight) {
  if (!roleModel || !ModelPoint) return;
  engine::TransformTweens::LocalMove(ModelPoint.Get(), ClickRight ? kRight : kLeft, MoveModelUseTime);
  engine::TransformTweens::Scale(ModelPoint.Get(), 0.75f, MoveModelUseTime);
}

void ZorvBlindBoxShopModelPage::MoveInModel() {
  if (!roleModel || !ModelPoint) return;
  engine::TransformTweens::LocalMove(ModelPoint.Get(), kShown, MoveModelUseTime);
  engine::TransformTweens::Scale(ModelPoint.Get(), 0.9f, MoveModelUseTime);
}

engine::Routine ZorvBlindBoxShopModelPage::ChangeModel(bool ClickRight) {
  if (AudioService* audio = Factory()->GetAudioService()) {
    audio->StopAudio("SFX_TaskIn");
    audio->PlaytAudio("SFX_TaskIn", 1.0f);
  }
  MoveOutModel(ClickRight);
  co_await engine::WaitForSeconds(MoveModelUseTime);
  // The swap waits until the old character has slid out, and the new one starts on the opposite
  // side: after the right arrow the old one ends at x 630 and the new one starts at -630.
  ResetRoleModel(ClickRight ? kLeft : kRight);
  RefreshModelCloth();
  MoveInModel();
  // The extra 0.1 s lets the slide in finish before the arrows answer again: 0.15 + 0.25 = 0.4 s
  // from press to release with the default time.
  co_await engine::WaitForSeconds(MoveModelUseTime + 0.1f);
  IsOnMove = false;
}
