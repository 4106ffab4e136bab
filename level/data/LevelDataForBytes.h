// The stored form of the level patterns: the records of the ".bytes" level files.
//
// A file holds one `LevelMapDataForBytes`: the level map's name and its patterns. Each pattern
// (`LevelDataForBytes`) has its name, the order in which its nodes are laid (`childsIndedices`,
// positions in `childsDada` sorted by z) and its first-layer nodes; a composite node carries its
// second-layer nodes in `childs` (never a third layer). Names are indices into the string table
// (from 10001); coordinates, angles and scales are fixed point, the value times 10000 truncated
// toward zero (`ToFixedPoint`). Members are stored in exactly the order `Members()` lists them.
//
// Example:
//   LevelMapDataForBytes map;
//   map.name = 10001;
//   map.datas.push_back(pattern);
//   engine::Bytes bytes = Serializer::ObjectToBytes(map);
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "level/data/Serializer.h"

struct ChildIndiceForBytes : Serializable {
  // index: a position in the pattern's `childsDada`.
  std::int32_t index = 0;

  static constexpr auto Members() { return std::tuple{SerialMember{"index", &ChildIndiceForBytes::index}}; }
};

struct LevelNodeForBytes : Serializable {
  std::int32_t childName = 0;
  // Position in the pattern: x across the road, y height, z along the road from the start.
  std::int32_t childPostionX = 0;
  std::int32_t childPostionY = 0;
  std::int32_t childPostionZ = 0;
  // Position relative to the node's parent object.
  std::int32_t childLocalPostionX = 0;
  std::int32_t childLocalPostionY = 0;
  std::int32_t childLocalPostionZ = 0;
  // Euler angles in degrees.
  std::int32_t childRoationX = 0;
  std::int32_t childRoationY = 0;
  std::int32_t childRoationZ = 0;
  // Overall (world) scale.
  std::int32_t childScaleX = 0;
  std::int32_t childScaleY = 0;
  std::int32_t childScaleZ = 0;
  std::vector<LevelNodeForBytes> childs;

  static constexpr auto Members() {
    using N = LevelNodeForBytes;
    return std::tuple{SerialMember{"childName", &N::childName},
                      SerialMember{"childPostionX", &N::childPostionX},
                      SerialMember{"childPostionY", &N::childPostionY},
                      SerialMember{"childPostionZ", &N::childPostionZ},
                      SerialMember{"childLocalPostionX", &N::childLocalPostionX},
                      SerialMember{"childLocalPostionY", &N::childLocalPostionY},
                      SerialMember{"childLocalPostionZ", &N::childLocalPostionZ},
                      SerialMember{"childRoationX", &N::childRoationX},
                      SerialMember{"childRoationY", &N::childRoationY},
                      SerialMember{"childRoationZ", &N::childRoationZ},
                      SerialMember{"childScaleX", &N::childScaleX},
                      SerialMember{"childScaleY", &N::childScaleY},
                      SerialMember{"childScaleZ", &N::childScaleZ},
                      SerialMember{"childs", &N::childs}};
  }
};

struct LevelDataForBytes : Serializable {
  std::int32_t patternNodeName = 0;
  std::vector<ChildIndiceForBytes> childsIndedices;
  std::vector<LevelNodeForBytes> childsDada;

  static constexpr auto Members() {
    using D = LevelDataForBytes;
    return std::tuple{SerialMember{"patternNodeName", &D::patternNodeName},
                      SerialMember{"childsIndedices", &D::childsIndedices},
                      SerialMember{"childsDada", &D::childsDada}};
  }
};

struct LevelMapDataForBytes : Serializable {
  // name: the string index given to the level-map name; no reader resolves it.
  std::int32_t name = 0;
  std::vector<LevelDataForBytes> datas;

  static constexpr auto Members() {
    return std::tuple{SerialMember{"name", &LevelMapDataForBytes::name},
                      SerialMember{"datas", &LevelMapDataForBytes::datas}};
  }
};

// kFixedPointScale: stored value = value × 10000, so the resolution is 0.0001.
inline constexpr float kFixedPointScale = 10000.0f;

// ToFixedPoint: `value` × 10000 in single precision, truncated toward zero (1.23456 gives 12345,
// -0.00005 gives 0); nothing when the product is not finite or does not fit 32 bits.
inline std::optional<std::int32_t> ToFixedPoint(float value) {
  const float scaled = std::trunc(value * kFixedPointScale);
  if (!std::isfinite(scaled) || scaled < -2147483648.0f || scaled >= 2147483648.0f) return std::nullopt;
  return static_cast<std::int32_t>(scaled);
}

// FromFixedPoint: the stored integer in single precision, divided by 10000.
inline float FromFixedPoint(std::int32_t stored) { return static_cast<float>(stored) / kFixedPointScale; }
