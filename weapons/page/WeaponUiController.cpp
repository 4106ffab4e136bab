/*
 * Runs the life of the weapon page: it binds the page's nodes, prepares list ranges and layout
 * once, and opens and closes the page on notifications. Awake must find or build the page before
 * anything else, since the later steps work on the nodes it binds. FirstStart then loads the
 * layout and registers the observers, and each opening applies that layout, selects the equipped
 * weapon and refreshes the displays. currentWeaponId is the shared selection that the model, tips
 * and transformation go by. Buttons come in through WeaponUIManager, a forwarder that passes each
 * press to the controller on its parent node.
 */
#include "weapons/page/WeaponUiController.h"

#include <cmath>

#include "analytics/SDKTouTiaoTongJi.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/EventListener.h"
#include "home/widgets/ZorvFooterPageManager.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/ModelViewWidgets.h"
#include "weapons/WeaponServiceImpl.h"
#include "weapons/page/WeaponButtonController.h"
#include "weapons/page/WeaponListWrapContent.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "weapons/page/WeaponPageWidgets.h"

using namespace weapon_page;

// Methods that notifications and page controls reach by name. A handler for a new observer in
// FirstStart, or for a control aimed at this component, has to be added here as well.
void WeaponUiController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(WeaponUiController, ShowWeaponManager));
  table.Add(ZORV_MESSAGE(WeaponUiController, HideWeaponManager));
  table.Add(ZORV_MESSAGE(WeaponUiController, RefreshWeaponModel));
  table.Add(ZORV_MESSAGE(WeaponUiController, CloseWeaponIntegrityPage));
  table.Add(ZORV_MESSAGE(WeaponUiController, RefreshAsset));
  table.Add(ZORV_MESSAGE(WeaponUiController, ShowGuideBuyWeaponTips));
  table.Add(ZORV_MESSAGE(WeaponUiController, ClickIntroBtn));
  table.Add(ZORV_MESSAGE(WeaponUiController, ClickBuffBtn));
  table.Add(ZORV_MESSAGE(WeaponUiController, ClickEffctBtn));
  table.Add(ZORV_MESSAGE(WeaponUiController, CloseBuffExplanationWindow));
  table.Add(ZORV_MESSAGE(WeaponUiController, CloseEffctExplanationWindow));
  table.Add(ZORV_MESSAGE(WeaponUiController, TryTimeUpCallBack));
  table.Add(ZORV_MESSAGE(WeaponUiController, ShowWeaponMutiPleInfoTips));
  table.Add(ZORV_MESSAGE(WeaponUiController, ShowTotalMutiPleDetail));
  table.Add(ZORV_MESSAGE(WeaponUiController, CloseObjDORUDIDI));
  table.Add(ZORV_MESSAGE(WeaponUiController, CloseObjPika));
  table.Add(ZORV_MESSAGE(WeaponUiController, CloseGobjWeaponSale));
}

// Names the page's buttons call on the forwarder. Each entry has a method of the same name below
// that hands the call on to the controller.
void WeaponUIManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(WeaponUIManager, ClickEquipButton));
  table.Add(ZORV_MESSAGE(WeaponUIManager, ClickEnhanceButton));
  table.Add(ZORV_MESSAGE(WeaponUIManager, ClickGetItButton));
  table.Add(ZORV_MESSAGE(WeaponUIManager, ClickHuanHuaButton));
  table.Add(ZORV_MESSAGE(WeaponUIManager, OpenIntegrityPage));
  table.Add(ZORV_MESSAGE(WeaponUIManager, CloseWeaponIntegrityPage));
  table.Add(ZORV_MESSAGE(WeaponUIManager, Close3dtouch));
  table.Add(ZORV_MESSAGE(WeaponUIManager, WeaponManagerToHome));
}

// ---- Read-only properties ----

engine::GameObject* WeaponUiController::weaponButton() const {
  return weaponButtonController ? weaponButtonController->gameObject() : nullptr;
}
WeaponService* WeaponUiController::weaponService() const { return Weapons(); }
ZorvUserInfoService* WeaponUiController::m_mgrUserInfo() const { return Factory()->GetZorvUserInfoService(); }
ITimeService* WeaponUiController::gmTime() const { return ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService(); }
int WeaponUiController::WatchAdTimes() const { return Statistics()->GetWatchADLeijiTimes(); }
int WeaponUiController::EventTimes() const { return Statistics()->GetJoinEventNewTimes(); }
bool WeaponUiController::accountisRealName() const { return Statistics()->GetAccountIsRealName(); }
namespace {
// Without a guide service a guide counts as not yet occurred.
bool GuideOccured(int guide) {
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  return guides != nullptr && guides->IsGuideOccured(guide);
}
}  // namespace
bool WeaponUiController::guideOccured0() const { return GuideOccured(0); }
bool WeaponUiController::guideLevelTask() const { return GuideOccured(7); }
bool WeaponUiController::guideBuyWeapon() const { return GuideOccured(10201); }
bool WeaponUiController::guideLvGift() const { return GuideOccured(10101); }

// Null while there is no page, as when its template did not load; callers test for it.
engine::Transform* WeaponUiController::pageTransform() const { return weaponManager ? weaponManager->transform() : nullptr; }

// ---- Binding ----

void WeaponUiController::Awake() {
  UiPages::EnsureAtlas(kAtlas);
  // A page already placed under this node is used as it is; otherwise one is built below and given
  // the same name.
  engine::GameObject* page = At(transform(), "WeaponManager");
  if (page == nullptr) {
    // The host carries no page of its own: it builds the page from its template, hidden.
    if (auto made = engine::Resources::LoadTemplate(kPageTemplate)) {
      page = made->Instantiate(transform());
      page->SetName("WeaponManager");
      // A built page stays hidden until ShowWeaponManager turns it on.
      page->SetActive(false);
    } else {
      engine::Log::Error("========= the weapon page template " + std::string(kPageTemplate) + " did not load =========");
    }
  }
  // When neither way gave a page this is empty, and FindProprety returns at once with the nodes
  // unbound.
  weaponManager = page;
  if (page != nullptr) {
    // The buttons' forwarder sits beside the page root, under this component's node; the controls
    // aimed at the page root (the multiplier, introduction and explanation controls) call this
    // component itself.
    if (engine::GameObject* forwarder = At(page->transform(), "WeaponUIManager")) forwarder->transform()->SetParent(transform(), false);
    for (MyButton* button : page->GetComponentsInChildren<MyButton>(true)) {
      if (button->target.Get() == page) button->target = gameObject();
    }
  }
  // Binding comes after the forwarder has left the page, so the child indexes used there are
  // counted without it.
  FindProprety();
}

// Binds the page's nodes, the main ones by child index and the rest by name. Reordering children
// in the template makes an index point at another node with no error logged, so template and
// indexes must change together.
void WeaponUiController::FindProprety() {
  engine::GameObject* page = weaponManager.Get();
  if (page == nullptr) return;
  WeaponList = ChildAt(page, 0);
  WeapontBg = ChildAt(page, 1);
  // Of the list's two views, the first is the normal list and the second the expanded one; each
  // holds its grid as first child.
  scrollViewClose = ChildAt(WeaponList.Get(), 0);
  scrollViewOpen = ChildAt(WeaponList.Get(), 1);
  gridClose = ChildAt(scrollViewClose.Get(), 0);
  gridOpen = ChildAt(scrollViewOpen.Get(), 0);
  // The model hangs in a chain of nested nodes, each the first child of the one above:
  // controlRotation is reached from the page by the indexes 2, 0, 0, 0, 0. The hand is the second
  // child of the model point, outside that chain.
  weaponModelPoint = ChildAt(page, 2);
  weaponPositionController = ChildAt(weaponModelPoint.Get(), 0);
  weaponEulerAngles = ChildAt(weaponPositionController.Get(), 0);
  weaponcontrolY = ChildAt(weaponEulerAngles.Get(), 0);
  controlRotation = ChildAt(weaponcontrolY.Get(), 0);
  weaponHandModel = ChildAt(weaponModelPoint.Get(), 1);
  openButton = ChildAt(WeapontBg.Get(), 4);
  closeButton = ChildAt(WeapontBg.Get(), 5);
  weapon3dtouch = weaponModelPoint ? weaponModelPoint->GetComponent<threeDtouch>() : nullptr;
  // The button panel is found by its node name, so renaming it leaves weaponButtonController empty
  // and weaponButton() null.
  engine::GameObject* panel = At(page->transform(), "3-WeaponButton");
  weaponButtonController = panel != nullptr ? panel->GetComponent<WeaponButtonController>() : nullptr;
  weaponBgController = WeapontBg ? WeapontBg->GetComponent<WeaponBgController>() : nullptr;
  const engine::Transform* at = page->transform();
  // Guide overlays are bound by name, not by index; ShowWeaponManager hides them at each opening.
  GuideBuyWeapon = Deep(at, "GuideBuy");
  GuideUpgradeWeapon = Deep(at, "GuideUpgrade");
  GuideBuyWeaponHiPanelALL = Deep(at, "GuideBuyHidePanel");
  GuideBuyWeaponHiPanel2 = Deep(at, "HidePanel2");
  GobjGuideCloseWeaponUI = Deep(at, "GuideCloseWeaponUI");
  GuideTotalHiPanel = Deep(at, "5_GuideTotalHipanel");
  GobjGuideBuyChoseWPTips = Deep(at, "GuideBuyChoseWPTips");
  // Every banner of the page hangs here; a page without the node keeps them under its root
  // rather than at the scene's.
  engine::GameObject* banners = At(at, "SaleBannerParent");
  if (banners == nullptr) engine::Log::Warning("weapon page: no SaleBannerParent; the banners hang under the page root", page);
  SaleBannerParent = banners != nullptr ? banners->transform() : page->transform();
}

// ---- First start ----

void WeaponUiController::Start() { FirstStart(); }

// Called by Start and by ShowWeaponManager, whichever comes first. The flag is set before any
// work, so a second call cannot add the observers twice or reset the selection.
void WeaponUiController::FirstStart() {
  if (started_) return;
  started_ = true;
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  // "SendMaxLevelWeapon" and "ChangeMaxMarkToBoostUpButton" are left out: the page has nothing
  // that answers them.
  for (std::string_view name : {ZorVNotificationConstant::SHOW_WEAPON_MANAGER, ZorVNotificationConstant::HIDE_WEAPON_MANAGER,
                                ZorVNotificationConstant::REFRESH_WEAPON_MODEL, ZorVNotificationConstant::CLOSE_WEAPON_INTEGRITY_PAGE,
                                ZorVNotificationConstant::ZORV_ASSET_REFRESH, ZorVNotificationConstant::SHOW_WEAPON_GUIDBUYTIPS}) {
    center->AddObserver(this, name);
  }
  // Loaded before the scale and the preview position below, which are copied from it; each opening
  // reads it again.
  layout = WeaponPageLayout::ForClass(WeaponPageNeighbours::Shared().GetResolutionType());
  WeaponService* weapons = Weapons();
  weaponLocate = Data()->GetWeaponLocate();
  weaponCount = static_cast<int>(weapons->GetSortedAllWeapons().size());
  // The tile's first position is kept here, because each opening puts the tile back to it.
  if (weaponBgController) tileoldPosition = weaponBgController->GetTileNodePos();
  weapon3dtouchbutton = weapon3dtouch ? weapon3dtouch->gameObject() : nullptr;
  oldlayerDic.clear();
  weaponcolorchangedlist.clear();
  // The normal list has two weapons to a row and the expanded one four, with a part-filled row
  // counted as whole: 7 weapons make (7 + 1) / 2 = 4 rows and (7 + 3) / 4 = 2 rows.
  const int closeRows = (weaponCount + 1) / 2;
  const int openRows = (weaponCount + 3) / 4;
  if (auto* list = gridClose ? gridClose->GetComponent<WeaponListWrapContent>() : nullptr) {
    // Rows are numbered downwards from 0, so 4 rows run from -3 to 0.
    list->minIndex = 1 - closeRows;
    list->maxIndex = 0;
  }
  if (auto* list = gridOpen ? gridOpen->GetComponent<WeaponListWrapContent>() : nullptr) {
    list->minIndex = 1 - openRows;
    list->maxIndex = 0;
  }
  // Copied from the service for the routine that follows a transformation; HuanHuaDo hands it on.
  HuanHuaUpMultipler = WeaponServiceImpl::HuanHuaUpMultipler;
  currentWeaponId = weapons->GetDefaultWeaponId();
  CurrectScal = layout.startscal;
  Weapon3dTouchCurrectPosition = layout.StartWeapon3dTouchToPosition;
  ResetClosePanel();
  RefreshWeaponCollectStatus();
  RefreshTotoalMultipler();
}

// ---- Opening ----

void WeaponUiController::ApplyOpeningLayout() {
  // Puts the layout's resting places in force; ShowWeaponManager then moves the nodes to them, so
  // this has to run first.
  CurweaponModelPointPOS = layout.weaponModelPointPOS;
  CurweaponButtonPOS = layout.weaponButtonPOS;
  // Replaces the starting value from FirstStart with the one meant for an opening.
  Weapon3dTouchCurrectPosition = layout.openingStartWeapon3dTouchToPosition;
}

// Opens the page in a fixed order: home away, state cleared, page shown, nodes placed, figures
// refreshed, then the gain or guide, and the model last.
void WeaponUiController::ShowWeaponManager() {
  // The notification can arrive before Start has run, so the one-time setup is made sure of here.
  FirstStart();
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  // 1, 2. Analytics switches; the two clip cameras draw inside the page's region.
  SDKTouTiaoTongJi::IniteABTest();
  Scissor::Set4CameraRect("camclip", layout.normal);
  Scissor::Set4CameraRect("parCamera", layout.normal);
  // 3, 4. The home gives way; the guide state of an opening.
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HIDE_PLAYER_MODEL);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_HIDE);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_UI_HIDE_CLICK_EFFECT);
  SetActive(GobjGuideCloseWeaponUI.Get(), false);
  // Guide flags from an earlier visit are dropped before CheckGuide can run further down.
  isGuideBuyWeapon = isGuideBuyWeaponForFreePrice = isGuideUpGradeWeapon = isNeedShowGuideClose = false;
  enterPage = true;
  // 5, 6. Footer button 1; the list in its order of today.
  ZorvFooterPageManager::SetDeafaultBtn(1);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_FOOTER_PAGE_SHOW);
  // The reordering belongs to the implementation and not to the service interface, hence the cast;
  // with another implementation the list keeps its order.
  if (auto* weapons = dynamic_cast<WeaponServiceImpl*>(Weapons())) weapons->RefreshWeaponsList();
  // 7. Overlays hidden, page shown, the hand's animation set.
  for (engine::GameObject* guide : {GuideBuyWeapon.Get(), GuideUpgradeWeapon.Get(), GuideBuyWeaponHiPanelALL.Get(),
                                    GuideBuyWeaponHiPanel2.Get(), GobjGuideCloseWeaponUI.Get(), GuideTotalHiPanel.Get(),
                                    GobjGuideBuyChoseWPTips.Get()}) {
    SetActive(guide, false);
  }
  CloseAllGuide();
  SetActive(weaponManager.Get(), true);
  around.SetAnimationControllerToWeaponPage(weaponHandModel.Get());
  // 8, 9. The normal list; the equipped weapon selected.
  ResetClosePage();
  // A weapon merely looked at on the last visit is not kept as the selection.
  currentWeaponId = Weapons()->GetDefaultWeaponId();
  // 10, 11. Layout in force and placement.
  ApplyOpeningLayout();
  if (weaponBgController) weaponBgController->SetTileNodePos(tileoldPosition);
  if (weaponModelPoint) {
    weaponModelPoint->transform()->SetLocalPosition(CurweaponModelPointPOS);
    weaponModelPoint->transform()->SetLocalScale(engine::Vector3::one() * layout.weaponModelPointSCAL);
  }
  // A page left with its expanded list open kept the button panel hidden aside.
  if (engine::GameObject* panel = weaponButton()) {
    panel->SetActive(true);
    panel->transform()->SetLocalPosition(CurweaponButtonPOS);
  }
  // 12. Balances, list, total multiplier.
  RefreshAsset();
  ResetClosePanel();
  RefreshTotoalMultipler();
  // 13. A multiplier that rose since the last visit is shown rising first.
  GameStatisticsService* statistics = Statistics();
  const float now = statistics->GetWeaponBasicScoreMultiplier();
  const float last = statistics->GetLastEntryWeaponWeaponMultiplier();
  // Compared in rounded hundredths, so float noise starts no animation: 1.25 against 1.20 gives 5
  // and counts as a change, while 1.204 against 1.20 gives 0.4, rounds to 0 and goes straight to
  // the guide.
  if (std::nearbyint((now - last) * 100.0f) != 0.0f) {
    // The display starts from the old total: the weapon part of the last visit plus today's
    // equipment and character parts. With 1.2, 0.3 and 0.5 it starts at 2.0, and the gain is
    // passed on separately.
    completeEquipmentNowScoreMultiplier =
        last + statistics->GetEquipmentBasicScoreMultiplier() + statistics->GetCharacterBasicScoreMultiplier();
    StartGain(now - last);
  } else {
    // The guide is checked here when nothing has changed; the branch above starts the gain instead
    // and does not call it.
    CheckGuide();
  }
  // 14. The model.
  RefreshWeaponModel();
  // Placed after the refresh, so that it is the current weapon's model that gets positioned.
  InitWeaponModelPos();
}

// ---- Closing ----

void WeaponUiController::HideWeaponManager() {
  // A partial preview step would enable the pressure component again when it ends.
  StopRoutine("delaytweenWeaponScal");
  // The pending pressure check is stopped too, so it does not run on against a hidden page.
  StopRoutine("delaycheck3dtouch");
  IsIn3DTouch = false;
  SetActive(weaponManager.Get(), false);
  restoreWeaponProperty();
  // The click handler is removed and the pressure component switched off, so the touch area does
  // not call into a closed page.
  if (weapon3dtouchbutton) engine::EventListener::Get(weapon3dtouchbutton.Get())->onClick = nullptr;
  if (weapon3dtouch) weapon3dtouch->SetEnabled(false);
}

// Leaves for the home screen: it also puts away the footer and brings the home back, which
// HideWeaponManager alone does not do.
void WeaponUiController::WeaponManagerToHome() {
  // HideWeaponManager calls this again a few lines on, so restoreWeaponProperty has to bear being
  // run twice in a row.
  restoreWeaponProperty();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_FOOTER_PAGE_HIDE);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
  HideWeaponManager();
}

// ---- Displays and small operations ----

void WeaponUiController::RefreshAsset() {
  // Reached from the asset notification as well as from an opening and a transformation, so it may
  // run with no page bound.
  if (weaponBgController) weaponBgController->RefreshAsset();
}

void WeaponUiController::RefreshTotoalMultipler() {
  if (weaponBgController) weaponBgController->RefreshTotoalMultipler();
}

void WeaponUiController::RefreshWeaponCollectStatus() {
  if (weaponBgController) weaponBgController->RefreshWeaponCollectStatus();
}

void WeaponUiController::StopWeaponBgm() {
  ZorvAudioService* audio = Audio();
  // Stops the sounds by name, whichever weapon is selected. A weapon sound missing from this list
  // is not stopped here, so a new one has to be added.
  for (std::string_view sound : {"BGM_YR", "SFX_YIYOO", "SFXpika", "SFX_DarkWeapon", "Huozhuazhua", "BGM_NURSE",
                                 "SFX_BaoshiEffect", "SFX_NO21", "VO_coffe", "SFX_Halloween"}) {
    audio->StopAudio(sound);
  }
}

// Waits a second and then sets the volume of the interface music to 0.4; it does not start the
// track.
engine::Routine WeaponUiController::DealyReturnBGM() {
  co_await engine::WaitForSeconds(1.0f);
  Audio()->SetVolumeByName("BGM_UIZorv(BPM120)", 0.4f);
}

void WeaponUiController::ShowWeaponMutiPleInfoTips() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  const Weapon* weapon = Weapons()->GetWeaponByWeaponId(currentWeaponId);
  if (hub == nullptr || weapon == nullptr) return;
  // A weapon on trial is treated like one not owned: isOwned together with isTry gives the buying
  // tips, and the upgrade tips need ownership without a trial.
  if (weapon->isOwned && !weapon->isTry) hub->ShowMutipleTipsUpgradeWeapon();
  else hub->ShowMutipleTipsBuyWeapon();
}

void WeaponUiController::ShowTotalMutiPleDetail() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  engine::Ref<WeaponUiController> self = this;
  // The callback handed to the detail page gives the back button its return-home action again. It
  // tests its Ref, as this component may be gone by then.
  if (hub != nullptr) hub->Open(pages::kMultiplierDetail, {[self] {
    if (self) self->SetAndroidBackBthReturnHome();
  }});
}

// ---- WeaponUIManager ----

WeaponUiController* WeaponUIManager::Controller() {
  // Looked up at the first press, not at creation, because the parent is the controller's node
  // only once Awake has moved the forwarder there. A failed lookup is not remembered: the
  // reference stays empty and the next press tries again.
  if (!controller) {
    engine::Transform* parent = transform()->parent();
    controller = parent != nullptr ? parent->gameObject()->GetComponent<WeaponUiController>() : nullptr;
  }
  return controller.Get();
}

// Like the other forwards below, it does nothing when no controller is found.
void WeaponUIManager::ClickEquipButton() {
  if (WeaponUiController* page = Controller()) page->ClickEquipButton();
}
void WeaponUIManager::ClickEnhanceButton() {
  if (WeaponUiController* page = Controller()) page->ClickEnhanceButton();
}
void WeaponUIManager::ClickGetItButton() {
  if (WeaponUiController* page = Controller()) page->ClickGetItButton();
}
void WeaponUIManager::ClickHuanHuaButton() {
  if (WeaponUiController* page = Controller()) page->ClickHuanHuaButton();
}
void WeaponUIManager::OpenIntegrityPage() {
  if (WeaponUiController* page = Controller()) page->OpenIntegrityPage();
}
void WeaponUIManager::CloseWeaponIntegrityPage() {
  if (WeaponUiController* page = Controller()) page->CloseWeaponIntegrityPage();
}
void WeaponUIManager::Close3dtouch() {
  if (WeaponUiController* page = Controller()) page->Close3dtouch();
}
// The way back to the home screen, so it forwards to the full return and not to HideWeaponManager.
void WeaponUIManager::WeaponManagerToHome() {
  if (WeaponUiController* page = Controller()) page->WeaponManagerToHome();
}
