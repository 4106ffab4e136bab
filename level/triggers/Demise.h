// Demise: a deadly obstacle. Running into it and out through its far face kills the heroine;
// leaving it sideways or over the top only hurts her (one blood). A monster thrown into it dies.
//
// The test happens when her body leaves the box: one frame later her world x and y are compared
// with the box (its centre and size taken as local values added to the obstacle's position,
// without rotation or scale): inside both extents she went through and dies, outside either she
// grazed it. Nothing happens while she slopes, dies already, has no control, is being revived,
// is in fever, has a roof (layer 19) above her, or is aiming at a monster; the auto-run switch
// turns demises off. An enlarged, invincible heroine survives a crash; a graze only ends that
// state. The obstacle sits on layer 20, where the revive looks for demises.
//
// Example (an obstacle template's component):
//   {"type": "Demise", "fields": {"demiseForceMiddle": true}}      with a trigger BoxCollider
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Monster;
class Player;

class Demise : public engine::ComponentOf<Demise> {
 public:
  ZORV_COMPONENT(Demise);
  static void DescribeFields(engine::Fields<Demise>& fields);

  static constexpr int kLayer = 20;
  static constexpr int kRoofLayer = 19;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  // KillMonster: a monster thrown into a hazard dies; one that was attacking triggers the combo.
  static void KillMonster(Monster* monster);

  bool rebirthChangeLane = false;
  engine::Ref<Player> playerScript;
  bool demiseForceMiddle = false;
  bool immediatelyDie = false;
  float currentPlayerX = 0.0f;
  float currentPlayerY = 0.0f;

 private:
  engine::Routine GrazeTest();
  void Die();
  void Hurt();
};
