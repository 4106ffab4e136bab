/*
 * Relays road triggers to the receiver beside the current player's road follower, which it looks
 * up on each contact.
 */
#include "level/road/RoadFollowerCreateRoadTrigger.h"

#include "engine/physics/Collider.h"
#include "level/road/RoadCreateManager.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

void RoadFollowerCreateRoadTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || other->gameObject()->name() != "RoadTrigger") return;
  Player* player = Player::sharedPlayer();
  // Without a player or a follower the contact is dropped.
  if (player == nullptr || player->roadFollower == nullptr) return;
  if (auto* receiver = player->roadFollower->GetComponent<RoadCreateManager>()) receiver->OnRoadTrigger(other->gameObject());
}
