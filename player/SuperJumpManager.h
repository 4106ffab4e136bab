// SuperJumpManager: the heroine's super jump from springboards. She adds it at her creation; the
// jump itself arrives with the super-jump part of the game.
//
// Example:
//   Player::sharedPlayer()->superJumpManager->SetSpeedToOrigin();
#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

class SuperJumpManager : public engine::ComponentOf<SuperJumpManager> {
 public:
  // SetSpeedToOrigin: back to the speed from before the super jump.
  void SetSpeedToOrigin() {}
  // SuperJumpDown: the descent from the apex of `monster`'s super jump (none: the heroine's).
  void SuperJumpDown(engine::GameObject* /*monster*/) {}
  // superJumpRollcancle: a super jump cut a roll short; the heroine's roll end takes it back.
  bool superJumpRollcancle = false;
};
