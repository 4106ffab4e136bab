// GameLevelModeStatisticsService: the progress of the two challenge ladders (the dark mode and the
// gold city): whether the current run plays one of them and which numbered level, each level's
// state (open, completed, reward claimed), how often it was started, the unlock index (the
// highest open level), the home-tip index, and the returns from a ladder result. The game's
// service is GameLevelModeStatisticsServiceImpl (events/) on its persistent object, which the
// composition root hands the locator (ZorvServiceFactory::GetGameLevelModeStatisticsService); a
// test stands its own in with testing/LookupStandIn.h. Without it (a test that composed less) the
// answers are those of a game without level-mode progress: no ladder run, no level chosen (0,
// which no level table uses), nothing completed and every level locked.
//
// Every read and write of "is this a dark or gold-city run" in the game goes through here.
//
// Example:
//   const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
//   if (modes.GetisDarkMode()) PlayDarkLevel(modes.GetDarkModeIndex());
#pragma once

// TiaoZhanZhuangTai: the state of one dark-mode or gold-city level: completed with its reward
// taken, locked, completed with its reward still to take, or open.
enum class TiaoZhanZhuangTai { PASS = 0, FEATURE = 1, COMPLETED = 2, NOW = 3 };

class GameLevelModeStatisticsService {
 public:
  // The ladders' constants: the highest travel of each ladder's rows, the starts after which a
  // level may be skipped by a watched ad (also the start counter's cap), the first travel with a
  // dark row, the weapon level that opens the dark mode, the first travel with a gold-city row.
  static constexpr int DarkModeMaxTravel = 12;
  static constexpr int GoldCityModeMaxTravel = 6;
  static constexpr int DarkModeCanSkipStartTimes = 2;
  static constexpr int GoldCityModeCanSkipStartTimes = 2;
  static constexpr int UnlockDarkModeTravl = 4;
  static constexpr int UnlockDarkModeATK = 7;
  static constexpr int UnlockGoldCityTravl = 1;
  // kUnlockDarkModeATK: the best owned weapon level that opens the dark mode;
  // kUnlockGoldCityLessTravl: the best distance that opens the gold city (without the factory's
  // first-gold-city switch, which makes it 0).
  static constexpr int kUnlockDarkModeATK = UnlockDarkModeATK;
  static constexpr int kUnlockGoldCityLessTravl = 2;
  // UnlockGoldCityLessTravl: the distance that opens the gold city in this build, with the switch.
  static int UnlockGoldCityLessTravl();

  virtual ~GameLevelModeStatisticsService() = default;

  // ---- dark mode ----
  virtual bool isUnlockDarkMode() const { return false; }
  virtual bool GetisDarkMode() const = 0;
  // GetDarkModeIndex, GetGoldCityModeIndex: the level number chosen for the current run of the mode.
  virtual int GetDarkModeIndex() const = 0;
  virtual void SetisDarkMode(bool /*_isDarkMode*/) {}
  virtual void SetDarkModeIndex(int /*Index*/) {}
  virtual bool GetDarkModeLevelTraveliSUnlock(int /*LevelNumb*/) const { return false; }
  // GetDarkModeLevelisCompelet, GetGoldCityModeLevelisCompelet: whether that numbered level of
  // the mode is completed; GetTiaoZhanZhuangTai, GetGoldCityTiaoZhanZhuangTai: its state.
  virtual bool GetDarkModeLevelisCompelet(int /*LevelNumb*/) const { return false; }
  virtual void SetDarkModeLevelisCompelet(int /*LevelNumb*/) {}
  virtual bool GetDarkModeRewardisGet(int /*LevelNumb*/) const { return false; }
  virtual void SetDarkModeRewardisGet(int /*LevelNumb*/) {}
  virtual TiaoZhanZhuangTai GetTiaoZhanZhuangTai(int /*LevelNumb*/) const { return TiaoZhanZhuangTai::FEATURE; }
  virtual void SetisFromDarkModeResult(bool /*isTrue*/) {}
  virtual bool GetisFromDarkModeResult() const { return false; }
  virtual void SetHomeTipsDarkModeIndex(int /*Index*/) {}
  virtual int GetCompHomeTipsDarkModeIndex() const { return 0; }
  virtual void SetDarkModeUnlockIndex(int /*Index*/) {}
  virtual int GetDarkModeUnlcokIndex() const { return 0; }
  virtual bool CanWatchADUnlockDarkLevel(int /*Index*/) const { return false; }
  virtual int GetcurDarkModeLevel() const { return 0; }
  virtual int GetDarkLevelModeMaxLevel() const { return -1; }
  virtual void SetDarkModeLevelStartTimes(int /*level*/) {}

  // ---- gold city ----
  virtual bool isUnlockGoldCityMode() const { return false; }
  virtual bool GetisGoldCityMode() const = 0;
  virtual int GetGoldCityModeIndex() const = 0;
  virtual void SetisGoldCityMode(bool /*_isGoldCityMode*/) {}
  virtual void SetGoldCityModeIndex(int /*Index*/) {}
  virtual bool GetGoldCityModeLevelTraveliSUnlock(int /*LevelNumb*/) const { return false; }
  virtual bool GetGoldCityModeLevelisCompelet(int /*LevelNumb*/) const { return false; }
  virtual void SetGoldCityModeLevelisCompelet(int /*LevelNumb*/) {}
  virtual bool GetGoldCityModeRewardisGet(int /*LevelNumb*/) const { return false; }
  virtual void SetGoldCityModeRewardisGet(int /*LevelNumb*/) {}
  virtual TiaoZhanZhuangTai GetGoldCityTiaoZhanZhuangTai(int /*LevelNumb*/) const { return TiaoZhanZhuangTai::FEATURE; }
  virtual void SetisFromGoldCityModeResult(bool /*isTrue*/) {}
  virtual bool GetisFromGoldCityModeResult() const { return false; }
  virtual void SetHomeTipsGoldCityIndex(int /*Index*/) {}
  virtual int GetCompHomeTipsGoldCityIndex() const { return 0; }
  virtual void SetGoldCityModeUnlockIndex(int /*Index*/) {}
  virtual int GetGoldCityModeUnlcokIndex() const { return 0; }
  virtual bool CanWatchADUnlockGoldCityLevel(int /*Index*/) const { return false; }
  virtual int GetcurGoldCityModeLevel() const { return 0; }
  virtual int GetGoldCityLevelModeMaxLevel() const { return -1; }
  virtual void SetGoldCityModeLevelStartTimes(int /*level*/) {}

  // ---- the unlock travel of a level's reward row (0 without a row) ----
  virtual int GetDarkLevelUnlockTravelFromLevel(int /*LvIndex*/) const { return 0; }
  virtual int GetGoldCityLevelUnlockTravelFromLevel(int /*LvIndex*/) const { return 0; }
};

// LeastFormGameLevelModeStatisticsService: the answers of a game without level-mode progress.
class LeastFormGameLevelModeStatisticsService : public GameLevelModeStatisticsService {
 public:
  bool GetisDarkMode() const override { return false; }
  bool GetisGoldCityMode() const override { return false; }
  int GetDarkModeIndex() const override { return 0; }
  int GetGoldCityModeIndex() const override { return 0; }
};
