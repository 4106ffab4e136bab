// SavePointTrigger and LevelModeMiddleCheckPoint: the triggers on the checkpoint road pieces.
//
// The save point (normal and event runs), when the heroine's body passes: records the save point
// in the run's tallies (a guide checkpoint, marked on the piece's SpecialRoadYRecorder, records
// it without raising the level), hands over the checkpoint's coin bag, counts the tollgate
// reached, plays a checkpoint voice line (none in or right after the tutorial) and the checkpoint
// sound, lowers the music, hides the pause button, warms the object pool with the next level
// piece and, during the special event, offers the checkpoint's random buffs again.
//
// The middle checkpoint of the challenge modes counts the small level instead and marks the
// heroine as inside a checkpoint while she is in it.
//
// Both make most monsters that reach them die: those standing, attacking, knocked about, warning,
// running or getting up; advancing, dying, idle-at-rest and reset ones pass; a scared runner only
// loses its kill.
//
// Example (a checkpoint piece's trigger volume):
//   {"type": "BoxCollider", "fields": {"isTrigger": true, ...}}, {"type": "SavePointTrigger"}
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class CheckPointManager;
class Monster;

// Stats: a record of a run's bests that nothing fills or reads yet.
struct Stats {
  int maxDist = 0;
  int maxScore = 0;
  int maxLevel = 0;
  int cardCount = 0;
  int maxStar = 0;
};

// CheckPointVoice: the voice-line draw both triggers share.
struct CheckPointVoice {
  // FirstAudioRandoNumber, SecondAudioRandoNumber: the numbers of the two checkpoint voice lines
  // the battle HUD's progress part played last (0 before any), which a save point's line avoids.
  inline static int FirstAudioRandoNumber = 0;
  inline static int SecondAudioRandoNumber = 0;
  // getNum: 1 to 20, never one of the three numbers of the last voice lines.
  static int getNum(int first, int second, int third);
  // KillMonsterAtCheckPoint: what a monster's side volume reaching a checkpoint does.
  static void KillMonsterAtCheckPoint(Monster* monster);
};

class SavePointTrigger : public engine::ComponentOf<SavePointTrigger> {
 public:
  ZORV_COMPONENT(SavePointTrigger);
  static void DescribeFields(engine::Fields<SavePointTrigger>& fields);

  void OnTriggerEnter(engine::Collider* other) override;
  int getNum(int first, int second, int third) const { return CheckPointVoice::getNum(first, second, third); }
  void ChangeATK();
  int GetCanAddATACK() const;
  void recover() {}
  void GetLvPrefanbName();

  engine::Ref<CheckPointManager> MyCheckpointManager;
  inline static int thirdAudioRandoNumber = 0;

 private:
  engine::Routine WaitPlay();
};

// DelayCreateNextPiece: 0.4 s on, the pool makes the current pattern's second level piece at
// `at` and takes it back, so it is ready before it is needed.
engine::Routine DelayCreateNextPiece(engine::Ref<engine::Behaviour> at);

class LevelModeMiddleCheckPoint : public engine::ComponentOf<LevelModeMiddleCheckPoint> {
 public:
  ZORV_COMPONENT(LevelModeMiddleCheckPoint);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  bool isAddLevelModeLvl = false;
  inline static int thirdAudioRandoNumber = 0;
};
