// ThiefMonsterInfoServiceImpl: the game's ThiefMonsterInfoService (core/services/): reads
// "ThiefPointData" (level, born z, point group, variant, x, y, z) once, when the service factory
// makes it.
//
// Example:
//   ThiefMonsterInfoServiceImpl thieves([](std::string_view) { return std::string("lv_a 10 0 0 3 0 40\n"); });
//   thieves.InitThiefMonsterInfo();
//   thieves.GetThiefPointDic().at("lv_a_10").at("0").front().positionZ;   // "40"
#pragma once

#include "core/services/ThiefMonsterInfoService.h"
#include "monsters/MonsterTableRules.h"

class ThiefMonsterInfoServiceImpl : public ThiefMonsterInfoService {
 public:
  static constexpr std::string_view kPointTable = "ThiefPointData";

  // tableText: where the table is read from; the game's resources when not given.
  explicit ThiefMonsterInfoServiceImpl(MonsterTableText tableText = {});

  // BornZText: a born z as column 1 writes it: the shortest text that reads back as the same
  // float ("10", "10.5", "-3.25"); the table and the lookup both go through it.
  static std::string BornZText(float bornZ);

  void InitThiefMonsterInfo() override;
  bool IsLoaded() const override { return loaded_; }
  const PointDic& GetThiefPointDic() const override { return thiefMontserPointDic; }
  const RandomDic& GetThiefRadmonDic() const override { return thiefMonsterChildRandomDic; }

  PointDic thiefMontserPointDic;
  RandomDic thiefMonsterChildRandomDic;

 private:
  MonsterTableText tableText_;
  bool loaded_ = false;
};
