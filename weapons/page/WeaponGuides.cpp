// The weapon page's two guides for new players: the buy guide (a first coin weapon of quality 1)
// and the upgrade guide (a free enhance of a quality-1 weapon). The steps that finish them live
// in the buy and the enhance.
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollView.h"
#include "ui/controls/MyButton.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

namespace {

INewbieGuideService* NewbieGuides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }

bool Occurred(int guide) {
  INewbieGuideService* guides = NewbieGuides();
  return guides != nullptr && guides->IsGuideOccured(guide);
}

bool FirstGoldCityTest() { return ZorvServiceFactory::SharedZorvServiceFactory()->isTestFirstGoldCity(); }

}  // namespace

bool WeaponUiController::isNeedShowWeaponGuide() const {
  if (FirstGoldCityTest()) return Occurred(0) && !Occurred(7) && !Occurred(10201);
  return Occurred(0) && Occurred(7) && !Occurred(10201);
}

bool WeaponUiController::isNeedShowUpgradeWeaponGuide() const {
  if (!Occurred(10200) || Occurred(10202)) return false;
  return FirstGoldCityTest() || Statistics()->GetMaxTravel() > 2;
}

void WeaponUiController::CheckGuide() {
  SetMyButtonNotFreeze();
  if (isNeedShowWeaponGuide()) {
    isGuideBuyWeapon = true;
    isGuideBuyWeaponForFreePrice = true;
    ShowBuyWeaponGuide();
  } else if (isNeedShowUpgradeWeaponGuide()) {
    ShowUpgradeWeaponGuide();
  } else if (enterPage) {
    SetWeaponListForHomeGuide();
  }
  enterPage = false;
  GameStatisticsService* statistics = Statistics();
  statistics->SaveLastEntryWeaponWeaponMultiplier(statistics->GetWeaponBasicScoreMultiplier());
  completeEquipmentNowScoreMultiplier = statistics->GetLastEntryWeaponWeaponMultiplier() +
                                        statistics->GetEquipmentBasicScoreMultiplier() +
                                        statistics->GetCharacterBasicScoreMultiplier();
}

void WeaponUiController::ShowBuyWeaponGuide() {
  MyButton::SetIsFreeze(true);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_UI_HIDE_CLICK_EFFECT);
  if (INewbieGuideService* guides = NewbieGuides()) {
    guides->SetGuideIndex(13);
    guides->InputEvent("DoNotPremisson", InputType::SLICE);
  }
  StopRoutine("SetSpringPanel");
  engine::Ref<WeaponUiController> self = this;
  SetSpringPanel(BuyGuideSpringTarget(), [self] {
    if (self) self->SetMyButtonNotFreeze();
  });
  WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::Guide_CompleteBuyWeapon, {"1"});
  currentWeaponId = Weapons()->GetDefaultWeaponId();
  SetActive(GuideBuyWeaponHiPanelALL.Get(), true);
  for (engine::GameObject* hidden : {GuideTotalHiPanel.Get(), GobjGuideBuyChoseWPTips.Get(), GuideUpgradeWeapon.Get(), GuideBuyWeapon.Get()}) {
    SetActive(hidden, false);
  }
  if (scrollViewClose) {
    if (auto* scroll = scrollViewClose->GetComponent<engine::ScrollView>()) scroll->SetEnabled(false);
  }
  SetActive(openButton.Get(), false);
}

engine::Vector3 WeaponUiController::BuyGuideSpringTarget() {
  // The list stops scrolling by drag while the guide runs, so it is brought to the row of the
  // card the guide takes (the first quality-1 coin weapon not owned): a place fixed for one
  // layout of the list could leave that card out of view and the player with no card to choose.
  const std::vector<Weapon*>& list = Weapons()->GetSortedAllWeapons();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const WeaponGetWay* way = GetWay(*list[i]);
    if (list[i]->quality == 1 && !list[i]->isOwned && way != nullptr && way->IsCoin4Get()) {
      return {kBuyGuideSpringTarget.x, ScrollTargetForRow(static_cast<int>(i) / 2), kBuyGuideSpringTarget.z};
    }
  }
  return kBuyGuideSpringTarget;
}

void WeaponUiController::ShowUpgradeWeaponGuide() {
  WeaponService* weapons = Weapons();
  // 1. The weapon: the stored first green one, else the first owned one of start level 2.
  const int stored = Statistics()->GetFirstGreenWeaponID();
  if (stored < 1) {
    for (const Weapon* weapon : weapons->GetSortedAllWeapons()) {
      if (weapon->startlevel == 2 && weapon->isOwned) {
        currentWeaponId = weapon->locUniqueId;
        break;
      }
    }
  } else {
    currentWeaponId = stored;
  }
  const Weapon* weapon = weapons->GetWeaponByWeaponId(currentWeaponId);
  if (weapon != nullptr && weapon->isOwned && (weapon->level == 2 || weapon->level == 3)) {
    WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::Guide_CompleteUpgradeWeapon, {"1"});
    isGuideUpGradeWeapon = true;
    RefreshWeaponModel();
    // In front of the guide's dark panel.
    if (weaponModelPoint) {
      engine::Vector3 at = weaponModelPoint->transform()->localPosition();
      at.z = -2000.0f;
      weaponModelPoint->transform()->SetLocalPosition(at);
    }
    if (engine::GameObject* panel = weaponButton()) {
      engine::Vector3 at = panel->transform()->localPosition();
      at.z = -3000.0f;
      panel->transform()->SetLocalPosition(at);
    }
    SetWeaponListForHomeGuide();
    SetActive(GuideTotalHiPanel.Get(), true);
    SetActive(GuideUpgradeWeapon.Get(), true);
    SetActive(GuideBuyWeapon.Get(), false);
    SetActive(GuideBuyWeaponHiPanelALL.Get(), false);
    return;
  }
  // No suitable weapon: the guide is lost for good.
  if (INewbieGuideService* guides = NewbieGuides()) guides->BanGuideOccurrence(10202);
  currentWeaponId = weapons->GetDefaultWeaponId();
}

void WeaponUiController::CloseAllGuide() {
  for (engine::GameObject* overlay : {GuideTotalHiPanel.Get(), GuideUpgradeWeapon.Get(), GobjGuideBuyChoseWPTips.Get(),
                                      GuideBuyWeapon.Get(), GuideBuyWeaponHiPanelALL.Get()}) {
    SetActive(overlay, false);
  }
}

void WeaponUiController::SetMyButtonNotFreeze() { MyButton::SetIsFreeze(false); }
