// FakeLevelMapNeighbours: level-map neighbours whose answers a test sets as plain fields.
//
// Header-only, as the level services live in the game library, which the testing library does
// not link.
//
// Example:
//   auto fake = std::make_unique<FakeLevelMapNeighbours>();
//   fake->gameMode = LevelMapNeighbours::PUSH_MAP_MODE;
//   FakeLevelMapNeighbours* seen = fake.get();
//   LevelMapSelectorImpl selector(std::move(fake));
#pragma once

#include <map>
#include <string>

#include "level/data/LevelMapNeighbours.h"

// Feeds the level map's questions from public fields, so a test sets up a situation by assignment
// and the next call sees it. The plain getters hand back their field as it stands, and an empty
// optional reaches the caller as empty. SetNewStartEventStatus writes the field its getter reads,
// so a test can also check what the code under test stored. The two text lookups search separate
// maps and answer an unknown name with an empty string.
struct FakeLevelMapNeighbours : LevelMapNeighbours {
  bool eventMode = false;
  bool newStartEvent = false;
  std::optional<NewStartEvent> event;
  int gameMode = 0;
  std::optional<int> mainTask;
  int maxTravel = 0;
  bool needShowYinMonster = false;
  int startGroup = 1;
  std::map<int, float> levelSpeed;
  bool darkMode = false;
  bool goldCityMode = false;
  std::optional<float> darkSpeed;
  std::optional<float> goldCitySpeed;
  int weaponLevel = 0;
  // The transparent std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::string, std::less<>> builtIn;
  std::map<std::string, int, std::less<>> textReads;

  bool GetEventModeStatus() override { return eventMode; }
  bool GetNewStartEventStatus() override { return newStartEvent; }
  void SetNewStartEventStatus(bool isNew) override { newStartEvent = isNew; }
  std::optional<NewStartEvent> GetNewStartEvent() override { return event; }
  int GetCurrentGameMode() override { return gameMode; }
  std::optional<int> GetMainTasks() override { return mainTask; }
  int GetMaxTravel() override { return maxTravel; }
  bool NeedShowYinMonster() override { return needShowYinMonster; }
  int GetStartGroupindex() override { return startGroup; }
  // Hands out the field itself, so a caller that keeps the reference sees later edits and must not
  // outlive the fake.
  const std::map<int, float>& GetLevelSpeed() override { return levelSpeed; }
  bool GetisDarkMode() override { return darkMode; }
  bool GetisGoldCityMode() override { return goldCityMode; }
  std::optional<float> DarkModeLevelSpeed() override { return darkSpeed; }
  std::optional<float> GoldCityLevelSpeed() override { return goldCitySpeed; }
  int getOwnWeaponmaxlevel() override { return weaponLevel; }
  std::string LoadText(std::string_view name) override {
    // Counts before the lookup, so a missing text counts too; a name's first read makes its entry
    // 1.
    ++textReads[std::string(name)];
    auto found = texts.find(name);
    return found == texts.end() ? std::string() : found->second;
  }
  std::string LoadBuiltInText(std::string_view name) override {
    auto found = builtIn.find(name);
    return found == builtIn.end() ? std::string() : found->second;
  }
};
