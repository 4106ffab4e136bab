// StatisticsFixture: the test fixture of the statistics store: a fresh world, an empty save store
// in a temporary folder, a hand-stepped server clock and fake neighbouring services.
//
// `now` is the server time (the device clock at UTC+0); `Advance` steps it. `writes` counts the
// save-store flushes that wrote the file, so a test can tell a flushed write from an unflushed
// one. `neighbours` answers what the test sets and records every report as one line of text.
//
// Example:
//   TEST_F(StatisticsFixture, ...) {
//     neighbours.eventRun = true;
//     stats->SaveTotalComboCount(40);
//     EXPECT_EQ(neighbours.reports, (Lines{"tree 6 -1 50 40", "pass 50 40"}));
//   }
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "engine/date/DateTime.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

using Lines = std::vector<std::string>;

struct FakeNeighbours : StatisticsNeighbours {
  bool eventRun = false;
  int additionMode = 0;
  int additionSum = 0;
  bool darkRun = false;
  bool goldCityRun = false;
  float weapon = 0.0f;
  float equipment = 0.0f;
  float roles = 0.0f;
  std::map<int, float> levelMultipliers;
  std::optional<int> scorePartPrice;
  std::set<int> guides;
  int signInDays = 0;
  Lines reports;

  bool GetEventModeStatus() override { return eventRun; }
  int GetAddtionMode() override { return additionMode; }
  int GetAddtionSum() override { return additionSum; }
  bool GetisDarkMode() override { return darkRun; }
  bool GetisGoldCityMode() override { return goldCityRun; }
  void OnKPIChanged(std::string_view targetType, int amount) override {
    reports.push_back("kpi " + std::string(targetType) + " " + std::to_string(amount));
  }
  void AddTaskSchedule(int ruleType, std::string_view ruleContent, int missionType, int sum) override {
    reports.push_back("tree " + std::to_string(ruleType) + " " + std::string(ruleContent) + " " +
                      std::to_string(missionType) + " " + std::to_string(sum));
  }
  void AddBattlePassMissionJinDu(int missionType, int jindu) override {
    reports.push_back("pass " + std::to_string(missionType) + " " + std::to_string(jindu));
  }
  float GetAllWeaponAddition() override { return weapon; }
  float GetAllEquipmentMultiple() override { return equipment; }
  float GetAllRoleScoreMuliter() override { return roles; }
  std::optional<float> CharacterLevelScoreMultiper(int level) override {
    auto found = levelMultipliers.find(level);
    return found == levelMultipliers.end() ? std::nullopt : std::optional<float>(found->second);
  }
  std::optional<int> MostPriceScorePartPrice() override { return scorePartPrice; }
  bool IsGuideOccured(int guideIndex) override { return guides.count(guideIndex) != 0; }
  int GetNewSignInTotalDays() override { return signInDays; }
  void SetLastDateTime(std::string_view key) override { reports.push_back("lastdate " + std::string(key)); }
  void LogAdjustEvent(std::string_view token) override { reports.push_back("adjust " + std::string(token)); }
};

class StatisticsFixture : public engine::EngineTest {
 protected:
  StatisticsFixture() {
    using Quillon::PlayerPrefs;
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(folder.Path() / "PlayerPrefs1005-1").string(),
                                                     (folder.Path() / "AdvancedPlayerPrefs1005-1").string()});
    (void)PlayerPrefs::ReloadFromDisk(true);
    PlayerPrefs::SetFlushInterruptForTesting([this](PlayerPrefs::FlushStep step) {
      if (step == PlayerPrefs::FlushStep::TargetReplaced) ++writes;
      return true;
    });
    engine::DateTime::SetLocalOffset(engine::TimeSpan::Zero());
    engine::DateTime::SetClock([this] { return now.Ticks(); });
    GameStatisticsServiceImpl::SetNeighbours(std::move(installing));
    GameStatisticsServiceImpl::dataStatisticsGameMode = DataStatisticsGameMode::UIMode;
    stats = GameStatisticsServiceImpl::SharedGameStatisticsService();
  }

  ~StatisticsFixture() override {
    GameStatisticsServiceImpl::SetNeighbours(nullptr);
    engine::DateTime::SetClock({});
    engine::DateTime::SetLocalOffset(std::nullopt);
    Quillon::PlayerPrefs::ResetForTesting();
  }

  void Advance(double seconds) { now = now.AddSeconds(seconds); }

  engine::testing::TempFolder folder;
  engine::DateTime now{2024, 3, 10, 9, 0, 0, 0, engine::DateTimeKind::Utc};
  int writes = 0;
  // installing: handed to the store in the constructor; `neighbours` stays valid after.
  std::unique_ptr<FakeNeighbours> installing = std::make_unique<FakeNeighbours>();
  FakeNeighbours& neighbours = *installing;
  GameStatisticsServiceImpl* stats = nullptr;
};
