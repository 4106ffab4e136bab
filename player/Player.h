// Player: the heroine of a run, in the least form the endless road needs so far: the shared
// accessor, the run flags the road reads, the frame step `dt`, her road follower, run state and
// level manager (set by whoever builds the run scene), and the slope hooks, which only record
// what they were told. Lanes, jumps, attacks and death come with the movement subsystem.
//
// The scene layout: her carrier "Momo" (the node her road follower moves) holds the road-follower
// object "RoadFollowerTrigger" and the heroine's object with this component; her body object
// "PlayerNoumenon" is the heroine object's first child.
//
// Example:
//   Player* heroine = Player::sharedPlayer();              // null outside a run
//   heroine->isStarted = true;
//   float step = Player::dt;                               // this frame's run step
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/Fields.h"

class InGameDataManager;
class LevelManager;
class RoadFollower;

class Player : public engine::ComponentOf<Player> {
 public:
  ZORV_COMPONENT(Player);

  static constexpr float WIDTH_LEFT = -3.0f;
  static constexpr float WIDTH_RIGHT = 3.0f;
  // dt: the run's frame step, frame time x clockScale, written by the heroine each frame.
  static inline float dt = 0.0f;

  // sharedPlayer: the heroine of the current run scene, or null.
  static Player* sharedPlayer();

  void Awake() override;
  void OnDestroy() override;
  // Update: writes dt, then advances her road follower while the run goes on.
  void Update() override;

  // The slope hooks of the movement: what a slope asked for, kept for whoever reads it.
  void slopeUp(float topY, bool shouldFallUponLeftRightTurn);
  void slopeDown(float topY, bool shouldFallUponLeftRightTurn);
  void leaveSlopeBox() { onSlope = false; }
  void SlopeDownHasComplete() { slopeDownComplete = true; }

  bool alive = true;
  bool isPause = false;
  bool isInResult = false;
  bool isStarted = false;
  bool isFever = false;
  bool CreateRoadFever = false;
  bool justReturnedToRoad = false;
  bool PlayerCamerashouldFollowCamera = true;
  float enterFeverZPosition = 0.0f;
  float clockScale = 1.0f;
  float gravity = -60.0f;
  float velocityY = 0.0f;
  // What the slopes asked for last: the top height and whether a lane change lets her fall.
  bool onSlope = false;
  bool slopeDownComplete = false;
  float slopeTopY = 0.0f;
  bool slopeFallsOnTurn = false;
  int slopeEntries = 0;

  InGameDataManager* ingamedatamanager = nullptr;
  RoadFollower* roadFollower = nullptr;
  LevelManager* levelManager = nullptr;
};
