#include "monsters/FlyMonster.h"

#include "engine/templates/Fields.h"

void FlyMonster::DescribeFields(engine::Fields<FlyMonster>& fields) {
  fields.Inherit<Monster>()
      .Add("followPlayerDistance", &FlyMonster::followPlayerDistance)
      .Add("followPlayerHight", &FlyMonster::followPlayerHight)
      .Add("canfollowPlayerHight", &FlyMonster::canfollowPlayerHight);
}
