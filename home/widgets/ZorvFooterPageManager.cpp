/*
 * Builds the tab bar, decides which tabs a player sees and turns a tab click into page
 * notifications. A show notification makes the manager replace the bar, fetch its buttons by child
 * index, set red points, unlock tabs by level and guide, and finally draw the selection from the
 * static deafaultBtn. A click reaches FooterPageDetail on the bar, which passes it to the manager
 * on its parent; the manager posts the hides first and the show last. It never changes deafaultBtn
 * itself: the page that opens does that and asks for a new bar.
 */
#include "home/widgets/ZorvFooterPageManager.h"

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/WidgetMessages.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

using Names = ZorVNotificationConstant;

namespace {

INewbieGuideService& FooterPageManagerGuides() { return *Factory()->GetNewbieGuideService(); }

// Gives null for a null parent or a missing child, so callers need one check. Index 3, for
// instance, needs at least four children.
engine::GameObject* FooterPageManagerChildAt(engine::GameObject* parent, int index) {
  if (parent == nullptr || parent->transform()->childCount() <= index) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}

engine::Ref<engine::GameObject> RefTo(engine::GameObject* object) {
  return object != nullptr ? engine::Ref<engine::GameObject>(object) : engine::Ref<engine::GameObject>();
}

// Look: a tab button's selected look (child 0), normal look (child 1) or red point (child 2).
void Look(const engine::Ref<engine::GameObject>& button, int child, bool active) {
  // A button without such a child is left as it is, so a tab may lack a red point, for example.
  if (engine::GameObject* look = FooterPageManagerChildAt(button.Get(), child)) look->SetActive(active);
}

}  // namespace

void ZorvFooterPageManager::DescribeFields(engine::Fields<ZorvFooterPageManager>& fields) {
  // Only the three tab positions are exposed by name. The button references are not, because
  // InitData fetches them anew from each bar.
  fields.Add("CurgirlsBtnposition", &ZorvFooterPageManager::CurgirlsBtnposition)
      .Add("CurweaponBtnposition", &ZorvFooterPageManager::CurweaponBtnposition)
      .Add("CurequipmentBtnposition", &ZorvFooterPageManager::CurequipmentBtnposition);
}

void ZorvFooterPageManager::Messages(engine::MessageTable& table) {
  // Start gives the notification center only this object and a name, so these entries are what
  // lead from a notification to its method.
  table.Add(ZORV_MESSAGE(ZorvFooterPageManager, ZorvFooterPageShow));
  table.Add(ZORV_MESSAGE(ZorvFooterPageManager, ZorvFooterPageHide));
  table.Add(ZORV_MESSAGE(ZorvFooterPageManager, ZorvRefreshSystemUnlock));
  table.Add(ZORV_MESSAGE(ZorvFooterPageManager, CheckHaveRedPoint));
}

void ZorvFooterPageManager::Start() {
  // A second Start must not register again, or one notification could run its handler twice and
  // build the bar twice.
  if (registered_) return;
  registered_ = true;
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_FOOTER_PAGE_SHOW, Names::ZORV_FOOTER_PAGE_HIDE, Names::ZORV_REFRESH_SYSTEM_UNLOCK,
                                Names::ZORV_CHECK_HAVE_REDPOINT}) {
    center->AddObserver(this, name);
  }
}

void ZorvFooterPageManager::ZorvFooterPageShow() {
  // Removed at once rather than later, so the old bar is no longer a child when the new one is
  // loaded and the manager holds one bar at a time.
  if (footerPageGameobject) engine::Object::DestroyImmediate(footerPageGameobject.Get());
  // The bar's template places it at the bottom of the screen, under the pages' middle.
  footerPageGameobject = RefTo(UiPages::LoadInItsPlace(kFooterPage, transform()));
  if (!footerPageGameobject) return;
  footerPageGameobject->SetActive(true);
  // Has to come before the red points and the unlock branch: it points the button fields at the
  // new bar and hides the three tabs, so the code below only needs to switch tabs on.
  InitData();
  CheckHaveRedPoint();
  // Ends the freeze that ShowSuitsPageList starts; a finished rebuild is the sign that the page
  // change is through.
  MyButton::SetIsFreeze(false);
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  // Without a default character the level counts as 1, which leaves the bar empty.
  const int level = role != nullptr ? role->level : 1;
  // InitData has just hidden the buttons, so without force each of them would be skipped.
  if (level < 2 || FooterPageManagerGuides().IsGuideOccured(10000)) addButtonOffest(true);
  if (level >= 2) {
    if (FooterPageManagerGuides().IsGuideOccured(10000)) {
      // Marks guide 10003 once s006 is open, unless 10001 and 10005 have both occurred. With only
      // 10001 done it is still marked; with both done it is left alone.
      if (Factory()->GetFunctionOpenService()->GetFunctionIsOpen("s006") && !FooterPageManagerGuides().IsGuideOccured(10003) &&
          !(FooterPageManagerGuides().IsGuideOccured(10001) && FooterPageManagerGuides().IsGuideOccured(10005))) {
        FooterPageManagerGuides().BanGuideOccurrence(10003);
      }
      for (const auto* button : {&weaponBtn, &girlsBtn, &equipmentBtn}) engine::SetActiveIfPresent(*button, true);
      SetFooterBtnPosition();
    } else {
      // Marked before the tabs are shown, so this branch runs on the first build at level 2 or
      // above and later builds take the branch above.
      FooterPageManagerGuides().BanGuideOccurrence(10000);
      UnlockWeaponAndSuitMoveOtherButton();
    }
  }
  SetBtnStatus();
}

void ZorvFooterPageManager::InitData() {
  engine::GameObject* bar = footerPageGameobject.Get();
  // The order of the children in the bar's template is fixed by these indices: role, weapon,
  // outfit, then hidepanle. Moving a child in the template would swap the tabs' meaning here.
  girlsBtn = RefTo(FooterPageManagerChildAt(bar, 0));
  weaponBtn = RefTo(FooterPageManagerChildAt(bar, 1));
  equipmentBtn = RefTo(FooterPageManagerChildAt(bar, 2));
  hidepanle = RefTo(FooterPageManagerChildAt(bar, 3));
  for (const auto* button : {&girlsBtn, &weaponBtn, &equipmentBtn}) engine::SetActiveIfPresent(*button, false);
}

void ZorvFooterPageManager::addButtonOffest(bool force) {
  for (const auto* button : {&girlsBtn, &weaponBtn, &equipmentBtn}) {
    if (!*button || (!force && !(*button)->activeSelf())) continue;
    // One offset per button. With two, a press from y 0 would go to -5 and then -10, the second
    // having stored -5 as its rest, and the release could leave the button at -5.
    if ((*button)->GetComponent<ButtonPressOffset>() != nullptr) continue;
    ButtonPressOffset* offset = (*button)->AddComponent<ButtonPressOffset>();
    offset->pressed = {0.0f, -5.0f, 0.0f};
    offset->duration = 0.0f;
  }
}

void ZorvFooterPageManager::SetFooterBtnPosition() {
  if (girlsBtn) girlsBtn->transform()->SetLocalPosition(CurgirlsBtnposition);
  if (weaponBtn) weaponBtn->transform()->SetLocalPosition(CurweaponBtnposition);
  if (equipmentBtn) equipmentBtn->transform()->SetLocalPosition(CurequipmentBtnposition);
}

void ZorvFooterPageManager::UnlockWeaponAndSuitMoveOtherButton() {
  MyButton::SetIsFreeze(false);
  SetFooterBtnPosition();
  for (const auto* button : {&girlsBtn, &weaponBtn, &equipmentBtn}) engine::SetActiveIfPresent(*button, true);
}

void ZorvFooterPageManager::SetBtnStatus() {
  // Any value other than 1 or 2 selects the outfit tab, including the starting -1.
  const engine::Ref<engine::GameObject>* selected = deafaultBtn == 1 ? &weaponBtn : deafaultBtn == 2 ? &girlsBtn : &equipmentBtn;
  for (const auto* button : {&girlsBtn, &weaponBtn, &equipmentBtn}) {
    // Compares the addresses of the member fields, not the objects they refer to, so the loop must
    // go over these same fields.
    const bool isSelected = button == selected;
    Look(*button, 0, isSelected);
    Look(*button, 1, !isSelected);
  }
}

void ZorvFooterPageManager::ZorvFooterPageHide() {
  if (!footerPageGameobject) return;
  engine::Object::Destroy(footerPageGameobject.Get());
  // Emptied at once, so a red point check or a second hide that follows finds no bar and returns.
  footerPageGameobject = {};
}

void ZorvFooterPageManager::CheckHaveRedPoint() {
  if (!footerPageGameobject) return;
  ZorvGameDataService& data = *Factory()->GetZorvGameDataService();
  // The role tab covers two flags: a hair or a skin red point alone is enough to light it.
  Look(girlsBtn, 2, data.GetRedPoint(RED_POINT::HAIR) || data.GetRedPoint(RED_POINT::SKIN));
  Look(equipmentBtn, 2, data.GetRedPoint(RED_POINT::EQUIPMENT));
  Look(weaponBtn, 2, data.GetRedPoint(RED_POINT::WEAPON));
}

void ZorvFooterPageManager::ZorvRefreshSystemUnlock() {
  // The pages are looked up as siblings of the manager. A page counts as open when its first child
  // is active, and the first open one rebuilds the bar so that new unlocks show. Returning there
  // keeps it to one rebuild; with no page open nothing happens, since the next page to show builds
  // its own bar.
  engine::Transform* parent = transform()->parent();
  if (parent == nullptr) return;
  for (std::string_view name : {"RolePage", "EquipmentUI", "WeaponUI"}) {
    engine::Transform* page = parent->Find(name);
    if (page == nullptr || page->childCount() < 1) continue;
    if (page->GetChild(0)->gameObject()->activeSelf()) {
      ZorvFooterPageShow();
      return;
    }
  }
}

void ZorvFooterPageManager::ShowSuitsPageList() {
  if (deafaultBtn == 3) return;
  // Of the three tabs only this one freezes the buttons, and they stay frozen until
  // ZorvFooterPageShow runs again. The check above must come first, because a click on the current
  // tab posts nothing and so would bring no rebuild to end the freeze.
  MyButton::SetIsFreeze(true);
  FooterPageManagerGuides().BanGuideOccurrence(10008);
  NotificationCenter::Post(this, Names::ZORV_ROLE_UI_HIDE);
  NotificationCenter::Post(this, Names::HIDE_WEAPON_MANAGER);
  NotificationCenter::Post(this, Names::SHOW_EQUIPMENT_MANAGER);
}

void ZorvFooterPageManager::ShowWeaponPageList() {
  if (deafaultBtn == 1) return;
  // Guide 10001 is one of the two that together keep ZorvFooterPageShow from marking 10003.
  FooterPageManagerGuides().BanGuideOccurrence(10001);
  NotificationCenter::Post(this, Names::ZORV_ROLE_UI_HIDE);
  NotificationCenter::Post(this, Names::HIDE_EQUIPMENT_MANAGER);
  NotificationCenter::Post(this, Names::SHOW_WEAPON_MANAGER);
}

void ZorvFooterPageManager::ShowGirlsPage() {
  // Compares with the static tab number, so a page that opens without setting deafaultBtn would
  // make the wrong tab ignore its click.
  if (deafaultBtn == 2) return;
  NotificationCenter::Post(this, Names::HIDE_WEAPON_MANAGER);
  NotificationCenter::Post(this, Names::HIDE_EQUIPMENT_MANAGER);
  NotificationCenter::Post(this, Names::ZORV_ROLE_UI_SHOW);
}

// ---- FooterPageDetail ----

void FooterPageDetail::DescribeFields(engine::Fields<FooterPageDetail>& /*fields*/) {}

void FooterPageDetail::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(FooterPageDetail, ShowGirlsPage));
  table.Add(ZORV_MESSAGE(FooterPageDetail, ShowWeaponPageList));
  table.Add(ZORV_MESSAGE(FooterPageDetail, ShowSuitsPageList));
}

void FooterPageDetail::Start() {
  // The bar is built as the manager's child, so the manager sits on the direct parent. If it is
  // not found the reference stays empty, and clicks are still counted and heard but change no
  // page.
  engine::Transform* parent = transform()->parent();
  auto* manager = parent != nullptr ? parent->gameObject()->GetComponent<ZorvFooterPageManager>() : nullptr;
  if (manager != nullptr) zorvFooterPageManager = engine::Ref<ZorvFooterPageManager>(manager);
}

namespace {
void Click(std::string_view key) {
  HomeWidgetNeighbours::Shared().SumTime(key);
  // The count is taken first and does not depend on sound; without an audio service the click is
  // just silent.
  if (AudioService* audio = Factory()->GetAudioService()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
}
}  // namespace

void FooterPageDetail::ShowGirlsPage() {
  if (zorvFooterPageManager) zorvFooterPageManager->ShowGirlsPage();
  // Runs whether or not the manager acted, so a click on the tab already open is counted too.
  Click("K_F_CFRBTH");
}

void FooterPageDetail::ShowWeaponPageList() {
  if (zorvFooterPageManager) zorvFooterPageManager->ShowWeaponPageList();
  Click("K_F_CFPWBTH");
}

void FooterPageDetail::ShowSuitsPageList() {
  if (zorvFooterPageManager) zorvFooterPageManager->ShowSuitsPageList();
  Click("K_F_CFPEBTH");
}

// ---- ButtonPressOffset ----

void ButtonPressOffset::DescribeFields(engine::Fields<ButtonPressOffset>& fields) {
  fields.Add("pressed", &ButtonPressOffset::pressed).Add("duration", &ButtonPressOffset::duration);
}

void ButtonPressOffset::Messages(engine::MessageTable& table) {
  table.Add<&ButtonPressOffset::OnPress>(engine::WidgetMessages::OnPress);
}

void ButtonPressOffset::OnPress(bool isDown) {
  // Ignores a repeated state. A second press without a release would store the shifted place as
  // the rest: from y 0 the button would go to -5, then -10, and come back only to -5.
  if (isDown == down_) return;
  down_ = isDown;
  if (isDown) {
    // Read at each press rather than once at the start, because SetFooterBtnPosition may have
    // moved the button since.
    rest_ = transform()->localPosition();
    transform()->SetLocalPosition(rest_ + pressed);
  } else {
    transform()->SetLocalPosition(rest_);
  }
}
