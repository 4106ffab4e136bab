/*
 * Two flags drive the work: the first Update sets started and arms initPlayer, which the same call
 * consumes to move the player's parent, not the player itself.
 */
#include "level/road/FirstRoadBootstrap.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "level/pattern/ObstacleManager.h"
#include "level/road/Path.h"
#include "player/Player.h"

void FirstRoadBootstrap::Update() {
  if (!started) {
    started = true;
    initPlayer = true;
    // A missing child or Path still posts the notification, carrying a null road.
    Path* road = transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject()->GetComponent<Path>() : nullptr;
    NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_SWITCH_TO_NEXT_ROAD,
                                                          NotificationData{{ObstacleManager::NEXT_ROAD_KEY, road}});
  }
  if (initPlayer) {
    initPlayer = false;
    Player* player = Player::sharedPlayer();
    if (player != nullptr && player->transform()->parent() != nullptr) {
      player->transform()->parent()->SetPosition(engine::Vector3::zero());
    }
  }
}
