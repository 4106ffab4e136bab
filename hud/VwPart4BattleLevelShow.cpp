/*
 * Fills in the level banner at each show and starts the routine that hides it again. The widgets
 * are looked up once at initialization and tested for null before each use, so a layout lacking
 * one still gets the rest. The dark mode is asked about before the gold-city mode and wins if both
 * are on; outside them the plain difficulty level is shown.
 */
#include "hud/VwPart4BattleLevelShow.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"

void VwPart4BattleLevelShow::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  // Registered by name so that the banner's animation clip can call it.
  table.Add(ZORV_MESSAGE(VwPart4BattleLevelShow, doShowPause));
}

void VwPart4BattleLevelShow::Call4Init() {
  ViewBase::Call4Init();
  gobgMaxLevelSprite = FindGobj("New_record");
  gobjBG = FindComponent<engine::AtlasSprite>("BG", false);
  labCurrentLevel = FindComponent<engine::Label>("guanka_label", false);
  if (gobjBG) gobjBG->AssignSpriteName(VwCtrls4Battle::XiongSprName());
}

void VwPart4BattleLevelShow::Call4Show() {
  ViewBase::Call4Show();
  HudNeighbours& neighbours = HudNeighbours::Current();
  if (VwCtrls4Battle::isDarkMode()) {
    SetDarkLevelLab();
  } else if (VwCtrls4Battle::isGoldCityMode()) {
    SetGoldCityLevelLab();
  } else if (labCurrentLevel) {
    labCurrentLevel->SetText(std::to_string(neighbours.DifficultLevelForShow()));
  }
  if (gobgMaxLevelSprite) gobgMaxLevelSprite->SetActive(neighbours.CanShowNewRecord());
  // A show during a running wait must drop that wait first. Shown again after 4 s, the banner
  // would otherwise be hidden by the old routine 1 s later instead of staying its full delay_hide.
  StopRoutine("HideLater");
  StartRoutine("HideLater", HideLater());
}

void VwPart4BattleLevelShow::SetDarkLevelLab() {
  if (labCurrentLevel) labCurrentLevel->SetText(StageText(Factory()->GetGameLevelModeStatisticsService()->GetDarkModeIndex()));
}

void VwPart4BattleLevelShow::SetGoldCityLevelLab() {
  if (labCurrentLevel) labCurrentLevel->SetText(StageText(Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeIndex()));
}

engine::Routine VwPart4BattleLevelShow::HideLater() {
  co_await engine::WaitForSeconds(delay_hide);
  DoHide();
}

void VwPart4BattleLevelShow::doShowPause() { NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_SHOW); }
