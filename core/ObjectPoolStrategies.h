// The three rule sets of the object pool: which pool key a name folds onto and how a handed-out
// monster variant is made (decorate), which template path a name comes from (path), and how an
// object is put to sleep and woken (enable).
//
// Every monster of a family shares one pool key and one template ("E_N_N10_n1" and "E_N_N20" both
// live under "BaseE_N_N"); the decorate step turns the shared object into the asked variant on
// each hand-out by writing that variant's parameters into its monster components.
//
// Example:
//   ObjectDecorateStrategy decorate;
//   std::string_view key = decorate.GetDecorateName("E_N_N10_n1");      // "BaseE_N_N"
//   ObjectPathStrategy paths;
//   std::string path = paths.GetObjectPath("LM_Wall");                  // "PrimitiveObjects/LM_Wall_0"
//   bool byDeactivation = ObjectEnableStrategy().GetIsNeedEnable("COIN");  // true
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/tables/SceneTables.h"
#include "core/tables/TableReader.h"
#include "engine/text/StringMap.h"

namespace engine {
class GameObject;
}

// PoolNameMap: the pool's tables, searched by a view without building a key text.
template <class T>
using PoolNameMap = engine::StringMap<T>;

class IObjectDecorateStrategy {
 public:
  virtual ~IObjectDecorateStrategy() = default;
  // DecorateObject: makes `obj` the variant `origanalame`; returns it. `bornZ` is not used.
  virtual engine::GameObject* DecorateObject(engine::GameObject* obj, std::string_view origanalame, float bornZ) = 0;
  // SetDecorateObjectName: renames `obj` to the pool key of its name; returns it.
  virtual engine::GameObject* SetDecorateObjectName(engine::GameObject* obj) = 0;
  // GetDecorateName: the pool key of a name (a fixed family key, or the name itself).
  virtual std::string_view GetDecorateName(std::string_view _name) = 0;
};

class IObjectPathStrategy {
 public:
  virtual ~IObjectPathStrategy() = default;
  virtual std::string GetObjectPath(std::string_view objectName) = 0;
};

class IObjectEnableStrategy {
 public:
  virtual ~IObjectEnableStrategy() = default;
  // GetIsNeedEnable: true when the object sleeps by deactivation, false when by parking.
  virtual bool GetIsNeedEnable(std::string_view objName) = 0;
};

class ObjectDecorateStrategy : public IObjectDecorateStrategy {
 public:
  engine::GameObject* DecorateObject(engine::GameObject* obj, std::string_view origanalame, float bornZ) override;
  engine::GameObject* SetDecorateObjectName(engine::GameObject* obj) override;
  std::string_view GetDecorateName(std::string_view _name) override;

  // The variant tables, copied from the configuration data on first use (unless a caller has
  // set tablesTaken and filled them itself).
  TableMap<MonsterParameter> monsterNameToParameter;
  TableMap<TopographyParameter> topographyNameToParameter;
  bool tablesTaken = false;

 private:
  void TakeTables();
  // A name without parameters is reported once, then decorated with the template's own values.
  // Searched by view, since the check runs on every hand-out of such a variant.
  std::unordered_set<std::string, engine::StringHash, std::equal_to<>> reportedNames_;
};

class ObjectPathStrategy : public IObjectPathStrategy {
 public:
  std::string GetObjectPath(std::string_view objectName) override;

  // dicTp: the topography table, copied from the configuration data on first use.
  TableMap<TopographyParameter> dicTp;
  bool tablesTaken = false;
};

class ObjectEnableStrategy : public IObjectEnableStrategy {
 public:
  bool GetIsNeedEnable(std::string_view objName) override;

  // isNeedCreateName: the names (comma-separated) that sleep by parking instead.
  std::string isNeedCreateName = "Nullaaa";
  std::vector<std::string> isNeedCreateList;

 private:
  bool listParsed_ = false;
};
