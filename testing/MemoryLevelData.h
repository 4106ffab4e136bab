// MemoryLevelData: patterns and names held in memory, answering as the level data service does.
//
// Header-only, as the level services live in the game library, which the testing library does
// not link. AddPattern lays one node every `step` units from z = 5 on, across the three lanes;
// a node named "group" is a composite "CoinLine" of three coins 2 units apart.
//
// Example:
//   MemoryLevelData data;
//   data.AddPattern("lv_a", {"COIN", "IO_Ba_a", "group"}, 10.0f);
//   levels.levelDataService = &data;
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/LevelMapDataService.h"
#include "level/data/LevelData.h"

class MemoryLevelData : public LevelMapDataService {
 public:
  bool CreateLevelMapData(std::string_view) override { return true; }
  const std::string* GetObjectNameWithIndex(int indexId) const override {
    auto found = names.find(indexId);
    return found == names.end() ? nullptr : &found->second;
  }
  const std::vector<int>* GetChildIndices(std::string_view levelName) const override {
    auto found = orders.find(std::string(levelName));
    return found == orders.end() ? nullptr : &found->second;
  }
  const LevelData* GetLevelData(std::string_view levelName) const override {
    auto found = patterns.find(std::string(levelName));
    return found == patterns.end() ? nullptr : &found->second;
  }
  void ForEachPattern(const std::function<void(const LevelData&)>& visit) const override {
    for (const auto& [name, pattern] : patterns) visit(pattern);
  }

  int Index(const std::string& name) {
    for (const auto& [index, text] : names) {
      if (text == name) return index;
    }
    const int index = 10001 + static_cast<int>(names.size());
    names[index] = name;
    return index;
  }
  static LevelNode Leaf(int name, float x, float z) {
    LevelNode node;
    node.levelNodeName = name;
    node.levelNodePostionX = x;
    node.levelNodePostionZ = z;
    node.levelNodeScaleX = node.levelNodeScaleY = node.levelNodeScaleZ = 1.0f;
    return node;
  }
  void AddPattern(const std::string& name, const std::vector<std::string>& nodeNames, float step) {
    std::vector<Placed> nodes;
    for (std::size_t i = 0; i < nodeNames.size(); ++i) {
      nodes.push_back({nodeNames[i], 3.0f * static_cast<float>(i % 3), 5.0f + step * static_cast<float>(i)});
    }
    AddPattern(name, nodes);
  }
  // Placed: one node by name and pattern position (and its turn about the vertical axis, as the
  // authored patterns turn their monsters to face the heroine), laid in the order given.
  struct Placed {
    std::string name;
    float x = 0.0f;
    float z = 0.0f;
    float turnY = 0.0f;
  };
  void AddPattern(const std::string& name, const std::vector<Placed>& nodes) {
    LevelData pattern;
    pattern.levelName = Index(name);
    std::vector<int> order;
    for (const Placed& placed : nodes) {
      LevelNode node = Leaf(Index(placed.name == "group" ? "CoinLine" : placed.name), placed.x, placed.z);
      node.levelNodeRoationY = placed.turnY;
      if (placed.name == "group") {
        for (int c = 0; c < 3; ++c) node.levelNodeChilds.push_back(Leaf(Index("COIN"), placed.x, placed.z + 2.0f * c));
      }
      order.push_back(static_cast<int>(pattern.levelNodeList.size()));
      pattern.levelNodeList.push_back(node);
    }
    patterns[name] = pattern;
    orders[name] = order;
  }

  std::map<int, std::string> names;
  std::map<std::string, std::vector<int>> orders;
  std::map<std::string, LevelData> patterns;
};
