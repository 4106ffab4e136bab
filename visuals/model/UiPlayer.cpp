/*
 * Keeps the shared reference to the home holder, and picks the object a character model is built
 * under.
 */
#include "visuals/model/UiPlayer.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "player/Player.h"

namespace {
// Built at first use, so the order in which static objects are initialised elsewhere does not
// matter.
engine::Ref<UiPlayer>& SharedHolder() {
  static engine::Ref<UiPlayer> holder;
  return holder;
}
}  // namespace

void UiPlayer::DescribeFields(engine::Fields<UiPlayer>& /*fields*/) {}
UiPlayer* UiPlayer::sharedPlayer() { return SharedHolder().Get(); }
void UiPlayer::Awake() { SharedHolder() = engine::Ref<UiPlayer>(this); }
void UiPlayer::CheckRedPoint() { NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECK_HAVE_REDPOINT); }

engine::GameObject* ModelHolder() {
  // The heroine comes first: with both alive, models go to her object.
  if (Player* heroine = Player::sharedPlayer()) return heroine->gameObject();
  // The home holder is whichever object carries the shared UiPlayer, whatever its name.
  UiPlayer* home = UiPlayer::sharedPlayer();
  return home != nullptr ? home->gameObject() : nullptr;
}
