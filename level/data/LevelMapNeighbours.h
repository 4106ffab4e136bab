// LevelMapNeighbours: what the level-map selector and configuration ask of the services around
// them (events, game modes, tasks, the statistics store, the level manager, the level-mode runs,
// weapons, the configuration tables and texts).
//
// The two services reach those services only through this seam. The base class answers from the
// services that exist (the statistics store, the level speeds, the table loader, the level
// manager's start group, the game-mode service, the level-mode progress, the weapon service)
// and answers without an event, a main task or a mode level's speed as the game does then. Tests
// hand in a fake (testing/FakeLevelMapNeighbours.h) through the selector's constructor: each
// reads a level map and texts of its own, under modes and tasks set in combination.
//
// Example:
//   class PushMapRun : public LevelMapNeighbours {
//     int GetCurrentGameMode() override { return LevelMapNeighbours::PUSH_MAP_MODE; }
//     std::optional<int> GetMainTaskId() override { return 12; }
//   };
//   LevelMapSelectorImpl selector(std::make_unique<PushMapRun>());   // "level_map_12"
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class LevelMapNeighbours {
 public:
  static constexpr int PUSH_MAP_MODE = 16;

  // NewStartEvent: the parts of the newly started event's record these services read.
  struct NewStartEvent {
    std::string level_map;
    int loopGroupIndex = 0;
  };

  virtual ~LevelMapNeighbours() = default;

  // The event service: event mode, the newly-started status and the newly started event's record.
  virtual bool GetEventModeStatus();
  virtual bool GetNewStartEventStatus();
  virtual void SetNewStartEventStatus(bool isNew);
  virtual std::optional<NewStartEvent> GetNewStartEvent();

  // The game-mode service's current mode and the task service's current main task id.
  virtual int GetCurrentGameMode();
  virtual std::optional<int> GetMainTasks();

  // The statistics store.
  virtual int GetMaxTravel();
  virtual bool NeedShowYinMonster();
  // The shared player's level manager: the group the run starts at.
  virtual int GetStartGroupindex();
  // The configuration-data service's level speeds, start group to speed.
  virtual const std::map<int, float>& GetLevelSpeed();

  // The level-mode statistics service and the current record of its mode.
  virtual bool GetisDarkMode();
  virtual bool GetisGoldCityMode();
  virtual std::optional<float> DarkModeLevelSpeed();
  virtual std::optional<float> GoldCityLevelSpeed();
  // The weapon service: the highest level among the owned weapons.
  virtual int getOwnWeaponmaxlevel();

  // LoadText: the configuration text `name`, deciphered; empty when there is none.
  virtual std::string LoadText(std::string_view name);
  // LoadBuiltInText: the packaged resource text `name`, as stored; empty when there is none.
  virtual std::string LoadBuiltInText(std::string_view name);
};
