// RoadCretor: the builder of the sea section with a lane choice. Each step places the next piece
// at the end of the road piece that carries the builder, following one state machine shared by
// every builder: after a sea road the road opens into two three-lane pipe starts side by side with
// a lane freezer between them; the pipe start the heroine is on when she reaches it decides
// whether the left or the right pipe follows (a curve, then a straight end), after which two sea
// roads come and the cycle begins again.
//
// A step runs when the heroine's body enters the builder's trigger volume, or by the message
// "CreateRoad" (an event of the road asset). On a pipe start the step waits for the heroine's
// side: a left start needs her on the left lane, a right one on the right.
//
// In a run the section is one stretch of the level road: a level's road list names the sea start
// ("road-sea-start"), from which the builder, not the road chain, lays the road (BuildsPast): the
// sea road, the split, the chosen pipe and two sea roads. The second of those hands the road back:
// the chain goes on from its end with the level's next road. Every piece the builder lays takes
// the chain's next road slot (RoadConnector::Index), so the chain's roads continue beyond it.
//
// Example:
//   RoadCretor::leftRightStatus = RoadLeftRightStatus::NORMAL;
//   piece->GetComponentInChildren<RoadCretor>()->CreateRoad();   // a sea road after this piece
//   Path* placed = RoadCretor::nextRoadPath.Get();
#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class NotificationCenter;
class Path;

enum class RoadLeftRightStatus {
  LEFT1 = 0,
  RIGHT1 = 1,
  NORMAL = 2,
  SPLIT = 3,
  LEFT2 = 4,
  RIGHT2 = 5,
  LEFT3 = 6,
  RIGHT3 = 7,
  LEFT4 = 8,
  RIGHT4 = 9,
  LEFT5 = 10,
  RIGHT5 = 11,
  TBD = 12
};

class RoadCretor : public engine::ComponentOf<RoadCretor> {
 public:
  ZORV_COMPONENT(RoadCretor);
  static void DescribeFields(engine::Fields<RoadCretor>& fields);
  static void Messages(engine::MessageTable& table);

  // The builder's state, shared by every builder and kept across builders' lives.
  static inline RoadLeftRightStatus leftRightStatus = RoadLeftRightStatus::NORMAL;
  static inline RoadLeftRightStatus lastLeftRightStatus = RoadLeftRightStatus::SPLIT;
  // nextRoadPath: the last piece placed by a step other than the split; the two pipe starts of
  // the current choice, which the road follower reads.
  static inline engine::Ref<Path> nextRoadPath;
  static inline engine::Ref<Path> leftStartSection;
  static inline engine::Ref<Path> rightStartSection;

  // kSeaStart: the piece a level's road list names to begin the section.
  static constexpr std::string_view kSeaStart = "road-sea-start";
  // BuildsPast: whether the builder of `road`'s piece lays the road after it (the sea start, and
  // every piece the builder laid but the one that hands the road back). The road chain places
  // nothing after such a road.
  static bool BuildsPast(const Path* road);
  // IsOtherSidesStart: `road` is the pipe start beside the heroine's: the one not on her lane
  // while the choice is open (the right one counts as hers from the middle lane), afterwards the
  // one not chosen. The follower does not take it and its builder lays nothing.
  static bool IsOtherSidesStart(const Path* road);
  // ResetForRun: the builder's state as at the program's start, called where a run's road chain
  // starts anew, so a replayed run lays the section as the first play did.
  static void ResetForRun();

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;
  // CreateRoad: one step (see the file comment).
  void CreateRoad();

  void PauseGame() { paues = true; }
  void ReturnGame() { paues = false; }
  void DeleteRoad() {}
  void FishPauseTime() { fishPauseBool = !fishPauseBool; }

  engine::Ref<engine::GameObject> nextRoad;
  engine::Ref<engine::GameObject> wayPoint;
  float existLife = 0.0f;
  bool playerEnterTrigger = false;
  // buildsNext: set when a step laid this piece, except on the piece that hands the road back.
  bool buildsNext = false;
  bool paues = false;
  bool fishPauseBool = false;
  engine::Ref<NotificationCenter> pauseCenter;
  engine::Ref<NotificationCenter> deleteRoadCenter;
};
