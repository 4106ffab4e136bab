/*
 * Chooses lanes for the heroine without her input, in three separate ways. The ray-pattern turners
 * look ahead while she is invincible and let her stay, roll, jump or change lane. The lane trigger
 * moves her to a given lane when she enters it. The clear-lane search moves nobody: it answers
 * which lane beside an object is free. Both kinds that move her count their lane changes in the
 * run state's automaticTurnCount.
 */
#include "player/AutoTurning.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/slope/SideWallRoadIndex.h"
#include "monsters/Monster.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"

namespace {

// The direction comes from the parent that carries the root, so a turn of the root alone does not
// bend the rays. Without a parent it is the world's forward.
engine::Vector3 MoverForward(const engine::Transform* root) {
  return root->parent() != nullptr ? root->parent()->forward().normalized() : engine::Vector3::forward();
}

}  // namespace

// ---- ray-pattern auto-turners --------------------------------------------------------------

void RaycastAutoTurnerBase::Start() {
  engine::Transform* self = transform();
  for (int k = 0; k < self->childCount(); ++k) {
    engine::GameObject* child = self->GetChild(k)->gameObject();
    // The first direct child with the body's name is kept. If there is none, PlaceRays starts its
    // rays from the root.
    if (child->name() == Player::kBodyName) {
      playerNoumenon = child;
      break;
    }
  }
}

void RaycastAutoTurnerBase::Update() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || !(heroine->GetIsInvincible() || heroine->enlargeInvincible) || heroine->IsBouncingFromSide()) {
    return;
  }
  dt += Player::dt;
  const float speed = heroine->roadFollower != nullptr ? heroine->roadFollower->speed : 0.0f;
  // The pause between launches grows with speed: 25 / 125 = 0.2. At speed 0, or without a road
  // follower, rays go out at every update that gets this far.
  launchRayDt = speed / 125.0f;
  if (dt >= launchRayDt) {
    dt = 0.0f;
    LaunchRay();
  }
}

// The answer is returned and also stored in the flag, because LaunchRay needs to know afterwards
// which of a lane's rays was clear.
bool RaycastAutoTurnerBase::Clear(const engine::Ray& ray, bool& flag) {
  const bool hit = engine::Physics::Raycast(ray, hitInfo, rayCastLength, kObstacleMask);
  flag = !hit;
  if (LogsRays()) {
    const engine::Transform* what = hit ? hitInfo.transform() : nullptr;
    engine::Log::Info(hit ? "auto turner: ray hit " + (what != nullptr ? what->gameObject()->name() : std::string("?"))
                          : std::string("auto turner: ray clear"),
                      this);
  }
  return flag;
}

// Rebuilds all nine rays from her current position: three lanes, each straight, at rolling height
// and at jumping height. They share one direction and one length and differ only in where they
// start.
void RaycastAutoTurnerBase::PlaceRays(const Player& heroine) {
  rayCastLength = RayLength(heroine);
  const engine::Transform* root = heroine.transform();
  const engine::Vector3 up = root->up();
  const engine::Vector3 forward = MoverForward(root);
  const engine::Transform* body = playerNoumenon ? playerNoumenon->transform() : root;
  const engine::Vector3 mid = body->position() + up * 0.3f;
  // The side lanes' rays start one lane width to each side of hers.
  const engine::Vector3 side = root->right() * Player::WIDTH_RIGHT;
  const engine::Vector3 left = mid - side;
  const engine::Vector3 right = mid + side;
  const engine::Vector3 slip = up * heroine.swimDownHeight;
  const engine::Vector3 jump = up * (0.7f * heroine.swimUpHeight);
  rayMidStright = engine::Ray(mid, forward);
  rayMidSlip = engine::Ray(mid + slip, forward);
  rayMidJump = engine::Ray(mid + jump, forward);
  rayLeftStright = engine::Ray(left, forward);
  rayLeftSlip = engine::Ray(left + slip, forward);
  rayLeftJump = engine::Ray(left + jump, forward);
  rayRightStright = engine::Ray(right, forward);
  rayRightSlip = engine::Ray(right + slip, forward);
  rayRightJump = engine::Ray(right + up * heroine.swimUpHeight, forward);
}

void RaycastAutoTurnerBase::Counted(Player& heroine) {
  if (heroine.ingamedatamanager != nullptr) ++heroine.ingamedatamanager->automaticTurnCount;
}

// Rolling comes first when both ways are open; she jumps only if the rolling ray is blocked.
void RaycastAutoTurnerBase::RollOrJump(Player& heroine, bool slipClear) {
  if (slipClear) {
    heroine.SwimRoll(0.6f);
  } else {
    heroine.SwimUp(-1.0f);
  }
}

void RaycastAutoTurnerBase::LaunchRay() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  PlaceRays(*heroine);
  // Staying in her lane is preferred, first running on, then rolling, then jumping. A lane change
  // is considered only when all three middle rays are blocked.
  if (RayMidStraight()) return;
  if (RayMidSlip()) {
    heroine->SwimRoll(0.6f);
    return;
  }
  if (RayMidJump()) {
    heroine->SwimUp(-1.0f);
    return;
  }
  // Her lane is blocked from top to bottom: another lane, straight on, rolling or jumping.
  const auto turnTo = [&](bool straight, bool slip, bool jump, auto turn) {
    if (!(straight || slip || jump)) return false;
    turn();
    Counted(*heroine);
    // The roll or jump follows the turn, because the flags describe the lane she is moving to.
    if (!straight) RollOrJump(*heroine, slip);
    return true;
  };
  const auto right = [&] { heroine->autoTurnRight(); };
  const auto left = [&] { heroine->autoTurnLeft(); };
  const auto middle = [&] { heroine->autoTurnMiddle(); };
  switch (heroine->leftRightStatus) {
    case LeftRightStatus::MIDDLE:
      if (heroine->isFreezeLeftRight()) return;
      // The checks stop at the first clear ray, so later flags may still hold an older launch's
      // result. That does no harm while this order stays: turnTo ignores the other two once
      // straight is clear, and RollOrJump ignores the jump flag once rolling is clear. The left
      // side is tried only if the right is fully blocked.
      if (RayRightStraight() || RayRightSlip() || RayRightJump()) {
        turnTo(canGoRightStright, canGoRightSlip, canGoRightJump, right);
      } else if (RayLeftStraight() || RayLeftSlip() || RayLeftJump()) {
        turnTo(canGoLeftStright, canGoLeftSlip, canGoLeftJump, left);
      }
      return;
    case LeftRightStatus::LEFT:
      // From the left lane, rays one lane width to the right test the middle lane. She goes there
      // if one of them is clear; otherwise autoTurnRight is called, and no ray has tested the lane
      // beyond the middle.
      if (!(RayRightStraight() || RayRightSlip() || RayRightJump())) {
        heroine->autoTurnRight();
        Counted(*heroine);
        return;
      }
      turnTo(canGoRightStright, canGoRightSlip, canGoRightJump, middle);
      return;
    case LeftRightStatus::RIGHT:
      // The mirror of the left lane: here the left rays test the middle.
      if (!(RayLeftStraight() || RayLeftSlip() || RayLeftJump())) {
        heroine->autoTurnLeft();
        Counted(*heroine);
        return;
      }
      turnTo(canGoLeftStright, canGoLeftSlip, canGoLeftJump, middle);
      return;
  }
}

void RaycastAutoTurner::DescribeFields(engine::Fields<RaycastAutoTurner>& fields) {
  fields.Add("IS_LOG_OPEN", &RaycastAutoTurner::IS_LOG_OPEN);
}

float RaycastAutoTurner::RayLength(const Player& heroine) const {
  // At a speedBackup of 25 the rays reach 10 units, which is 0.4 s of running at that speed.
  // Without a road follower the length is 0.
  return heroine.roadFollower != nullptr ? heroine.roadFollower->speedBackup / 2.5f : 0.0f;
}

float LeftRightRaycastAutoTurner::RayLength(const Player& heroine) const {
  // The same rule on the current speed, so these rays shorten when she slows down.
  return heroine.roadFollower != nullptr ? heroine.roadFollower->speed / 2.5f : 0.0f;
}

// ---- the lane trigger ------------------------------------------------------------------------

void AutoTurner::DescribeFields(engine::Fields<AutoTurner>& fields) {
  fields.Add("givenPos", &AutoTurner::givenPos);
  fields.Add("freezeLeftRight", &AutoTurner::freezeLeftRight);
  fields.Add("isApplicableToEnlarge", &AutoTurner::isApplicableToEnlarge);
}

void AutoTurner::OnHeroineEnter(Player& heroine) {
  // She is moved before the freeze is set, so the trigger's own freeze is not yet on during these
  // turns.
  PutOnCorrectLane(givenPos);
  heroine.setFreezeLeftRight(freezeLeftRight);
}

void AutoTurner::OnHeroineExit(Player& heroine) { heroine.setFreezeLeftRight(false); }

void AutoTurner::PutOnCorrectLane(int lane) {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->basicLeftRigthMovement == nullptr) return;
  const int now = heroine->basicLeftRigthMovement->GetNowRoadIndex();
  // One correction counts once, however many lanes it crosses.
  if (lane != now && heroine->ingamedatamanager != nullptr) ++heroine->ingamedatamanager->automaticTurnCount;
  // At most one of the two loops runs. From lane 2 to lane 0 the first makes two left turns; if
  // she is already in the lane, neither does anything.
  for (int k = lane; k < now; ++k) heroine->turnLeft(false);
  for (int k = now; k < lane; ++k) heroine->turnRight(false);
}

// ---- the clear-lane search -------------------------------------------------------------------

void AutoTurnerRayCast::Awake() {
  playerScript = Player::sharedPlayer();
  layerMask = kObstacleMask | kWallMask;
}

int AutoTurnerRayCast::GetlittleWallSideRoadIndex(engine::GameObject* sideWall, bool isLeft) {
  if (sideWall == nullptr) return 0;
  // A recorded index wins over geometry; without a record or a box the wall's own x position
  // decides.
  if (auto* record = sideWall->GetComponent<SideWallRoadIndex>()) return record->CurrrentRoadIndex();
  const auto* box = sideWall->GetComponent<engine::BoxCollider>();
  if (box == nullptr) return BasicLeftRigthMovement::GetFixIndex(sideWall->transform()->position().x);
  // The wall's inner face, moved one unit into the wall.
  const float x = sideWall->transform()->position().x + box->center().x + (box->size().x - 2.0f) * (isLeft ? 0.5f : -0.5f);
  // A left wall centred at x = -10 and 4 wide has its inner face at -8, and x becomes -10 + 2 *
  // 0.5 = -9.
  return BasicLeftRigthMovement::GetFixIndex(x);
}

std::optional<int> AutoTurnerRayCast::Search(engine::GameObject* go, bool left, bool logFailure) {
  if (go == nullptr) return std::nullopt;
  Player* heroine = playerScript ? playerScript.Get() : Player::sharedPlayer();
  engine::Transform* top = go->transform();
  engine::Transform* firstChild = top->childCount() > 0 ? top->GetChild(0) : top;
  // The heroine is also recognised when go merely contains her. Her directions then come from the
  // mover above her, while any other object uses its own.
  const bool isHeroine = heroine != nullptr && (go == heroine->gameObject() || go->GetComponentInChildren<Player>() == heroine);
  const BasicLeftRigthMovement* lanes = nullptr;
  engine::Vector3 side;
  engine::Vector3 forward;
  if (isHeroine) {
    lanes = heroine->basicLeftRigthMovement.Get();
    const engine::Transform* mover = heroine->transform()->parent();
    side = (mover != nullptr ? mover->right() : top->right()).normalized();
    forward = MoverForward(heroine->transform());
  } else {
    lanes = go->GetComponentInChildren<BasicLeftRigthMovement>();
    side = top->right().normalized();
    forward = top->forward().normalized();
  }
  if (lanes == nullptr) return std::nullopt;
  const int n = lanes->GetNowRoadIndex();
  const int bound = lanes->GetLeftrigthBound();
  const engine::Vector3 from = firstChild->position();

  engine::Ray& across = left ? leftCheck : rigthCheck;
  engine::Ray& ahead = left ? leftForwardCheck : rigthForwardCheck;
  across = engine::Ray(from, left ? -side : side);
  int candidates = 0;
  if (engine::Physics::Raycast(across, hitInfo, 20.0f, kWallMask) && hitInfo.transform() != nullptr) {
    int wall = GetlittleWallSideRoadIndex(hitInfo.transform()->gameObject(), left);
    // The outermost wall index is pulled in by one on either side, so the lane next to it is not
    // offered: from lane 0 a wall at -4 leaves 2 candidates instead of 3.
    if (left && wall == -4) wall = -3;
    if (!left && wall == 4) wall = 3;
    // Counts the lanes strictly between the object and the wall: from lane 1 with a wall at -2
    // that is 1 + 2 - 1 = 2, lanes 0 and -1.
    candidates = left ? n - wall - 1 : wall - n - 1;
  } else {
    // With no wall within 20 units the road's bound is the limit: in lane 1 with bound 1 there are
    // two lanes to the left and none to the right.
    candidates = left ? n + bound : bound - n;
  }
  const engine::Vector3 goRight = top->right();
  // Nearest lane first; the first one with no obstacle within checkWallLength is the answer. Zero
  // or fewer candidates skip the loop and count as not found.
  for (int k = 1; k <= candidates; ++k) {
    const float offset = static_cast<float>(k) * Player::WIDTH_RIGHT;
    ahead = engine::Ray(left ? from - goRight * offset : from + goRight * offset, forward);
    if (!engine::Physics::Raycast(ahead, hitInfo, checkWallLength, kObstacleMask)) return left ? n - k : n + k;
  }
  if (logFailure) engine::Log::Error("is in error at getting rigth road index .......  ", this);
  return std::nullopt;
}

int AutoTurnerRayCast::GetRigthClearRoadIndex(engine::GameObject* go) { return Search(go, false, true).value_or(0); }

int AutoTurnerRayCast::GetClearRoadIndex(engine::GameObject* go) {
  // The left search fails silently because the right one still follows; only if that fails too is
  // an error logged and lane 0 returned.
  if (std::optional<int> lane = Search(go, true, false)) return *lane;
  return GetRigthClearRoadIndex(go);
}

int AutoTurnerRayCast::GetOtherClearRoadIndex(engine::GameObject* go) {
  // The opposite preference: right first, then left, and lane 0 if neither side has a clear lane.
  if (std::optional<int> lane = Search(go, false, true)) return *lane;
  return Search(go, true, false).value_or(0);
}
