// GameLevelModeStatisticsService: the progress of the two level modes (the dark mode and the gold
// city): whether the current run plays one of them, which numbered level it plays, and each
// level's own progress (completed or not, and its state with the reward taken or not).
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

// TiaoZhanZhuangTai: the state of one dark-mode or gold-city level: completed with its reward
// taken, locked, completed with its reward still to take, or open.
enum class TiaoZhanZhuangTai { PASS = 0, FEATURE = 1, COMPLETED = 2, NOW = 3 };

class GameLevelModeStatisticsService {
 public:
  // kUnlockDarkModeATK: the best owned weapon level that opens the dark mode;
  // kUnlockGoldCityLessTravl: the best distance that opens the gold city.
  static constexpr int kUnlockDarkModeATK = 7;
  static constexpr int kUnlockGoldCityLessTravl = 2;

  virtual ~GameLevelModeStatisticsService() = default;

  virtual bool GetisDarkMode() const = 0;
  virtual bool GetisGoldCityMode() const = 0;
  // GetDarkModeIndex, GetGoldCityModeIndex: the level number chosen for the current run of the mode.
  virtual int GetDarkModeIndex() const = 0;
  virtual int GetGoldCityModeIndex() const = 0;
  // GetDarkModeLevelisCompelet, GetGoldCityModeLevelisCompelet: whether that numbered level of
  // the mode is completed; GetTiaoZhanZhuangTai, GetGoldCityTiaoZhanZhuangTai: its state. Without
  // level-mode progress no level is completed and every level is locked.
  virtual bool GetDarkModeLevelisCompelet(int /*LevelNumb*/) const { return false; }
  virtual bool GetGoldCityModeLevelisCompelet(int /*LevelNumb*/) const { return false; }
  virtual TiaoZhanZhuangTai GetTiaoZhanZhuangTai(int /*LevelNumb*/) const { return TiaoZhanZhuangTai::FEATURE; }
  virtual TiaoZhanZhuangTai GetGoldCityTiaoZhanZhuangTai(int /*LevelNumb*/) const { return TiaoZhanZhuangTai::FEATURE; }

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
