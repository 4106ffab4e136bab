// PathData: the scene's store of road waypoint lists and per-vertex triangle tables, by road name.
//
// A road's path (Path.h) looks its lists up here when it wakes. Roads whose lists are not stored
// yet are walked once by the waypoint builder (Path::CreateData) and stored under their road name,
// so every later road of that name shares the same waypoint list.
//
// Example:
//   PathData* store = PathData::Shared();                  // on the scene object "CreatPathData"
//   if (auto points = store->GetPointDic("road-vvv")) UseWaypoints(*points);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

struct Triangle {
  int onePiont = 0;
  int secondePoint = 0;
  int threePoint = 0;
};

// triAngle: the builder's working copy of one mesh triangle.
struct triAngle {
  int firstPointIndex = 0;
  int secondPointIndex = 0;
  int thirdPointIndex = 0;
};

struct IndexTrianglesDic {
  int key = 0;
  std::shared_ptr<const std::vector<Triangle>> triangles;
};

struct IndexTriangles {
  std::string name;
  std::vector<IndexTrianglesDic> IndexTrianglesLists;
};

struct PointDic {
  std::string name;
  std::shared_ptr<const std::vector<int>> listsPoint;
};

// TriangleTable: vertex index to the triangles that use it, in ascending vertex order.
using TriangleTable = std::map<int, std::shared_ptr<const std::vector<Triangle>>>;

class PathData : public engine::ComponentOf<PathData> {
 public:
  // Shared: the store of the current scene, made on first use.
  static PathData* Shared();

  // GetIndexTrianglesDic: a new table from the first entry of that name, or none.
  std::optional<TriangleTable> GetIndexTrianglesDic(std::string_view name) const;
  // GetPointDic: the stored waypoint list of that name itself, or null.
  std::shared_ptr<const std::vector<int>> GetPointDic(std::string_view name) const;
  // AddIndexTrianglesDic, AddPointDic: store under `name` unless the name is stored already.
  void AddIndexTrianglesDic(std::string_view name, const TriangleTable& table);
  void AddPointDic(std::string_view name, const std::vector<int>& points);

  std::vector<IndexTriangles> pathIndexTriangleData;
  std::vector<PointDic> pathPointDicData;
};
