// SceneTables: the small tables of things shown or placed in the world: the goods list, where
// weapon and outfit-part icons and models sit, which effects a scene object plays, the run
// speed of each road stage, and the parameters of monsters and road topographies.
//
// The level-speed table numbers its stages by row (the first data row is stage 1) whatever its
// first column says. The monster and topography tables are read to their end, passing over
// blank rows. Weapon and equipment vectors are three reals separated by commas; the equipment
// table gives the icon angles before the icon scale.
//
// Example:
//   SceneTables scene;
//   scene.ReadLevelSpeed(text);
//   float stageTwo = scene.LevelIndexToSpeed.at(2);
//   if (const GoodsInfo* goods = scene.FindGoods("t004")) ShowIcon(goods->icon);
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableReader.h"
#include "engine/math/Vector3.h"

struct GoodsInfo {
  std::string name;
  std::string icon;
  std::string model;
};

struct WeaponLocate {
  engine::Vector3 IconPocation;
  engine::Vector3 IconScale;
  engine::Vector3 IconAngles;
  engine::Vector3 ModelScale;
  engine::Vector3 ModelPocation;
  engine::Vector3 ModelCenter;
  engine::Vector3 ModelAngles;
};

struct EquipmentLocate {
  engine::Vector3 IconPocation;
  engine::Vector3 IconScale;
  engine::Vector3 IconAngles;
};

struct GameParticalInfo {
  std::string GameObjecName;
  std::string NormalParticaName;
  std::string FeverParticaName;
  std::string SpecialParticaName;
};

struct MonsterParameter {
  float advanceDistance = 0.0f;
  float advanceVelcityZ = 0.0f;
  float haveBloodOffset = 0.0f;
  int monsterBlood = 0;
  float flyMonsterStartFollowY = 0.0f;
};

struct TopographyParameter {
  int roadCount = 0;
  int pipeCount = 0;
  int intactRoadBrickCount = 0;
  int pipeRoadBrickCount = 0;
};

class SceneTables {
 public:
  static constexpr std::string_view kGoodsTable = "goodsList";
  static constexpr std::string_view kWeaponLocateTable = "WeaponLocate";
  static constexpr std::string_view kEquipmentLocateTable = "EquipmentLocate";
  static constexpr std::string_view kParticalTable = "ParticalManager";
  static constexpr std::string_view kLevelSpeedTable = "LevelSpeed";
  static constexpr std::string_view kMonsterTable = "MonsterParameter";
  static constexpr std::string_view kTopographyTable = "TopographyParameter";

  // A later row of the same key replaces the earlier one, except in the particle table, where
  // it is a table error.
  TableReadResult ReadGoods(std::string_view text);
  TableReadResult ReadWeaponLocate(std::string_view text);
  TableReadResult ReadEquipmentLocate(std::string_view text);
  TableReadResult ReadPartical(std::string_view text);
  TableReadResult ReadLevelSpeed(std::string_view text);
  TableReadResult ReadMonsterParameter(std::string_view text);
  TableReadResult ReadTopographyParameter(std::string_view text);

  // FindGoods, FindPartical: the record, or null.
  const GoodsInfo* FindGoods(std::string_view idKey) const;
  const GameParticalInfo* FindPartical(std::string_view name) const;

  TableMap<GoodsInfo> AllGoodsInfo;
  std::map<int, WeaponLocate> weaponLocateDic;
  TableMap<EquipmentLocate> equipmentLocateDic;
  TableMap<GameParticalInfo> GameParticalInfoList;
  std::map<int, float> LevelIndexToSpeed;
  TableMap<MonsterParameter> monsterNameToParameter;
  TableMap<TopographyParameter> topographyNameToParameter;
};

// FunctionLevel: a game function (or guide level) and the level map that introduces it.
struct FunctionLevel {
  std::string functionId;
  std::string levelMap;
};

class FunctionLevelTable {
 public:
  static constexpr std::string_view kTable = "FunctionLevelConfigure";
  // Read: appends the rows to `functionList` in table order.
  static TableReadResult Read(std::string_view text, std::vector<FunctionLevel>& functionList);
};
