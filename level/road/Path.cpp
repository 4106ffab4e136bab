/*
 * Turns a triangle strip into a list of vertex indices along one edge and answers position, normal
 * and end-frame queries from it. Waking copies the strip, lets CreateData fill the store when the
 * road name has no waypoint list, then keeps a shared pointer to that list. Indices are shared by
 * road name while vertices belong to each road, so roads of one name need the same strip layout.
 * Positions are worked out on demand and kept until CorrectPath, whereas the end-frame queries
 * read the current transform and leave u and v behind for GetUp.
 */
#include "level/road/Path.h"

#include <algorithm>
#include <utility>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/text/WhiteSpace.h"
#include "level/road/RoadStripMesh.h"

namespace {

// The builder's distance table starts every cell at this "far" value.
constexpr float kFar = 1024.0f;

}  // namespace

std::string Path::RoadNameOf(std::string_view objectName) {
  // Without a "(" find gives npos and substr keeps the whole name; "road-vvv (2)" is cut to
  // "road-vvv " and trimmed to "road-vvv".
  const std::size_t open = objectName.find('(');
  return std::string(engine::WhiteSpace::Trim(objectName.substr(0, open)));
}

engine::GameObject* Path::roadObject() const {
  engine::Transform* parent = transform()->parent();
  return parent != nullptr ? parent->gameObject() : gameObject();
}

void Path::ReadStrip() {
  mesh = GetComponent<RoadStripMesh>();
  // The lists are emptied so that later look-ups fall back to the zero position and the up normal,
  // and CreateData refuses the road.
  if (mesh == nullptr) {
    engine::Log::Error("========= road " + roadObject()->name() + " has no vertex strip =========", this);
    vertices.clear();
    normals.clear();
  } else {
    vertices = mesh->vertices;
    normals = mesh->RecalculateNormals();
  }
  // Half the vertex count, 4 for 8 vertices; GetPathLength counts the stored waypoints instead.
  pathLength = static_cast<int>(vertices.size()) / 2;
}

void Path::Awake() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, NotificationConstant::INGAME_ON_REMOVE_ROAD);
  center->AddObserver(this, NotificationConstant::INGAME_ON_REMOVE_ROAD_SPLIT_LEFT);
  center->AddObserver(this, NotificationConstant::INGAME_ON_REMOVE_ROAD_SPLIT_RIGHT);
  ReadStrip();
  CorrectPath();
  const std::string name = RoadNameOf(roadObject()->name());
  PathData* store = PathData::Shared();
  // CreateData needs the mesh and vertices from ReadStrip. It returns nothing and may refuse the
  // strip, so the list is fetched again below and can still be null, which makes the path length
  // 0.
  if (!store->GetPointDic(name)) CreateData();
  if (auto table = store->GetIndexTrianglesDic(name)) indexTriangles = std::move(*table);
  point = store->GetPointDic(name);
  if (!point) engine::Log::Error("========= road " + name + " has no waypoints =========", this);
  // The waypoint cache is sized with the road, not at its first look-up in the middle of a run.
  pathDict_.assign(static_cast<std::size_t>(GetPathLength()), engine::Vector3::zero());
  pathDictFilled_.assign(static_cast<std::size_t>(GetPathLength()), 0);
  CorrectPath();
}

engine::Vector3 Path::WorldVertex(int vertex) const {
  // Guards against a waypoint index taken from a list that was built on a longer strip of the same
  // road name.
  if (vertex < 0 || vertex >= static_cast<int>(vertices.size())) return engine::Vector3::zero();
  return transform()->TransformPoint(vertices[static_cast<std::size_t>(vertex)]);
}

engine::Vector3 Path::GetPathElement(int idx) {
  const int count = GetPathLength();
  if (idx < 0 || idx >= count) return engine::Vector3::zero();
  const auto slot = static_cast<std::size_t>(idx);
  // The point list is a public member, so a list of another length resizes the cache and drops
  // everything held in it.
  if (pathDict_.size() != static_cast<std::size_t>(count)) {
    pathDict_.assign(static_cast<std::size_t>(count), engine::Vector3::zero());
    pathDictFilled_.assign(static_cast<std::size_t>(count), 0);
  }
  // A separate flag marks filled slots because any position, zero included, is a valid waypoint.
  if (pathDictFilled_[slot] == 0) {
    pathDict_[slot] = WorldVertex((*point)[slot]);
    pathDictFilled_[slot] = 1;
  }
  return pathDict_[slot];
}

engine::Vector3 Path::GetNormalElement(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(normals.size())) return engine::Vector3::up();
  // Only a rotation is applied, taken from the road object rather than this child, so scale and
  // the child's own turn do not enter.
  engine::Transform* parent = transform()->parent();
  const engine::Quaternion turn = parent != nullptr ? parent->rotation() : transform()->rotation();
  return (turn * normals[static_cast<std::size_t>(idx)]).normalized();
}

// Clears the flags alone; the buffers keep their size and each position is recomputed when next
// asked for.
void Path::CorrectPath() { std::fill(pathDictFilled_.begin(), pathDictFilled_.end(), 0); }

engine::Vector3 Path::GetU() {
  const int n = GetPathLength();
  if (n < 2) {
    engine::Log::Error("========= road " + roadObject()->name() + " is too short to be ended =========", this);
    return u = engine::Vector3::zero();
  }
  // Goes through WorldVertex instead of the cache, so the result follows the current transform
  // even before CorrectPath. The length is that of the last segment, not 1.
  return u = WorldVertex((*point)[n - 1]) - WorldVertex((*point)[n - 2]);
}

engine::Vector3 Path::GetV() {
  const int n = GetPathLength();
  // Without waypoints last is -1, which is no key of the table, so the candidate count stays 0 and
  // the error branch is taken.
  const int last = n > 0 ? (*point)[n - 1] : -1;
  auto found = indexTriangles.find(last);
  const std::vector<Triangle>* around = found != indexTriangles.end() ? found->second.get() : nullptr;
  // The other corners of the end vertex's triangles, in triangle order, visited in place: the
  // chain asks this for every road it attaches, so no list of them is built.
  auto forEachCandidate = [&](auto&& visit) {
    if (around == nullptr) return;
    int position = 0;
    for (const Triangle& t : *around) {
      for (int vertex : {t.onePiont, t.secondePoint, t.threePoint}) {
        if (vertex != last) visit(position++, vertex);
      }
    }
  };
  int candidates = 0;
  forEachCandidate([&candidates](int, int) { ++candidates; });
  // Two candidates are needed because the nearest one is passed over below.
  if (candidates < 2 || last >= static_cast<int>(vertices.size())) {
    engine::Log::Error("========= road " + roadObject()->name() + " has no end across it =========", this);
    return v = engine::Vector3::zero();
  }
  const engine::Vector3 at = vertices[static_cast<std::size_t>(last)];
  // nearest: the position and vertex of the first candidate nearest the end, `skip` left out.
  auto nearest = [&](int skip) {
    int bestPosition = -1;
    int bestVertex = -1;
    float bestDistance = 0.0f;
    forEachCandidate([&](int position, int vertex) {
      if (position == skip) return;
      const float distance = engine::Vector3::Distance(vertices[static_cast<std::size_t>(vertex)], at);
      if (bestPosition < 0 || distance < bestDistance) {
        bestPosition = position;
        bestVertex = vertex;
        bestDistance = distance;
      }
    });
    return std::pair{bestPosition, bestVertex};
  };
  // The nearest corner is taken as the neighbour along the edge and the second nearest as the one
  // across. With end vertex 7 in triangle (5, 6, 7), 5 at 2 units and 6 at 9 units, the inner call
  // gives position 0 and the outer one skips it and gives vertex 6. Distances are local, the
  // returned vector is in world space.
  const int b = nearest(nearest(-1).first).second;
  return v = WorldVertex(b) - WorldVertex(last);
}

// The order of the operands sets the sign: v = (-8, 0, 0) and u = (0, 0, 5) give (0, 40, 0). The
// result is not normalized, and a zero u or v makes it zero.
engine::Vector3 Path::GetUp() { return up = engine::Vector3::Cross(v, u); }

void Path::OnRemoveRoad() {
  engine::GameObject* road = roadObject();
  // The full object name is compared, without RoadNameOf, and roads of other names are left where
  // they are.
  if (road->name() == "road-seaaaa") {
    ObjectPool::DefaultObjectPool()->returnObjectToPool(road);
  } else if (road->name() == "road-vvv-fever") {
    // The second child is switched on before the road goes back, so the pooled road does not keep
    // it switched off.
    if (road->transform()->childCount() > 1) road->transform()->GetChild(1)->gameObject()->SetActive(true);
    ObjectPool::DefaultObjectPool()->returnObjectToPool(road);
  }
}

void Path::OnRemoveRoadSplitLeft() {
  if (isLeft) ObjectPool::DefaultObjectPool()->returnObjectToPool(roadObject());
}

void Path::OnRemoveRoadSplitRight() {
  if (isRight) ObjectPool::DefaultObjectPool()->returnObjectToPool(roadObject());
}

void Path::CreateData() {
  if (mesh == nullptr) ReadStrip();
  isFirstExecute = false;
  const std::string name = RoadNameOf(roadObject()->name());
  // A missing mesh becomes an empty index list; ReadStrip has then emptied the vertices too, so
  // the check below returns before getPointListIndex dereferences the mesh.
  const std::vector<int>& tris = mesh != nullptr ? mesh->triangles : std::vector<int>();
  const int vertexCount = static_cast<int>(vertices.size());
  const int triangleCount = static_cast<int>(tris.size()) / 3;
  const bool indicesInRange = std::all_of(tris.begin(), tris.end(), [&](int i) { return i >= 0 && i < vertexCount; });
  // Eight vertices must come with six triangles. The builder relies on this: its distance table
  // has triangle count + 2 rows, which must cover every vertex index.
  if (vertexCount < 4 || vertexCount != triangleCount + 2 || !indicesInRange) {
    engine::Log::Error("========= road " + name + " is not a vertex strip (" + std::to_string(vertexCount) +
                           " vertices, " + std::to_string(triangleCount) + " triangles) =========",
                       this);
    return;
  }
  std::map<int, std::vector<Triangle>> building;
  for (int t = 0; t < triangleCount; ++t) {
    const Triangle tri{tris[3 * t], tris[3 * t + 1], tris[3 * t + 2]};
    // Each triangle is filed under all three corners, so GetV can find those around the end vertex
    // by one look-up.
    for (int vertex : {tri.onePiont, tri.secondePoint, tri.threePoint}) building[vertex].push_back(tri);
  }
  TriangleTable table;
  for (auto& [key, list] : building) table.emplace(key, std::make_shared<const std::vector<Triangle>>(std::move(list)));
  PathData* store = PathData::Shared();
  store->AddIndexTrianglesDic(name, table);
  store->AddPointDic(name, getPointListIndex());
}

std::vector<int> Path::getPointListIndex() const {
  const std::vector<int>& tris = mesh->triangles;
  const int n = static_cast<int>(vertices.size());
  std::vector<triAngle> triangles;
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) triangles.push_back({tris[t], tris[t + 1], tris[t + 2]});

  const auto size = static_cast<std::size_t>(triangles.size() + 2);
  std::vector<float> table(size * size, kFar);
  // Cells are directional: a triangle fills first to second, first to third and third to second,
  // and the reverse cells stay at kFar unless another triangle fills them.
  auto D = [&](int a, int b) -> float& { return table[static_cast<std::size_t>(a) * size + static_cast<std::size_t>(b)]; };
  auto V = [&](int i) { return vertices[static_cast<std::size_t>(i)]; };
  for (const triAngle& t : triangles) {
    D(t.firstPointIndex, t.secondPointIndex) = engine::Vector3::Distance(V(t.firstPointIndex), V(t.secondPointIndex));
    D(t.firstPointIndex, t.thirdPointIndex) = engine::Vector3::Distance(V(t.firstPointIndex), V(t.thirdPointIndex));
    D(t.thirdPointIndex, t.secondPointIndex) = engine::Vector3::Distance(V(t.thirdPointIndex), V(t.secondPointIndex));
  }

  // The start: the last of the two lowest-z vertices met, unless the one before lies further right.
  std::vector<int> collected;
  // The start is picked in world space, so it depends on how the road is turned when the list is
  // built. Vertex 0 always passes the test, which keeps collected from being empty.
  float lowest = WorldVertex(0).z;
  for (int i = 0; i < n; ++i) {
    const float z = WorldVertex(i).z;
    if (z <= lowest) {
      collected.push_back(i);
      lowest = z;
    }
  }
  int s = collected.back();
  if (collected.size() >= 2) {
    const int before = collected[collected.size() - 2];
    // With vertex 0 at x = -4 and vertex 1 at x = 4 on the same z, the walk starts at 1; equal x
    // picks the earlier vertex.
    if (!(WorldVertex(s).x > WorldVertex(before).x)) s = before;
  }

  auto neighbours = [&](int x) {
    std::vector<int> near;
    auto add = [&near](int i) {
      if (std::find(near.begin(), near.end(), i) == near.end()) near.push_back(i);
    };
    for (const triAngle& t : triangles) {
      if (t.firstPointIndex == x) {
        add(t.secondPointIndex);
        add(t.thirdPointIndex);
      } else if (t.secondPointIndex == x) {
        add(t.firstPointIndex);
        add(t.thirdPointIndex);
      } else if (t.thirdPointIndex == x) {
        add(t.firstPointIndex);
        add(t.secondPointIndex);
      }
    }
    return near;
  };

  // Holds kFar unless a triangle has filled the cell from the start to the last vertex.
  float best = D(s, n - 1);
  std::vector<int> visited{s};
  int next = 0;
  int steps = 0;
  // Steps are the vertices on the chosen edge minus one. Eight vertices make two edges of four, so
  // 3 steps. Seven make edges of four and three: a start with two neighbours lies on the longer
  // one (3 steps), a start with three on the shorter (2 steps).
  if (n % 2 == 0) {
    steps = n / 2 - 1;
  } else if (neighbours(s).size() == 3) {
    steps = (n - 1) / 2 - 1;
  } else if (neighbours(s).size() == 2) {
    steps = (n + 1) / 2 - 1;
  }
  // Each step goes to the nearest neighbour, so the walk keeps to one edge only while the spacing
  // along it is shorter than the way across.
  for (int step = 0; step < steps; ++step) {
    std::vector<int> candidates = neighbours(s);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
      if (std::find(visited.begin(), visited.end(), *it) != visited.end()) {
        // Only the visited neighbour latest in the list is dropped. The base of the following
        // reverse iterator points at this same element, and the loop must end here because erase
        // invalidates its iterators.
        candidates.erase(std::next(it).base());
        break;
      }
    }
    for (int x : candidates) best = std::min(best, engine::Vector3::Distance(V(s), V(x)));
    for (int x : candidates) {
      // Exact comparison works because the same distance is computed again from the same
      // arguments; on a tie the first candidate wins.
      if (engine::Vector3::Distance(V(s), V(x)) != best) continue;
      if (n % 2 == 0 && std::find(visited.begin(), visited.end(), x) != visited.end()) {
        engine::Log::Error("!!!!!!", this);
      }
      visited.push_back(x);
      next = x;
      best = kFar;
      break;
    }
    s = next;
  }
  return visited;
}

void Path::DescribeFields(engine::Fields<Path>& fields) {
  // Lists settings only; the strip, the waypoint lists and the end vectors are filled at run time.
  fields.Add("isCreate", &Path::isCreate)
      .Add("roadWidthFactor", &Path::roadWidthFactor)
      .Add("isLeft", &Path::isLeft)
      .Add("isRight", &Path::isRight)
      .Add("roadLength", &Path::roadLength)
      .Add("height", &Path::height)
      .Add("freezeLeftRight", &Path::freezeLeftRight);
}
