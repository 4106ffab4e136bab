/*
 * Sorts trigger contacts by whether the collider is the heroine's body: without a shared player a
 * heroine contact is dropped, and the exit of other objects is ignored.
 */
#include "level/triggers/HeroineTrigger.h"

#include "level/triggers/TriggerContact.h"
#include "player/Player.h"

void HeroineTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) {
    OnOtherEnter(other);
    return;
  }
  if (Player* heroine = Player::sharedPlayer()) {
    playerScript = heroine;
    OnHeroineEnter(*heroine);
  }
}

void HeroineTrigger::OnTriggerExit(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  if (Player* heroine = Player::sharedPlayer()) {
    playerScript = heroine;
    OnHeroineExit(*heroine);
  }
}
