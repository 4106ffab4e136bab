// The home hub's guides: the first home visits' overlays and hints, decided from which numbered
// guides have occurred.
#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/Store.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/hub/HomeNeighbours.h"
#include "home/widgets/VwPart4HomeTips.h"
#include "home/hub/ZorVHomeUiController.h"

namespace {
// Dereferenced without a null test, so the unlock service must exist before any guide test that
// asks for a function.
UnlockFunctionService& Functions() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService(); }
bool Open(std::string_view function) { return Functions().GetFunctionIsOpen(function); }

// SetDepth: the object's z, keeping x and y.
void SetDepth(const engine::Ref<engine::GameObject>& object, float z) {
  if (!object) return;
  engine::Vector3 at = object->transform()->localPosition();
  at.z = z;
  object->transform()->SetLocalPosition(at);
}
}  // namespace

bool ZorVHomeUiController::guideOccured0() { return m_GuideService().IsGuideOccured(0); }
bool ZorVHomeUiController::guideOccured30000() { return m_GuideService().IsGuideOccured(30000); }
bool ZorVHomeUiController::GuideLvGIFT() { return m_GuideService().IsGuideOccured(10101); }
bool ZorVHomeUiController::GuideFreeCoin() { return m_GuideService().IsGuideOccured(10200); }
bool ZorVHomeUiController::GuideWeaponUpgrade() { return m_GuideService().IsGuideOccured(10202); }
// Guides 10201 and 10204 must both have occurred. The free coins and shop buttons depend on this,
// as does the free coins guide.
bool ZorVHomeUiController::NeedShowSystem() {
  return m_GuideService().IsGuideOccured(10201) && m_GuideService().IsGuideOccured(10204);
}
// This guide needs 10201 to have occurred, while the weapon purchase guide needs it not to have,
// so the two cannot be pending together.
bool ZorVHomeUiController::NeedShowFreeCoinGuide() { return !GuideFreeCoin() && NeedShowSystem(); }
// Uses the value kept by maxTravel, so a record set since that read does not count yet.
bool ZorVHomeUiController::NeedShowLvGift() { return maxTravel() >= 2 && Open("s001"); }
bool ZorVHomeUiController::NeedShowLvGiftGuide() { return !GuideLvGIFT() && NeedShowLvGift(); }
// The choose-game flag is enough by itself. Without it, the hint needs both that this is not
// marked as the second start and that guide 10200 has not occurred.
bool ZorVHomeUiController::isNeedShowTapToPlay() {
  GameStatisticsService& stats = m_GameStatistics();
  return stats.GetisNeedClickChooseGame() || (!stats.GetisSecondTimeStartGame() && !GuideFreeCoin());
}
// Needs guide 10200 to have occurred and 10202 not, a best travel of at least 3, and function
// "s001" open.
bool ZorVHomeUiController::NeedShowUPGRADEGuide() {
  return GuideFreeCoin() && !GuideWeaponUpgrade() && maxTravel() >= 3 && Open("s001");
}
bool ZorVHomeUiController::NeedShowWeaponBuyGuide() {
  INewbieGuideService& guides = m_GuideService();
  return guides.IsGuideOccured(0) && !guides.IsGuideOccured(10201) && guides.IsGuideOccured(7) && Open("s001");
}
bool ZorVHomeUiController::NeedShowWeaponFreeCoinWindows() { return m_GameStatistics().GetNeedGiveFreeMoney(4); }
bool ZorVHomeUiController::CanEnterYuRenShop() { return Factory()->GetGateway()->isUnlockHuodong(); }
bool ZorVHomeUiController::IsUnlockHuShiEvent() { return m_GameStatistics().getISUnlockHushiEvent(); }

// Check and CheckSaleShow both hold back their popups while this is true, so a guide added here
// also blocks those.
bool ZorVHomeUiController::HomeGuidePending() {
  return NeedShowLvGiftGuide() || NeedShowFreeCoinGuide() || NeedShowUPGRADEGuide() || NeedShowWeaponBuyGuide() ||
         NeedShowDarkModeGuide;
}

void ZorVHomeUiController::CheckNeedShowSystem() {
  // Marks the guide that GuideLvGIFT tests. NeedShowLvGiftGuide is then false and no longer holds
  // back the entry popups.
  m_GuideService().BanGuideOccurrence(10101);
  Show(FreeCoinBth, NeedShowSystem() || GuideFreeCoin());
}

void ZorVHomeUiController::CheckNeedShowShop() {
  if (engine::GameObject* shop = ContainerChild(5)) {
    // The same condition as the free coins button, plus the store being able to take payment.
    shop->SetActive(Factory()->GetStore()->CanPay() && (NeedShowSystem() || GuideFreeCoin()));
  }
}

// Picks the weapon guide to show, or marks as done a guide the player has already outgrown and
// looks again. With a best weapon level of 3 and both guides due in turn, the first pass marks
// 10201, the second marks 10202 and the third finds nothing due.
void ZorVHomeUiController::CheckWeaponGuide() {
  // At most two marks: each mark makes its guide's test false on the next pass.
  for (int pass = 0; pass < 3; ++pass) {
    // Each pass starts from a clean state, so a guide left on by an earlier call does not stay up
    // when another one, or none, is due.
    IsInGuide = false;
    Show(GobjGuide_BuyWeapon, false);
    Show(GobjGuide_UpGradeWeapon, false);
    Show(GobjGuideHomeHipanel, false);
    const int best = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->getOwnWeaponmaxlevel();
    // Undoes the depth that GuideBuyWeapon and GuideUpgradeWeapon give the role button.
    SetDepth(GobjRole, 0.0f);
    if (NeedShowWeaponBuyGuide()) {
      // The guide is useful only while no owned weapon is above level 1. The upgrade guide below
      // has the same test with level 2.
      if (best <= 1) {
        GuideBuyWeapon();
        return;
      }
      m_GuideService().BanGuideOccurrence(10201);
    } else if (NeedShowUPGRADEGuide()) {
      if (best <= 2) {
        GuideUpgradeWeapon();
        return;
      }
      m_GuideService().BanGuideOccurrence(10202);
    } else {
      SetUnlockEventFunc();
      return;
    }
  }
}

void ZorVHomeUiController::GuideBuyWeapon() {
  IsInGuide = true;
  Show(GobjGuide_BuyWeapon, true);
  Show(GobjGuide_UpGradeWeapon, false);
  Show(GobjGuide_TapToPlay, false);
  Show(GobjGuideHomeHipanel, true);
  // The role button is switched off while its depth changes and then on again, so it comes back
  // already at the guide's depth. CheckWeaponGuide later sets the depth back to 0.
  Show(GobjRole, false);
  SetDepth(GobjRole, GuideTotalPosZ);
  Show(GobjRole, true);
  Analytics::LogValue(AnalyticsEvent::Guide_CompleteBuyWeapon, 0);
}

void ZorVHomeUiController::GuideUpgradeWeapon() {
  IsInGuide = true;
  Show(GobjGuide_UpGradeWeapon, true);
  Show(GobjGuide_BuyWeapon, false);
  Show(GobjGuide_TapToPlay, false);
  Show(GobjGuideHomeHipanel, true);
  Show(GobjRole, false);
  SetDepth(GobjRole, GuideTotalPosZ);
  Show(GobjRole, true);
  Analytics::LogValue(AnalyticsEvent::Guide_CompleteUpgradeWeapon, 0);
}

void ZorVHomeUiController::SetUnlockEventFunc() {
  const int unlockLevel = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUnlockSystemFunctionLevel("s011");
  // The level must be above the unlock level, not equal to it: with an unlock level of 5, the
  // function opens at 6. The Open test avoids setting the status again.
  if (HomeNeighbours::Shared().DefaultCharacterLevel() > unlockLevel && !Open("s011")) Functions().SetFunctionOpenStatus("s011");
}

void ZorVHomeUiController::CheckShowGuideTapToPlay() {
  // Hidden first, so the hint goes away when it is no longer needed.
  Show(GobjGuide_TapToPlay, false);
  if (isNeedShowTapToPlay()) ShowGuideTapToPlay();
}

void ZorVHomeUiController::ShowGuideTapToPlay() {
  if (GobjGuide_TapToPlay && GobjGuide_TapToPlay->transform()->childCount() > 0) {
    // The first child is turned off before the hint appears, so the hint comes up without it.
    GobjGuide_TapToPlay->transform()->GetChild(0)->gameObject()->SetActive(false);
  }
  Show(GobjGuide_TapToPlay, true);
}

void ZorVHomeUiController::HideGobjGuideTapToPlay() { Show(GobjGuide_TapToPlay, false); }

void ZorVHomeUiController::ShowTapToPlay() {
  // Without a tips view, the choose-game message is posted directly, so the tap still has an
  // effect.
  if (HomeTips) HomeTips->ShowTapToPlay();
  else NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHOOSEGAME_BTH);
}

void ZorVHomeUiController::CheckTips() {
  if (m_GuideService().IsGuideOccured(10102)) return;
  // Logged before the view is tested, so the event is also sent when no guide can be shown.
  Analytics::LogValue(AnalyticsEvent::Guide_CompleteHomeTips, 0);
  if (!HomeTips) {
    engine::Log::Warning("home: no tips view, so no forced first guide", this);
    return;
  }
  const engine::Vector3 at = HomeTips->transform()->localPosition();
  // Only the depth changes, bringing the tips to the same z the weapon guides use.
  HomeTips->transform()->SetLocalPosition({at.x, at.y, GuideTotalPosZ});
  HomeTips->SetQiangzhiGuide();
}

void ZorVHomeUiController::ShowTryCloth() {
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_TryCloth_ShowWindows);
  // Uses up the plays that CheckNeedaddLoginDays sets to 2 during the first three login days.
  m_GameStatistics().SettryclothPlayTimes(0);
}
