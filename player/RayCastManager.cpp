#include "player/RayCastManager.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"

namespace {
constexpr float kFeverWorldX = 4000.0f;
}

engine::GameObject* RayCastManager::GetWall(bool left, float newZ) {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return nullptr;
  engine::Transform* body = heroine->PlayerNoumenon();
  if (body == nullptr) return nullptr;
  const engine::Vector3 at = body->position();
  int lane = 0;
  engine::Vector3 origin;
  if (heroine->isFever) {
    lane = BasicLeftRigthMovement::GetFixIndex(at.x - kFeverWorldX);
    origin = {Player::ROAD_WIDTH * static_cast<float>(lane) + kFeverWorldX, at.y, at.z};
  } else {
    lane = BasicLeftRigthMovement::GetFixIndex(at.x);
    float y = at.y;
    const BasicMovement* movement = heroine->basicMovement;
    // Falling from high up she looks for the wall lower down, where she will be.
    if (movement != nullptr && movement->GetVelocityY() < 0.0f && at.y - movement->GetCurrentGroundLevel() >= 2.0f) {
      y -= 3.5f;
    }
    origin = {Player::ROAD_WIDTH * static_cast<float>(lane), y, at.z + 1.5f};
  }
  engine::Vector3 direction = heroine->transform()->right().normalized();
  if (left) direction = -direction;
  if (newZ != -1.0f) origin = {origin.x + (left ? 1.0f : -1.0f), origin.y, newZ + 1.0f};

  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, direction, hit, Player::ROAD_WIDTH, kWallMask)) return nullptr;
  if (BasicLeftRigthMovement* lanes = heroine->basicLeftRigthMovement) {
    lanes->SetEnd(Player::ROAD_WIDTH * static_cast<float>(lane));
    lanes->SetCurrentLeftRigthIndex(lane);
  }
  engine::Transform* wall = hit.transform();
  return wall != nullptr ? wall->gameObject() : nullptr;
}
