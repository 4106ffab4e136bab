// SelectCharacter, SelectUiCharacter, TailPositionFix: the small character placers. Both selectors
// show the player's default character on their own model node (child 0 of their child 3) when
// they start, through the pages' shared show-model step with the combine flag cleared (so the
// model compounder builds it). SelectCharacter can also swap a pooled role model in under the
// heroine (SelectRole); nothing in the game calls that today. TailPositionFix is an empty hook.
//
// Example:
//   auto* selector = stage->AddComponent<SelectCharacter>();
//   selector->characterChange = {"c00_role", "c01_role"};
//   selector->SelectRole(1);   // c01_role under the heroine, its older run animator on
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Player;

class SelectCharacter : public engine::ComponentOf<SelectCharacter> {
 public:
  ZORV_COMPONENT(SelectCharacter);
  static void DescribeFields(engine::Fields<SelectCharacter>& fields);

  int characterNumber = 0;
  int characterCount = 0;
  // characterChange: the role templates' pool names, by index.
  std::vector<std::string> characterChange;
  engine::Ref<engine::GameObject> playingRole;
  engine::Ref<Player> playerScript;

  void Start() override;
  // SelectRole: the role of `index` in place of the playing one, under the heroine's model node.
  void SelectRole(int index);
  // GetNextMemberModel: the template name after the current one (wrapping); empty without any.
  std::string GetNextMemberModel() const;
  void SwitchToNextMember() {}

 private:
  static void SetCharactorLayer(engine::GameObject* role);
};

class SelectUiCharacter : public engine::ComponentOf<SelectUiCharacter> {
 public:
  ZORV_COMPONENT(SelectUiCharacter);
  void Start() override;
};

class TailPositionFix : public engine::ComponentOf<TailPositionFix> {
 public:
  ZORV_COMPONENT(TailPositionFix);
  engine::Ref<engine::GameObject> tail;
  void SetupTailPosition() {}
};
