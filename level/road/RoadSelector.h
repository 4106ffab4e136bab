// RoadSelector: names the road pieces the road chain places next, walking the current level's
// list of road names one request at a time. "road-split" yields the two branches side by side;
// handing out a level's last road counts a passed tollgate and moves the level sequence on.
// SeaRoadSelector answers the sea road forever.
//
// Road names in a result view the level manager's road lists or fixed texts, which outlive it.
//
// Example:
//   RoadSelectResults next = selector->GetNextRoads();
//   for (const RoadSelectResult& road : next) RoadConnector::ConnectRoad(current, road);
//   int tollgate = RoadSelector::GetCurrentTollgate();     // key of the level-speed table
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

// RoadSelectResult: a road to place and its lateral slot (-1 left branch, 0 middle, 1 right).
struct RoadSelectResult {
  RoadSelectResult() = default;
  RoadSelectResult(std::string_view name, int posX, int posY) : roadName(name), roadPosX(posX), roadPosY(posY) {}
  std::string_view roadName;
  int roadPosX = 0;
  int roadPosY = 0;
};

// RoadSelectResults: one or two results, left before right.
struct RoadSelectResults {
  std::array<RoadSelectResult, 2> items;
  int count = 0;
  const RoadSelectResult* begin() const { return items.data(); }
  const RoadSelectResult* end() const { return items.data() + count; }
  int size() const { return count; }
  const RoadSelectResult& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }
};

class RoadSelector : public engine::ComponentOf<RoadSelector> {
 public:
  ZORV_COMPONENT(RoadSelector);

  // GetNextRoads: the next piece (or the two branches of a split). A level without roads, or a
  // list shorter than the position reached, gives no result (logged) and moves nothing.
  virtual RoadSelectResults GetNextRoads();
  // SetCurrentTollgate: counts a passed level end unless it was a function level.
  void SetCurrentTollgate(std::string_view currentGroundLevelName);
  static int GetCurrentTollgate() { return currentTollgate + startIndex; }
  static void ReSetCurrentTollgate();
  void OnSwitchToXiang() { roadIdx = 0; }

  int roadIdx = 1;
  static inline int currentTollgate = 0;
  static inline int startIndex = 0;
};

class SeaRoadSelector : public engine::ComponentOf<SeaRoadSelector, RoadSelector> {
 public:
  ZORV_COMPONENT(SeaRoadSelector);
  RoadSelectResults GetNextRoads() override;
};
