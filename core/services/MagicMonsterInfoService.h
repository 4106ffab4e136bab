// MagicMonsterInfoService: what the magic monsters summon and where they run, from the tables
// "MagicMonsterData" and "MagicPointData", read once when the service factory makes the service.
// The game's implementation is MagicMonsterInfoServiceImpl (monsters/MagicMonsterInfoService.h).
//
// Keys: the children of one summon are under level + "_" + stop + "_" + variant; the highest
// variant of a level's stop is under level + "_" + stop + "_random"; the points are by level name,
// then point-group number (as text), in table order.
//
// Example:
//   MagicMonsterInfoService* magic = ZorvServiceFactory::SharedZorvServiceFactory()->GetMagicMonsterInfoService();
//   auto children = magic->GetMagicChildDic().find("lv_monster_1_0_0");
//   if (children != magic->GetMagicChildDic().end()) Summon(children->second);
#pragma once

#include <string>
#include <vector>

#include "core/tables/TableReader.h"
#include "engine/math/Vector3.h"

// MagicMonsterInfo: one summoned child as the table writes it.
struct MagicMonsterInfo {
  std::string callType;    // "1" summoned while standing, "2" while running
  std::string enermyType;  // the child's object-pool name
  std::string offSetZ;     // distance ahead along the road
  std::string offSetX;     // sideways offset
};

class MagicMonsterInfoService {
 public:
  using ChildDic = TableMap<std::vector<MagicMonsterInfo>>;
  using RandomDic = TableMap<std::string>;
  using PointDic = TableMap<TableMap<std::vector<engine::Vector3>>>;

  virtual ~MagicMonsterInfoService() = default;
  // InitMagicMonsterInfo: reads both tables (again); rows it cannot use are logged and skipped.
  virtual void InitMagicMonsterInfo() = 0;
  // IsLoaded: InitMagicMonsterInfo has run.
  virtual bool IsLoaded() const = 0;
  virtual const ChildDic& GetMagicChildDic() const = 0;
  virtual const RandomDic& GetMagicMonsterChildRandomDic() const = 0;
  virtual const PointDic& GetMagicMontserPointDic() const = 0;
};
