// BacicMovementStrategy: the questions a mover's movement asks the mover before it acts.
//
// Every mover sets one on its BasicMovement when it is created (the heroine's and the monsters'
// differ); true lets the movement go ahead.
//
// Example:
//   class StandStill : public BacicMovementStrategy {
//     bool GetIsCanUpdatePostion() override { return false; }   // frozen while on flat ground
//     ...
//   };
//   movement->SetBasicMovementStrategy(&standStill);
#pragma once

class BacicMovementStrategy {
 public:
  virtual ~BacicMovementStrategy() = default;

  // GetIsCanLerpToMid: a landing may open its settle window.
  virtual bool GetIsCanLerpToMid() = 0;
  // GetIsCanUpdatePostion: asked each frame on flat ground without gravity; false freezes the mover.
  virtual bool GetIsCanUpdatePostion() = 0;
  // GetMovementType: true for the heroine (a side bounce then marks her as not to bounce).
  virtual bool GetMovementType() = 0;
  // GetCanEnterChildRoadPoint: true appends every special road entered, unfiltered.
  virtual bool GetCanEnterChildRoadPoint() = 0;
  // GetIsCanLerpToGroundLevel: a mover below the ground may be put back onto it.
  virtual bool GetIsCanLerpToGroundLevel() = 0;
};
