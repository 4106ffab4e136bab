// StandInRunner: builds the run scene's road layout around a heroine who only runs: her carrier
// "Momo" with the road-follower object (road follower, selector, road manager, trigger receiver,
// pattern manager, and the main pattern spawner as its second child), the heroine with her body,
// the split spawner under "roadblockSelector", the 3D interface root "UIRoot3D" (where the laid
// monsters hang their life bars), the first road "road-vvv", and the once-a-second
// "AutoReturnRoad" pulse that recycles roads left behind. Used by the main job, the road benchmark
// and the road tests, where the road is under test and not the heroine.
//
// Example:
//   StandInRunner run = StandInRunner::Build(levels, 30.0f);   // levels: a loaded LevelManager
//   run.Start();
//   for (int i = 0; i < 3600; ++i) engine::Loop::Step(1.0f / 60.0f);
//   long long laid = run.spawner->laidCount();
#pragma once

#include <optional>

#include "core/Notification.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class LevelManager;
class ObstacleManager;
class Player;
class RoadFollower;

// RoadRunSummary: what a run has made of the road so far.
struct RoadRunSummary {
  double seconds = 0.0;
  // distance: how far down the road (along z) she is; travelled: the way she ran, turns included.
  float distance = 0.0f;
  float travelled = 0.0f;
  int roadsPlaced = 0;
  long long roadsRecycled = 0;
  int roadTemplates = 0;
  long long objectsLaid = 0;
  long long objectsPooled = 0;
  int objectTemplates = 0;
};

struct StandInRunner {
  // kPatternInterval: the gap between one pattern's last node and the next pattern's origin.
  static constexpr float kPatternInterval = 20.0f;

  // Build: the layout in the active scene; the run does not move until Start.
  static StandInRunner Build(LevelManager* levels, float speed);
  // Start: the run begins (her road follower advances from the next frame on); she is made
  // invincible for good, so that only a fault of the road can stop her.
  void Start();
  // kSlowestSpeed: no level speed gate sets her slower than this.
  static constexpr float kSlowestSpeed = 10.0f;
  // StillRunning: she is alive and has run, since she had travelled `travelledBefore`, at least
  // the way kSlowestSpeed covers in `seconds`.
  bool StillRunning(float travelledBefore, double seconds) const;
  // AsAReturningPlayer: the first battle done and no guide under way, as its complete volume
  // leaves them; a fresh player's road is the first battle's, which ends.
  static void AsAReturningPlayer();
  // LoadLevels: the service factory's level manager with the normal level map loaded.
  static LevelManager* LoadLevels();
  RoadRunSummary Summary() const;

  engine::Ref<engine::GameObject> carrier;
  engine::Ref<Player> player;
  engine::Ref<RoadFollower> follower;
  engine::Ref<ObstacleManager> spawner;
  engine::Ref<ObstacleManager> splitSpawner;
  engine::Ref<engine::GameObject> firstRoad;

 private:
  double startTime_ = 0.0;
  long long roadsReturnedAtStart_ = 0;
};

