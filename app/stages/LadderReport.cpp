/*
 * Puts the state of both challenge ladders into one line, read from the level mode statistics
 * service. DescribeLadders only reads the service it is given, so it works on whatever save is
 * current; ReportChallengeLadders surrounds it with a StageSave, which must exist before the
 * service is asked and be finished afterwards.
 */
#include "app/stages/LadderReport.h"

#include <cstdio>
#include <string>

#include "core/StageSave.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "engine/date/DateTime.h"

namespace {

constexpr int kLevelsShown = 5;

// The switch has no default, so a compiler can warn when a new state lacks a name; a value outside
// the four gives "?".
const char* StateName(TiaoZhanZhuangTai state) {
  switch (state) {
    case TiaoZhanZhuangTai::PASS: return "PASS";
    case TiaoZhanZhuangTai::FEATURE: return "FEATURE";
    case TiaoZhanZhuangTai::COMPLETED: return "COMPLETED";
    case TiaoZhanZhuangTai::NOW: return "NOW";
  }
  return "?";
}

}  // namespace

std::string DescribeLadders(GameLevelModeStatisticsService& modes) {
  std::string text = "dark mode";
  for (int level = 1; level <= kLevelsShown; ++level) {
    // Levels count from 1, and the first takes a space instead of a comma: "dark mode 1 NOW, 2
    // FEATURE".
    text += (level == 1 ? " " : ", ") + std::to_string(level) + " " + StateName(modes.GetTiaoZhanZhuangTai(level));
  }
  text += " (index " + std::to_string(modes.GetDarkModeUnlcokIndex()) + ", " + (modes.isUnlockDarkMode() ? "open" : "closed") +
          "); gold city";
  for (int level = 1; level <= kLevelsShown; ++level) {
    text += (level == 1 ? " " : ", ") + std::to_string(level) + " " + StateName(modes.GetGoldCityTiaoZhanZhuangTai(level));
  }
  text += " (index " + std::to_string(modes.GetGoldCityModeUnlcokIndex()) + ", " +
          (modes.isUnlockGoldCityMode() ? "open" : "closed") + ")";
  return text;
}

bool ReportChallengeLadders() {
  StageSave stage("ladders-stage", {2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc});
  const bool ran = stage.started();
  std::printf("zorv: challenge ladders of a fresh save: %s\n", DescribeLadders(*Factory()->GetGameLevelModeStatisticsService()).c_str());
  // Finish stands first so that it runs even when the stage did not start.
  return stage.Finish() && ran;
}
