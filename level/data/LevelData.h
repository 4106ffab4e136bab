// The object form of the level patterns, as the level data service hands them out.
//
// Built from the stored records (LevelDataForBytes.h): the same lists in the same order, names
// still string indices (resolve them with `LevelMapDataService::GetObjectNameWithIndex`), every
// coordinate converted back from fixed point. A node's `levelNodeChilds` is always a list, empty
// for second-layer nodes and for first-layer nodes that are not composite.
//
// Example:
//   const LevelData* pattern = service->GetLevelData("lv_city_1");
//   for (int k : *service->GetChildIndices("lv_city_1")) Lay(pattern->levelNodeList[k]);
#pragma once

#include <vector>

struct ChildIndicesData {
  int index = 0;
};

struct LevelNode {
  int levelNodeName = 0;
  float levelNodePostionX = 0.0f;
  float levelNodePostionY = 0.0f;
  float levelNodePostionZ = 0.0f;
  float levelNodeLocalPostionX = 0.0f;
  float levelNodeLocalPostionY = 0.0f;
  float levelNodeLocalPostionZ = 0.0f;
  float levelNodeRoationX = 0.0f;
  float levelNodeRoationY = 0.0f;
  float levelNodeRoationZ = 0.0f;
  float levelNodeScaleX = 0.0f;
  float levelNodeScaleY = 0.0f;
  float levelNodeScaleZ = 0.0f;
  std::vector<LevelNode> levelNodeChilds;
};

struct LevelData {
  int levelName = 0;
  std::vector<ChildIndicesData> levelChildindicesList;
  std::vector<LevelNode> levelNodeList;
};

struct LevelMapData {
  int levelMapName = 0;
  std::vector<LevelData> levelDataList;
};
