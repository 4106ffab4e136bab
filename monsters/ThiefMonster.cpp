#include "monsters/ThiefMonster.h"

#include "engine/templates/Fields.h"

void ThiefMonster::DescribeFields(engine::Fields<ThiefMonster>& fields) {
  fields.Inherit<Monster>()
      .Add("scareDistance", &ThiefMonster::scareDistance)
      .Add("monsterSpeedLimitingDistance", &ThiefMonster::monsterSpeedLimitingDistance)
      .Add("everyCoinTreasure", &ThiefMonster::everyCoinTreasure)
      .Add("isDiamondMonster", &ThiefMonster::isDiamondMonster);
}

void RandomTheifMonster::DescribeFields(engine::Fields<RandomTheifMonster>& fields) {
  fields.Inherit<ThiefMonster>().Add("coinMonsterRadom", &RandomTheifMonster::coinMonsterRadom);
}
