// GameStarter: the one entry through which every run begins. The home page's play request, the
// dark-mode and gold-city pages, the guide tips, the party invitation and the developers' level
// tool call StartZorvNormalGame; the event detail page calls StartZorvEventGame with the event.
//
// A start records how the run was started (the statistics store's start way: 0 normal, 1 gold
// city, 3 dark mode, or the event's id), advances the counters of started runs (task tree and
// battle pass for a normal or event run, the daily counter of an event run), reports the start
// to the statistics facade, shows the scene-switch loading cover and, 0.5 s later, loads the run
// scene, whose start-up (InitGameData) goes on from its game-init-complete. The starter keeps no
// state of its own; it lives on the persistent object "Default GameStarter".
//
// Example:
//   GameStarter::SharedGameStarter()->StartZorvNormalGame();
//   engine::Loop::Run(30);                       // the cover is up; the run scene loads now
#pragma once

#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class GameStatisticsService;

class GameStarter : public engine::ComponentOf<GameStarter> {
 public:
  static constexpr std::string_view kObjectName = "Default GameStarter";
  // kCoverWait: seconds between the cover's notification and the run scene's load.
  static constexpr float kCoverWait = 0.5f;

  // The start ways the statistics store keeps.
  static constexpr int kNormalWay = 0;
  static constexpr int kGoldCityWay = 1;
  static constexpr int kDarkWay = 3;

  // SharedGameStarter: the live starter, made on its persistent object when there is none.
  static GameStarter* SharedGameStarter();

  void StartZorvNormalGame();
  void StartZorvEventGame(int eventId);
  // StartGame: the common tail of both starts.
  void StartGame();
  // ReturnHomePage: the scene loader loads the home scene.
  void ReturnHomePage();
  // Kept for the callers that name them; they do nothing.
  void StartGame(int /*gameMode*/, bool /*isWeekEvent*/) {}
  void ReStartGame() {}
  void ReturnUI() {}

  GameStatisticsService* m_GameStatistics() const;

 private:
  engine::Routine ShowSwicthSceneLoadingCover();
};
