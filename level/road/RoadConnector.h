// RoadConnector: places a road piece at the end of the current one.
//
// Main-world roads lie on the line x = 0, one every 116 units of z (road k at z = 116 k, counted
// by `Index`), at the height of the end of the road before, raised or lowered by 2.8 per height
// step of the new road; fever-world roads (while the heroine's CreateRoadFever is set) keep the
// end point of the road before, moved to x = 4000. The alley turns place their pieces sideways.
//
// Example:
//   RoadConnector::Index = 0;                                    // the run scene starts counting
//   Path* first = RoadConnector::ConnectRoad(nullptr, RoadSelectResult("road-vvv", 0, 0));
//   Path* next = RoadConnector::ConnectRoad(first, RoadSelectResult("road-normal", 0, 0));
#pragma once

#include "level/road/RoadSelector.h"

class Path;

class RoadConnector {
 public:
  static constexpr float ROAD_OFFSET_UP_Y = 2.8f;
  static constexpr float ROAD_OFFSET_DOWN_Y = 2.8f;
  static inline int Index = 0;

  // ConnectRoad: the placed road's path, or null (logged) when the pool has no such road.
  static Path* ConnectRoad(Path* currentRoad, const RoadSelectResult& result);
};
