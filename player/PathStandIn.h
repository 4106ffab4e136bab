// Path (stand-in): the waypoint path of a road as the road followers read it, until the road
// chain's own path lands. Same names and meanings: waypoint k in world space, the raw vertex
// normals, the width factor, the split flags and the height step; positions cached per waypoint
// until CorrectPath.
//
// Example:
//   Path* path = road->transform()->GetChild(0)->gameObject()->GetComponent<Path>();
//   engine::Vector3 end = path->GetPathElement(path->GetPathLength() - 1);
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class Path : public engine::ComponentOf<Path> {
 public:
  float roadWidthFactor = 1.0f;
  bool isLeft = false;
  bool isRight = false;
  float roadLength = 116.0f;
  int height = 0;
  // vertices, normals: the strip's vertices and normals, local to the path's object; point: the
  // waypoints as vertex indices in walking order.
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector3> normals;
  std::vector<int> point;

  int GetPathLength() const { return static_cast<int>(point.size()); }
  engine::Vector3 GetPathElement(int idx) {
    if (cache_.size() != point.size()) cache_.assign(point.size(), {});
    Cached& entry = cache_[static_cast<std::size_t>(idx)];
    if (!entry.known) {
      entry.position = transform()->TransformPoint(vertices[static_cast<std::size_t>(point[static_cast<std::size_t>(idx)])]);
      entry.known = true;
    }
    return entry.position;
  }
  engine::Vector3 GetNormalElement(int idx) const {
    engine::Transform* road = transform()->parent();
    const engine::Vector3 normal = normals[static_cast<std::size_t>(idx)];
    return (road != nullptr ? road->TransformDirection(normal) : normal).normalized();
  }
  void CorrectPath() { cache_.clear(); }

 private:
  struct Cached {
    engine::Vector3 position;
    bool known = false;
  };
  std::vector<Cached> cache_;
};
