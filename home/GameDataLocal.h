// GameDataLocalImpl: the game's GameDataLocal (core/services/): the local game data, on the
// persistent object "Default GameDataLocal". So far it holds the player's swipe distance; the rest
// of its data arrives with the home subsystem.
//
// Example:
//   GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
//   float inches = local->GetUserSlideDistance();
#pragma once

#include "core/SharedObject.h"
#include "core/services/GameDataLocal.h"
#include "engine/scene/Behaviour.h"

class GameDataLocalImpl : public engine::ComponentOf<GameDataLocalImpl>, public GameDataLocal {
 public:
  static constexpr float kDefaultSlideDistance = 0.18157224f;
  // kLongestSlideDistance: the long end of the settings page's swipe slider.
  static constexpr float kLongestSlideDistance = 0.0037066266f + 0.5928854f;

  float GetUserSlideDistance() override;
  static GameDataLocalImpl* SharedGameDataLocal() {
    static engine::Ref<GameDataLocalImpl> instance;
    return SharedObject(instance, "Default GameDataLocal");
  }
};
