// ThiefMonster, RandomTheifMonster: the thief monsters in the least form the road needs so far:
// the values the object pool writes for each thief variant. Their running off with treasure comes
// with the monsters' own subsystem.
//
// Example:
//   auto* thief = root->AddComponent<RandomTheifMonster>();
//   thief->coinMonsterRadom = 0.7f;           // 70 % coin thieves, the rest diamond thieves
#pragma once

#include "monsters/Monster.h"

// ThiefMonster: a monster that runs off with treasure when the heroine comes near.
class ThiefMonster : public engine::ComponentOf<ThiefMonster, Monster> {
 public:
  ZORV_COMPONENT(ThiefMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<ThiefMonster>& fields);

  float scareDistance = 0.0f;
  float monsterSpeedLimitingDistance = 0.0f;
  int everyCoinTreasure = 0;
  bool isDiamondMonster = false;
};

// RandomTheifMonster: a thief that is a coin thief with chance `coinMonsterRadom` (0 to 1), else a
// diamond thief; the chance is set on its template.
class RandomTheifMonster : public engine::ComponentOf<RandomTheifMonster, ThiefMonster> {
 public:
  ZORV_COMPONENT(RandomTheifMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<RandomTheifMonster>& fields);

  float coinMonsterRadom = 0.5f;
};
