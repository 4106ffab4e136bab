// GameDataLocal: the local game data. The game's implementation is the shared GameDataLocalImpl
// (home/GameDataLocal.h), on its own persistent object.
//
// Example:
//   GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
//   float inches = local->GetUserSlideDistance();
#pragma once

class GameDataLocal {
 public:
  virtual ~GameDataLocal() = default;
  // GetUserSlideDistance: the swipe distance in inches from the device setting "K_GC_VA"; a
  // missing value, or one beyond the long end of the settings slider, is first reset to the
  // default 0.18157224.
  virtual float GetUserSlideDistance() = 0;
};
