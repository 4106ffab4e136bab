/*
 * Gives the home widgets one replaceable object for opening windows and links, counting clicks and
 * reading the daily tasks. Callers reach it through Shared(), and Use() swaps in another, such as
 * a test's subclass. Window methods first record the request in `opened` and then ask the popup
 * hub if the scene has one, so the record tells what was asked for, not what appeared.
 */
#include "home/widgets/HomeWidgetNeighbours.h"

#include <utility>

#include "analytics/FlurryStatisticsGame.h"
#include "core/ZorvServiceFactory.h"
#include "engine/platform/Application.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/ProgressReports.h"
#include "core/services/ZorvDailyTaskService.h"
#include "core/services/ZorvSignInService.h"

namespace {
// Built at the first call, so it doesn't depend on the order in which other statics are set up.
// The pointer must never be null, as Shared() dereferences it unchecked.
std::unique_ptr<HomeWidgetNeighbours>& HomeWidgetNeighboursInstalled() {
  static std::unique_ptr<HomeWidgetNeighbours> installed = std::make_unique<HomeWidgetNeighbours>();
  return installed;
}
}  // namespace

HomeWidgetNeighbours& HomeWidgetNeighbours::Shared() { return *HomeWidgetNeighboursInstalled(); }
// Null brings back a fresh default. The previous object is destroyed together with its `opened`
// list, so a reference kept from an earlier Shared() must not be used after this call.
void HomeWidgetNeighbours::Use(std::unique_ptr<HomeWidgetNeighbours> neighbours) {
  HomeWidgetNeighboursInstalled() = neighbours ? std::move(neighbours) : std::make_unique<HomeWidgetNeighbours>();
}

void HomeWidgetNeighbours::Open(std::string what) { opened.push_back(std::move(what)); }

void HomeWidgetNeighbours::SumTime(std::string_view key) { FlurryStatisticsGame::SumTime(key); }

void HomeWidgetNeighbours::ShowDailyCoffee(std::function<void()> back, std::function<void()> refreshHome, int weaponId, bool inHome) {
  // Weapon 3 asked for from home is recorded as "ShowDailyCoffee 3 in home".
  Open("ShowDailyCoffee " + std::to_string(weaponId) + (inHome ? " in home" : ""));
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    // Page arguments go by position; the nullptr holds the place of the weapon list's refresh.
    hub->Open(pages::kDailyCoffee, {std::move(back), nullptr, std::move(refreshHome), weaponId, inHome});
  }
}

void HomeWidgetNeighbours::ShowIOSDingYueWindow(bool isWindow, std::function<void()> close) {
  Open("ShowIOSDingYueWindow");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kSubscription, {isWindow, std::move(close), nullptr, nullptr});
}

void HomeWidgetNeighbours::ShowGuideTipsPopup() {
  Open("ShowGuideTipsPopup");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kGuideTips);
}

void HomeWidgetNeighbours::ShowNewGiveName(bool canSignUp) {
  Open(canSignUp ? "ShowNewGiveName 1" : "ShowNewGiveName 0");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kNaming, {true, canSignUp});
}

void HomeWidgetNeighbours::OpenURL(std::string_view address) {
  Open("OpenURL " + std::string(address));
  engine::Application::OpenURL(address);
}

namespace {
ZorvServiceFactory* HomeWidgetNeighboursProgressFactory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
}  // namespace

// A snapshot taken at the call, so a widget asks again to see new progress. With no task today the
// target is 1, and progress 0 reads as 0 of 1.
HomeWidgetNeighbours::DailyTask HomeWidgetNeighbours::TodayPingGan() {
  ZorvDailyTaskService* daily = HomeWidgetNeighboursProgressFactory()->GetDailyTaskService();
  const ZorvDailyTask* task = daily->GetTodayPingGanTask();
  return {daily->GetCurPingGanJindu(), task != nullptr ? task->TargetCount : 1, daily->ISGetToadyPingGanReward(),
          daily->TodayPingGanDailyTaskIsRefresh()};
}
HomeWidgetNeighbours::DailyTask HomeWidgetNeighbours::TodayQuWei() {
  ZorvDailyTaskService* daily = HomeWidgetNeighboursProgressFactory()->GetDailyTaskService();
  const ZorvDailyTask* task = daily->GetTodayQuWeiTask();
  // The values fill DailyTask by position: progress, target, claimed, refreshable. A change to the
  // order of its fields must be followed here and in TodayPingGan.
  return {daily->GetCurQuWeiJindu(), task != nullptr ? task->TargetCount : 1, daily->ISGetToadyQuWeiReward(),
          daily->TodayQuWeiDailyTaskIsRefresh()};
}
