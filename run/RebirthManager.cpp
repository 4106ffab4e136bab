/*
 * Brings the heroine back after a death by flying her to a revive point on her road, or onward
 * over the road while Update searches for one. Reberth starts the flight; timed routines then set
 * forward speed, lane and height to match each other, so that she is near the point when the
 * descent begins. The flight shares isRebirthing, the held point and findRelivePoint. A landing
 * pauses her, restores normal movement through RevirthAoe, waits runWaitTime, and ends in
 * rebirthDownEnd, which returns control and drops the point. When the search runs too far, she is
 * set down on the road instead.
 */
#include "run/RebirthManager.h"

#include <algorithm>
#include <cmath>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/pattern/ObstacleManager.h"
#include "level/road/Path.h"
#include "level/triggers/Demise.h"
#include "pickups/ToolManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/RelivePointObject.h"
#include "run/start/RunNeighbours.h"

using Names = ZorVNotificationConstant;

namespace {

void Post(RebirthManager* sender, std::string_view name) { NotificationCenter::DefaultCenter()->PostNotification(sender, name); }

// ModelPart: the model part a revive hides while she flies (a child path of the scene's model).
engine::Transform* ModelPart(Player* heroine) {
  engine::Transform* node = heroine != nullptr ? heroine->transform() : nullptr;
  // Each index picks a child of the node reached before it; a node with too few children ends the
  // walk with null, and ShowModelPart then changes nothing.
  for (int index : {3, 0, 0, 1, 0, 0}) {
    if (node == nullptr || node->childCount() <= index) return nullptr;
    node = node->GetChild(index);
  }
  return node;
}

void ShowModelPart(Player* heroine, bool show) {
  if (engine::Transform* part = ModelPart(heroine)) part->gameObject()->SetActive(show);
}

// Spawner: the pattern spawner the heroine's road follower carries (its second child).
ObstacleManager* Spawner(Player* heroine) {
  const RoadFollower* follower = heroine->roadFollower.Get();
  if (follower != nullptr && follower->transform()->childCount() > 1) {
    if (auto* spawner = follower->transform()->GetChild(1)->gameObject()->GetComponent<ObstacleManager>()) return spawner;
  }
  // Reached when the follower is absent, has fewer than two children, or its second child carries
  // no ObstacleManager: the whole scene is searched instead.
  return engine::Object::FindObjectOfType<ObstacleManager>();
}

}  // namespace

// Ending a revive through here also shows the model part again that Reberth hid; setting
// isRebirthing to false directly would leave it hidden.
void RebirthManager::SetRebirthing(bool on) {
  isRebirthing = on;
  if (!on) ShowModelPart(Player::sharedPlayer(), true);
}

// Looks the player up again when the held reference is empty. The result can still be null, so
// callers test it.
Player* RebirthManager::Heroine() {
  if (!playerScript) playerScript = Player::sharedPlayer();
  return playerScript.Get();
}

void RebirthManager::Start() {
  playerScript = Player::sharedPlayer();
  // The marker a revive measures from is made with the scene, not at the first death mid-run.
  if (!gameobjectNewTransform) gameobjectNewTransform = engine::GameObject::Create("objrelive");
}

// ---- the revive ----------------------------------------------------------------------------

void RebirthManager::Reberth(bool isUsedDiamode) {
  Player* heroine = Heroine();
  // One revive at a time: a second would share the first one's point and flights.
  if (heroine == nullptr || isRebirthing) return;
  isRebirthing = true;
  // The search budget is counted per revive; a distance left from an earlier one would make Update
  // give up too soon.
  searchedDistance = 0.0f;
  RunNeighbours& neighbours = RunNeighbours::Shared();
  // The buttons stay frozen through the flight and the landing; DelayCreate frees them one second
  // after RevirthAoe has run.
  neighbours.FreezeAllButtons(true);
  Post(this, Names::LET_ALL_MONSTER_IDEL);
  heroine->impactReady = false;
  heroine->alive = true;
  // Stored now because RevirthAoe reads it only at the landing, to decide on the shield.
  rebirthUseDiamond = isUsedDiamode;
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Revive", 1.0f);
  Post(this, Names::ZORV_REBIRTH_PAGE_HIDE);
  // A fall leaves her below the road, so she must first be lifted back into view; after another
  // death she starts from where she is.
  if (heroine->fallDie) {
    PlayerFlyToCamera();
  } else {
    RebirthAtRelivePointSimple();
  }
  Post(this, NotificationConstant::INGAME_REBIRTH_UP);
  if (InGameDataManager* run = heroine->ingamedatamanager.Get()) run->addBlood(!isUsedDiamode, 99);
  ShowModelPart(heroine, false);
  heroine->diePost = false;
}

// Moves a marker to the heroine's pose and asks the spawner for the revive point nearest to it.
// True means the point may be flown to; on false the caller flies on without one and Update asks
// again each frame.
bool RebirthManager::FindReliveObject() {
  Player* heroine = Heroine();
  if (heroine == nullptr) return false;
  if (!gameobjectNewTransform) gameobjectNewTransform = engine::GameObject::Create("objrelive");
  // Her parent when she has one, otherwise herself. Ahead makes the same choice, so the search and
  // the distance measure start from one place.
  engine::Transform* carrier = heroine->transform()->parent() != nullptr ? heroine->transform()->parent() : heroine->transform();
  gameobjectNewTransform->transform()->SetPositionAndRotation(carrier->position(), carrier->rotation());
  ObstacleManager* spawner = Spawner(heroine);
  reliveGameObj = spawner != nullptr ? spawner->GetNearliestRelivePoint(gameobjectNewTransform.Get()) : nullptr;
  if (!reliveGameObj) return false;
  const RoadFollower* follower = heroine->roadFollower.Get();
  const Path* current = follower != nullptr ? follower->pathScript() : nullptr;
  // A point she can be set down on lies on the road she runs or the one queued after it; one on
  // the other branch of a split, or further on, would put her on a road her chain does not lead to.
  const auto* point = reliveGameObj->GetComponent<RelivePointObject>();
  const Path* on = point != nullptr ? point->getBornPath() : nullptr;
  // A non-null current road implies a follower, which the nextPathScript call relies on. With no
  // current road the check is skipped and the nearest point stands.
  if (current != nullptr && (on == nullptr || (on != current && on != follower->nextPathScript()))) {
    reliveGameObj = nullptr;
    return false;
  }
  // A road with freezeLeftRight set turns the search down, since the flight includes a move to the
  // point's lane.
  return current == nullptr || !current->freezeLeftRight;
}

// The component is looked up once and kept until rebirthDownEnd or ResetForRun clears it, so the
// steps of a flight aim at one point. Null means that no point is held or that it has gone.
RelivePointObject* RebirthManager::Point() {
  if (!relivePointObjected && reliveGameObj) relivePointObjected = reliveGameObj->GetComponent<RelivePointObject>();
  return relivePointObjected.Get();
}

// Signed distance to the point along the carrier's forward direction; sideways and vertical
// offsets do not count. With forward (0, 0, 1), an offset of (2, 5, 30) gives 30, and a point
// behind her gives a negative value. Without a heroine or a point it is 0.
float RebirthManager::Ahead() {
  Player* heroine = Heroine();
  const RelivePointObject* point = Point();
  if (heroine == nullptr || point == nullptr) return 0.0f;
  const engine::Transform* carrier = heroine->transform()->parent() != nullptr ? heroine->transform()->parent() : heroine->transform();
  return engine::Vector3::Dot(point->transform()->position() - carrier->position(), carrier->forward());
}

// Picks the flight time by distance band. Near points take rebirthTimeDistanceLow, half as much
// again when the straight line exceeds 20. Up to 80 ahead it is two thirds of rebirthTotalTime, so
// a total of 3 gives 2. Beyond that the time stays at the total and the speed grows with the
// distance.
float RebirthManager::ApproachTime(float ahead, float straight) const {
  if (ahead <= noRelivePointZDistance) return rebirthTimeDistanceLow * (straight > 20.0f ? 1.5f : 1.0f);
  return ahead <= 80.0f ? rebirthTotalTime / 120.0f * 80.0f : rebirthTotalTime;
}

// The height is a level to reach, not a climb to add: callers pass the point's height or the
// ground level plus a delta.
void RebirthManager::RiseTo(float height, float seconds) {
  if (Player* heroine = Heroine(); heroine != nullptr && heroine->basicMovement != nullptr) {
    heroine->basicMovement->JumpWithOutGravity(height, seconds);
  }
}

void RebirthManager::LaneMoveTo(float seconds) {
  Player* heroine = Heroine();
  const RelivePointObject* point = Point();
  if (heroine == nullptr || point == nullptr || heroine->basicLeftRigthMovement == nullptr) return;
  // The lane index times the lane width gives the sideways target, so index 0 gives the offset 0
  // that LandOnRoadRoutine uses for the middle lane.
  heroine->basicLeftRigthMovement->startLeftRightMovement(Player::ROAD_WIDTH * static_cast<float>(point->CurrrentRoadIndex), seconds);
}

// Changes the running speed alone; speedBackup is left as it is, and RevirthAoe copies it back at
// the landing.
void RebirthManager::SetForwardSpeed(float speed) {
  if (Player* heroine = Heroine(); heroine != nullptr && heroine->roadFollower != nullptr) heroine->roadFollower->speed = speed;
}

void RebirthManager::RestartMove() {
  if (Player* heroine = Heroine(); heroine != nullptr && heroine->basicMovement != nullptr) heroine->basicMovement->ReStartMove();
}

void RebirthManager::PauseMove() {
  if (Player* heroine = Heroine(); heroine != nullptr && heroine->basicMovement != nullptr) heroine->basicMovement->PauseMove();
}

void RebirthManager::RebirthAtRelivePointSimple() {
  if (FindReliveObject()) {
    RunNeighbours::Shared().SetFollowCamera(true);
    StartRoutine("DelayToAcutalRelive", DelayToAcutalRelive(false));
  } else {
    // Lets Update search while the lift is still waiting; a point found early replaces the lift
    // through ActualReliveWithSpeed.
    findRelivePoint = true;
    StartRoutine("DelayUpSimpleNoRelivePoint", DelayUpSimpleNoRelivePoint());
  }
}

void RebirthManager::PlayerFlyToCamera() {
  Player* heroine = Heroine();
  // Update watches this flag and ends the camera move once she has risen to the height she fell
  // from.
  isFlyingToCamera = true;
  if (engine::Transform* model = heroine->avatar()) model->gameObject()->SetActive(true);
  const engine::Vector3 root = heroine->transform()->localPosition();
  heroine->transform()->SetLocalPosition({root.x, -10.0f, root.z});
  // Without gravity and vertical speed she hangs at the set depth during the wait instead of
  // falling on.
  heroine->SetGravity(0.0f);
  heroine->SetVelocityY(0.0f);
  if (FindReliveObject()) {
    StartRoutine("DelayToAcutalRelive", DelayToAcutalRelive(true));
  } else {
    StartRoutine("DelayUpFlyToCameraNoRelivePoint", DelayUpFlyToCameraNoRelivePoint());
    findRelivePoint = true;
  }
}

engine::Routine RebirthManager::DelayToAcutalRelive(bool isCameraMove) {
  // After a fall the camera starts moving at 0.3 seconds and the flight begins at once; otherwise
  // delayUpTime is added before the flight.
  co_await engine::WaitForSeconds(0.3);
  if (isCameraMove) {
    RunNeighbours::Shared().CameraMoveZ(true);
  } else {
    co_await engine::WaitForSeconds(delayUpTime);
  }
  Post(this, NotificationConstant::INGAME_REBIRTH);
  AcutalRelive(isCameraMove);
}

void RebirthManager::AcutalRelive(bool isCameraMove) {
  RelivePointObject* point = Point();
  Player* heroine = Heroine();
  // The point may have gone during the wait before this call; the search in Update then takes
  // over.
  if (point == nullptr || heroine == nullptr) {
    findRelivePoint = true;
    return;
  }
  const float a = Ahead();
  const float straight = (point->transform()->position() - heroine->transform()->position()).magnitude();
  const float bornY = point->bornLocalPosition.y;
  // A near point gets a single arc: the speed covers the whole distance in T0, the first upRatio
  // share of the time rises and changes lane, and DelayLowLengthMove spends the rest coming down.
  if (a <= noRelivePointZDistance) {
    const float T0 = ApproachTime(a, straight);
    lastFlightTime = T0;
    SetForwardSpeed(a / T0);
    LaneMoveTo(T0 * upRatio);
    RiseTo(bornY + lowToEndLengthUpToRelivePoint, T0 * upRatio);
    RestartMove();
    StartRoutine("DelayLowLengthMove", DelayLowLengthMove(T0 * upRatio));
    return;
  }
  const float T = ApproachTime(a, straight);
  lastFlightTime = T;
  if (!isCameraMove) {
    StartRoutine("FasetUp", FasetUp(T));
    return;
  }
  // The speed leaves noRelivePointZDistance still to go when T ends, which DelayDown covers while
  // descending. With 100 ahead, 20 kept back and T of 4, it is 20.
  SetForwardSpeed((a - noRelivePointZDistance) / T);
  LaneMoveTo(T);
  RiseTo(bornY + upToRelivePoint, reliveToUpTimeHavePoint);
  RestartMove();
  StartRoutine("InRbirthPointForward", DelayDown(T));
}

// Splits the flight in two: a burst of fastUpTime at fastUpSpeed with the first share of the
// climb, then the remaining distance and height in the time left.
engine::Routine RebirthManager::FasetUp(float T) {
  RelivePointObject* point = Point();
  if (point == nullptr) co_return;
  const float bornY = point->bornLocalPosition.y;
  SetForwardSpeed(fastUpSpeed);
  RiseTo(bornY + upToRelivePoint * fasetUpHeigthRatio, fastUpTime);
  LaneMoveTo(T);
  RestartMove();
  // Started before the burst's wait so that its T runs alongside the lane move; started
  // afterwards, the descent would come fastUpTime too late.
  StartRoutine("InRbirthPointForward", DelayDown(T));
  co_await engine::WaitForSeconds(fastUpTime);
  // Measured afresh, so the ground covered in the burst is taken off. With 70 still ahead, 20 kept
  // back, T of 5 and a burst of 1, the speed is 50 / 4 = 12.5. T must be longer than fastUpTime.
  SetForwardSpeed((Ahead() - noRelivePointZDistance) / (T - fastUpTime));
  RiseTo(bornY + upToRelivePoint, reliveToUpTimeHavePoint - fastUpTime);
}

engine::Routine RebirthManager::DelayDown(float T) {
  co_await engine::WaitForSeconds(T);
  // Checked after each wait of the flight, since the revive may have ended meanwhile and a late
  // landing would move a running heroine.
  if (!isRebirthing) co_return;
  if (Point() == nullptr) {
    LandOnRoad();  // the point went away under her: the road must do
    co_return;
  }
  SetForwardSpeed(noRelivePointSpeedDestination);
  // Time to cover what is left at the landing speed: 20 ahead at speed 10 gives 2 seconds. A point
  // already passed gives 0, not a negative wait.
  const float d = std::max(0.0f, Ahead() / noRelivePointSpeedDestination);
  RiseTo(Point()->bornLocalPosition.y, d);
  Post(this, NotificationConstant::INGAME_REBIRTH_DOWN);
  co_await engine::WaitForSeconds(d);
  if (!isRebirthing) co_return;
  // She is halted before RevirthAoe places her, and stands for runWaitTime before moving on;
  // isRebirthing is already false during that stand, while control returns only in rebirthDownEnd.
  PauseMove();
  RevirthAoe();
  SetRebirthing(false);
  Post(this, Names::RETURN_MONSTER_STATE_FOR_PLAYER_RIBERTH);
  Post(this, Names::LET_ALL_MONSTER_IDEL);
  co_await engine::WaitForSeconds(runWaitTime);
  RestartMove();
  rebirthDownEnd();
}

engine::Routine RebirthManager::DelayLowLengthMove(float t) {
  co_await engine::WaitForSeconds(t);
  if (isRebirthing && Point() == nullptr) {
    LandOnRoad();
    co_return;
  }
  if (Point() == nullptr) co_return;
  // Recovers the rest of the arc from its rising share. For T0 of 2 and upRatio of 0.25, t is 0.5
  // and the way down takes 2 - 0.5 = 1.5 seconds.
  const float down = std::max(0.0f, t / upRatio - t);
  RiseTo(Point()->bornLocalPosition.y, down);
  Post(this, NotificationConstant::INGAME_REBIRTH_DOWN);
  co_await engine::WaitForSeconds(down);
  // Unlike in DelayDown, a revive that ended during the descent still passes through
  // rebirthDownEnd, so control is returned and the point dropped.
  if (!isRebirthing) {
    rebirthDownEnd();
    co_return;
  }
  SetRebirthing(false);
  PauseMove();
  RevirthAoe();
  Post(this, Names::RETURN_MONSTER_STATE_FOR_PLAYER_RIBERTH);
  Post(this, Names::LET_ALL_MONSTER_IDEL);
  co_await engine::WaitForSeconds(runWaitTime);
  RestartMove();
  rebirthDownEnd();
}

engine::Routine RebirthManager::DelayUpSimpleNoRelivePoint() {
  co_await engine::WaitForSeconds(delayUpTime);
  Post(this, NotificationConstant::INGAME_REBIRTH);
  RunNeighbours::Shared().SetFollowCamera(true);
  SetForwardSpeed(speedNotRelivePoint);
  RestartMove();
  Player* heroine = Heroine();
  // The climb is counted from the ground under her, as she did not fall; the lift after a fall
  // counts from GetFallFrom instead.
  const float ground = heroine != nullptr && heroine->basicMovement != nullptr ? heroine->basicMovement->GetCurrentGroundLevel() : 0.0f;
  RiseTo(ground + topHeigthDelta, flyToNoRelivePointTopTime);
}

engine::Routine RebirthManager::DelayUpFlyToCameraNoRelivePoint() {
  co_await nullptr;
  Post(this, NotificationConstant::INGAME_REBIRTH);
  RunNeighbours::Shared().CameraMoveZ(true);
  SetForwardSpeed(speedNotRelivePoint);
  RestartMove();
  Player* heroine = Heroine();
  RiseTo((heroine != nullptr ? heroine->GetFallFrom() : 0.0f) + topHeigthDelta, flyToNoRelivePointTopTime);
}

engine::Routine RebirthManager::DelayCreate() {
  co_await engine::WaitForSeconds(1.0);
  RunNeighbours::Shared().FreezeAllButtons(false);
}

// Joins a flight without a point to one that Update has just found. AcutalRelive fixes the time
// and derives the speed; here the current speed is kept and the time follows from it.
void RebirthManager::ActualReliveWithSpeed() {
  RelivePointObject* point = Point();
  Player* heroine = Heroine();
  if (point == nullptr || heroine == nullptr) return;
  // The lift without a point must not follow the flight to the point found meanwhile.
  StopRoutine("DelayUpSimpleNoRelivePoint");
  StopRoutine("DelayUpFlyToCameraNoRelivePoint");
  RestartMove();
  const float speed = heroine->roadFollower != nullptr ? heroine->roadFollower->speed : 0.0f;
  // Found before the lift, she still stands: the flight takes the speed of the flight without a point.
  const float flight = speed > 0.0f ? speed : speedNotRelivePoint;
  if (speed <= 0.0f) SetForwardSpeed(flight);
  // With 90 ahead, 20 kept back and a speed of 35, T is 2 seconds. A point nearer than the kept
  // distance gives 0, and the descent starts without delay.
  const float T = std::max(0.0f, (Ahead() - noRelivePointZDistance) / flight);
  lastFlightTime = T;
  LaneMoveTo(T);
  RiseTo(point->bornLocalPosition.y + upToRelivePoint, T);
  StartRoutine("InRbirthPointForward", DelayDown(T));
}

// The landing step shared by the flights with and without a point: restores speed and gravity,
// places her on the point if one is held, and clears the death state.
void RebirthManager::RevirthAoe() {
  Player* heroine = Heroine();
  if (heroine == nullptr) return;
  if (rebirthUseDiamond) ToolManager::sharedToolManager()->zorvShield->OnShield(true, 3.0f);
  if (RoadFollower* follower = heroine->roadFollower.Get()) follower->speed = follower->speedBackup;
  if (BasicMovement* movement = heroine->basicMovement.Get()) {
    // A rise still under way (the lift of a flight without a point) must not carry her up again.
    movement->ResetLocalYDuring();
    movement->SetOnlyZAxisMove(false);
    movement->SetGravityToNormal();
  }
  if (RelivePointObject* point = Point()) point->SetPlayerToRelivePoint();
  // Reberth chooses the kind of flight by fallDie; left set, it would send a later death without a
  // fall through the lift from below.
  heroine->fallDie = false;
  heroine->crashDie = false;
  heroine->beMonsterAttackToClimb = false;
  // Runs as its own routine, so the one-second wait for the buttons does not hold up the landing.
  StartRoutine("DelayCreate", DelayCreate());
}

void RebirthManager::rebirthDownEnd() {
  if (Player* heroine = Heroine()) heroine->isControl = true;
  Post(this, NotificationConstant::INGAME_RETURN_GAME);
  Post(this, NotificationConstant::INGAME_ON_REBIRTH);
  // Update pauses her when a held point lies behind her, so keeping this one would stop her as
  // soon as she ran past it.
  relivePointObjected = nullptr;
  reliveGameObj = nullptr;
}

// ---- no revive point in reach ----------------------------------------------------------------

void RebirthManager::LandOnRoad() {
  // Cleared first, or Update would go on searching and call this again on later frames. The two
  // lifts are stopped because they would set speed and height against the landing.
  findRelivePoint = false;
  StopRoutine("DelayUpSimpleNoRelivePoint");
  StopRoutine("DelayUpFlyToCameraNoRelivePoint");
  StartRoutine("LandOnRoad", LandOnRoadRoutine());
}

engine::Routine RebirthManager::LandOnRoadRoutine() {
  Player* heroine = Heroine();
  if (heroine == nullptr) co_return;
  BasicMovement* movement = heroine->basicMovement.Get();
  // Read once and used both as the target of the descent and as the final height, so the two
  // agree.
  const float ground = movement != nullptr ? movement->GetCurrentGroundLevel() : 0.0f;
  SetForwardSpeed(noRelivePointSpeedDestination);
  RiseTo(ground, 0.25f);
  if (heroine->basicLeftRigthMovement != nullptr) heroine->basicLeftRigthMovement->startLeftRightMovement(0.0f, 0.25f);
  Post(this, NotificationConstant::INGAME_REBIRTH_DOWN);
  co_await engine::WaitForSeconds(0.25);
  if (!isRebirthing) co_return;
  PauseMove();
  // No point is held, so the landing leaves her on the road she flew along, in the middle lane.
  RevirthAoe();
  const engine::Vector3 root = heroine->transform()->localPosition();
  heroine->transform()->SetLocalPosition({root.x, ground, root.z});
  heroine->SetToRoadWithIndex(0);
  SetRebirthing(false);
  Post(this, Names::RETURN_MONSTER_STATE_FOR_PLAYER_RIBERTH);
  Post(this, Names::LET_ALL_MONSTER_IDEL);
  co_await engine::WaitForSeconds(runWaitTime);
  RestartMove();
  rebirthDownEnd();
}

// ---- the frame -----------------------------------------------------------------------------

void RebirthManager::Update() {
  Player* heroine = Heroine();
  if (heroine == nullptr) return;
  if (findRelivePoint) {
    if (FindReliveObject()) {
      findRelivePoint = false;
      ActualReliveWithSpeed();
    } else {
      const RoadFollower* follower = heroine->roadFollower.Get();
      // Distance flown is summed from speed times frame time: a speed of 20 and a step of 0.05 add
      // 1. Past kMostSearchDistance the search ends on the road.
      searchedDistance += (follower != nullptr ? follower->speed : 0.0f) * Player::dt;
      if (searchedDistance > kMostSearchDistance) LandOnRoad();
    }
  }
  if (isFlyingToCamera && heroine->transform()->localPosition().y >= heroine->GetFallFrom()) {
    isFlyingToCamera = false;
    RunNeighbours& neighbours = RunNeighbours::Shared();
    neighbours.CameraMoveZ(false);
    neighbours.SetFollowCamera(true);
    neighbours.SetNotUsedDelayPosition();
  }
  // Keeps her from flying on past the held point while the landing routine has yet to finish.
  if (relivePointObjected && Ahead() < 0.0f) PauseMove();
}

void RebirthManager::ResetForRun() {
  SetEnabled(true);
  // Routines from the last run are stopped before the state is cleared; one left waiting could
  // land her in the new run.
  StopAllRoutines();
  SetRebirthing(false);
  findRelivePoint = false;
  isFlyingToCamera = false;
  searchedDistance = 0.0f;
  relivePointObjected = nullptr;
  reliveGameObj = nullptr;
  if (Player* heroine = Heroine(); heroine != nullptr && heroine->basicMovement != nullptr) {
    heroine->basicMovement->SetFixPostion(false);
  }
}

// Gives control back where she stands, with no flight, search or shield; it posts the same two
// closing notifications as rebirthDownEnd.
void RebirthManager::RebirthAtDeathPostion() {
  Player* heroine = Heroine();
  if (heroine == nullptr) return;
  RestartMove();
  heroine->fallDie = false;
  heroine->crashDie = false;
  heroine->isControl = true;
  Post(this, NotificationConstant::INGAME_RETURN_GAME);
  Post(this, NotificationConstant::INGAME_ON_REBIRTH);
  RunNeighbours::Shared().SetFollowCamera(true);
}

// Casts a ray forward from her first child against the Demise layer alone. Only a struck object
// that carries a Demise component blocks the way; with no heroine or no child the way counts as
// clear.
bool RebirthManager::CheckClearForward() {
  Player* heroine = Heroine();
  if (heroine == nullptr || heroine->transform()->childCount() == 0) return true;
  const engine::Transform* body = heroine->transform()->GetChild(0);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(body->position(), body->forward(), hit, checkWallLength, 1 << Demise::kLayer)) return true;
  const engine::Transform* struck = hit.transform();
  return struck == nullptr || struck->gameObject()->GetComponent<Demise>() == nullptr;
}

void RebirthManager::StartDelaySetPlayerToRelivePoint(float time) {
  StartRoutine("DelaySetPlayerToRelivePoint", DelaySetPlayerToRelivePoint(time));
}

engine::Routine RebirthManager::DelaySetPlayerToRelivePoint(float time) {
  // The descent notice goes out 0.4 seconds before the placement: a time of 1.5 waits 1.1 and then
  // 0.4. A time below 0.4 skips the first wait but not the second.
  co_await engine::WaitForSeconds(std::max(time - 0.4f, 0.0f));
  Post(this, NotificationConstant::INGAME_REBIRTH_DOWN);
  co_await engine::WaitForSeconds(0.4);
  Player* heroine = Heroine();
  if (heroine == nullptr) co_return;
  if (RoadFollower* follower = heroine->roadFollower.Get()) follower->speed = follower->speedBackup;
  if (RelivePointObject* point = Point()) point->SetPlayerToRelivePoint();
  if (BasicMovement* movement = heroine->basicMovement.Get()) {
    movement->SetOnlyZAxisMove(false);
    movement->SetGravityToNormal();
  }
  heroine->fallDie = false;
  heroine->crashDie = false;
  heroine->isControl = true;
  Post(this, NotificationConstant::INGAME_RETURN_GAME);
  Post(this, NotificationConstant::INGAME_ON_REBIRTH);
  if (rebirthUseDiamond) ToolManager::sharedToolManager()->zorvShield->OnShield(true, 3.0f);
}

void RebirthManager::StartOtherMove(float time, float totalTime, float destination) {
  StartRoutine("StartOtherMove", OtherMove(time, totalTime, destination));
}

engine::Routine RebirthManager::OtherMove(float time, float totalTime, float destination) {
  co_await engine::WaitForSeconds(time);
  // The rise takes what remains of the total: with time 0.5 and totalTime 2 it lasts 1.5 seconds,
  // so time must not exceed totalTime.
  RiseTo(destination, totalTime - time);
}

engine::Routine RebirthManager::DelayToCamera() { co_await engine::WaitForSeconds(0.0); }

void RebirthManager::DescribeFields(engine::Fields<RebirthManager>& fields) {
  // Only these values are registered by name; others the flights use, such as upRatio and
  // fastUpTime, are not.
  fields.Add("rebirthTotalTime", &RebirthManager::rebirthTotalTime)
      .Add("rebirthTimeDistanceLow", &RebirthManager::rebirthTimeDistanceLow)
      .Add("speedNotRelivePoint", &RebirthManager::speedNotRelivePoint)
      .Add("delayUpTime", &RebirthManager::delayUpTime)
      .Add("noRelivePointZDistance", &RebirthManager::noRelivePointZDistance)
      .Add("runWaitTime", &RebirthManager::runWaitTime)
      .Add("upToRelivePoint", &RebirthManager::upToRelivePoint);
}
