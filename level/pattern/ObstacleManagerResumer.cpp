/*
 * Turns a trigger entry into a notification, so the volume holds no pointer to a spawner.
 */
#include "level/pattern/ObstacleManagerResumer.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/physics/Collider.h"

void ObstacleManagerResumer::OnTriggerEnter(engine::Collider* other) {
  // Matches the exact object name: renaming the body would silently stop the resume.
  if (other != nullptr && other->gameObject()->name() == "PlayerNoumenon") {
    NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_RESUME_OBSTACLE_MANAGER);
  }
}
