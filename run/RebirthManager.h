// RebirthManager: brings the dead heroine back into the run. She adds it at her creation; the
// revive dialog (a paid revive) and her own death road (a shield took the death) call `Reberth`.
//
// The revive lifts her, looks for the nearest revive point ahead (a RelivePointObject the level
// placed), flies her forward and across to that point's lane with a speed that makes the flight
// last its time (1.25 s to a point at most 10 ahead, 1.875 s when it is more than 20 away in a
// straight line, 2 s up to 80 ahead, 3 s beyond), sets her down on the point's path, resets the
// monsters, gives a paid revive 3 s of shield, waits 0.5 s and gives control back; the buttons
// unfreeze 1 s after the landing. With no point in reach she flies on at speed 80 while a search
// each frame looks for one; after `kMostSearchDistance` of flight without one she lands on the
// road under her, so a run never flies on for ever with every button frozen.
//
// `isRebirthing` is read by the HUD, the tools, the monsters, the guide triggers and the
// heroine's movement strategy; only this class writes it.
//
// Example:
//   heroine->rebirthManager->Reberth(true);             // the revive dialog's paid revive
//   if (RebirthManager::isRebirthing) return;           // no landing rules while she is revived
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Player;
class RelivePointObject;

class RebirthManager : public engine::ComponentOf<RebirthManager> {
 public:
  ZORV_COMPONENT(RebirthManager);
  static void DescribeFields(engine::Fields<RebirthManager>& fields);

  // isRebirthing: a revive is in progress (see the file comment). SetRebirthing(false) shows the
  // heroine's model again.
  inline static bool isRebirthing = false;
  static void SetRebirthing(bool on);

  // kMostSearchDistance: how far she flies looking for a revive point before landing on the road.
  static constexpr float kMostSearchDistance = 240.0f;

  float checkWallLength = 20.0f;
  float topHeigthDelta = 9.0f;
  float rebirthTotalTime = 3.0f;
  float rebirthTimeDistanceLow = 1.25f;
  float speedNotRelivePoint = 80.0f;
  float delayUpTime = 1.0f;
  float flyToNoRelivePointTopTime = 0.5f;
  float noRelivePointSpeedDestination = 80.0f;
  float noRelivePointZDistance = 10.0f;
  float runWaitTime = 0.5f;
  float upToRelivePoint = 9.0f;
  float lowToEndLengthUpToRelivePoint = 9.0f;
  float upRatio = 1.0f;
  float reliveToUpTimeHavePoint = 0.5f;
  float fastUpTime = 0.05f;
  float fastUpSpeed = 60.0f;
  float fasetUpHeigthRatio = 0.25f;

  bool rebirthUseDiamond = false;
  bool findRelivePoint = false;
  bool isFlyingToCamera = false;
  engine::Ref<engine::GameObject> reliveGameObj;
  engine::Ref<RelivePointObject> relivePointObjected;
  engine::Ref<engine::GameObject> gameobjectNewTransform;
  engine::Ref<Player> playerScript;
  // searchedDistance: how far she has flown without a revive point.
  float searchedDistance = 0.0f;
  // lastFlightTime: the flight time the last approach chose (for whoever watches the revive).
  float lastFlightTime = 0.0f;

  void Start() override;
  void Update() override;

  void Reberth(bool isUsedDiamode);
  bool FindReliveObject();
  // ResetForRun: a run (or a retry in the same scene) starts: what an aborted revive switched off
  // is switched on again.
  void ResetForRun();

  // The stepwise routines of the revive (public for the heroine's abort and the tests).
  void RebirthAtRelivePointSimple();
  void PlayerFlyToCamera();
  void ActualReliveWithSpeed();
  void RevirthAoe();
  void rebirthDownEnd();
  // ApproachTime: the flight time of an approach to a point `ahead` forward and `straight` away.
  float ApproachTime(float ahead, float straight) const;

  // Operations nothing in the run calls, kept for their callers to come.
  // CheckClearForward: no deadly obstacle in the `checkWallLength` ahead of her body.
  bool CheckClearForward();
  void RebirthAtDeathPostion();
  void StartDelaySetPlayerToRelivePoint(float time);
  void StartOtherMove(float time, float totalTime, float destination);
  void RebirthAtClearRoad() {}
  void RebirthAtRelivePoint() {}

 private:
  Player* Heroine();
  RelivePointObject* Point();
  // Ahead: the point's forward position minus hers (along the road's forward axis).
  float Ahead();
  void RiseTo(float height, float seconds);
  void LaneMoveTo(float seconds);
  void SetForwardSpeed(float speed);
  void RestartMove();
  void PauseMove();
  // LandOnRoad: the bounded search found nothing: she lands on the road under her.
  void LandOnRoad();

  engine::Routine DelayToAcutalRelive(bool isCameraMove);
  void AcutalRelive(bool isCameraMove);
  engine::Routine FasetUp(float T);
  engine::Routine DelayDown(float T);
  engine::Routine DelayLowLengthMove(float t);
  engine::Routine DelayUpSimpleNoRelivePoint();
  engine::Routine DelayUpFlyToCameraNoRelivePoint();
  engine::Routine DelayCreate();
  engine::Routine LandOnRoadRoutine();
  engine::Routine DelaySetPlayerToRelivePoint(float time);
  engine::Routine OtherMove(float time, float totalTime, float destination);
  engine::Routine DelayToCamera();
};
