// UiPlayer: the holder of the home character model; the last one to wake is the shared one,
// which the user info service's pulse, the touch buttons and the model builders look for.
// CheckRedPoint posts "CheckHaveRedPoint" for the hub and the footer bar.
//
// ModelHolder: where a model builder puts its model: the heroine's object in a run, the home
// holder's object elsewhere; none when neither is alive.
//
// Example:
//   if (UiPlayer* holder = UiPlayer::sharedPlayer()) model->SetParent(holder->transform());
//   if (engine::GameObject* holder = ModelHolder()) ShowUnder(holder);
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
}  // namespace engine

class UiPlayer : public engine::ComponentOf<UiPlayer> {
 public:
  ZORV_COMPONENT(UiPlayer);
  static void DescribeFields(engine::Fields<UiPlayer>& fields);
  // sharedPlayer: the holder that woke last, or null once it is gone.
  static UiPlayer* sharedPlayer();
  void Awake() override;
  void CheckRedPoint();
};

engine::GameObject* ModelHolder();
