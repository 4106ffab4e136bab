// AttackType: the kind of the heroine's attack, shared by her attack code, the monsters' knock
// directions and the attack time scale.
#pragma once

enum class AttackType {
  NONE = 0,
  LEFTRIGHTATTACK = 1,
  JUMP_ATTACK = 2,
  ROLL_ATTACK = 3,
  AOE = 4,
  TREAD_ATTACK = 5,
  LEFT_ATTACK = 6,
  RIGHT_ATTACK = 7,
  FORWARD_ATTACK = 8,
  PITCHDOWN_ATTACK = 9
};
