// LevelNeighbours: what the level's trigger and decoration components ask of the subsystems
// around them, adapted to their questions: the run state's blood, combo and checkpoint,
// the in-run statistics and the task service's measures, the tools and fever, the camera and
// effect managers, unlocked functions, game modes, events and the guide, the heroine's alley
// transfer, missiles.
//
// The components reach those subsystems only through this seam. The base class answers from
// what exists (the heroine's run state, with her blood and combo, her alley move and fever
// manager, the tools, the task, newbie-guide and statistics services, the level-mode progress,
// the function-level table) and the live-event service's started run. Tests put in a fake with `Use`:
// the trigger tests (testing/LevelTriggerTest.h) fire triggers by hand on a level of their own,
// with no run under them, so one fake stands for the run state, its mode, the guide passed and
// the function level map for the whole folder.
//
// Example:
//   class Recorder : public LevelNeighbours {
//     void subBlood(bool, int addCount) override { blood += addCount; }
//     int blood = 3;
//   };
//   LevelNeighbours::Use(std::make_unique<Recorder>());
//   LevelNeighbours::Shared().TriggerCombo();
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/services/TaskTargetTypes.h"

namespace engine {
class GameObject;
}

class LevelNeighbours {
 public:
  // The task service's measures the level counts.
  static constexpr std::string_view TARGET_TYPE_OBSTACLE_FLY_AWAY = TaskTargetTypes::TARGET_TYPE_OBSTACLE_FLY_AWAY;
  static constexpr std::string_view TARGET_TYPE_JUMP_CLIFF = TaskTargetTypes::TARGET_TYPE_JUMP_CLIFF;
  static constexpr std::string_view TARGET_TYPE_JUMP_SHRIMP = TaskTargetTypes::TARGET_TYPE_JUMP_SHRIMP;
  static constexpr std::string_view TARGET_TYPE_JUMP_SHARK = TaskTargetTypes::TARGET_TYPE_JUMP_SHARK;
  static constexpr std::string_view TARGET_TYPE_JUMP_OVER_OBSTACLES = TaskTargetTypes::TARGET_TYPE_JUMP_OVER_OBSTACLES;
  static constexpr std::string_view TARGET_TYPE_SLIDE_OVER_OBSTACLES = TaskTargetTypes::TARGET_TYPE_SLIDE_OVER_OBSTACLES;
  static constexpr std::string_view TARGET_TYPE_INTO_ALLEY = TaskTargetTypes::TARGET_TYPE_INTO_ALLEY;

  virtual ~LevelNeighbours() = default;

  // Shared: the seam the components use; Use puts in another (null: the base class again).
  static LevelNeighbours& Shared();
  static void Use(std::unique_ptr<LevelNeighbours> neighbours);

  // ---- the run state ----
  // subBlood: a hit on the heroine (addCount -1 takes one blood).
  virtual void subBlood(bool isMonsterAttack, int addCount);
  virtual void TriggerCombo();
  // SetCurrentCheckPoint: the next checkpoint's index is counted on and its world z kept.
  virtual void SetCurrentCheckPoint(float z);

  // ---- statistics and tasks ----
  // UpdateStats: the heroine's in-run tally of a measure; OnKPIChanged: the task service's.
  virtual void UpdateStats(std::string_view targetType, float delta);
  virtual void OnKPIChanged(std::string_view targetType, int amount);

  // ---- tools and fever ----
  // inShield: the shield tool is up.
  virtual bool inShield();
  virtual bool isInFever();
  // startRay: whether the fever manager's ray is on; StopFeverRay switches it off.
  virtual bool startRay();
  virtual void StopFeverRay();
  // ShowFeverMesh: the fever meshes of a placed special-road pattern (its ShowFeverObject).
  virtual void ShowFeverMesh(engine::GameObject* pattern);

  // ---- camera and effects ----
  virtual void SetFollowCameraTarget(engine::GameObject* target);
  // CameraIndicatorUpStart, CameraIndicatorUpEnd: the camera-change indicator's rise and descent.
  virtual void CameraIndicatorUpStart(engine::GameObject* indicator);
  virtual void CameraIndicatorUpEnd(engine::GameObject* indicator);
  // StartTunnelSideGame, EndTunnelSideGame: the heroine's tunnel side view.
  virtual void StartTunnelSideGame();
  virtual void EndTunnelSideGame();
  virtual void CreateGetHurtParticle(float seconds);
  virtual void CreateGetTongguoGuoTVRI(float seconds);
  // ResetSceneColor: the scene's colour theme back to its first theme.
  virtual void ResetSceneColor();

  // ---- functions, modes, events, guide ----
  // GetFunctionLevelMapName: the level map that introduces a function ("" when none does).
  virtual std::string GetFunctionLevelMapName(std::string_view functionId);
  virtual void RemovePreloadLevel(std::string_view functionId);
  // GetisDarkMode, GetisGoldCityMode: the level-mode progress's flags.
  virtual bool GetisDarkMode();
  virtual bool GetisGoldCityMode();
  // NewStartedEventRun: an event run is on and the newly started event has that id.
  virtual bool NewStartedEventRun(int eventId);
  virtual bool IsGuideOccured(int guideIndex);
  virtual void SetComleteFlyMonsterAndFYZBPlayOneTimes(bool complete);

  // ---- the heroine and missiles ----
  // TransferToXiang: the heroine moves onto her alley road.
  virtual void TransferToXiang();
  // MissleBomb: a missile that hit a side obstacle explodes.
  virtual void MissleBomb(engine::GameObject* missile);
};
