// ThiefMonsterInfoService: where the thieves run, from the table "ThiefPointData", read once when
// the service factory makes the service. The game's implementation is ThiefMonsterInfoServiceImpl
// (monsters/ThiefMonsterInfoService.h).
//
// Keys: a thief's points are under level + "_" + its born z (as `ThiefMonsterInfoServiceImpl::BornZText` writes it), then
// point-group number (as text), in table order; the highest variant of a group is under
// level + "_" + born z + "_" + group.
//
// Example:
//   ThiefMonsterInfoService* thieves = ZorvServiceFactory::SharedZorvServiceFactory()->GetThiefMonsterInfoService();
//   auto groups = thieves->GetThiefPointDic().find("lv_monster_1_" + ThiefMonsterInfoServiceImpl::BornZText(10.0f));
#pragma once

#include <string>
#include <vector>

#include "core/tables/TableReader.h"

// ThiefPointInfo: one point as the table writes it.
struct ThiefPointInfo {
  std::string group;  // the variant number
  std::string positionX;
  std::string positionY;
  std::string positionZ;
};

class ThiefMonsterInfoService {
 public:
  using PointDic = TableMap<TableMap<std::vector<ThiefPointInfo>>>;
  using RandomDic = TableMap<std::string>;

  virtual ~ThiefMonsterInfoService() = default;
  // InitThiefMonsterInfo: reads the table (again); rows it cannot use are logged and skipped.
  virtual void InitThiefMonsterInfo() = 0;
  // IsLoaded: InitThiefMonsterInfo has run.
  virtual bool IsLoaded() const = 0;
  virtual const PointDic& GetThiefPointDic() const = 0;
  virtual const RandomDic& GetThiefRadmonDic() const = 0;
};
