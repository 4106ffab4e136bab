/*
 * Start subscribes to the road-return notification, and AutoReturnRoad compares the road with the
 * player's position before giving it to the pool.
 */
#include "level/road/RoadAutoReturn.h"

#include <cmath>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "player/Player.h"

void RoadAutoReturn::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_ROAD_RETURN);
}

void RoadAutoReturn::AutoReturnRoad() {
  Player* player = Player::sharedPlayer();
  if (player == nullptr || !gameObject()->activeInHierarchy() || !player->isStarted) return;
  const engine::Vector3 heroine = player->transform()->position();
  const engine::Vector3 road = transform()->position();
  // With her at z = 300 a road at 116 is 184 behind and goes; from x = 4000 main roads are spared.
  if (heroine.z - road.z > 150.0f && std::fabs(heroine.x - road.x) < 2000.0f) {
    ++returnedCount;
    ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
  }
}
