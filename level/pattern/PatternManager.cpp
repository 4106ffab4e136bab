/*
 * Hands a new road to the notification's observers, reusing one stored notification whose road
 * entry is swapped before each post.
 */
#include "level/pattern/PatternManager.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "level/pattern/ObstacleManager.h"

void PatternManager::OnNextRoadReady(Path* nextRoad) {
  if (!nextRoadNotification_) {
    nextRoadNotification_.emplace(this, std::string(NotificationConstant::INGAME_ON_SWITCH_TO_NEXT_ROAD),
                                  NotificationData{{ObstacleManager::NEXT_ROAD_KEY, nextRoad}});
  }
  // The data holds one entry, so begin() reaches the road without a key lookup.
  nextRoadNotification_->data->begin()->second = nextRoad;
  NotificationCenter::DefaultCenter()->PostNotification(*nextRoadNotification_);
}
