// Path: the waypoint geometry of one road piece, on the road object's first child beside its
// vertex strip (RoadStripMesh.h).
//
// The waypoints are strip vertices in walking order (one edge of the strip); movers walk from
// waypoint to waypoint, the pattern spawner maps pattern z onto them as road fractions, and the
// road chain attaches the next road at the end frame (GetV, GetU, GetUp, called in that order).
// World positions of waypoints are cached: whoever moves or turns a road object calls CorrectPath
// afterwards. The lists come from the scene's store (PathData.h) under the road's name, which is
// the road object's name cut before its first "(" and trimmed.
//
// Example:
//   Path* road = roadObject->transform()->GetChild(0)->gameObject()->GetComponent<Path>();
//   road->CorrectPath();                                  // after placing the road object
//   engine::Vector3 end = road->GetPathElement(road->GetPathLength() - 1);
//   engine::Vector3 v = road->GetV(), u = road->GetU(), up = road->GetUp();
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/road/PathData.h"

class RoadStripMesh;

class Path : public engine::ComponentOf<Path> {
 public:
  ZORV_COMPONENT(Path);
  static void DescribeFields(engine::Fields<Path>& fields);
  static void Messages(engine::MessageTable& table) {
    table.Add(ZORV_MESSAGE(Path, OnRemoveRoad));
    table.Add(ZORV_MESSAGE(Path, OnRemoveRoadSplitLeft));
    table.Add(ZORV_MESSAGE(Path, OnRemoveRoadSplitRight));
  }

  // Waking: registers for the removal notifications, reads the strip, recomputes its normals and
  // takes the lists of its road name (built from the strip when the store has none yet).
  void Awake() override;

  // GetPathLength: the number of waypoints (0 for a road without lists).
  int GetPathLength() const { return point ? static_cast<int>(point->size()) : 0; }
  // GetPathElement: the world position of waypoint idx, cached until CorrectPath.
  engine::Vector3 GetPathElement(int idx);
  // GetNormalElement: the normal of raw vertex idx (waypoint k uses 2k + 1), turned by the road
  // object's rotation.
  engine::Vector3 GetNormalElement(int idx) const;
  // CorrectPath: forgets the cached waypoint positions.
  void CorrectPath();
  // The end frame: GetU the last segment's direction, GetV the vector across the road at its end,
  // GetUp = v x u from the latest GetV and GetU. Zero (logged) for a road that cannot be ended.
  engine::Vector3 GetU();
  engine::Vector3 GetV();
  engine::Vector3 GetUp();

  void OnRemoveRoad();
  void OnRemoveRoadSplitLeft();
  void OnRemoveRoadSplitRight();

  // CreateData: the waypoint builder. Walks the strip once and stores its lists under the road
  // name; a strip that is not a strip (vertex count = triangle count + 2) is refused (logged).
  void CreateData();
  // RoadNameOf: an object name cut before its first "(" and trimmed.
  static std::string RoadNameOf(std::string_view objectName);
  // roadObject: the road piece this path belongs to (the path object's parent).
  engine::GameObject* roadObject() const;

  bool isCreate = true;
  float roadWidthFactor = 1.0f;
  bool isLeft = false;
  bool isRight = false;
  engine::Ref<RoadStripMesh> mesh;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector3> normals;
  int pathLength = -1;
  float roadLength = 116.0f;
  int height = 0;
  bool freezeLeftRight = false;
  TriangleTable indexTriangles;
  std::shared_ptr<const std::vector<int>> point;
  bool isFirstExecute = true;
  engine::Vector3 u;
  engine::Vector3 v;
  engine::Vector3 up;

 private:
  engine::Vector3 WorldVertex(int vertex) const;
  void ReadStrip();
  std::vector<int> getPointListIndex() const;

  // The waypoint position cache, by waypoint index.
  std::vector<engine::Vector3> pathDict_;
  std::vector<char> pathDictFilled_;
};
