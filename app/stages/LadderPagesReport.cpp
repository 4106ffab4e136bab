/*
 * Opens the two ladder pages from home's mode buttons and prints what their labels and cells show.
 * Run posts the choose-game notice so that the buttons exist, then the Report template presses a
 * button, steps some frames and reads the page that appeared. The gold-city page is closed before
 * the dark one opens, and the dark start comes last because it leaves home for the run scene.
 */
#include "app/stages/LadderPagesReport.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Label.h"
#include "events/ladder/DarkJoinTimes.h"
#include "events/ladder/LadderPages.h"
#include "events/ladder/LadderRows.h"
#include "events/ladder/ZorvTiaoZhanNormalItem.h"
#include "home/widgets/HomeModeButtons.h"

namespace LadderPagesReport {

namespace {

constexpr int kRowsShown = 3;

// A label that is not set reads "-", so a missing reference still shows in the line.
std::string TextOf(const engine::Ref<engine::Label>& label) { return label ? label->text() : std::string("-"); }

bool LadderPagesReportShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// CellState: the state whose panel the cell shows.
std::string CellState(const ZorvTiaoZhanNormalItem& cell) {
  // The first active panel in this order names the state, so a cell with both the NOW and PASS
  // panels active reads "NOW".
  if (LadderPagesReportShown(cell.GobjNow)) return "NOW";
  if (LadderPagesReportShown(cell.GobjGetIt)) return "COMPLETED";
  if (LadderPagesReportShown(cell.GobjPass)) return "PASS";
  if (LadderPagesReportShown(cell.GobjFeature)) return "FEATURE";
  return "hidden";
}

// LadderPagesReportRows: the first rows from the top of the list, each with its travel and its cells' levels and states.
template <class Row>
std::string LadderPagesReportRows(engine::GameObject* page) {
  std::vector<Row*> rows = page->GetComponentsInChildren<Row>();
  // Sorted by world height, highest first, so the text follows the list as seen on screen and not
  // the order in which the components are found.
  std::sort(rows.begin(), rows.end(), [](Row* a, Row* b) { return a->transform()->position().y > b->transform()->position().y; });
  std::string text;
  for (std::size_t i = 0; i < rows.size() && i < kRowsShown; ++i) {
    // Builds text such as "Dark Travel 1: 0 NOW 1 FEATURE; Dark Travel 2: ...", with a semicolon
    // before each row but the first.
    text += (i ? "; " : "") + TextOf(rows[i]->LabTravelName) + ":";
    for (ZorvTiaoZhanNormalItem* cell : rows[i]->gameObject()->template GetComponentsInChildren<ZorvTiaoZhanNormalItem>()) {
      text += " " + std::to_string(cell->TiaoZhanLevelIndex) + " " + CellState(*cell);
    }
  }
  return text.empty() ? "none" : text;
}

// An active travel-unlock panel takes precedence: the header then names the travel to reach and
// the level name in brackets. Otherwise it is the level number alone.
template <class Page>
std::string Header(const Page& page) {
  if (LadderPagesReportShown(page.GobjTravelUnlock)) return "travel " + TextOf(page.LabUnlockTravel) + " to reach (" + TextOf(page.LabLevelName) + ")";
  return "level " + TextOf(page.LabLevelNum);
}

// The caller picks the page, its row type and the button method that opens it; Button is deduced
// from that method. Returns null, after printing which step failed, when the button or the page is
// not found.
template <class Page, class Row, class Button>
Page* Report(const char* name, void (Button::*open)()) {
  Button* button = engine::Object::FindObjectOfType<Button>(true);
  if (button == nullptr) {
    std::printf("zorv: %s page: home has no mode button\n", name);
    return nullptr;
  }
  (button->*open)();
  // The rows lay themselves out as the page starts.
  for (int frame = 0; frame < 10; ++frame) engine::Loop::Step(1.0f / 60.0f);
  Page* page = engine::Object::FindObjectOfType<Page>();
  if (page == nullptr) {
    std::printf("zorv: %s page: not opened\n", name);
    return nullptr;
  }
  std::printf("zorv: %s page: header %s; rows %s\n", name, Header(*page).c_str(), LadderPagesReportRows<Row>(page->gameObject()).c_str());
  return page;
}

}  // namespace

// True only when both pages opened. A missing gold-city page does not stop the dark part, but a
// missing dark page returns at once, since there is nothing to start a level from.
bool Run() {
  // The mode buttons stand on the choose-game page, which home makes at its first opening.
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_CHOOSEGAME_BTH);
  for (int frame = 0; frame < 10; ++frame) engine::Loop::Step(1.0f / 60.0f);
  ZorvGoldCityPageContral* gold =
      Report<ZorvGoldCityPageContral, ZorvGoldTiaoZhanArenItem>("gold-city", &HomePageGoldCity::StartGoldCityMode);
  if (gold != nullptr) gold->ClosePage();
  ZorvDarkPageContral* dark = Report<ZorvDarkPageContral, ZorvTiaoZhanArenItem>("dark-mode", &HomePageQianChong::StartGuanQiaMode);
  if (dark == nullptr) return false;
  // Read before the start, so that the printed pair shows what starting the level did to the
  // joins.
  const int before = DarkJoins::Count();
  dark->RealStartDarkMode(0);
  std::printf("zorv: dark-mode page: level 0 started with %d joins, %d after\n", before, DarkJoins::Count());
  // Pushes the lines out before the frames that change the scene.
  std::fflush(stdout);
  // Steps at most 1200 frames, 20 seconds of game time at 60 a second, and stops early once
  // SC_Game is the active scene.
  for (int frame = 0; frame < 20 * 60 && engine::SceneManager::GetActiveScene().name() != "SC_Game"; ++frame) {
    engine::Loop::Step(1.0f / 60.0f);
  }
  return gold != nullptr;
}

}  // namespace LadderPagesReport
