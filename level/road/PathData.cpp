/*
 * Keeps two lists of named entries in one component and searches them from the front. The first
 * entry under a name stays, since later adds of that name are ignored. Triangle and waypoint lists
 * sit behind shared pointers to const, so roads share them without being able to change them.
 */
#include "level/road/PathData.h"

#include "engine/scene/GameObject.h"

namespace {

engine::Ref<PathData>& PathDataCurrent() {
  static engine::Ref<PathData> store;
  return store;
}

}  // namespace

PathData* PathData::Shared() {
  engine::Ref<PathData>& store = PathDataCurrent();
  if (!store) store = engine::GameObject::Create("CreatPathData")->AddComponent<PathData>();
  return store.Get();
}

std::optional<TriangleTable> PathData::GetIndexTrianglesDic(std::string_view name) const {
  for (const IndexTriangles& entry : pathIndexTriangleData) {
    if (entry.name != name) continue;
    // The map is new for each caller, but its values point at the stored triangle lists.
    TriangleTable table;
    for (const IndexTrianglesDic& dic : entry.IndexTrianglesLists) table.emplace(dic.key, dic.triangles);
    return table;
  }
  return std::nullopt;
}

std::shared_ptr<const std::vector<int>> PathData::GetPointDic(std::string_view name) const {
  for (const PointDic& entry : pathPointDicData) {
    if (entry.name == name) return entry.listsPoint;
  }
  return nullptr;
}

void PathData::AddIndexTrianglesDic(std::string_view name, const TriangleTable& table) {
  for (const IndexTriangles& entry : pathIndexTriangleData) {
    if (entry.name == name) return;
  }
  IndexTriangles added{std::string(name), {}};
  for (const auto& [key, triangles] : table) added.IndexTrianglesLists.push_back({key, triangles});
  pathIndexTriangleData.push_back(std::move(added));
}

void PathData::AddPointDic(std::string_view name, const std::vector<int>& points) {
  // Tests the pointer, not its contents, so an empty list also counts as stored.
  if (GetPointDic(name)) return;
  pathPointDicData.push_back({std::string(name), std::make_shared<const std::vector<int>>(points)});
}
