// GameLevelModeStatisticsService: the progress of the two level modes (the dark mode and the gold
// city): whether the current run plays one of them, and which numbered level it plays.
//
// The progress belongs to the live-event subsystem, which has not landed; until it installs its
// service, Shared() answers with the least form: no level-mode run, no level chosen (0, which no
// level table uses). The data service reads the current level through here, never on its own.
//
// Example:
//   const GameLevelModeStatisticsService& modes = GameLevelModeStatisticsService::Shared();
//   if (modes.GetisDarkMode()) PlayDarkLevel(modes.GetDarkModeIndex());
//   GameLevelModeStatisticsService::Install(std::make_unique<TheRealProgress>());   // when it lands
#pragma once

#include <memory>

class GameLevelModeStatisticsService {
 public:
  virtual ~GameLevelModeStatisticsService() = default;

  virtual bool GetisDarkMode() const = 0;
  virtual bool GetisGoldCityMode() const = 0;
  // GetDarkModeIndex, GetGoldCityModeIndex: the level number chosen for the current run of the mode.
  virtual int GetDarkModeIndex() const = 0;
  virtual int GetGoldCityModeIndex() const = 0;

  // Shared: the installed progress service, or the least form.
  static GameLevelModeStatisticsService& Shared();
  // Install: null restores the least form. Returns the service installed before.
  static std::unique_ptr<GameLevelModeStatisticsService> Install(
      std::unique_ptr<GameLevelModeStatisticsService> service);
};

// LeastFormGameLevelModeStatisticsService: the answers of a game without level-mode progress.
class LeastFormGameLevelModeStatisticsService : public GameLevelModeStatisticsService {
 public:
  bool GetisDarkMode() const override { return false; }
  bool GetisGoldCityMode() const override { return false; }
  int GetDarkModeIndex() const override { return 0; }
  int GetGoldCityModeIndex() const override { return 0; }
};
