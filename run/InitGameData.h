// InitGameData: the run scene's start-up. When the scene's preloading is done and
// "GameInitComplete" is posted, it waits 0.5 s, lifts the pause and marks the run started, plays
// the start (one frame, "onGo", 1 s, the model holder slides home over 2.2 s) and then sets the
// heroine running at the start speed of the level-map configuration, from 0.01 of her first road.
// The camera rig, the music, the HUD and the run state hear of it through their notifications as
// they arrive.
//
// Example:
//   engine::GameObject::Create("InitGameData")->AddComponent<InitGameData>();
//   heroine->Init();                                        // the preloader's part
//   NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_GAME_INIT_COMPLETE);
//   engine::Loop::Run(240);                                 // she runs from about 3.7 s on
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class InitGameData : public engine::ComponentOf<InitGameData> {
 public:
  ZORV_COMPONENT(InitGameData);
  static void Messages(engine::MessageTable& table);

  // kStartDelay, kGoWait, kSlideTime: the start sequence's waits, in seconds.
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kGoWait = 1.0f;
  static constexpr float kSlideTime = 2.2f;
  static constexpr float kStartProportion = 0.01f;

  void Awake() override;
  void GameInitComplete();
  void ActualStartGame(bool isRestartGame);
  // SetSpeed: puts the heroine in motion.
  void SetSpeed();

 private:
  engine::Routine DelayStartGame();
  engine::Routine PlayStartAnimationWithDelay();
};
