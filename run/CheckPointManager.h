// CheckPointManager: the random-buff offer of a checkpoint during the special event: a row of
// pickups (the children of `SuijiBuffList`), each holding a good or a bad random buff, all of
// distinct kinds; taking one hides the row.
//
// The draw ends: it stops once it holds as many buffs as there are pickups or as many as there
// are distinct kinds that can be drawn (six with both tables, `Coin` never being offered; five
// when the good chance leaves only one table), whichever is fewer, so a row of more pickups than
// kinds leaves the extra pickups empty instead of drawing for ever. No pickups, no buffs.
//
// Example (a checkpoint template's buff-offer object):
//   {"type": "CheckPointManager", "fields": {"GetGoodGailv": 30}}
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "pickups/SuijiBuffTool.h"

class CheckPointManager : public engine::ComponentOf<CheckPointManager> {
 public:
  ZORV_COMPONENT(CheckPointManager);
  static void DescribeFields(engine::Fields<CheckPointManager>& fields);

  // kOfferedKinds: the kinds a draw can give (every kind but Coin).
  static constexpr int kOfferedKinds = 6;

  void Awake() override;
  void OnEnable() override;

  bool NeedYuren() const;
  void RefreshToolList();
  void GetTools();
  SuijiBuffTool GetGoodBuffTool() const;
  SuijiBuffTool GetBadBuffTool() const;
  void IniteBuffItem();
  void CallBack() { IniteBuffItem(); }
  int currentLevel() const;

  engine::Ref<engine::GameObject> Joker;
  engine::Ref<engine::GameObject> SuijiBuffList;
  int GetGoodGailv = 30;
  std::vector<SuijiBuffTool> curToolList;
};
