// InitGameData: the run scene's start-up. When the scene's preloading is done and
// "GameInitComplete" is posted (call that moment t), it hides the loading cover and places the
// camera rig; at t + 0.5 s it fades the menu music out and the run music in over 2 s, lifts the
// pause and marks the run started, plays the rig's "StartCamera" clip and records the battle's
// start time; one frame later comes "go" (voice, dust, the shadow's start pose), 1 s later the
// model holder slides home over 2.2 s, and then the heroine runs at the start speed of the
// level-map configuration from 0.01 of her first road, while the HUD, the pre-run tools and the
// save points are told to start; one frame later the run state starts (about t + 3.7 s). At
// t + 4.5 s the origin of her ground level is cleared (-1): from then on the ground under her is
// the ground path every road piece carries, and off the roads there is none.
//
// Example:
//   engine::GameObject::Create("InitGameData")->AddComponent<InitGameData>();
//   heroine->Init();                                        // the preloader's part
//   NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_GAME_INIT_COMPLETE);
//   engine::Loop::Run(240);                                 // she runs from about 3.7 s on
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Transform;
}

class InitGameData : public engine::ComponentOf<InitGameData> {
 public:
  ZORV_COMPONENT(InitGameData);
  static void Messages(engine::MessageTable& table);

  // The start sequence's waits, in seconds, and where it puts things.
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kGoWait = 1.0f;
  static constexpr float kSlideTime = 2.2f;
  static constexpr float kStartProportion = 0.01f;
  static constexpr float kMusicFade = 2.0f;
  static constexpr float kRunMusicVolume = 0.4f;
  static constexpr float kGroundLevelResetDelay = 4.0f;
  static constexpr float kGroundLevelOrigin = -1.0f;
  static constexpr engine::Vector3 kCameraRigPosition{0.0f, 9.4f, -23.52f};
  static constexpr engine::Vector3 kCameraRigEuler{-15.37f, 0.0f, 0.0f};
  static constexpr std::string_view kMenuMusic = "BGM_UIZorv(BPM120)";
  static constexpr std::string_view kRunMusic = "BGM_Zorv";
  static constexpr std::string_view kStartVoice = "c000_VO_GameStart1";
  static constexpr std::string_view kCameraClip = "StartCamera";

  void Awake() override;
  void GameInitComplete();
  void ActualStartGame(bool isRestartGame);
  // SetSpeed: puts the heroine in motion.
  void SetSpeed();
  // TweenUiMusicComplete: the menu music stops once faded out.
  void TweenUiMusicComplete();
  // CameraRig: the main camera's parent when it carries the "StartCamera" clip; none otherwise.
  static engine::Transform* CameraRig();

 private:
  engine::Routine DelayStartGame();
  engine::Routine PlayStartAnimationWithDelay();
  // SetOriginCurrentGroundLevel: 4 s, then the origin of her current ground level := -1.
  engine::Routine SetOriginCurrentGroundLevel();
};
