// ZorvPlayerUiController: opens the player page container "UI/PlayerUIContianer" on
// "ZorvPlayerShow" (as a child with local position zero, scale one, no rotation) and closes it
// on "ZorvPlayerHide"; PlayerToHome, the page's back control, closes it and posts "ZorvHomeShow".
//
// Example:
//   NotificationCenter::Post(sender, ZorVNotificationConstant::ZORV_PLAYER_UI_SHOW);
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
}  // namespace engine
class Notification;

class ZorvPlayerUiController : public engine::ComponentOf<ZorvPlayerUiController> {
 public:
  ZORV_COMPONENT(ZorvPlayerUiController);
  static void DescribeFields(engine::Fields<ZorvPlayerUiController>& fields);
  static void Messages(engine::MessageTable& table);

  void Start() override;
  void ZorvPlayerShow(Notification* notification);
  void ZorvPlayerHide(Notification* notification);
  void CreatePlayerUIContianer();
  void DestroyPlayerUIContianer();
  void PlayerToHome();

  engine::Ref<engine::GameObject> container;
};
