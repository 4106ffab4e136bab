// GameDataLocal / GameDataLocalImpl: the local game data, on the persistent object
// "Default GameDataLocal". Its data arrives with the home subsystem.
//
// Example:
//   GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
#pragma once

#include "core/SharedObject.h"
#include "engine/scene/Behaviour.h"

class GameDataLocal {
 public:
  virtual ~GameDataLocal() = default;
};

class GameDataLocalImpl : public engine::ComponentOf<GameDataLocalImpl>, public GameDataLocal {
 public:
  static GameDataLocalImpl* SharedGameDataLocal() {
    static engine::Ref<GameDataLocalImpl> instance;
    return SharedObject(instance, "Default GameDataLocal");
  }
};
