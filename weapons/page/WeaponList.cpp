// The weapon page's list and selection: rows of 2 (normal) or 4 (expanded) cells from the weapon
// service's sorted list, recycled by the list adapter, the opening scroll and the cell click.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/services/Store.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/TextLayout.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "weapons/page/WeaponButtonController.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponSelfController.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

namespace {

constexpr float kSpringStrength = 13.0f;

// Rounds up for counts that are not negative: 13 weapons in rows of 2 give (13 + 2 - 1) / 2 = 7
// rows. A divisor of zero or less gives 0 instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// Takes the height from the w component of the clip region. A missing view or panel counts as
// height 0, which still leaves AddWeaponItem with its two extra rows.
float PanelHeight(const engine::GameObject* scrollView) {
  const engine::Panel* panel = scrollView != nullptr ? scrollView->GetComponent<engine::Panel>() : nullptr;
  return panel != nullptr ? panel->baseClipRegion().w : 0.0f;
}

void SetClipOffset(engine::GameObject* scrollView, engine::Vector2 offset) {
  if (scrollView == nullptr) return;
  if (auto* panel = scrollView->GetComponent<engine::Panel>()) panel->SetClipOffset(offset);
}

}  // namespace

// Tops a grid up to the number of rows it needs and never removes any, so calling it at each reset
// costs nothing once the rows exist. New rows all sit at the origin; spreading them out and
// filling them is left to other steps.
void WeaponUiController::AddWeaponItem(bool isOpen) {
  engine::GameObject* grid = GridOf(isOpen);
  if (grid == nullptr) return;
  const int perRow = isOpen ? 4 : 2;
  const engine::Vector3 first = isOpen ? engine::Vector3{-8.0f, 21.0f, 0.0f} : engine::Vector3{-43.0f, 23.0f, 0.0f};
  // The expanded view's height sizes both grids. The quotient is rounded up and two rows are
  // added, so 4.2 gives 5 + 2 = 7 rows, a fixed pool that is refilled while scrolling.
  const int needed = static_cast<int>(std::ceil(PanelHeight(scrollViewOpen.Get()) / kRowsPerScreenHeight)) + 2;
  engine::Transform* rows = grid->transform();
  const int have = rows->childCount();
  if (have >= needed) return;
  UiPages::EnsureAtlas(kAtlas);
  auto cell = engine::Resources::LoadTemplate(kCellTemplate);
  for (int k = 0; k < needed - have; ++k) {
    engine::GameObject* row = engine::GameObject::Create(std::to_string(have - 1 + k));
    row->SetLayer(grid->layer());
    row->transform()->SetParent(rows, false);
    row->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    row->transform()->SetLocalScale(engine::Vector3::one());
    // Without the template the row stays empty, and ResetWeaponById returns early on a row with no
    // cells.
    if (!cell) continue;
    for (int j = 0; j < perRow; ++j) {
      engine::GameObject* made = cell->Instantiate(row->transform());
      made->SetName(std::to_string(perRow - 1 + j));
      made->transform()->SetLocalPosition({first.x + kCellPitch * static_cast<float>(j), first.y, first.z});
      made->transform()->SetLocalScale(engine::Vector3::one());
    }
  }
}

// Makes sure the normal list has its rows, then fills row i with the i-th group of weapons, as a
// list scrolled to the top shows them. ResetOpenPanel does the same for the expanded list.
void WeaponUiController::ResetClosePanel() {
  AddWeaponItem(false);
  if (engine::GameObject* grid = gridClose.Get()) {
    engine::Transform* rows = grid->transform();
    for (int i = 0; i < rows->childCount(); ++i) ResetWeaponById(i, rows->GetChild(i)->gameObject());
  }
}

void WeaponUiController::ResetOpenPanel() {
  AddWeaponItem(true);
  if (engine::GameObject* grid = gridOpen.Get()) {
    engine::Transform* rows = grid->transform();
    for (int i = 0; i < rows->childCount(); ++i) ResetWeaponById(i, rows->GetChild(i)->gameObject());
  }
}

// Fills one row object with the weapons of a given row number. The list adapter calls it for rows
// recycled by scrolling and the panel resets call it for the first fill, so it must overwrite
// whatever the row showed before. A negative index, a missing row or an empty weapon list leaves
// the row untouched.
void WeaponUiController::ResetWeaponById(int rowindex, engine::GameObject* rowContainer) {
  const std::vector<Weapon*>& weapons = Weapons()->GetSortedAllWeapons();
  if (rowindex < 0 || rowContainer == nullptr || weapons.empty()) return;
  engine::Transform* row = rowContainer->transform();
  // The cell count comes from the row itself, so the same code serves rows of 2 and rows of 4.
  const int perRow = row->childCount();
  if (perRow == 0) return;
  const int count = static_cast<int>(weapons.size());
  const int rows = CeilDiv(count, perRow);
  int shown = perRow;
  // Indexes at or past the end are treated as the last row, which keeps the lookup below in range.
  // With 13 weapons and 2 cells there are 7 rows: index 6 shows 13 % 2 = 1 cell, and index 9 is
  // filled like index 6. With 12 weapons and 4 cells the remainder is 0, which means a full last
  // row and not an empty one.
  if (rowindex + 1 >= rows) {
    rowindex = rows - 1;
    shown = count < perRow ? count : (count % perRow == 0 ? perRow : count % perRow);
  }
  // Hidden first, because a recycled row may still show more cells than a short last row needs.
  for (int j = 0; j < perRow; ++j) row->GetChild(j)->gameObject()->SetActive(false);
  for (int j = 0; j < shown; ++j) {
    engine::GameObject* cell = row->GetChild(j)->gameObject();
    cell->SetActive(true);
    // In rows of 4, row 2 and cell 3 give weapon 4 * 2 + 3 = 11.
    Weapon* weapon = weapons[static_cast<std::size_t>(perRow * rowindex + j)];
    SetSingleWeaponItem(weapon, cell, true);
    if (auto* filled = cell->GetComponent<WeaponSelfController>()) {
      // Read after the fill, so colour and layer go to the part the cell holds now. Both calls
      // also note the object, which lets restoreWeaponProperty undo them.
      changeWeaponBaseColor(weapon, filled->weaponPart1.Get(), false);
      ChangeLayersRecursively(filled->weaponPart1.Get(), kClipLayer);
    }
  }
}

// Hands a cell its weapon, whether it is the selected one, and the callbacks for an expired trial
// and a click. A missing cell, controller or weapon makes it do nothing.
void WeaponUiController::SetSingleWeaponItem(Weapon* weapon, engine::GameObject* cell, bool NeedChangeModel) {
  auto* filled = cell != nullptr ? cell->GetComponent<WeaponSelfController>() : nullptr;
  if (filled == nullptr || weapon == nullptr) return;
  // The cells are the page's own descendants and die with it, so the page outlives every call; a
  // raw pointer also keeps the callbacks free of heap storage on every refill.
  filled->InitSingleWeapon(
      weapon, weapon->locUniqueId == currentWeaponId, isNeedShowWeaponGuide(),
      [this](int id) { CheckTryTimeUP(id); },
      [this](int id, bool chosen) { ClickWeaponCallBack(id, chosen); }, NeedChangeModel);
}

// Refreshes a cell in place, without asking for a model change. The weapon is found through the
// cell's name, which has to begin with its id; the first parameter is ignored.
void WeaponUiController::RefreshWeaponSinglePanel(int /*defaultWeaponId*/, engine::GameObject* cell) {
  if (cell == nullptr) return;
  const std::string& name = cell->name();
  int id = 0;
  // stoi throws both for a name without leading digits and for a number too large for int; either
  // way the cell is left as it is.
  try {
    id = std::stoi(name);
  } catch (...) {
    return;
  }
  Weapon* weapon = Weapons()->GetWeaponByWeaponId(id);
  SetSingleWeaponItem(weapon, cell, false);
  if (auto* filled = cell->GetComponent<WeaponSelfController>()) changeWeaponBaseColor(weapon, filled->weaponPart1.Get(), false);
}

// Refreshes the cells of whichever list is showing, and does nothing while the page is hidden, so
// callers need not check first.
void WeaponUiController::RefreshCurrntWeaponList() {
  if (!weaponManager || !weaponManager->activeSelf()) return;
  engine::GameObject* grid = Shown(scrollViewClose.Get()) ? gridClose.Get() : gridOpen.Get();
  if (grid == nullptr) return;
  for (engine::Transform* row : grid->transform()->children()) {
    for (engine::Transform* cell : row->children()) RefreshWeaponSinglePanel(currentWeaponId, cell->gameObject());
  }
}

void WeaponUiController::RecycleObj(bool closePage) {
  // The flag is inverted because GridOf takes true for the expanded grid: closePage set recycles
  // the normal list's cells.
  engine::GameObject* grid = GridOf(!closePage);
  if (grid == nullptr) return;
  for (engine::Transform* row : grid->transform()->children()) {
    for (engine::Transform* cell : row->children()) {
      if (auto* filled = cell->gameObject()->GetComponent<WeaponSelfController>()) filled->RecycleObj();
    }
  }
}

// Passes the call on to each cell of the given grid that has a controller; other cells are
// skipped.
void WeaponUiController::CloseNewFree(engine::GameObject* grid) {
  if (grid == nullptr) return;
  for (engine::Transform* row : grid->transform()->children()) {
    for (engine::Transform* cell : row->children()) {
      if (auto* filled = cell->gameObject()->GetComponent<WeaponSelfController>()) filled->CloseNewFree();
    }
  }
}

// Puts the page back into its normal-list state, whatever the expanded list or a preview left
// behind. Each part is checked before use, so a page with some of its objects missing is still
// reset as far as possible.
void WeaponUiController::ResetClosePage() {
  // 1. The normal list's spring, at rest.
  if (scrollViewClose) {
    auto* spring = scrollViewClose->GetComponent<engine::PanelSpring>();
    if (spring == nullptr) spring = scrollViewClose->AddComponent<engine::PanelSpring>();
    spring->target = kSpringRest;
    spring->SetEnabled(true);
  }
  // 2. Rows in their places.
  if (gridClose) {
    engine::Transform* rows = gridClose->transform();
    // Scrolling moves the row objects around, so each is shown again and put back by its index:
    // row 2 goes to -2 * kRowPitch.
    for (int i = 0; i < rows->childCount(); ++i) {
      rows->GetChild(i)->gameObject()->SetActive(true);
      rows->GetChild(i)->SetLocalPosition({0.0f, -kRowPitch * static_cast<float>(i), 0.0f});
    }
  }
  // 3. Both scroll views at the top.
  if (scrollViewClose) {
    engine::Vector3 at = scrollViewClose->transform()->localPosition();
    at.y = 340.0f;
    scrollViewClose->transform()->SetLocalPosition(at);
    // Position and clip offset have to change together. The offset is measured in the panel's own
    // space, so moving the view alone would shift the visible window along with the rows.
    SetClipOffset(scrollViewClose.Get(), {0.0f, -423.0f});
  }
  if (scrollViewOpen) {
    const float z = scrollViewOpen->transform()->localPosition().z;
    scrollViewOpen->transform()->SetLocalPosition({148.3f, 340.0f, z});
    SetClipOffset(scrollViewOpen.Get(), {0.0f, -423.0f});
  }
  // 4. The model point's touch box and places.
  if (weaponModelPoint) {
    if (auto* box = weaponModelPoint->GetComponent<engine::BoxCollider>()) {
      box->SetCenter(weaponModelPoinBoxCenter);
      box->SetSize(weaponModelPoinBoxSize);
    }
    // Just x is restored here; y and z keep the values they had.
    engine::Vector3 at = weaponModelPoint->transform()->localPosition();
    at.x = CurweaponModelPointPOS.x;
    weaponModelPoint->transform()->SetLocalPosition(at);
  }
  if (engine::GameObject* panel = weaponButton()) panel->transform()->SetLocalPosition(CurweaponButtonPOS);
  // 5. The pressure overlay faded out.
  if (weapon3dtouch && weapon3dtouch->hidepanel) {
    if (auto* overlay = weapon3dtouch->hidepanel->GetComponent<engine::Widget>()) overlay->SetAlpha(0.0f);
  }
  // 6. The normal list rebuilt, the expanded one hidden.
  SetActive(scrollViewClose.Get(), false);
  SetActive(scrollViewClose.Get(), true);
  SetActive(scrollViewOpen.Get(), false);
  SetActive(openButton.Get(), true);
  SetActive(closeButton.Get(), false);
}

// Scroll position that brings a row into view, growing by one panel height per row and held
// between the layout's limits. std::clamp requires MintargetPosY not to exceed MaxtargetPosY.
float WeaponUiController::ScrollTargetForRow(int row) const {
  const float y = WeapListStartHeigh + WeapListSiglePanelHeigh * static_cast<float>(row);
  return std::clamp(y, layout.MintargetPosY, layout.MaxtargetPosY);
}

// Chooses where the normal list scrolls to. When travel is below the best owned level, the coins
// do not cover the upgrade, or the level is 13 or more, it goes to the equipped weapon. Otherwise
// it goes to a fixed place for four particular levels, or to the first owned weapon at the best
// level.
void WeaponUiController::SetWeaponListForHomeGuide() {
  WeaponService* weapons = Weapons();
  const int best = weapons->getOwnWeaponmaxlevel();
  const int travel = Statistics()->GetMaxTravel();
  const int coins = Factory()->GetZorvUserInfoService()->GetCoinCount();
  float y = 0.0f;
  bool fixed = false;
  int row = 0;
  if (travel < best || coins < weapons->GetUpgradeInfo(best).enhanceCurrencyCost || best >= 13) {
    row = GetDefaltWeaponRowIndex();
  } else {
    switch (best) {
      case 1: y = 1405.0f; fixed = true; break;
      case 3: y = 2997.0f; fixed = true; break;
      case 6: y = 4945.0f; fixed = true; break;
      case 9: y = 6893.0f; fixed = true; break;
      default: row = GetNeedUpgreatWeaponRowIndex(); break;
    }
  }
  // The fixed targets are used as they stand; only targets computed from a row pass through the
  // clamp.
  if (!fixed) y = ScrollTargetForRow(row);
  // A scroll stopped halfway never reaches its own unfreeze, but the one started next freezes the
  // buttons itself and releases them at its end.
  StopRoutine("SetSpringPanel");
  SetSpringPanel({148.0f, y, 0.0f});
}

int WeaponUiController::GetDefaltWeaponRowIndex() {
  const std::vector<Weapon*>& list = Weapons()->GetSortedAllWeapons();
  const int equipped = Weapons()->GetDefaultWeaponId();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The normal list has two weapons a row, so index 5 is in row 2. If the equipped weapon is not
    // listed, the top row is used.
    if (list[i]->locUniqueId == equipped) return static_cast<int>(i) / 2;
  }
  return 0;
}

int WeaponUiController::GetNeedUpgreatWeaponRowIndex() {
  WeaponService* weapons = Weapons();
  const std::vector<Weapon*>& list = weapons->GetSortedAllWeapons();
  const int best = weapons->getOwnWeaponmaxlevel();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Takes the first match in list order, and row 0 when no owned weapon reaches the level.
    if (list[i]->isOwned && weapons->GetWeaponLevel(list[i]->locUniqueId) >= best) return static_cast<int>(i) / 2;
  }
  return 0;
}

// Started under a fixed name, which is how SetWeaponListForHomeGuide can stop a scroll that is
// still running.
void WeaponUiController::SetSpringPanel(engine::Vector3 target, std::function<void()> done) {
  StartRoutine("SetSpringPanel", SetSpringPanelRoutine(target, std::move(done)));
}

// Keeps the buttons frozen while the list springs to its target. Both parameters are taken by
// value because the routine goes on after its caller has returned. The end is set by time, not by
// the spring's arrival, and a routine stopped early neither unfreezes nor calls done.
engine::Routine WeaponUiController::SetSpringPanelRoutine(engine::Vector3 target, std::function<void()> done) {
  MyButton::SetIsFreeze(true);
  lastSpringTarget = target;
  if (scrollViewClose) engine::PanelSpring::Begin(scrollViewClose.Get(), target, kSpringStrength);
  // Real time: a page opened while the game's clock stands still must not keep every button frozen.
  co_await engine::WaitForSecondsRealtime(0.4);
  MyButton::SetIsFreeze(false);
  // Called after the unfreeze, so the callback can freeze the buttons again for a step of its own.
  if (done) done();
}

// Runs until it is stopped from outside, sending an active spring back to its rest place each
// frame. The wait in the loop is essential: without it the routine would never hand control back.
engine::Routine WeaponUiController::StopSpringPanel() {
  while (true) {
    if (scrollViewClose) {
      auto* spring = scrollViewClose->GetComponent<engine::PanelSpring>();
      if (spring != nullptr && spring->enabled()) spring->target = kSpringRest;
    }
    co_await nullptr;
  }
}

// Handles a click on a cell: guide check, selection, new mark, model, sale, sound, then at most
// one offer. An unknown id ends it at once, before anything has changed.
void WeaponUiController::ClickWeaponCallBack(int weaponId, bool IsChoosed) {
  WeaponService* weapons = Weapons();
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  // 1. The weapon and its get way.
  Weapon* weapon = weapons->GetWeaponByWeaponId(weaponId);
  if (weapon == nullptr) return;
  const WeaponGetWay* way = GetWay(*weapon);
  // 2. The buy guide takes only a coin weapon of quality 1.
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  if (Shown(GuideBuyWeaponHiPanelALL.Get()) || (guides != nullptr && guides->GetGuideIndex() == 13)) {
    // A refused weapon returns before the selection changes, so the guide stays where it is and
    // the page keeps showing the previous weapon.
    if (weapon->quality != 1 || way == nullptr || !way->IsCoin4Get()) return;
    SetActive(GuideBuyWeaponHiPanel2.Get(), false);
    SetActive(GobjGuideBuyChoseWPTips.Get(), false);
    SetActive(GuideBuyWeapon.Get(), true);
    // Moves the index away from 13, so it no longer restricts later clicks by itself.
    if (guides != nullptr) guides->SetGuideIndex(-1);
    around.LogEvent(AnalyticsEvent::Guide_CompleteBuyWeapon, {"2"});
  }
  // 3, 4. Selection; a held weapon is no longer new.
  if (!IsChoosed) currentWeaponId = weaponId;
  // Trial weapons are left out here, although they count as held further down.
  if (weapon->isOwned && !weapon->isTry) {
    weapons->SetWeaponIsNotNew(weaponId, false);
    Data()->RefreshWeaponPoint(true);
  }
  // 5, 6. Model and click event.
  RefreshWeaponModel();
  around.LogEvent(AnalyticsEvent::Weapon_Click_Weapons, {std::to_string(weaponId)});
  const bool held = weapon->isOwned || weapon->isTry;
  Store& store = *Factory()->GetStore();
  // 7. Weapons with a sale of their own.
  if ((weaponId == PikaID || weaponId == DorudIdiID) && store.CanPay() && !held) {
    // Returning here skips the sound steps as well, so the sound already playing is left alone.
    around.OpenOffer(*this, weaponId == PikaID ? "ShowPika" : "ShowDoRudIdi", weaponId);
    return;
  }
  // 8, 9. The weapon's page sound.
  StopWeaponBgm();
  const bool daily = way != nullptr && way->IsDailyMission() && !held;
  ZorvAudioService* audio = Audio();
  // A value of "0" means the weapon brings no sound of its own, and the page music is just set to
  // 0.4. A weapon from a daily mission that is not held yet has its sound left out.
  if (weapon->UIAudio == "0") {
    audio->SetVolumeByName("BGM_UIZorv(BPM120)", 0.4f);
  } else if (!daily) {
    audio->PlayAudioDelayResuceBGM(weapon->UIAudio, weapon->UIAudioVolume, "BGM_UIZorv(BPM120)", 0.4f);
  }
  // 10. The offer of its way, first that applies.
  if (way == nullptr) return;
  // The order decides, since one branch at most runs. The branches that test isOwned alone still
  // make their offer for a weapon on trial, while those that test held do not.
  if (way->IsDouyinShareGetWay() && !weapon->isOwned) {
    around.OpenOffer(*this, "ShowDouYinEventWindow", weaponId);
  } else if (way->IsCurrency4Get() && store.CanPay() && !held) {
    around.OpenOffer(*this,
                     weaponId == 307 ? "ShowXinshouMaoZhuaRefreshBanner"
                                     : (weaponId == 53 ? "ShowPandaRefreshBanner" : "ShowWeaponSaleBannerFromID"),
                     weaponId);
  } else if (way->IsShiMing4Get() && !weapon->isOwned) {
    // Once the real name is registered this branch offers nothing, and the ones after it are not
    // tried either.
    if (!Statistics()->isRealName()) around.OpenOffer(*this, "ShowRealNameWindow", weaponId);
  } else if (way->IsYueKaGetWay() && store.CanPay() && !held) {
    around.OpenOffer(*this, "ShowYueKaBanner", weaponId);
  } else if (daily) {
    around.OpenOffer(*this, "ShowDailyCoffee", weaponId);
  }
}

// Brings the rest of the page in line with the selected weapon. Collection status and assets are
// refreshed even when the id is unknown; colour, buttons and list need the weapon.
void WeaponUiController::RefreshWeaponInformation() {
  RefreshWeaponCollectStatus();
  RefreshAsset();
  Weapon* weapon = Weapons()->GetWeaponByWeaponId(currentWeaponId);
  if (weapon == nullptr) return;
  changeWeaponBaseColor(weapon, WeaponModel.Get(), false);
  if (weaponButtonController) {
    weaponButtonController->RefreshWeaponButton(*weapon, isGuideUpGradeWeapon, isGuideBuyWeapon, GetWay(*weapon),
                                                isGuideBuyWeaponForFreePrice);
    engine::GameObject* panel = weaponButtonController->gameObject();
    // Switching the panel off and on makes it go through its activation again with the data just
    // set, even if it was already showing.
    panel->SetActive(false);
    panel->SetActive(true);
  }
  const bool overlayShown = weapon3dtouch && Shown(weapon3dtouch->hidepanel.Get());
  // The list is left alone while the preview overlay covers the page.
  if (!overlayShown) RefreshCurrntWeaponList();
}

// Width of the text as laid out; 0 when the object is missing or has no label.
float WeaponUiController::caculateTextWidth(const engine::GameObject* label) {
  const engine::Label* text = LabelOf(label);
  return text != nullptr ? text->printedSize().x : 0.0f;
}

// May be null for a weapon without a get way, so callers have to check, as ClickWeaponCallBack
// does.
const WeaponGetWay* WeaponUiController::GetWay() const { return WayOf(currentWeaponId); }

const WeaponGetWay* WeaponUiController::GetWay(const Weapon& weapon) { return WayOf(weapon.locUniqueId); }
