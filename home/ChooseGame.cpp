/*
 * Opens and closes the page where a game mode is picked, and decides which markers, touchable
 * buttons or invitation go with it. A request to open arrives as a notification, is reduced to a
 * StarGameWay and ends in RealShowChooseGamePage, which picks between the page and a monster-guide
 * invitation and then runs a common tail. The decisions rest on guide and statistics flags read
 * afresh from the services, and some of these flags are changed by the opening itself, so the same
 * call can act differently next time. Objects the page refers to may be absent, and the code then
 * skips that part.
 */
#include "home/ChooseGame.h"

#include <string>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "home/widgets/HomeModeButtons.h"
#include "rewards/UnlockProgress.h"
#include "run/start/RunNeighbours.h"
#include "core/services/ZorvEventService.h"
#include "ui/controls/MyButton.h"
#ifdef ZORV_DEVELOPER_TOOLS
#include "home/devtools/DeveloperCameraTools.h"
#endif

namespace {

// Switches the collider and not the object, so a button stays visible while it takes no touches. A
// missing object or collider is passed over.
void Touch(engine::GameObject* object, bool on) {
  if (object == nullptr) return;
  if (auto* collider = object->GetComponent<engine::BoxCollider>()) collider->SetEnabled(on);
}

}  // namespace

void ChooseGame::DescribeFields(engine::Fields<ChooseGame>& fields) {
  fields.Add("gobjChooseGame", &ChooseGame::gobjChooseGame)
      .Add("LEIJI", &ChooseGame::LEIJI)
      .Add("wrapNormalButton", &ChooseGame::wrapNormalButton)
      .Add("ChooseGameHidePanelMybutton", &ChooseGame::ChooseGameHidePanelMybutton)
      .Add("GobjGuideEvent", &ChooseGame::GobjGuideEvent)
      .Add("GuideHomeHidepanel", &ChooseGame::GuideHomeHidepanel)
      .Add("GobjEvent", &ChooseGame::GobjEvent)
      .Add("GobjDarkMode", &ChooseGame::GobjDarkMode)
      .Add("GobjDarkModeGuide", &ChooseGame::GobjDarkModeGuide)
      .Add("GobjSpecialMode", &ChooseGame::GobjSpecialMode)
      .Add("GobjMapChangeTips", &ChooseGame::GobjMapChangeTips)
      .Add("GobjGuideStartNormalMode", &ChooseGame::GobjGuideStartNormalMode)
      .Add("GobjShine", &ChooseGame::GobjShine)
      .Add("GobjGuideStartGoldMode", &ChooseGame::GobjGuideStartGoldMode)
      .Add("LabMapChangeLevelNomber", &ChooseGame::LabMapChangeLevelNomber)
      .Add("GobjNormalBth", &ChooseGame::GobjNormalBth)
      .Add("GobjGoldBth", &ChooseGame::GobjGoldBth)
      .Add("GobjDeveloperButton", &ChooseGame::GobjDeveloperButton);
}

void ChooseGame::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ChooseGame, StartGuanQiaMode));
  table.Add(ZORV_MESSAGE(ChooseGame, CheckGuideHaveComplete));
  table.Add(ZORV_MESSAGE(ChooseGame, ChooseGamebt));
  table.Add(ZORV_MESSAGE(ChooseGame, CheckNeedShowSpecialMode));
  table.Add(ZORV_MESSAGE(ChooseGame, TaskPageGoChooseGamePage));
  table.Add(ZORV_MESSAGE(ChooseGame, ClickCloseView));
  table.Add(ZORV_MESSAGE(ChooseGame, ShowChoooseGMLevel));
}

INewbieGuideService* ChooseGame::m_GuideService() const {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
}

GameStatisticsService* ChooseGame::m_GameStatistics() const {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
}

void ChooseGame::Call4Init() {
  ViewBase::Call4Init();
  engine::SetActiveIfPresent(LEIJI, false);
#ifndef ZORV_DEVELOPER_TOOLS
  // Without the developer tools the button would lead to nothing but the warning in
  // ShowChoooseGMLevel.
  engine::SetActiveIfPresent(GobjDeveloperButton, false);
#endif
  // Looked up once and kept for Touchable, which leaves the normal button as it is when this is
  // null.
  NormalButtonBoxCollider =
      wrapNormalButton ? wrapNormalButton->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
  // This check is also in the message table, so it can be repeated by message; the map tip check
  // after it is not.
  CheckNeedShowSpecialMode();
  CheckNeedShowMapChangeTips();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {ZorVNotificationConstant::ZORV_HOME_TO_LEVELMODE, ZorVNotificationConstant::CHECK_EVENT_GUIDE_HAVECOMPLETE,
        ZorVNotificationConstant::ZORV_CHOOSEGAME_BTH, ZorVNotificationConstant::ZORV_SPECIALMODE_GAMEBTN,
        ZorVNotificationConstant::TASKPAGE_SHOWCHOOSEGAMEPAGE}) {
    centre->AddObserver(this, name);
  }
}

// Missing data or a missing "StarGameWay" entry gives None, which opens the page with no extra
// highlight. The entry is looked up as an int, so it has to be posted as one.
void ChooseGame::TaskPageGoChooseGamePage(Notification* notifyData) {
  const int* way = notifyData != nullptr ? notifyData->Find<int>("StarGameWay") : nullptr;
  RealShowChooseGamePage(way != nullptr ? static_cast<StarGameWay>(*way) : StarGameWay::None);
}

// Both branches in the middle, invitation or page, go on to the same tail: sound, event marker,
// guide check and the highlight for `way`.
void ChooseGame::RealShowChooseGamePage(StarGameWay way) {
  RunNeighbours& neighbours = RunNeighbours::Shared();
  INewbieGuideService* guides = m_GuideService();
  GameStatisticsService* statistics = m_GameStatistics();
  // Has to come before the switch at the end: it first turns GobjShine off, and would otherwise
  // undo the shine a Traval request asks for.
  CheckWujinShineShow();
  strengthData = Factory()->GetZorvGameDataService()->GetStrengthData();
  // The choices below only turn a marker on, so one left from the last opening must be cleared
  // here.
  Markers(false, false);
  ::Analytics::LogDetail(AnalyticsEvent::Guide_UpgradeWeaponNextDO_Step, "ChooseGame");
  // Read before the page is switched on, or it would always be true for a visible page. Switching
  // on a page that is already open changes nothing, so in that case its mode buttons are refreshed
  // by hand.
  const bool wasOpen = gobjChooseGame && gobjChooseGame->activeInHierarchy();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_HIDE_GUIDE_TAPTOPLAY);

  // The invitation takes the place of the page, except when the dark-mode guide is due: that guide
  // points at a button on the page, so the page has to open.
  if (CheckNeedShowGuideStart() && !neighbours.NeedShowDarkModeGuide()) {
    SetPlayCordeGuide();
  } else {
    if (guides->IsGuideOccured(kGuideFirstLevel)) {
      // Each opening logs at most one of the two events. Once the first-level guide has occurred,
      // the first opening sets the first flag, the second sets the second, and from the third on
      // neither is logged.
      if (!statistics->GetisFirstTimeClickChooseGame()) {
        ::Analytics::LogDetail(AnalyticsEvent::Guide_Comeplete_FirstLevel_TapToplayGuide, {});
        statistics->SetISFirstTimeClickChooseGame(true);
      } else if (!statistics->GetisSecondTimeClickChooseGame()) {
        ::Analytics::LogDetail(AnalyticsEvent::Guide_Comeplete_SecondTime_TapToPlay, {});
        statistics->SetISSecondTimeClickChooseGame(true);
      }
    }
    const bool needClick = statistics->GetisNeedClickChooseGame();
    // Example: the gold-city guide has occurred and the free-coin guide has not. With this switch
    // on, the gold marker shows; with it off, the normal marker shows, and only if a click is
    // still needed. Before the gold-city guide, the switch-off case always marks the normal mode.
    if (ZorvServiceFactory::SharedZorvServiceFactory()->isTestFirstGoldCity()) {
      if (!guides->IsGuideOccured(kGuideFreeCoin) && guides->IsGuideOccured(kGuideGoldCity)) {
        Markers(false, true);
      } else if (needClick) {
        Markers(true, false);
      }
    } else if (!guides->IsGuideOccured(kGuideGoldCity) || needClick) {
      Markers(true, false);
    }
    engine::SetActiveIfPresent(gobjChooseGame, true);
    if (wasOpen) RefreshModeButtons();
  }

  if (!ZorvServiceFactory::SharedZorvServiceFactory()->IsNewTaskSystemVerson) ShowLeiji();
  NotificationCenter::Post(this, NotificationConstant::UI_REFRESH_STAMINA_COUNT);
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  if (engine::GameObject* marker = NewEventMarker()) marker->SetActive(Factory()->GetZorvEventService()->CheckHaveNewEvent());
  // Run on every opening, so buttons locked for the dark-mode guide are freed once that guide is
  // no longer due.
  CheckGuideHaveComplete();
  ::Analytics::LogDetail(AnalyticsEvent::Home_Tap_to_Play_Times, {});
  // Adds to the markers chosen above and clears none, so Traval shows the normal marker even where
  // the guide flags left it off.
  switch (way) {
    case StarGameWay::Traval:
      engine::SetActiveIfPresent(GobjShine, true);
      engine::SetActiveIfPresent(GobjGuideStartNormalMode, true);
      break;
    case StarGameWay::Event:
      if (HomePageEventButton* button = EventButton()) button->ShowGuideAndShine();
      break;
    case StarGameWay::Dark:
      if (HomePageQianChong* button = DarkModeButton()) button->ShowGuideAndShine();
      break;
    case StarGameWay::Light:
      if (HomePageGoldCity* button = GoldCityButton()) button->ShowGuideAndShine();
      break;
    default:
      break;
  }
}

// The shine shows for one opening only: the first call marks its guide as occurred, and the next
// call finds that and leaves the shine off.
void ChooseGame::CheckWujinShineShow() {
  engine::SetActiveIfPresent(GobjShine, false);
  if (!m_GuideService()->IsGuideOccured(kGuideEndlessShine)) {
    engine::SetActiveIfPresent(GobjShine, true);
    m_GuideService()->BanGuideOccurrence(kGuideEndlessShine);
  }
}

// SetPlayCordeGuide tests the same two conditions. A condition added only here would open neither
// an invitation nor the page.
bool ChooseGame::CheckNeedShowGuideStart() {
  return m_GameStatistics()->NeedShowHugeMonsterGuide() || m_GameStatistics()->NeedShowFlyMonsterAndFYZBGuide();
}

// One invitation per call, the huge-monster one first. If both are due, the other waits for an
// opening at which the first is no longer needed.
void ChooseGame::SetPlayCordeGuide() {
  RunNeighbours& neighbours = RunNeighbours::Shared();
  UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
  // The function is opened if it was not open yet, and the flag given to AddPreloadLevel tells
  // which it was: true for already open, false for opened just now.
  const auto invite = [&](std::string_view function, int guideType) {
    if (functions->GetFunctionIsOpen(function)) {
      functions->AddPreloadLevel(function, true);
    } else {
      functions->SetFunctionOpenStatus(function);
      functions->AddPreloadLevel(function, false);
    }
    neighbours.ShowPartyInvitePage(guideType);
  };
  if (m_GameStatistics()->NeedShowHugeMonsterGuide()) {
    invite(GMKeys::K_G_HM(), RunNeighbours::HUGEMONSTER);
  } else if (m_GameStatistics()->NeedShowFlyMonsterAndFYZBGuide()) {
    invite(GMKeys::K_G_FMFYZB(), RunNeighbours::FLYMONSTERANDFYZB);
  }
}

void ChooseGame::ShowLeiji() {
  if (!LEIJI) return;
  engine::Transform* group = LEIJI->transform();
  // Activating the group alone would leave hidden any child that was itself switched off.
  for (int i = 0; i < group->childCount(); ++i) group->GetChild(i)->gameObject()->SetActive(true);
  LEIJI->SetActive(true);
  // The screen inside the group is preferred; without one the unlocking is started through
  // RunNeighbours.
  if (auto* screen = LEIJI->GetComponentInChildren<ZorvUnlockEquipUiManager>(true)) {
    screen->StartUnlcokItem();
  } else {
    RunNeighbours::Shared().StartUnlcokItem();
  }
}

void ChooseGame::CheckGuideHaveComplete() {
  engine::SetActiveIfPresent(GobjGuideEvent, false);
  engine::SetActiveIfPresent(GobjDarkModeGuide, false);
  // The early return matters: the code after it makes the buttons touchable again and hides the
  // guide that was just shown.
  if (RunNeighbours::Shared().NeedShowDarkModeGuide()) {
    ShowDarkModeGuide();
    return;
  }
  Touchable(true, true, true, true);
  engine::SetActiveIfPresent(GobjGuideEvent, false);
  engine::SetActiveIfPresent(GuideHomeHidepanel, false);
  engine::SetActiveIfPresent(GobjDarkModeGuide, false);
}

void ChooseGame::ShowDarkModeGuide() {
  ::Analytics::LogDetail(AnalyticsEvent::Guide_isStartDarkMode, {});
  // Of the four controls switched here only the dark-mode button stays live. The close button is
  // off as well, so the guide is not left by closing the page.
  Touchable(false, false, false, true);
  engine::SetActiveIfPresent(GobjGuideEvent, false);
  engine::SetActiveIfPresent(GuideHomeHidepanel, false);
  engine::SetActiveIfPresent(GobjDarkModeGuide, true);
}

void ChooseGame::ClickCloseView() {
  // Opening the page posts the message that hides the tap-to-play guide; this asks for that guide
  // to be checked again, but only before the second start of the game and before the free-coin
  // guide has occurred.
  if (!m_GameStatistics()->GetisSecondTimeStartGame() && !m_GuideService()->IsGuideOccured(kGuideFreeCoin)) {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_CHECK_GUIDE_TAPTOPLAY);
  }
  engine::SetActiveIfPresent(gobjChooseGame, false);
}

// Forwards to the component on GobjDarkMode, which does the starting; a page without that button
// only logs a warning.
void ChooseGame::StartGuanQiaMode() {
  if (HomePageQianChong* button = DarkModeButton()) {
    button->StartGuanQiaMode();
  } else {
    engine::Log::Warning("the choose-game page has no dark-mode button to start the dark mode", this);
  }
}

void ChooseGame::ShowChoooseGMLevel() {
#ifdef ZORV_DEVELOPER_TOOLS
  if (ZorvGMGoSpecialLevel* chooser = ZorvGMGoSpecialLevel::Under(transform())) chooser->ShowChooseLevelWindows();
#else
  engine::Log::Warning("the developers' level chooser is not in this build", this);
#endif
}

namespace {
// An object that is not set and an object without the component both give null, so callers need a
// single check.
template <typename T>
T* ButtonOn(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

HomePageEventButton* ChooseGame::EventButton() const { return ButtonOn<HomePageEventButton>(GobjEvent); }
HomePageQianChong* ChooseGame::DarkModeButton() const { return ButtonOn<HomePageQianChong>(GobjDarkMode); }
HomePageGoldCity* ChooseGame::GoldCityButton() const { return ButtonOn<HomePageGoldCity>(GobjGoldBth); }

// Inactive or disabled buttons are skipped, so Call4Show never runs on a button that is not on
// view.
void ChooseGame::RefreshModeButtons() {
  if (HomePageEventButton* button = EventButton(); button != nullptr && button->isActiveAndEnabled()) button->Call4Show();
  if (HomePageQianChong* button = DarkModeButton(); button != nullptr && button->isActiveAndEnabled()) button->Call4Show();
  if (HomePageGoldCity* button = GoldCityButton(); button != nullptr && button->isActiveAndEnabled()) button->Call4Show();
}

void ChooseGame::CheckNeedShowSpecialMode() { engine::SetActiveIfPresent(GobjSpecialMode, RunNeighbours::Shared().IsSpecialLevelModel()); }

// Zero stands for no special level and hides the tip. With 12 the tip shows and the label reads
// "12".
void ChooseGame::CheckNeedShowMapChangeTips() {
  const int special = m_GameStatistics()->GetIsOpenSpecialLevelMapNomber();
  engine::SetActiveIfPresent(GobjMapChangeTips, special != 0);
  if (LabMapChangeLevelNomber) LabMapChangeLevelNomber->SetText(std::to_string(special));
}

// The two buttons trade places: gold gets -140 and normal -280 when gold comes first, and the
// reverse otherwise. The position is read first so that x and z are kept.
void ChooseGame::SetGameBthPos() {
  const bool goldFirst = ZorvServiceFactory::SharedZorvServiceFactory()->isTestFirstGoldCity();
  const auto place = [](const engine::Ref<engine::GameObject>& button, float y) {
    if (!button) return;
    engine::Vector3 at = button->transform()->localPosition();
    at.y = y;
    button->transform()->SetLocalPosition(at);
  };
  place(GobjNormalBth, goldFirst ? -280.0f : -140.0f);
  place(GobjGoldBth, goldFirst ? -140.0f : -280.0f);
}

// Finds the marker by place in the hierarchy: second child of the page, its second child, then
// that one's first. The counts guard against a page with too few children, but not against
// reordered ones, which would yield a different object.
engine::GameObject* ChooseGame::NewEventMarker() const {
  const engine::Transform* page = transform();
  if (page->childCount() < 2) return nullptr;
  const engine::Transform* group = page->GetChild(1);
  if (group->childCount() < 2 || group->GetChild(1)->childCount() < 1) return nullptr;
  return group->GetChild(1)->GetChild(0)->gameObject();
}

// Sets both on every call, so asking for one marker also turns the other off.
void ChooseGame::Markers(bool normal, bool gold) {
  engine::SetActiveIfPresent(GobjGuideStartNormalMode, normal);
  engine::SetActiveIfPresent(GobjGuideStartGoldMode, gold);
}

// The controls are switched in different ways: the normal button through the collider kept at
// init, the close button through its own component, the event and dark-mode buttons through a
// collider looked up on each call.
void ChooseGame::Touchable(bool normal, bool close, bool event, bool dark) {
  if (NormalButtonBoxCollider) NormalButtonBoxCollider->SetEnabled(normal);
  if (ChooseGameHidePanelMybutton) ChooseGameHidePanelMybutton->SetEnabled(close);
  Touch(GobjEvent.Get(), event);
  Touch(GobjDarkMode.Get(), dark);
}
