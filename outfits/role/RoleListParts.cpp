/*
 * Builds the role page's skin and mouth cells, reacts to taps on them and drives the sliding
 * purchase panel. InitSkin gives the skin rows their cells and marks the worn one. A tap dresses
 * the model at once, then records an owned skin as worn or, where paying is possible, offers a
 * locked one. The list tracks a highlighted and a worn cell, which differ while a locked skin is
 * tried on and meet again when the panel closes. The chosen skin reaches the mouth list through a
 * callback. InitSkin must run first, since it finds the cell holder.
 */
#include "outfits/role/RoleListParts.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "analytics/FlurryStatisticsGame.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/Gateway.h"
#include "core/services/IMyButtonStrategyService.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animator.h"
#include "engine/date/NumberFormat.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/TouchRouter.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "outfits/equipment/EquipmentPageNeighbours.h"
#include "outfits/role/RolePageNeighbours.h"
#include "outfits/role/RoleUiManager.h"
#include "outfits/role/SkinPurchasePanels.h"
#include "core/services/ZorvUserInfoService.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/model/MgrCombineSkin.h"

namespace {
const engine::Color kRoleListPartsWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kRoleListPartsLockedTint = engine::Color::FromColor32({144, 144, 144, 255});

void RoleListPartsPlay(std::string_view sound, float volume = 1.0f) {
  if (AudioService* audio = Factory()->GetAudioService()) audio->PlaytAudio(sound, volume);
}
bool CanPay() { return Factory()->GetStore()->CanPay(); }
int LoginDays() { return Factory()->GetGameStatisticsService()->GetLogInTotalDays(); }
// Ownership is looked up by texture id together with cost type, so both must be filled in on the
// face.
bool MouthOwned(const SkinFace& face) { return Factory()->GetZorvUserInfoService()->GetMouthIsOwn(face.textrueID, face.costtype); }

// CellAt: cell `index` under `holder`, made from `path` when the holder has too few.
engine::GameObject* CellAt(engine::GameObject* holder, std::string_view path, int index) {
  // Existing cells are reused and new ones are added only until the index exists: with 2 children
  // and index 4, three are loaded. The loop relies on the loader putting the new cell under the
  // holder. A failed load returns null, and callers stop filling there.
  engine::Transform* at = holder->transform();
  while (at->childCount() <= index) {
    engine::GameObject* made = UiPages::Load(path, at);
    if (made == nullptr) return nullptr;  // logged by the loader
    made->transform()->SetLocalScale(engine::Vector3::one());
    made->transform()->SetLocalRotation(engine::Quaternion::identity());
  }
  return at->GetChild(index)->gameObject();
}

// The voice line of each skin icon; other icons have none.
constexpr std::pair<std::string_view, std::string_view> kVoices[] = {
    {"Body_001", "c000_VO_choose_skin01"}, {"Body_002", "c000_VO_choose_skin02"}, {"Body_004", "c000_VO_choose_skin03"},
    {"Body_003", "c000_VO_choose_skin04"}, {"Body_005", "c000_VO_choose_skin05"}};
}  // namespace

// ---- the task-tree badge ----

std::optional<NewTaskLevelInfo> role_kit::TaskTreeLevel(int level) {
  ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
  return tasks != nullptr ? tasks->GetNewTaskLevelInfo(level) : std::nullopt;
}

// The level info is returned even when there is no badge object to show it on. A level without
// info hides the badge.
std::optional<NewTaskLevelInfo> role_kit::ShowTaskBadge(engine::GameObject* badge, int level) {
  std::optional<NewTaskLevelInfo> info = TaskTreeLevel(level);
  if (badge == nullptr) return info;
  badge->SetActive(info.has_value());
  if (info) equipment_kit::SetTaskBadge(badge, TaskTreeBadge{info->HuiZhangInfo.SpriteName, info->HuiZhangInfo.Index});
  return info;
}

// ---- skinitem ----

void skinitem::DescribeFields(engine::Fields<skinitem>& fields) {
  fields.Add("highten", &skinitem::highten)
      .Add("equip", &skinitem::equip)
      .Add("GobjNew", &skinitem::GobjNew)
      .Add("SprSkinIcon", &skinitem::SprSkinIcon)
      .Add("SprCostType", &skinitem::SprCostType)
      .Add("SprBg", &skinitem::SprBg)
      .Add("LabPrice", &skinitem::LabPrice)
      .Add("GobjLock", &skinitem::GobjLock)
      .Add("GobjLockType", &skinitem::GobjLockType)
      .Add("HuiZhang", &skinitem::HuiZhang);
}

void skinitem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(skinitem, OnClick)); }

// Remembers where the press on this cell began, because DoClick later plays the button effect at
// that point. Presses while another object is selected are ignored, and a touch beginning in the
// same frame overrides the mouse position.
void skinitem::Update() {
  if (engine::TouchRouter::selectedObject() != gameObject()) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    const engine::Vector2 at = engine::Input::mousePosition();
    touchPosition = {at.x, at.y, 0.0f};
  }
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
    const engine::Vector2 at = engine::Input::GetTouch(0).position;
    touchPosition = {at.x, at.y, 0.0f};
  }
}

std::string skinitem::spritname() const { return DBskin != nullptr ? DBskin->skinIconStr : std::string(); }

// The row and callback are stored before init runs, because init may dress the model from the row.
// A null row leaves the cell with its marks refreshed but its picture and cost untouched.
void skinitem::SetData(LocDBSkin* skin, std::function<void(LocDBSkin*)> mouthCallback) {
  DBskin = skin;
  RefreshMouthCallBack = std::move(mouthCallback);
  init();
  if (DBskin == nullptr) return;
  const LocDBSkin& row = *DBskin;
  const int level = static_cast<int>(row.costVal);
  bool fresh = false;
  // The new mark means that the condition is met but the skin is not yet owned. A login-day skin
  // with cost 7 is marked from day 7 on, as 7 <= 7, and not on day 6. Cost types other than these
  // three never get the mark here.
  if (!row.isGet) {
    if (row.costType == "leijiad") fresh = row.costVal <= static_cast<float>(LoginDays());
    else if (row.costType == "levelmode") fresh = Factory()->GetGameLevelModeStatisticsService()->GetDarkModeLevelisCompelet(level);
    else if (row.costType == "goldcitymode") fresh = Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeLevelisCompelet(level);
  }
  SetGobjNewActive(fresh);
  if (SprSkinIcon) SprSkinIcon->SetSpriteName(row.skinIconStr);
  SetSkinCost();
}

// Cells are reused between builds, so both marks are cleared first and then restored from the
// list's own record. A cell that is still the worn one also dresses the model again.
void skinitem::init() {
  SetGobjHightenActive(false);
  SetGobjEquipActive(false);
  roleuimanager = gameObject()->GetComponentInParent<RoleUiManager>(true);
  skinmanager = gameObject()->GetComponentInParent<skinscrollManager>(true);
  if (skinmanager) {
    if (skinmanager->currenthighten() == this) SetGobjHightenActive(true);
    if (skinmanager->currentEquip() == this) {
      SetGobjEquipActive(true);
      changeCharacterSkin();
    }
  }
  // The page's switcher animator plays the skin poses. The engine's animators always update,
  // seen or not, so there is no culling to switch off here.
  roleanimator = roleuimanager ? roleuimanager->GetSwitchMotionAnimator() : nullptr;
}

// Requires a row: DBskin is dereferenced unchecked, and SetData returns before this call when it
// is null. Skins earned through tasks show the badge in place of the cost icon and label.
void skinitem::SetSkinCost() {
  const LocDBSkin& row = *DBskin;
  const bool fromTasks = row.costType == "NewTask";
  engine::SetActiveIfPresent(GobjLockType, !fromTasks);
  engine::SetActiveIfPresent(HuiZhang, fromTasks);
  if (fromTasks) {
    role_kit::ShowTaskBadge(HuiZhang.Get(), static_cast<int>(row.costVal));
    return;
  }
  const bool days = row.costType == "leijiad";
  const bool dark = row.costType == "levelmode";
  if (SprCostType) {
    SprCostType->SetSpriteName(days ? "RiLi_icon" : dark ? "Dark" : "");
    SprCostType->SetDimensions(dark ? 55 : 40, dark ? 55 : 40);
  }
  if (LabPrice) {
    // The label counts the login days still to go: cost 7 after 5 days shows 2, and after 9 days
    // the difference is -2 and shows 0. For other cost types the label is hidden, so its old text
    // does not matter.
    const int missing = static_cast<int>(row.costVal) - LoginDays();
    if (days) LabPrice->SetText(missing > 0 ? std::to_string(missing) : "0");
    LabPrice->gameObject()->SetActive(days);
  }
}

void skinitem::refreshIcon() {
  if (DBskin == nullptr) return;
  // Ownership is asked of the skin table here and not read from the row's isGet flag.
  const bool owned = DBSkinOpt::instance().checkIsGet(*DBskin);
  if (SprBg) SprBg->SetSpriteName(std::string(owned ? kOwnedBack : kLockedBack));
  if (SprSkinIcon) SprSkinIcon->SetColor(owned ? kRoleListPartsWhite : kRoleListPartsLockedTint);
  engine::SetActiveIfPresent(GobjLock, !owned);
}

void skinitem::OnClick() {
  DoClick(false);
  RoleListPartsPlay("SFX_Banner");
}

// Tries the skin on, then either wears it or offers it. isInit marks a call made by the list
// itself, which must not play the voice or the tap effect.
void skinitem::DoClick(bool isInit) {
  if (DBskin == nullptr || !skinmanager) return;
  FlurryStatisticsGame::SumTime(spritname());
  const bool highlighted = skinmanager->currenthighten() == this;
  if (!isInit) {
    if (!highlighted) PlayVoice();
    if (IMyButtonStrategyService* strategy = Factory()->GetButtonStrategyService()) strategy->ShowClicleEffect(touchPosition);
  }
  // A tap on the highlighted cell ends here, so it still counts in the statistics and shows the
  // effect but does not dress the model or open the panel again.
  if (highlighted) return;
  // The old highlight is cleared before the record moves, since afterwards the list no longer
  // knows which cell had it.
  if (skinitem* old = skinmanager->currenthighten()) old->SetGobjHightenActive(false);
  skinmanager->Setcurrenthighten(this);
  SetGobjHightenActive(true);
  changeCharacterSkin();
  if (roleuimanager) roleuimanager->SetRoleModelRotation(engine::Quaternion::identity());
  PlayAnimator(0, 0.0f);
  const bool owned = DBskin->isGet || DBSkinOpt::instance().checkIsGet(*DBskin);
  // A locked skin moves the highlight and the model but not the worn mark. That difference is what
  // purchaseCloseCallBack later uses to go back to the worn skin.
  if (!owned) {
    if (CanPay()) {
      skinmanager->popPurchased(DBskin);
    } else if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
      hub->ShowSimplePopup(Factory()->GetZorvGameDataService()->GetLanguage("Role_NotGetSkin_Tips"));
    }
    RoleListPartsPlay("SFX_Window_Inform");
  } else {
    // A panel still offering a locked skin is sent away once an owned one is chosen.
    if (CanPay() && skinmanager->PanelShown()) skinmanager->moveOut();
    if (skinitem* worn = skinmanager->currentEquip()) worn->SetGobjEquipActive(false);
    skinmanager->SetcurrentEquip(this);
    SetGobjEquipActive(true);
    DBSkinOpt::instance().recordDefSkin(*DBskin, "");
    Factory()->GetZorvRoleService()->SetDefaultCharacterIdRoleCurMouthTexcture(DBskin->MouthTextrueID);
  }
  // Runs for owned and locked skins alike, so the mouth list follows the highlight. A skin whose
  // row is not marked as owned hides it.
  RefreshMouthList();
}

void skinitem::PlayVoice() {
  AudioService* audio = Factory()->GetAudioService();
  if (audio == nullptr) return;
  // All the voice lines are stopped first, so quick taps across cells do not talk over each other.
  for (const auto& [icon, voice] : kVoices) audio->StopAudio(voice);
  const std::string icon = spritname();
  for (const auto& [mine, voice] : kVoices) {
    if (icon == mine) audio->PlaytAudio(voice, 1.5f);
  }
}

void skinitem::changeCharacterSkin() {
  if (roleuimanager && DBskin != nullptr) roleuimanager->changeCharacterSkin(DBskin);
}

void skinitem::PlayAnimator(int layer, float time) {
  // The animator state to play carries the skin's texture id as its name.
  if (roleanimator && DBskin != nullptr) roleanimator->Play(DBskin->textrueID, layer, time);
}

void skinitem::RefreshMouthList() {
  if (RefreshMouthCallBack) RefreshMouthCallBack(DBskin);
}

void skinitem::SetGobjHightenActive(bool active) { engine::SetActiveIfPresent(highten, active); }
void skinitem::SetGobjEquipActive(bool active) { engine::SetActiveIfPresent(equip, active); }
void skinitem::SetGobjNewActive(bool active) { engine::SetActiveIfPresent(GobjNew, active); }

// ---- face cells ----

void SkinFaceItemBasic::DescribeFields(engine::Fields<SkinFaceItemBasic>& fields) {
  fields.Inherit<Tavori::UIStyleControllerBasicClass>();
}
void SkinFaceItemBasic::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(SkinFaceItemBasic, Click)); }

// Finds the cell's parts by child name, so renaming a child in the cell's layout breaks the link.
// A missing child leaves its part empty or as it was, without a warning.
void SkinFaceItemBasic::FindProperty() {
  engine::Transform* t = transform();
  auto child = [t](std::string_view name) -> engine::GameObject* {
    engine::Transform* found = t->Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
  };
  if (engine::GameObject* number = child("number")) Numberlable = number->GetComponent<engine::Label>();
  highten = child("xuanzhong");
  GobjNew = child("4-NEW");
  if (engine::GameObject* bg = child("3_BG")) Bg = bg->GetComponent<engine::AtlasSprite>();
}

void SkinFaceItemBasic::DoInitialize() {
  // The search by name runs only when none of the three parts is set, so parts that are already
  // linked are kept.
  if (!Numberlable && !highten && !Bg) FindProperty();
  SetGobjActive(GobjNew.Get(), false);
}

void SkinFaceItemBasic::SetNumberlable(const std::string& text) {
  if (!Numberlable) FindProperty();
  SetUiLabelText(Numberlable.Get(), text, true);
}

void SkinFaceItemBasic::RefreshEquip(bool chosen, bool owned) {
  if (!highten && !Bg) FindProperty();
  SetGobjActive(highten.Get(), chosen);
  BgColor(owned);
  NumberLableColor(owned);
}

// The back is the same translucent black for owned and locked faces. Only the number's colour
// tells them apart, white against grey.
void SkinFaceItemBasic::BgColor(bool /*owned*/) { SetUiSpriteColor(Bg.Get(), {0, 0, 0, 178}); }

void SkinFaceItemBasic::NumberLableColor(bool owned) {
  SetUiLabelColor(Numberlable.Get(), owned ? engine::Color32{255, 255, 255, 255} : engine::Color32{138, 138, 138, 255});
}

void MouthItem::DescribeFields(engine::Fields<MouthItem>& fields) { fields.Inherit<SkinFaceItemBasic>(); }

// Reads the digits between the first underscore and the next one, or the end: "mouth_03_a" gives 3
// and "mouth_12" gives 12. An id without an underscore gives 0 silently.
int MouthItem::MouthNumber(std::string_view textureId) {
  const std::size_t first = textureId.find('_');
  if (first == std::string_view::npos) return 0;
  std::string_view part = textureId.substr(first + 1);
  part = part.substr(0, part.find('_'));
  int number = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
  // from_chars stops at the first character that is not a digit, so the end check is what rejects
  // a part such as "12x". An empty part or a number too large for int comes back as an error.
  if (error != std::errc() || end != part.data() + part.size()) {
    engine::Log::Warning("mouth " + std::string(textureId) + ": no number after its underscore; shown as 00");
    return 0;
  }
  return number;
}

// The cell keeps its own copy of the mouth, so later refreshes and taps do not depend on the
// caller's list. Number 3 is shown as 03.
void MouthItem::InitItem(const Mouth& mouth, bool chosen, std::function<void(const Mouth&)> callback) {
  CurMouth = mouth;
  ClickItemCallBack = std::move(callback);
  SetNumberlable(engine::NumberFormat::Format(MouthNumber(mouth.textrueID), "D2"));
  SkinFaceItemBasic::RefreshEquip(chosen, MouthOwned(mouth));
  SkinFaceItemBasic::DoInitialize();
}

void MouthItem::RefreshEquip(bool chosen) {
  // The base method is named in full because this one-argument version hides it. A cell that was
  // never given a mouth counts as not owned.
  SkinFaceItemBasic::RefreshEquip(chosen, CurMouth.has_value() && MouthOwned(*CurMouth));
}

void MouthItem::Click() {
  if (CurMouth && ClickItemCallBack) ClickItemCallBack(*CurMouth);
}

void EyesItem::DescribeFields(engine::Fields<EyesItem>& fields) { fields.Inherit<SkinFaceItemBasic>(); }

void EyesItem::DoInitialize(const SkinFace& item, bool chosen, int index, std::function<void(const Eyes&)> callback) {
  // The cast gives null when the face is not an Eyes. The cell then still shows its number and
  // marks, but a tap on it does nothing.
  const auto* eyes = dynamic_cast<const Eyes*>(&item);
  CurEyes = eyes != nullptr ? std::optional<Eyes>(*eyes) : std::nullopt;
  ClickItemCallBack = std::move(callback);
  // The index counts from 0 and the label from 1, so the first cell reads 01.
  SetNumberlable(engine::NumberFormat::Format(index + 1, "D2"));
  const bool owned = Factory()->GetZorvUserInfoService()->GetEyesIsOwn(item.textrueID, item.costtype);
  SkinFaceItemBasic::RefreshEquip(chosen, owned);
  SkinFaceItemBasic::DoInitialize();
}

void EyesItem::Click() {
  if (CurEyes && ClickItemCallBack) ClickItemCallBack(*CurEyes);
}

// ---- skinscrollManager ----

void skinscrollManager::DescribeFields(engine::Fields<skinscrollManager>& fields) {
  fields.Add("MouthParent", &skinscrollManager::MouthParent).Add("GobjMouthList", &skinscrollManager::GobjMouthList);
}

// Looks only at the direct parent, so the list must sit immediately under the page object.
// Otherwise the result is null, and callers skip the model.
RoleUiManager* skinscrollManager::RolePage() const {
  engine::Transform* parent = transform()->parent();
  return parent != nullptr ? parent->gameObject()->GetComponent<RoleUiManager>() : nullptr;
}

bool skinscrollManager::PanelShown() const { return purchasewnd && purchasewnd->IsMoveIn; }

void skinscrollManager::InitSkin() {
  dicSkinItems.clear();
  engine::Transform* at = transform();
  // Goes down three levels, taking the first child each time, and ends with null as soon as a
  // level has no children. The order of children in the layout therefore matters.
  for (int depth = 0; depth < 3 && at != nullptr; ++depth) at = at->childCount() > 0 ? at->GetChild(0) : nullptr;
  skinParent = at != nullptr ? at->gameObject() : nullptr;
  if (!skinParent) {
    engine::Log::Warning("skin list: no cell holder (child 0 of child 0 of child 0); the list stays empty", this);
    return;
  }
  const std::vector<LocDBSkin*>* skins = DBSkinOpt::instance().getList4Character("c000");
  if (skins == nullptr) return;
  LocDBSkin* worn = DBSkinOpt::instance().getDefSkin("");
  // A mark left from a build whose worn skin has changed since would stay on the wrong cell.
  if (currentEquip_ && currentEquip_->DBskin != worn) currentEquip_.Reset();
  if (currenthighten_ && currenthighten_->DBskin != worn) currenthighten_.Reset();
  for (int i = 0; i < static_cast<int>(skins->size()); ++i) {
    engine::GameObject* cell = CellAt(skinParent.Get(), kSkinCell, i);
    if (cell == nullptr) break;
    cell->transform()->SetLocalPosition({0.0f, kSkinStep * static_cast<float>(i), 0.0f});
    if (auto* item = cell->GetComponent<skinitem>()) SetSkinItem(item, (*skins)[static_cast<std::size_t>(i)]);
  }
  // Runs after the cells have their rows, since the lock and tint are taken from each cell's row.
  refreshIcon();
  if (skinitem* wornCell = currentEquip()) {
    wornCell->SetGobjHightenActive(true);
    wornCell->SetGobjEquipActive(true);
    wornCell->DoClick(true);
    wornCell->RefreshMouthList();
  }
}

void skinscrollManager::SetSkinItem(skinitem* item, LocDBSkin* skin) {
  LocDBSkin* worn = DBSkinOpt::instance().getDefSkin("");
  // The callback is stored in the cell and tests the reference before using the list, so it does
  // not rely on the list still being there.
  engine::Ref<skinscrollManager> self = this;
  item->SetData(skin, [self](LocDBSkin* shown) {
    if (self) self->RefreshMonthParent(shown);
  });
  // Rows are compared by address, so the worn skin has to be the same object that the skin list
  // holds. If no row matches, no cell gets the marks here.
  if (skin == worn) {
    currentEquip_ = item;
    currenthighten_ = item;
  }
  dicSkinItems[skin->id] = item;
}

// Puts the scroll container back to its starting place. The container is the cell holder's parent,
// so nothing happens before InitSkin has found the holder.
void skinscrollManager::ResetSkinPosition() {
  if (!skinParent) return;
  engine::Transform* container = skinParent->transform()->parent();
  if (container == nullptr) return;
  container->SetLocalPosition({-5.0f, 44.0f, 0.0f});
  if (auto* panel = container->gameObject()->GetComponent<engine::Panel>()) panel->SetClipOffset({0.0f, 25.000013f});
  if (auto* spring = container->gameObject()->GetComponent<engine::PanelSpring>()) spring->SetEnabled(false);
}

void skinscrollManager::refreshIcon() {
  const std::vector<LocDBSkin*>* skins = DBSkinOpt::instance().getList4Character("c000");
  if (skins == nullptr || !skinParent) return;
  engine::Transform* holder = skinParent->transform();
  // The smaller count guards both sides: 5 skins with 3 cells refresh 3 cells, and surplus cells
  // are left alone.
  const int n = std::min(static_cast<int>(skins->size()), holder->childCount());
  for (int i = 0; i < n; ++i) {
    if (auto* item = holder->GetChild(i)->gameObject()->GetComponent<skinitem>()) item->refreshIcon();
  }
}

void skinscrollManager::RefreshMonthParent(LocDBSkin* skin) {
  // Stored before the null check on purpose: a null skin clears the choice, and mouth taps and
  // refreshes then return early.
  CurChooseSkin = skin;
  if (skin == nullptr) return;
  CurChooseMouth = skin->MouthTextrueID;
  const int count = static_cast<int>(skin->MouthTextrueList.size());
  // With fewer than two mouths there is nothing to choose, and a locked skin offers no choice
  // either, so the list is hidden.
  if (count < 2 || !skin->isGet) {
    engine::SetActiveIfPresent(GobjMouthList, false);
    return;
  }
  if (!MouthParent) return;
  // All the cells are made before any is filled. If one fails to load, the method leaves without
  // switching the list on.
  for (int i = 0; i < count; ++i) {
    if (CellAt(MouthParent.Get(), kMouthCell, i) == nullptr) return;
  }
  engine::Transform* holder = MouthParent->transform();
  // Cells left from a skin with more mouths are hidden, not destroyed: with 5 cells and 3 mouths,
  // cells 3 and 4 go off and can be reused later.
  for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->gameObject()->SetActive(i < count);
  const std::string current = LocDBSkin::GetMouthTextrueID(*skin);
  engine::Ref<skinscrollManager> self = this;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* cell = holder->GetChild(i)->gameObject();
    cell->transform()->SetLocalPosition({0.0f, kMouthStep * static_cast<float>(i), 0.0f});
    const Mouth& mouth = skin->MouthTextrueList[static_cast<std::size_t>(i)];
    if (auto* item = cell->GetComponent<MouthItem>()) {
      item->InitItem(mouth, current == mouth.textrueID, [self](const Mouth& tapped) {
        if (self) self->ClickMouthItemCallBack(tapped);
      });
    }
  }
  engine::SetActiveIfPresent(GobjMouthList, true);
}

// Serves both a tap on a mouth cell and the purchase panel's report of a mouth it was given. In
// the second case the mouth now counts as owned, so the same path records it and sends the panel
// away.
void skinscrollManager::ClickMouthItemCallBack(const Mouth& tapped) {
  if (CurChooseSkin == nullptr || !CurChooseSkin->isGet) return;
  const Mouth mouth = tapped;  // the panel's copy may be replaced below
  if (MouthOwned(mouth)) {
    if (DBSkinOpt::MouthInSkin(*CurChooseSkin, mouth.textrueID)) {
      // The choice is stored with the skin, in the role service and in the row itself, and the
      // three have to agree for the next build to show the same mouth.
      LocDBSkin::SetCurSkinMouth(*CurChooseSkin, mouth.textrueID);
      Factory()->GetZorvRoleService()->SetDefaultCharacterIdRoleCurMouthTexcture(mouth.textrueID);
      CurChooseSkin->MouthTextrueID = mouth.textrueID;
      if (CanPay() && PanelShown()) moveOut();
    }
  } else if (CanPay()) {
    popPurchased4Mouth(mouth);
  }
  // Reached for a locked mouth too, so it is tried on and highlighted without being recorded.
  CurChooseMouth = mouth.textrueID;
  RoleUiManager* page = RolePage();
  if (page != nullptr && page->roleModel) ModelNodeAttrs::changeCharacterMouth(page->roleModel.Get(), mouth.textrueID);
  RefreshMouthList();
}

// Moves the highlight and the owned colour on the existing cells. It neither creates cells nor
// changes which mouth they hold.
void skinscrollManager::RefreshMouthList() {
  if (CurChooseSkin == nullptr || !MouthParent) return;
  engine::Transform* holder = MouthParent->transform();
  const int n = std::min(static_cast<int>(CurChooseSkin->MouthTextrueList.size()), holder->childCount());
  for (int i = 0; i < n; ++i) {
    if (auto* item = holder->GetChild(i)->gameObject()->GetComponent<MouthItem>()) {
      item->RefreshEquip(CurChooseMouth == CurChooseSkin->MouthTextrueList[static_cast<std::size_t>(i)].textrueID);
    }
  }
}

// Creates the panel on first need and returns true at once when it already exists, so the
// callbacks are wired a single time. Callers must stop on false, because purchasewnd is then
// empty.
bool skinscrollManager::CreatePanel() {
  if (purchasewnd) return true;
  Gateway* gate = Factory()->GetGateway();
  const bool sony = gate != nullptr && gate->GetResolutionType() == ResolutionType::SonyXperia1;
  engine::Transform* parent = transform()->parent() != nullptr ? transform()->parent() : transform();
  popupPurchase = UiPages::Load(kPanel, parent, {0.0f, sony ? -50.0f : 80.0f, 0.0f});
  if (!popupPurchase) return false;  // logged by the loader
  popupPurchase->transform()->SetLocalScale(engine::Vector3::one());
  purchasewnd = popupPurchase->GetComponent<skinPurchaseNew>();
  if (!purchasewnd) {
    engine::Log::Warning("skin list: " + std::string(kPanel) + " carries no skinPurchaseNew; no panel", this);
    return false;
  }
  engine::Ref<skinscrollManager> self = this;
  purchasewnd->init(
      [self](LocDBSkin* skin) {
        if (self) self->purchasedCallBack(skin);
      },
      [self] {
        if (self) self->purchaseCloseCallBack();
      });
  return true;
}

void skinscrollManager::popPurchased(LocDBSkin* skin) {
  if (!CreatePanel()) return;
  // Clearing the waiting skin first means that the end of an earlier slide-out finds nothing to
  // show.
  curPurchaseDB = nullptr;
  skinPurchaseNew* panel = purchasewnd.Get();
  // A panel that is in and shows something else slides out first and returns with the new skin
  // through ExecutePurchaseOut. If it already shows this skin, it is simply filled again. A panel
  // showing a mouth counts as something else.
  if (panel->IsMoveIn && (panel->m_data != nullptr || panel->mouth) && panel->m_data != skin) {
    curPurchaseDB = skin;
    engine::Ref<skinscrollManager> self = this;
    panel->moveOut([self] {
      if (self) self->ExecutePurchaseOut();
    });
    return;
  }
  panel->moveIn(nullptr);
  panel->setData(skin);
}

void skinscrollManager::ExecutePurchaseOut() {
  if (!purchasewnd || curPurchaseDB == nullptr) return;
  purchasewnd->setData(curPurchaseDB);
  purchasewnd->moveIn(nullptr);
}

void skinscrollManager::popPurchased4Mouth(const Mouth& mouth) {
  if (!CreatePanel()) return;
  curPurchaseMouth.reset();
  skinPurchaseNew* panel = purchasewnd.Get();
  // The slide out and back is used only between two different mouths. A panel that shows a skin is
  // refilled in place.
  if (panel->IsMoveIn && panel->mouth && panel->mouth->textrueID != mouth.textrueID) {
    curPurchaseMouth = mouth;
    engine::Ref<skinscrollManager> self = this;
    panel->moveOut([self] {
      if (self) self->ExecutePurchaseOut4Mouth();
    });
    return;
  }
  panel->moveIn(nullptr);
  engine::Ref<skinscrollManager> self = this;
  panel->SetMouth(mouth, [self](const Mouth& got) {
    if (self) self->ClickMouthItemCallBack(got);
  });
}

void skinscrollManager::ExecutePurchaseOut4Mouth() {
  if (!purchasewnd || !curPurchaseMouth) return;
  engine::Ref<skinscrollManager> self = this;
  purchasewnd->SetMouth(*curPurchaseMouth, [self](const Mouth& got) {
    if (self) self->ClickMouthItemCallBack(got);
  });
  purchasewnd->moveIn(nullptr);
}

// Saves the purchase whether or not the list is visible, while the marks move only when it is. A
// hidden list picks up the worn skin from the table at its next InitSkin.
void skinscrollManager::purchasedCallBack(LocDBSkin* skin) {
  if (skin == nullptr) return;
  // Recorded first, so the marks below read the skin as owned whatever the reward page did.
  DBSkinOpt& table = DBSkinOpt::instance();
  table.recordGetSkin(*skin, "");
  table.recordDefSkin(*skin, "");
  if (gameObject()->activeInHierarchy()) {
    moveOut();
    // Both old marks are cleared before the bought cell takes them, as the worn cell and the
    // highlighted one may be two different cells at this point.
    if (skinitem* worn = currentEquip()) {
      worn->SetGobjHightenActive(false);
      worn->SetGobjEquipActive(false);
    }
    if (skinitem* old = currenthighten()) old->SetGobjHightenActive(false);
    if (auto found = dicSkinItems.find(skin->id); found != dicSkinItems.end() && found->second) {
      skinitem* cell = found->second.Get();
      cell->SetGobjHightenActive(true);
      cell->SetGobjNewActive(false);
      cell->SetGobjEquipActive(true);
      currentEquip_ = cell;
      currenthighten_ = cell;
    }
    refreshIcon();
    RefreshMonthParent(skin);
  }
  Factory()->GetZorvGameDataService()->RefreshskinRedPoint(true);
}

// Ends a try-on by going back to the worn skin. With A worn and locked B highlighted, B loses its
// highlight, A gets it back, and the model returns to A's pose, skin and mouths.
void skinscrollManager::purchaseCloseCallBack() {
  moveOut();
  skinitem* worn = currentEquip();
  if (skinitem* old = currenthighten(); old != nullptr && old != worn) old->SetGobjHightenActive(false);
  currenthighten_ = worn;
  if (worn != nullptr) {
    worn->SetGobjHightenActive(true);
    worn->PlayAnimator(0, 0.0f);
  }
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ROLE_PAGE_MODEL_REST_ROTATION);
  // The notification reaches the model stages that listen for it (the home stage's turner); the
  // page's own model is put straight as a tap on a skin does.
  if (RoleUiManager* rolePage = RolePage()) rolePage->SetRoleModelRotation(engine::Quaternion::identity());
  if (worn != nullptr) {
    worn->changeCharacterSkin();
    RefreshMonthParent(worn->DBskin);
  }
}

void skinscrollManager::moveIn() {
  if (purchasewnd) purchasewnd->moveIn(nullptr);
}

void skinscrollManager::moveOut() {
  // Passing no callback means that nothing follows the slide-out, unlike the swaps above, which
  // wait for it to end.
  if (purchasewnd) purchasewnd->moveOut(nullptr);
}
